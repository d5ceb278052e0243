#include "native/Palette.h"

#include <QApplication>
#include <QFontDatabase>
#include <cstdlib>

namespace native {

QColor toQColor(vcl::TColor color, const QPalette& palette) {
    if (!vcl::isSystemColor(color)) return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    switch (vcl::systemColorIndex(color)) {
    case 5: return palette.color(QPalette::Active, QPalette::Base);              // clWindow
    case 8: return palette.color(QPalette::Active, QPalette::WindowText);        // clWindowText
    case 13: return palette.color(QPalette::Active, QPalette::Highlight);        // clHighlight
    case 14: return palette.color(QPalette::Active, QPalette::HighlightedText);  // clHighlightText
    case 15: return palette.color(QPalette::Active, QPalette::Button);           // clBtnFace
    case 18: return palette.color(QPalette::Active, QPalette::ButtonText);       // clBtnText
    case 17: return palette.color(QPalette::Disabled, QPalette::WindowText);     // clGrayText
    case 23: return palette.color(QPalette::Active, QPalette::ToolTipText);      // clInfoText
    case 24: return palette.color(QPalette::Active, QPalette::ToolTipBase);      // clInfoBk
    default: return palette.color(QPalette::Active, QPalette::Window);
    }
}

QColor toQColor(vcl::TColor color) { return toQColor(color, QApplication::palette()); }

namespace {
QString& tahomaFamily() {
    static QString family;
    return family;
}
}  // namespace

void loadFonts() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    // Only the regular face: Qt's synthesised bold is bolder than the bold
    // face that comes with it.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) tahomaFamily() = families.first();
    }
}

QString faceFor(const std::u16string& name) {
    const QString wanted = QString::fromStdU16String(name);
    if (wanted.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0) {
        if (!tahomaFamily().isEmpty()) return tahomaFamily();
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return QStringLiteral("Tahoma");
        return QStringLiteral("DejaVu Sans");
    }
    return wanted;
}

QFont toQFont(const vcl::TFont& font) {
    QFont q(faceFor(font.name()));
    q.setPixelSize(std::max(1, std::abs(font.height())));
    q.setBold(font.style() & vcl::fsBold);
    q.setItalic(font.style() & vcl::fsItalic);
    q.setUnderline(font.style() & vcl::fsUnderline);
    q.setStrikeOut(font.style() & vcl::fsStrikeOut);
    return q;
}

}  // namespace native
