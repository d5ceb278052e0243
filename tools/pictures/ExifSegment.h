#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

// The logo's Exif payload (what follows the APP1 length field): "Exif\0\0",
// a little-endian TIFF structure whose first directory holds Artist and a
// pointer to an Exif directory with DateTimeOriginal, and a padding tag
// (0xEA1C) that takes up the rest, so the segment has exactly the length
// asked for. `segmentLength` counts the two length bytes, as the field does.
// `dateTime` is "YYYY:MM:DD HH:MM:SS"; both texts are plain ASCII.
std::vector<std::uint8_t> makeExifPayload(const std::string& artist, const std::string& dateTime,
                                          std::size_t segmentLength);

}  // namespace pictures
