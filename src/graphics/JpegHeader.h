#pragma once

#include <cstdint>
#include <span>

namespace graphics {

// What a JPEG file's markers say about its picture, known before any decoding.
struct JpegHeader {
    int width = 0;
    int height = 0;
    bool grayscale = false;
    bool multipleScans = false;

    bool operator==(const JpegHeader&) const = default;
};

// Reads the markers up to the first scan, which must exist; the entropy-coded
// data is never touched, so this costs nothing like a decode. Throws vcl::EJPEG.
JpegHeader readJpegHeader(std::span<const std::uint8_t> file);

}  // namespace graphics
