#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace pictures {

// How a full decode through libjpeg went: the picture's size, how many
// warnings the library raised, and its message if it gave up.
struct DecodeOutcome {
    bool decoded = false;
    std::string error;  // empty when decoded
    int warnings = 0;
    std::string firstWarning;
    int width = 0;
    int height = 0;
};

// Decodes every row of the file, as the program will, counting warnings.
DecodeOutcome decodeWithLibjpeg(std::span<const std::uint8_t> file);

}  // namespace pictures
