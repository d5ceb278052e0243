#pragma once

#include <cstddef>

namespace pictures {

// What the logo file is made of; the tool writes it and the checker holds
// the file to it.
inline constexpr int kLogoSide = 40;
inline constexpr std::size_t kLogoBytes = 5525;
inline constexpr int kLogoDotsPerInch = 300;
inline constexpr std::size_t kLogoExifSegmentLength = 4318;
inline constexpr const char* kLogoArtist = "Brisamol course";
inline constexpr const char* kLogoDateTime = "2024:09:02 10:00:00";

}  // namespace pictures
