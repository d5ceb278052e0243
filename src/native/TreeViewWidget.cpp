#include "native/TreeViewWidget.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "native/Dispatch.h"
#include "native/ClassicStyle.h"
#include "native/Palette.h"
#include "native/TreeRowDelegate.h"

namespace native {
namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

int depthOf(const QTreeWidgetItem* item) {
    int depth = 0;
    for (const QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent()) ++depth;
    return depth;
}

}  // namespace

TreeViewWidget::TreeViewWidget(vcl::TTreeView& model, QWidget* parent) : QTreeWidget(parent), model_(model) {
    model_.setNative(this);
    if (QStyle* style = classicStyle()) {
        setStyle(style);
        // A style set on a widget is not passed on to its children.
        verticalScrollBar()->setStyle(style);
        horizontalScrollBar()->setStyle(style);
    }
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setExpandsOnDoubleClick(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setDragEnabled(false);
    setSortingEnabled(false);
    setAutoScroll(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformRowHeights(true);
    // A text that does not fit is cut off at the tree's edge, never elided.
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(rows_ = new TreeRowDelegate(this));
    // The column is as wide as the shown texts reach (updateGeometries).
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setStretchLastSection(false);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { userSelectionChanged(); });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { userExpansionChanged(item, true); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { userExpansionChanged(item, false); });

    applyColours();
    nodesChanged();
    boundsChanged();
}

TreeViewWidget::~TreeViewWidget() {
    updating_ = true;
    model_.setNative(nullptr);
}

void TreeViewWidget::applyColours() {
    QPalette p = palette();
    const QColor background = toQColor(model_.effectiveColor(), p);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, background);
        p.setColor(group, QPalette::Window, background);
        p.setColor(group, QPalette::Text, toQColor(model_.effectiveFont().color(), p));
    }
    // The selection stays as visible while another control has the focus.
    if (!model_.hideSelection()) {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    }
    setPalette(p);
    setAutoFillBackground(true);
    const QFont font = toQFont(model_.effectiveFont());
    rows_->setFont(font);
    setFont(font);
    textWidths_.clear();
    setIndentation(model_.indent());
    updateGeometries();
}

void TreeViewWidget::updateGeometries() {
    // The sideways scroll range comes from the column's width: as wide as the
    // texts of the shown nodes reach, so that the bar shows only when one of
    // them does not fit, not when Qt's margins around an item do not.
    if (!sizingColumn_) {
        sizingColumn_ = true;
        const int width = shownTextsWidth();
        if (header()->sectionSize(0) != width) header()->resizeSection(0, width);
        sizingColumn_ = false;
    }
    QTreeWidget::updateGeometries();
    // The band of the tree's colour between the frame and the items; the tree
    // view resets the margins for its header, so they are set again each time.
    if (placingBand_) return;
    placingBand_ = true;
    const int band = model_.borderWidth();
    if (viewportMargins() != QMargins(band, band, band, band)) setViewportMargins(band, band, band, band);
    placingBand_ = false;
}

int TreeViewWidget::shownTextsWidth() const {
    // An item's text starts a level's indent in, and the style's text margin
    // after that; the buttons of the top level take one indent of their own.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QFontMetrics metrics(font());
    int width = 0;
    for (const QTreeWidgetItem* item = topLevelItem(0); item; item = itemBelow(item)) {
        const int start = indentation() * (depthOf(item) + (rootIsDecorated() ? 1 : 0)) + margin;
        auto text = textWidths_.constFind(item);
        if (text == textWidths_.cend()) text = textWidths_.insert(item, metrics.horizontalAdvance(item->text(0)));
        width = std::max(width, start + *text);
    }
    return width;
}

void TreeViewWidget::invalidate() {
    applyColours();
    viewport()->update();
}

void TreeViewWidget::nodesChanged() {
    updating_ = true;
    clear();
    items_.clear();
    textWidths_.clear();
    const vcl::TTreeNodes& nodes = model_.items();
    for (int i = 0; i < nodes.count(); ++i) {
        vcl::TTreeNode* node = nodes.item(i);
        QTreeWidgetItem* parentItem = node->parent() ? items_.value(node->parent()) : nullptr;
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        item->setText(0, QString::fromStdU16String(node->text()));
        item->setData(0, kNodeRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(node)));
        item->setFlags(Qt::ItemIsSelectable | (node->enabled() ? Qt::ItemIsEnabled : Qt::NoItemFlags));
        if (node->hasChildren() && node->children().empty())
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        items_.insert(node, item);
    }
    for (int i = 0; i < nodes.count(); ++i)
        if (nodes.item(i)->expanded()) items_.value(nodes.item(i))->setExpanded(true);
    updating_ = false;
    selectionChanged();
}

vcl::TTreeNode* TreeViewWidget::nodeOf(QTreeWidgetItem* item) const {
    return item ? reinterpret_cast<vcl::TTreeNode*>(item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

void TreeViewWidget::selectionChanged() {
    updating_ = true;
    QTreeWidgetItem* item = itemFor(model_.selected());
    if (item) {
        setCurrentItem(item);
        scrollToItem(item);
    } else {
        selectionModel()->clearSelection();
    }
    updating_ = false;
}

void TreeViewWidget::expansionChanged(vcl::TTreeNode* node) {
    updating_ = true;
    if (QTreeWidgetItem* item = itemFor(node)) item->setExpanded(node->expanded());
    updating_ = false;
}

void TreeViewWidget::boundsChanged() {
    const vcl::TRect& b = model_.bounds();
    setGeometry(b.left, b.top, b.width, b.height);
    setVisible(model_.visible());
}

void TreeViewWidget::userSelectionChanged() {
    if (updating_) return;
    const QList<QTreeWidgetItem*> selected = selectedItems();
    vcl::TTreeNode* node = selected.isEmpty() ? nullptr : nodeOf(selected.first());
    // The user never clears the selection: whatever did, the model's stays.
    if (!node) {
        selectionChanged();
        return;
    }
    dispatch([&] { model_.setSelected(node); });
}

QItemSelectionModel::SelectionFlags TreeViewWidget::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
    // One node stays selected once there is one: a click beside the nodes,
    // Ctrl+click and Ctrl+Space on the selected node clear nothing.
    const auto command = QTreeWidget::selectionCommand(index, event);
    if (!index.isValid() || command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void TreeViewWidget::keyPressEvent(QKeyEvent* event) {
    QTreeWidget::keyPressEvent(event);
    // With nothing selected yet the keys that move the selection start from
    // the first node; Qt moves only its caret when that stays where it was.
    static const int moves[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                                Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    if (model_.selected() || std::find(std::begin(moves), std::end(moves), event->key()) == std::end(moves)) return;
    QTreeWidgetItem* target = currentItem() ? currentItem() : topLevelItem(0);
    if (vcl::TTreeNode* node = nodeOf(target)) dispatch([&] { model_.setSelected(node); });
}

void TreeViewWidget::userExpansionChanged(QTreeWidgetItem* item, bool expanded) {
    if (updating_) return;
    dispatch([&] { model_.setExpanded(nodeOf(item), expanded); });
}

bool TreeViewWidget::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QTreeWidgetItem* item = itemAt(help->pos());
        if (item) {
            // The whole text, when the tree's edge cuts it off.
            const QRect rect = visualItemRect(item);
            const int textRight = rect.left() + fontMetrics().horizontalAdvance(item->text(0)) + 4;
            if (textRight > viewport()->width()) {
                QToolTip::showText(help->globalPos(), item->text(0), viewport(), rect);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

}  // namespace native
