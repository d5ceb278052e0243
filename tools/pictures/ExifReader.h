#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pictures {

// The tags an Exif payload declares in its first directory and in the Exif
// directory it points to; none when the payload is not a readable Exif
// structure (no "Exif\0\0", no TIFF header, a directory outside the payload).
std::optional<std::vector<std::uint16_t>> readExifTags(std::span<const std::uint8_t> payload);

}  // namespace pictures
