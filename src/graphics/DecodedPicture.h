#pragma once

#include <cstdint>
#include <vector>

namespace graphics {

// A picture at full size, 24 bits per pixel: rows top to bottom, each pixel
// R, G, B, one row every width * 3 bytes with no padding.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

}  // namespace graphics
