#include "native/StressMarks.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace native {
namespace {

constexpr QChar kAcute(0x0301);

// Pixels with ink, as rows and columns from the baseline and the pen's start.
struct Ink {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; right < left when there is none
    bool empty() const { return right < left; }
};

// The glyphs drawn as the view draws them, on a whole row for the baseline,
// and every pixel that any of them touches.
Ink inkOf(const QList<QGlyphRun>& runs, qreal lineAscent, int pixelSize) {
    const int margin = 4 * pixelSize + 8;
    QImage canvas(2 * margin, 2 * margin, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setPen(Qt::black);
        for (const QGlyphRun& run : runs) painter.drawGlyphRun(QPointF(margin / 2.0, margin - lineAscent), run);
    }
    Ink ink{canvas.width(), canvas.height(), -1, -1};
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    if (ink.empty()) return {};
    return {ink.left - margin / 2, ink.top - margin, ink.right - margin / 2, ink.bottom - margin};
}

// The letter and the mark after it, each shaped on its own as in the view,
// the mark where its face puts it.
std::pair<Ink, Ink> measure(QChar letter, const QFont& font, const QTextCharFormat& markFormat) {
    QTextLayout probe(QString(letter) + kAcute, font);
    probe.setFormats({QTextLayout::FormatRange{1, 1, markFormat}});
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLineWidth(1e6);
    probe.endLayout();
    const int size = std::max(1, font.pixelSize());
    return {inkOf(probe.glyphRuns(0, 1), line.ascent(), size), inkOf(probe.glyphRuns(1, 1), line.ascent(), size)};
}

QTextCharFormat shapedAlone() {
    // A vertical alignment of its own keeps the mark out of the letter's
    // run, and lets its baseline move.
    QTextCharFormat format;
    format.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    return format;
}

}  // namespace

void StressMarks::setFont(const QFont& font, int lineAscent) {
    if (font == font_ && lineAscent == lineAscent_) return;
    font_ = font;
    lineAscent_ = lineAscent;
    place();
}

void StressMarks::textChanged() {
    // A new text comes in with the plain format throughout.
    formatted_ = false;
    place();
}

void StressMarks::place() {
    const QString text = document_->toPlainText();  // one character per document position
    qsizetype at = text.indexOf(kAcute, 1);
    if (at < 0 && !formatted_) return;
    QTextCursor cursor(document_);
    cursor.beginEditBlock();
    if (formatted_) {
        cursor.select(QTextCursor::Document);
        cursor.setCharFormat(QTextCharFormat());
    }
    formatted_ = false;
    if (font_.pixelSize() > 0) {
        for (; at > 0; at = text.indexOf(kAcute, at + 1)) {
            if (!text[at - 1].isLetter()) continue;
            const Placement& placement = placementAfter(text[at - 1]);
            cursor.setPosition(static_cast<int>(at - 1));
            cursor.setPosition(static_cast<int>(at), QTextCursor::KeepAnchor);
            cursor.setCharFormat(placement.letter);
            cursor.setPosition(static_cast<int>(at));
            cursor.setPosition(static_cast<int>(at + 1), QTextCursor::KeepAnchor);
            cursor.setCharFormat(placement.mark);
            formatted_ = true;
        }
    }
    cursor.endEditBlock();
}

const StressMarks::Placement& StressMarks::placementAfter(QChar letter) const {
    static QHash<QString, Placement> placements;
    const QString key = font_.key() + QLatin1Char('/') + QString::number(lineAscent_) + QLatin1Char('/') + letter;
    if (auto found = placements.constFind(key); found != placements.cend()) return *found;

    // The mark's own size first; smaller ones when it does not fit between
    // the letter and the line's top, as faces draw a flatter accent on capitals.
    const int size = std::max(1, font_.pixelSize());
    const int smallest = std::max(1, size / 2);
    Placement placement;
    for (int markSize = size; markSize >= smallest; --markSize) {
        QTextCharFormat mark = shapedAlone();
        if (markSize != size) {
            // Flatter, not narrower.
            mark.setProperty(QTextFormat::FontPixelSize, markSize);
            mark.setFontStretch(static_cast<int>(std::lround(100.0 * size / markSize)));
        }
        const auto [letterInk, markInk] = measure(letter, font_, mark);
        if (letterInk.empty() || markInk.empty()) break;
        const int raise = markInk.bottom - (letterInk.top - 2);
        const bool fits = markInk.top - raise >= -lineAscent_;
        // Where even the smallest does not fit, it rather leaves the line than touches the letter.
        if (!fits && markSize > smallest) continue;

        // Centred over the letter's ink; the letter gives up the shift and
        // the mark takes it back, so the text after them stays where it was.
        const int shift = static_cast<int>(
            std::lround(((letterInk.left + letterInk.right) - (markInk.left + markInk.right)) / 2.0));
        if (shift != 0) {
            placement.letter.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            placement.letter.setFontLetterSpacing(shift);
            mark.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            mark.setFontLetterSpacing(-shift);
        }
        // The offset is a share of the height of the mark's own font.
        const QFontMetricsF metrics(mark.font().resolve(font_));
        mark.setBaselineOffset(raise * 100.0 / (metrics.ascent() + metrics.descent()));
        placement.mark = mark;
        break;
    }
    return *placements.insert(key, placement);
}

}  // namespace native
