#include "vcl/Font.h"

#include <cmath>

namespace vcl {

int roundHalfAway(double value) { return static_cast<int>(std::lround(value)); }

const PropertyTable& TFont::properties() const {
    using namespace property;
    static const PropertyTable table(&TPersistent::properties(), {
        named<TFont>("Charset", names::charsets(), [](TFont& f, std::int32_t v) { f.setCharset(v); }),
        named<TFont>("Color", names::colors(), [](TFont& f, std::int32_t v) { f.setColor(v); }),
        integer<TFont>("Height", [](TFont& f, std::int32_t v) { f.setHeight(v); }),
        string<TFont>("Name", [](TFont& f, std::u16string v) { f.setName(std::move(v)); }),
        enumeration<TFont>("Pitch", names::fontPitch(), [](TFont&, std::int32_t) {}),
        integer<TFont>("Size", [](TFont& f, std::int32_t v) { f.setSize(v, 96); }),
        set<TFont>("Style", names::fontStyle(), [](TFont& f, std::int32_t v) { f.setStyle(v); }),
    });
    return table;
}

int TFont::size(int pixelsPerInch) const { return roundHalfAway(-height_ * 72.0 / pixelsPerInch); }

void TFont::setSize(int points, int pixelsPerInch) { setHeight(-roundHalfAway(points * pixelsPerInch / 72.0)); }

void TFont::assign(const TFont& other) {
    charset_ = other.charset_;
    color_ = other.color_;
    height_ = other.height_;
    name_ = other.name_;
    style_ = other.style_;
    changed();
}

}  // namespace vcl
