#pragma once

#include <QHash>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>

namespace native {

// The rows of the topic tree. They are as high as the native tree makes
// them for its font: the text's height and three pixels for the focus
// frame, rounded down to an even number, as the native tree keeps its rows
// unless told otherwise.
//
// A row is drawn as the style draws an item, but the style places and
// shapes an item's text anew several times on every paint, and opening a
// branch repaints every row: here each text is placed and shaped once, and
// drawn from that on every paint. Rows the shortcut does not cover (an
// icon, a check box, wrapping, eliding) are left to the style.
class TreeRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setFont(const QFont& font);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // An item's text, laid out and shaped once: where it goes within the
    // item's box and the line that draws it.
    struct PlacedText {
        QPointF origin;  // where the line is drawn, from the item's top left
        QFont font;
        std::shared_ptr<QTextLayout> line;
    };
    const PlacedText& placed(const QStyleOptionViewItem& item, const QStyle& style) const;

    int rowHeight_ = 16;
    mutable QHash<QString, PlacedText> texts_;
};

}  // namespace native
