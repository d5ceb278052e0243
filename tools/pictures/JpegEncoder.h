#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "RgbImage.h"

namespace pictures {

// Two 8-bit quantisation tables in natural (row-major) order: 0 for Y,
// 1 for Cb and Cr. Each entry is 1 to 255, so every file stays baseline.
struct QuantTables {
    std::array<std::array<std::uint16_t, 64>, 2> entries{};

    // The tables libjpeg derives from its standard ones at this quality.
    static QuantTables atQuality(int quality);
};

enum class Coding {
    Baseline,     // SOF0, one interleaved scan, Huffman tables before it
    Progressive,  // SOF2, libjpeg's simple progression (10 scans for 4:2:0)
};

struct EncodeOptions {
    Coding coding = Coding::Baseline;
    bool optimizeHuffman = true;  // forced on by libjpeg for progressive
    int dotsPerInch = 96;         // written in the JFIF segment
    // Bytes of an APP1 segment to write after the JFIF one (its payload,
    // without marker and length); empty for none.
    std::vector<std::uint8_t> app1;
};

class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Encodes a complete JPEG file: SOI, JFIF 1.01 (no thumbnail), the optional
// APP1, tables, frame, scans, EOI. Always 4:2:0 YCbCr with component
// identifiers 1, 2, 3; no restart interval and no comment.
std::vector<std::uint8_t> encodeJpeg(const RgbImage& image, const QuantTables& tables,
                                     const EncodeOptions& options);

}  // namespace pictures
