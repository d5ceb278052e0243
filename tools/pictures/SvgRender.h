#pragma once

#include <filesystem>
#include <stdexcept>

#include "RgbImage.h"

namespace pictures {

class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Draws an SVG file stretched over exactly width x height pixels, on white,
// antialiased. Needs a QGuiApplication (text goes through Qt's fonts).
RgbImage renderSvg(const std::filesystem::path& svg, int width, int height);

// Writes the pixels as a PNG, for looking at a drawing without encoding it.
void writePng(const RgbImage& image, const std::filesystem::path& png);

}  // namespace pictures
