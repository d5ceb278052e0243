#pragma once

#include <QTabBar>
#include <QWidget>

#include "vcl/PageControl.h"

namespace native {

class TabRow;

// The native window of the page control: one row of tabs, scrolled by whole
// tabs (with scroll arrows when they do not fit), above the page area. Tab
// clicks, the wheel, the arrow keys and Ctrl+Tab are the user's switches;
// switches from code are not.
class PageControlWidget : public QWidget, public vcl::PageControlNative {
public:
    PageControlWidget(vcl::TPageControl& model, QWidget* parent);
    ~PageControlWidget() override;

    void pagesChanged() override;
    void activePageChanging(vcl::TTabSheet* leaving) override;
    void activePageChanged(vcl::TTabSheet* previous) override;
    void boundsChanged() override;
    void invalidate() override { update(); }

    QTabBar* tabBar() const { return tabs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void userSwitched(int index);
    // Makes the model's active page the current tab, scrolled into view.
    void showActiveTab();
    void placeTabs();
    bool holdsFocus() const;

    vcl::TPageControl& model_;
    TabRow* row_;
    QTabBar* tabs_;  // the row's tabs
    bool updating_ = false;
    bool focusWasInPage_ = false;  // asked before the page left is hidden
};

}  // namespace native
