#pragma once

#include "vcl/Font.h"

namespace vcl {

// What the window needs to know of the display to fit its layout to it.
class DisplayMetrics {
public:
    virtual ~DisplayMetrics() = default;
    // Logical pixels per inch, vertically.
    virtual int pixelsPerInch() const = 0;
    // Height of the text "0" in the font (ascent plus descent), in pixels.
    virtual int textHeight(const TFont& font) const = 0;
};

// Without a display: 96 pixels per inch, and the window font's text as tall as
// the layout was designed for.
class DesignDisplay : public DisplayMetrics {
public:
    int pixelsPerInch() const override { return 96; }
    int textHeight(const TFont& font) const override;
};

// The metrics in use; the platform layer installs its own at start-up.
const DisplayMetrics& display();
void setDisplay(const DisplayMetrics* metrics);

}  // namespace vcl
