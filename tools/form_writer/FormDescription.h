#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"

namespace form_writer {

// What content/ holds besides the catalogue table: a topic's article and
// picture are absent until they have been written and drawn.
struct Content {
    catalogue::Catalogue catalogue;
    std::vector<std::optional<std::vector<std::u16string>>> articles;  // by page
    std::vector<std::optional<std::vector<std::uint8_t>>> pictures;    // by page
    std::optional<std::vector<std::uint8_t>> logo;
};

// Reads the catalogue, checks its invariants and loads what articles and
// pictures there are. Raises catalogue::CatalogueError.
Content loadContent(const std::filesystem::path& contentDir);

// The texts of the window that are not topics.
namespace texts {
inline constexpr const char16_t* kWindowCaption = u"Брисамол";
inline constexpr const char16_t* kBanner = u"Обучающая программа  \"Брисамол\"  ";
inline constexpr const char16_t* kFooter = u"Автор: Белов Сергей Андреевич - brisamol.example";
inline constexpr const char16_t* kFileMenu = u"Файл";
inline constexpr const char16_t* kExitCommand = u"Выход";
}  // namespace texts

// The whole stored description of Form1: records in creation order, entries
// in each class's fixed order, designer-only values included.
std::vector<std::uint8_t> writeFormDescription(const Content& content);

}  // namespace form_writer
