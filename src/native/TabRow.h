#pragma once

#include <QTabBar>
#include <QWidget>

class QToolButton;

namespace native {

// One row of tabs that scrolls by whole tabs, as the native tab control does:
// the first tab shown always starts at the row's left end. While the tabs do
// not all fit, two arrows at the row's right end move the row by one tab.
// The tabs are a QTabBar at its full width, clipped to the part of the row
// left of the arrows and moved under it.
class TabRow : public QWidget {
public:
    explicit TabRow(QWidget* parent);

    QTabBar* bar() const { return bar_; }
    // Lays the row out again for its width and its tabs' widths.
    void layOut();
    // Scrolls by the fewest whole tabs that show the current tab whole; a
    // tab left of the first shown becomes the first.
    void showCurrent();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollTo(int first);
    // The first tab shown when the row is scrolled to its end.
    int lastFirst() const;
    bool fits(int index, int first) const;
    // The nearest tab with its tab shown from `index` in `direction`, or
    // `index` when there is none.
    int shownNeighbour(int index, int direction) const;

    QWidget* view_;
    QTabBar* bar_;
    QToolButton* left_;
    QToolButton* right_;
    int first_ = 0;
};

}  // namespace native
