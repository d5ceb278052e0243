#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "vcl/Names.h"

namespace vcl {

// A font as the stored description gives it: a negative height is the
// character height in pixels without internal leading.
class TFont : public TPersistent {
public:
    const char* className() const override { return "TFont"; }
    const PropertyTable& properties() const override;

    std::int32_t charset() const { return charset_; }
    TColor color() const { return color_; }
    int height() const { return height_; }
    const std::u16string& name() const { return name_; }
    std::int32_t style() const { return style_; }
    // Point size at the given pixels per inch, halves rounded away from zero.
    int size(int pixelsPerInch) const;

    void setCharset(std::int32_t value) { charset_ = value; changed(); }
    void setColor(TColor value) { color_ = value; changed(); }
    void setHeight(int value) { height_ = value; changed(); }
    void setName(std::u16string value) { name_ = std::move(value); changed(); }
    void setStyle(std::int32_t value) { style_ = value; changed(); }
    void setSize(int points, int pixelsPerInch);
    void assign(const TFont& other);

    // Raised by every change: a control stops taking its parent's font.
    std::function<void()> onChange;

private:
    void changed() {
        if (onChange) onChange();
    }

    std::int32_t charset_ = DEFAULT_CHARSET;
    TColor color_ = colors::clWindowText;
    int height_ = -11;
    std::u16string name_ = u"Tahoma";
    std::int32_t style_ = 0;
};

// Rounds to the nearest integer, halves away from zero.
int roundHalfAway(double value);

}  // namespace vcl
