#pragma once

#include <QFont>
#include <QHash>
#include <QTextCharFormat>

class QTextDocument;

namespace native {

// Puts every combining acute accent that follows a letter above that
// letter's ink, with a blank row between them, and keeps it inside the line.
// Qt draws a mark that its face lacks from a fallback face, where that face
// puts it for a small letter, so over a capital it runs into the letter; and
// it misplaces one that the face positions against the letter itself. Here
// each mark is shaped on its own and moved, through the character formats of
// the letter and the mark, to where it belongs; the text, the caret and the
// selection stay as they were. Only the stressed letters are touched: the
// rest of the text keeps the document's plain format.
class StressMarks {
public:
    explicit StressMarks(QTextDocument* document) : document_(document) {}

    // The text's font and the depth of the line's baseline below the line's
    // top, in pixels; the marks are placed again when either changes.
    void setFont(const QFont& font, int lineAscent);
    // Places the marks of the text the document has just been given.
    void textChanged();

private:
    struct Placement {
        QTextCharFormat letter;
        QTextCharFormat mark;
    };
    void place();
    // Measured once for each letter, font and line: every view shares them.
    const Placement& placementAfter(QChar letter) const;

    QTextDocument* document_;
    QFont font_;
    int lineAscent_ = 0;
    bool formatted_ = false;  // some of the text carries a mark's formats
};

}  // namespace native
