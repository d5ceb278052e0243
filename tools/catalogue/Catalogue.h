#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace catalogue {

inline constexpr int kTopicCount = 57;

// One topic of the reference, as content/catalogue.tsv gives it. The figures
// of its picture and article are what the stored files must measure.
struct Topic {
    int page = 0;            // page index = item index in the tree
    int control = 0;         // number of its Image and RichEdit
    int depth = 0;
    int parent = -1;         // page index, -1 for the root
    int children = 0;        // as listed; checked against the parents
    std::string title;       // UTF-8
    std::u16string title16;  // the node text and page caption
    long jpegBytes = 0;
    int width = 0;
    int height = 0;
    int samePictureAs = -1;  // page whose picture this one repeats
    int lines = 0;
    long characters = 0;
};

struct Catalogue {
    std::vector<Topic> topics;  // in page order
};

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the catalogue table; malformed lines raise CatalogueError.
Catalogue readCatalogue(const std::filesystem::path& file);

// The tree invariants: 57 topics with distinct controls 1 to 57, one root at
// page 0, page order equal to the tree's pre-order, titles distinct without
// regard to letter case, child counts and depths as the parents give them.
// Raises CatalogueError naming the first topic that breaks one.
void checkInvariants(const Catalogue& catalogue);

// Where a topic's article and picture live under the content folder.
std::filesystem::path articlePath(const std::filesystem::path& content, int page);
std::filesystem::path picturePath(const std::filesystem::path& content, int page);
std::filesystem::path logoPath(const std::filesystem::path& content);

// An article's stored lines: one per line of its file, as they stand (the
// last line may or may not end with a line feed). None when the file is absent.
std::optional<std::vector<std::u16string>> readArticle(const std::filesystem::path& file);

// A file's bytes; none when the file is absent.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file);

}  // namespace catalogue
