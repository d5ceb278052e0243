#pragma once

#include <cstdint>
#include <vector>

#include "JpegEncoder.h"
#include "RgbImage.h"

namespace pictures::testing {

using Bytes = std::vector<std::uint8_t>;

// A small busy picture: a gradient under speckles, so every table and scan
// carries data.
RgbImage speckledImage(int width, int height, std::uint32_t seed = 7);

// Files as the picture tool writes them, for a small speckled picture.
Bytes goodPageFile();
Bytes goodLogoFile();
EncodeOptions logoOptions();

// Offset of the FF of the index-th segment with this marker (before the
// first scan); fails the test when there is none.
std::size_t findSegment(const Bytes& file, std::uint8_t marker, int index = 0);

// A whole segment (FF, marker, length, payload) to splice into a file.
Bytes segment(std::uint8_t marker, const Bytes& payload);

// The file with `inserted` placed right after the JFIF segment.
Bytes insertAfterJfif(Bytes file, const Bytes& inserted);

// The file without the segment that starts at this offset.
Bytes removeSegment(Bytes file, std::size_t at);

}  // namespace pictures::testing
