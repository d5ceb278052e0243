#include "ExifReader.h"

#include <algorithm>

namespace pictures {
namespace {

constexpr std::uint16_t kTagExifPointer = 0x8769;

struct Tiff {
    std::span<const std::uint8_t> bytes;
    bool little = true;
    std::optional<std::uint32_t> read(std::size_t at, std::size_t size) const {
        if (at > bytes.size() || size > bytes.size() - at) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint32_t b = bytes[at + (little ? size - 1 - i : i)];
            value = value << 8 | b;
        }
        return value;
    }
};

// Appends the directory's tags; returns the Exif pointer's value if it has one.
bool readDirectory(const Tiff& tiff, std::uint32_t at, std::vector<std::uint16_t>& tags,
                   std::optional<std::uint32_t>& exifPointer) {
    const auto count = tiff.read(at, 2);
    if (!count) return false;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t entry = at + 2 + 12 * static_cast<std::size_t>(i);
        const auto tag = tiff.read(entry, 2);
        const auto value = tiff.read(entry + 8, 4);
        if (!tag || !value) return false;
        tags.push_back(static_cast<std::uint16_t>(*tag));
        if (*tag == kTagExifPointer) exifPointer = *value;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::uint16_t>> readExifTags(std::span<const std::uint8_t> payload) {
    static constexpr std::uint8_t kSignature[] = {'E', 'x', 'i', 'f', 0, 0};
    if (payload.size() < 14 || !std::equal(std::begin(kSignature), std::end(kSignature), payload.begin()))
        return std::nullopt;
    Tiff tiff{payload.subspan(6)};
    if (tiff.bytes[0] == 'M' && tiff.bytes[1] == 'M') tiff.little = false;
    else if (tiff.bytes[0] != 'I' || tiff.bytes[1] != 'I') return std::nullopt;
    if (tiff.read(2, 2) != 42u) return std::nullopt;
    std::vector<std::uint16_t> tags;
    std::optional<std::uint32_t> exifPointer;
    if (!readDirectory(tiff, *tiff.read(4, 4), tags, exifPointer)) return std::nullopt;
    if (exifPointer) {
        std::optional<std::uint32_t> ignored;
        if (!readDirectory(tiff, *exifPointer, tags, ignored)) return std::nullopt;
    }
    return tags;
}

}  // namespace pictures
