#include "native/TreeRowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "native/QtDisplay.h"

namespace native {
namespace {

// What the shortcut draws exactly as the style would: one line of text,
// nothing else in the item.
bool plainRow(const QStyleOptionViewItem& item) {
    const auto others = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                        QStyleOptionViewItem::WrapText;
    return !(item.features & others) && item.icon.isNull() && item.textElideMode == Qt::ElideNone &&
           !(item.state & QStyle::State_Editing) && !item.text.contains(QChar::LineFeed) &&
           !item.text.contains(QChar::LineSeparator);
}

// The texts are told apart by what places them; the font, the same for
// every row, is checked when a text is found.
QString keyOf(const QStyleOptionViewItem& item) {
    return item.text + QChar(0) + QChar(item.rect.width()) + QChar(item.rect.height()) +
           QChar(int(item.displayAlignment)) + QChar(int(item.direction));
}

}  // namespace

void TreeRowDelegate::setFont(const QFont& font) {
    rowHeight_ = (measuredTextHeight(font) + 3) & ~1;
    texts_.clear();
}

QSize TreeRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
}

const TreeRowDelegate::PlacedText& TreeRowDelegate::placed(const QStyleOptionViewItem& item,
                                                           const QStyle& style) const {
    const QString key = keyOf(item);
    if (auto found = texts_.constFind(key); found != texts_.cend() && found->font == item.font) return *found;
    if (texts_.size() > 1024) texts_.clear();  // a bound the program's 57 nodes never reach

    // As the style lays an item's text out: its box less the focus frame's
    // margin on either side, one line as wide as that, aligned in the box
    // by the line's bounding size.
    const QRect box = style.subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const QRect textBox = box.adjusted(margin, 0, -margin, 0);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(item.direction);
    option.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
    auto line = std::make_shared<QTextLayout>(item.text, item.font);
    line->setTextOption(option);
    line->setCacheEnabled(true);  // shaped once, drawn many times
    line->beginLayout();
    for (QTextLine row = line->createLine(); row.isValid(); row = line->createLine()) {
        row.setLineWidth(textBox.width());
        row.setPosition(QPointF(0, 0));
    }
    line->endLayout();
    const QRect aligned = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                              line->boundingRect().size().toSize(), textBox);
    const QPoint topLeft = item.rect.topLeft();
    PlacedText text{QPointF(textBox.x(), aligned.top()) - QPointF(topLeft), item.font, line};
    return *texts_.insert(key, std::move(text));
}

void TreeRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    if (!plainRow(item)) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        return;
    }

    // The style's own steps for an item: within the item's box, the panel
    // (the selection behind the text), the text, the focus frame.
    painter->save();
    painter->setClipRegion(painter->hasClipping() ? painter->clipRegion() & item.rect : QRegion(item.rect));
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);
    if (!item.text.isEmpty()) {
        QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(item.state & QStyle::State_Active)) group = QPalette::Inactive;
        painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
        const PlacedText& text = placed(item, *style);
        text.line->draw(painter, text.origin + QPointF(item.rect.topLeft()));
    }
    if (item.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(item);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor =
            item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

}  // namespace native
