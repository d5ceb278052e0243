#pragma once

namespace vcl {

// A box in pixels: left and top edges, width and height.
struct TRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TRect&) const = default;
};

}  // namespace vcl
