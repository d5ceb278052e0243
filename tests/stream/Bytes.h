#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Builds expected bytes from a mix of hex bytes and quoted ASCII:
// bytes({0x07}, "Caption") and so on.
inline std::vector<std::uint8_t> ascii(std::string_view text) { return {text.begin(), text.end()}; }

inline std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}
