#pragma once

#include <QPainter>

namespace vcl {
class TWinControl;
class TLabel;
class TImage;
}  // namespace vcl

namespace native {

// Draws the windowless controls of a container on its surface, in creation
// order, each clipped to its own box. An error (a picture that will not
// decode) is reported once the paint is over.
void paintGraphicControls(QPainter& painter, const vcl::TWinControl& container, const QRect& dirty);

void paintLabel(QPainter& painter, const vcl::TLabel& label);
// Only the part of the picture inside `dirty` (in the control's own
// coordinates) is drawn; a null rectangle draws all of it.
void paintImage(QPainter& painter, vcl::TImage& image, const QRect& dirty = {});

}  // namespace native
