#include "native/ArticleLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace native {

ArticleLayout::ArticleLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

void ArticleLayout::setLineMetrics(int height, int ascent) {
    if (height == height_ && ascent == ascent_) return;
    height_ = height;
    ascent_ = ascent;
    // The number of lines stays; their heights, and with them the scroll
    // range, do not.
    announceNewSize();
}

void ArticleLayout::announceNewSize() {
    emit documentSizeChanged(documentSize());
    emit update();
}

QRectF ArticleLayout::blockBoundingRect(const QTextBlock& block) const {
    QRectF bounds = QPlainTextDocumentLayout::blockBoundingRect(block);  // lays the block out when it must
    QTextLayout* layout = block.layout();
    if (height_ <= 0 || bounds.isNull() || !layout || layout->lineCount() == 0) return bounds;
    // Qt stacks the lines by their own ascents and descents, which vary with
    // the faces in each line; here each takes the same slot.
    const int lines = layout->lineCount();
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout->lineAt(i);
        line.setPosition(QPointF(line.x(), i * height_ + ascent_ - line.ascent()));
    }
    const qreal margin = block.next().isValid() ? 0 : document()->documentMargin();
    bounds.setHeight(lines * height_ + margin);
    return bounds;
}

QTextLine ArticleLayout::lineAt(const QTextBlock& block, qreal y) const {
    QTextLayout* layout = block.layout();
    if (height_ <= 0 || !layout || y < 0) return {};
    return layout->lineAt(static_cast<int>(y / height_));
}

}  // namespace native
