#include "native/ClassicStyle.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace native {
namespace {

// The classic scroll bar's trough is a checkerboard of two colours, which
// Qt fills pixel by pixel through a pattern brush on every paint; the same
// checkerboard as a tile of pixels is copied instead, looking the same.
class ClassicStyleWithFastTrough : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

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
        painter->setBrush(QBrush(trough(ink, paper)));
        painter->drawRect(option->rect);
        painter->restore();
    }

private:
    // An 8 x 8 tile of the 50 % pattern, ink where x + y is odd, made once
    // for each pair of colours.
    static QPixmap trough(const QColor& ink, const QColor& paper) {
        static QHash<quint64, QPixmap> tiles;
        const quint64 key = (quint64(ink.rgb()) << 32) | paper.rgb();
        if (auto found = tiles.constFind(key); found != tiles.cend()) return *found;
        QImage tile(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x) tile.setPixel(x, y, ((x + y) % 2 == 1 ? ink : paper).rgb());
        return *tiles.insert(key, QPixmap::fromImage(tile));
    }
};

}  // namespace

QStyle* classicStyle() {
    static QStyle* const style = [] {
        QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
        return windows ? static_cast<QStyle*>(new ClassicStyleWithFastTrough(windows)) : nullptr;
    }();
    return style;
}

}  // namespace native
