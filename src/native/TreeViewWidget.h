#pragma once

#include <QHash>
#include <QTreeWidget>

#include "vcl/TreeView.h"

namespace native {

class TreeRowDelegate;

// The native window of the topic tree. The model holds the nodes, the
// selection and the expansion; the user's clicks and keys go back through
// the model, which raises the change event.
class TreeViewWidget : public QTreeWidget, public vcl::TreeViewNative {
public:
    TreeViewWidget(vcl::TTreeView& model, QWidget* parent);
    ~TreeViewWidget() override;

    void nodesChanged() override;
    void selectionChanged() override;
    void expansionChanged(vcl::TTreeNode* node) override;
    void boundsChanged() override;
    void invalidate() override;

    QTreeWidgetItem* itemFor(const vcl::TTreeNode* node) const { return items_.value(node); }

protected:
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void userSelectionChanged();
    void userExpansionChanged(QTreeWidgetItem* item, bool expanded);
    vcl::TTreeNode* nodeOf(QTreeWidgetItem* item) const;
    void applyColours();
    int shownTextsWidth() const;

    vcl::TTreeView& model_;
    QHash<const vcl::TTreeNode*, QTreeWidgetItem*> items_;
    bool updating_ = false;  // set while the model drives the view
    bool placingBand_ = false;
    bool sizingColumn_ = false;
    // Each item's text width in the tree's font, measured once: the column's
    // width is asked for at every layout, several times when a branch opens.
    mutable QHash<const QTreeWidgetItem*, int> textWidths_;
    TreeRowDelegate* rows_ = nullptr;
};

}  // namespace native
