#include "native/QtDisplay.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QScreen>
#include <QtEndian>
#include <cmath>

#include "native/Palette.h"

namespace native {

namespace {

TextMetrics readTextMetrics(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    const QByteArray head = raw.isValid() ? raw.fontTable("head") : QByteArray();
    // OS/2: usWinAscent at byte 74, usWinDescent at 76; head: unitsPerEm at 18.
    if (os2.size() >= 78 && head.size() >= 20) {
        const auto* o = reinterpret_cast<const uchar*>(os2.constData());
        const auto* h = reinterpret_cast<const uchar*>(head.constData());
        const int winAscent = qFromBigEndian<quint16>(o + 74);
        const int winDescent = qFromBigEndian<quint16>(o + 76);
        const int unitsPerEm = qFromBigEndian<quint16>(h + 18);
        if (unitsPerEm > 0 && winAscent + winDescent > 0) {
            const double em = font.pixelSize() > 0 ? font.pixelSize() : raw.pixelSize();
            return {static_cast<int>(std::lround(winAscent * em / unitsPerEm)),
                    static_cast<int>(std::lround((winAscent + winDescent) * em / unitsPerEm))};
        }
    }
    const QFontMetrics metrics(font);
    return {metrics.ascent(), metrics.ascent() + metrics.descent()};
}

}  // namespace

int QtDisplay::pixelsPerInch() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

int QtDisplay::textHeight(const vcl::TFont& font) const { return measuredTextHeight(toQFont(font)); }

int measuredTextHeight(const QFont& font) { return measuredTextMetrics(font).height; }

TextMetrics measuredTextMetrics(const QFont& font) {
    // Read from the face's tables once for each font: the window's layout,
    // the tree and every article view ask again for the same ones.
    static QHash<QString, TextMetrics> measured;
    const QString key = font.key();
    if (auto found = measured.constFind(key); found != measured.cend()) return *found;
    return *measured.insert(key, readTextMetrics(font));
}

}  // namespace native
