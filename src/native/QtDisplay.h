#pragma once

#include <QFont>

#include "vcl/Display.h"

namespace native {

// The display as Qt sees it. The text height is measured as the layout's
// designer measured it: from the face's Windows metrics (usWinAscent plus
// usWinDescent) where the face has them, since Qt's own ascent and descent
// come from the typographic metrics and run shorter.
class QtDisplay : public vcl::DisplayMetrics {
public:
    int pixelsPerInch() const override;
    int textHeight(const vcl::TFont& font) const override;
};

// The height of "0" in a face at a pixel size, by the rule above.
int measuredTextHeight(const QFont& font);

}  // namespace native
