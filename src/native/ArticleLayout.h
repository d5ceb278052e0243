#pragma once

#include <QPlainTextDocumentLayout>
#include <QTextLine>

namespace native {

// An article's layout with the native control's line spacing: every screen
// line is as high as the face's text height, its baseline at the face's
// ascent, whatever Qt reads from the face's metrics and whichever fallback
// face lends a line a character.
class ArticleLayout : public QPlainTextDocumentLayout {
public:
    explicit ArticleLayout(QTextDocument* document);

    // In pixels; a height of 0 leaves the lines as Qt spaces them.
    void setLineMetrics(int height, int ascent);
    int lineHeight() const { return height_; }
    // Tells the view that the text's size and look may have changed, after
    // changes made with the layout's signals blocked.
    void announceNewSize();

    // Also puts the block's lines in their places, so that everything that
    // measures, paints or hit-tests a block finds them there.
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // The line whose slot holds a height measured from the block's top;
    // none above or below the block's lines.
    QTextLine lineAt(const QTextBlock& block, qreal y) const;

private:
    int height_ = 0;
    int ascent_ = 0;
};

}  // namespace native
