#include "native/GraphicPainter.h"

#include <QImage>

#include <algorithm>

#include "native/Dispatch.h"
#include "native/Palette.h"
#include "vcl/Image.h"
#include "vcl/Label.h"

namespace native {

void paintLabel(QPainter& painter, const vcl::TLabel& label) {
    const QRect box(0, 0, label.width(), label.height());
    if (!label.transparent()) painter.fillRect(box, toQColor(label.effectiveColor()));
    painter.setFont(toQFont(label.effectiveFont()));
    painter.setPen(toQColor(label.effectiveFont().color()));
    // The text's base direction follows the label; the alignment is not mirrored.
    painter.setLayoutDirection(label.rightToLeftReading() ? Qt::RightToLeft : Qt::LeftToRight);
    int flags = Qt::AlignTop | Qt::AlignAbsolute | Qt::TextSingleLine;
    switch (label.alignment()) {
    case vcl::TAlignment::taCenter: flags |= Qt::AlignHCenter; break;
    case vcl::TAlignment::taRightJustify: flags |= Qt::AlignRight; break;
    case vcl::TAlignment::taLeftJustify: flags |= Qt::AlignLeft; break;
    }
    painter.drawText(box, flags, QString::fromStdU16String(label.caption()));
}

void paintImage(QPainter& painter, vcl::TImage& image, const QRect& dirty) {
    auto* jpeg = dynamic_cast<vcl::TJPEGImage*>(image.picture().graphic());
    // A graphic without bytes is still decoded: that failure is reported too.
    if (!jpeg) return;
    const vcl::TRect rect = image.destinationRect();
    const bool firstDraw = !jpeg->isDecoded();
    const graphics::DecodedPicture* pixels = nullptr;
    try {
        pixels = &jpeg->decoded();
    } catch (...) {
        if (firstDraw) reportAfterPaint(std::current_exception());
        pixels = &jpeg->decoded();  // what the failed decode left
    }
    if (pixels->width <= 0 || pixels->height <= 0 || pixels->rgb.empty()) return;
    const QRect target(rect.left, rect.top, rect.width, rect.height);
    const int stride = pixels->width * 3;
    const QImage view(pixels->rgb.data(), pixels->width, pixels->height, stride, QImage::Format_RGB888);
    if (target.size() != view.size()) {
        painter.drawImage(target, view);
        return;
    }
    // The decoded rows are drawn 1:1, a band of rows at a time: Qt blends
    // 24-bit rows onto the screen's 32-bit ones pixel by pixel, while turning
    // a band into 32 bits first and copying that is several times faster,
    // and the band is small enough to come and go on the heap.
    constexpr int kBand = 32;
    const QRect shown = (dirty.isNull() ? target : target.intersected(dirty)).translated(-target.topLeft());
    if (shown.isEmpty()) return;
    for (int top = shown.top(); top <= shown.bottom(); top += kBand) {
        const int rows = std::min(kBand, shown.bottom() + 1 - top);
        const QImage band(view.constScanLine(top) + 3 * shown.left(), shown.width(), rows, stride,
                          QImage::Format_RGB888);
        painter.drawImage(target.topLeft() + QPoint(shown.left(), top), band.convertToFormat(QImage::Format_RGB32));
    }
}

void paintGraphicControls(QPainter& painter, const vcl::TWinControl& container, const QRect& dirty) {
    for (vcl::TControl* control : container.controls()) {
        if (control->windowed() || !control->visible()) continue;
        const QRect box(control->left(), control->top(), control->width(), control->height());
        if (!box.intersects(dirty)) continue;
        painter.save();
        painter.setClipRect(box);
        painter.translate(box.topLeft());
        if (auto* label = dynamic_cast<vcl::TLabel*>(control)) paintLabel(painter, *label);
        else if (auto* image = dynamic_cast<vcl::TImage*>(control)) paintImage(painter, *image, dirty.translated(-box.topLeft()));
        painter.restore();
    }
}

}  // namespace native
