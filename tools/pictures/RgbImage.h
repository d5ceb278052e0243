#pragma once

#include <cstdint>
#include <vector>

namespace pictures {

// A picture's pixels as the encoder takes them: rows top to bottom, three
// bytes (R, G, B) per pixel, no row padding.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
};

}  // namespace pictures
