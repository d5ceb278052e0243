#include "native/ClassicStyle.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <utility>

namespace native {
namespace {

// The classic scroll bar's trough is a checkerboard of two colours, and the
// tree's lines are dotted, both of which Qt fills through a pattern brush,
// pixel by pixel, on every paint; the same pattern as a tile of pixels is
// copied instead, looking the same.
class ClassicLook : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // The classic style keeps its scroll bars 16 pixels wide at every
    // density; the native ones grow with it, as the rest of the look does.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_ScrollBarExtent && metric != PM_ScrollBarSliderMin) return size;
        const int dpi = widget ? widget->logicalDpiX() : 96;
        return dpi > 96 ? (size * dpi + 48) / 96 : size;
    }

    // The tree's dotted lines, as the classic style draws them, but with a
    // tile of dots in place of its pattern brush, which Qt sets up anew for
    // every line of every row.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorBranch || option->direction == Qt::RightToLeft) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        constexpr int kBox = 9;  // the plus and minus box
        const QRect& r = option->rect;
        const int midH = r.x() + r.width() / 2;
        const int midV = r.y() + r.height() / 2;
        int beforeH = midH, beforeV = midV, afterH = midH, afterV = midV;
        if (option->state & State_Children) {
            beforeH -= kBox / 2;
            beforeV -= kBox / 2;
            afterH += kBox / 2;
            afterV += kBox / 2;
            painter->drawLine(beforeH + 2, beforeV + 4, beforeH + 6, beforeV + 4);
            if (!(option->state & State_Open)) painter->drawLine(beforeH + 4, beforeV + 2, beforeH + 4, beforeV + 6);
            const QPen pen = painter->pen();
            painter->setPen(option->palette.dark().color());
            painter->drawRect(beforeH, beforeV, kBox - 1, kBox - 1);
            painter->setPen(pen);
        }
        const QBrush dots(checkerTile(option->palette.dark().color(), Qt::transparent));
        if (option->state & State_Item) painter->fillRect(afterH, midV, r.right() - afterH + 1, 1, dots);
        if (option->state & State_Sibling) painter->fillRect(midH, afterV, 1, r.bottom() - afterV + 1, dots);
        if (option->state & (State_Open | State_Children | State_Item | State_Sibling))
            painter->fillRect(midH, r.y(), 1, beforeV - r.y(), dots);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_ScrollBarAddPage && element != CE_ScrollBarSubPage) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const bool pressed = option->state & State_Sunken;
        const QColor ink = pressed ? option->palette.shadow().color() : option->palette.light().color();
        const QColor paper = pressed ? option->palette.dark().color() : option->palette.window().color();
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(checkerTile(ink, paper)));
        painter->drawRect(option->rect);
        painter->restore();
    }

private:
    // An 8 x 8 tile of the 50 % pattern: ink where x + y is odd, paper (or
    // nothing, for a see-through paper) elsewhere; made once for each pair.
    static QPixmap checkerTile(const QColor& ink, const QColor& paper) {
        static QHash<std::pair<QRgb, QRgb>, QPixmap> tiles;
        const auto key = std::make_pair(ink.rgba(), paper.rgba());
        if (auto found = tiles.constFind(key); found != tiles.cend()) return *found;
        // An opaque tile is copied, a see-through one blended.
        QImage tile(8, 8, paper.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x) tile.setPixelColor(x, y, (x + y) % 2 == 1 ? ink : paper);
        return *tiles.insert(key, QPixmap::fromImage(tile));
    }
};

}  // namespace

QStyle* classicStyle() {
    static QStyle* const style = [] {
        QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
        return windows ? static_cast<QStyle*>(new ClassicLook(windows)) : nullptr;
    }();
    return style;
}

}  // namespace native
