#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "vcl/Font.h"
#include "vcl/Names.h"

namespace native {

// A fixed colour as it is; a system colour from the desktop's palette.
QColor toQColor(vcl::TColor color, const QPalette& palette);
QColor toQColor(vcl::TColor color);

// The face for a stored font name: Tahoma is looked for where Debian's wine
// fonts keep it; without it, a common sans face.
QString faceFor(const std::u16string& name);
// A stored font: a negative height is the em in pixels.
QFont toQFont(const vcl::TFont& font);

// Makes the faces the stored fonts name available, once.
void loadFonts();

}  // namespace native
