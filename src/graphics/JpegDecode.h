#pragma once

#include "graphics/DecodedPicture.h"

#include <cstdint>
#include <span>

namespace graphics {

// Decodes a whole JPEG file at full size, in the best quality libjpeg offers.
// Damage the library can get past (data that ends early) is not an error.
// Throws vcl::EJPEG. `into` is emptied first; a failure after the size is known
// leaves it at full size with the rows decoded so far (rows never reached are 0).
void decodeJpeg(std::span<const std::uint8_t> file, DecodedPicture& into);

}  // namespace graphics
