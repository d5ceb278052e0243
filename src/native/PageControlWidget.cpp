#include "native/PageControlWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <utility>

#include "native/Dispatch.h"
#include "native/Palette.h"
#include "native/TabRow.h"

namespace native {
namespace {
constexpr int kFrame = 2;
}  // namespace

PageControlWidget::PageControlWidget(vcl::TPageControl& model, QWidget* parent)
    : QWidget(parent), model_(model), row_(new TabRow(this)), tabs_(row_->bar()) {
    model_.setNative(this);
    tabs_->setDrawBase(true);
    tabs_->setShape(QTabBar::RoundedNorth);
    tabs_->setFocusPolicy(Qt::StrongFocus);
    tabs_->setFont(toQFont(model_.effectiveFont()));
    setFocusProxy(tabs_);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { userSwitched(index); });
    qApp->installEventFilter(this);
    // The bounds first: the row scrolls to the stored page in its own width.
    boundsChanged();
    pagesChanged();
}

PageControlWidget::~PageControlWidget() {
    qApp->removeEventFilter(this);
    updating_ = true;
    model_.setNative(nullptr);
}

void PageControlWidget::pagesChanged() {
    updating_ = true;
    while (tabs_->count() > model_.pageCount()) tabs_->removeTab(tabs_->count() - 1);
    for (int i = 0; i < model_.pageCount(); ++i) {
        const QString caption = QString::fromStdU16String(model_.page(i)->caption());
        if (i < tabs_->count()) tabs_->setTabText(i, caption);
        else tabs_->addTab(caption);
        tabs_->setTabVisible(i, model_.page(i)->tabVisible());
    }
    updating_ = false;
    placeTabs();
    showActiveTab();
}

void PageControlWidget::activePageChanging(vcl::TTabSheet* leaving) {
    // Once the page is hidden Qt has moved the focus on, to wherever its chain
    // leads (the tree, when the switch goes backwards or wraps).
    QWidget* focus = QApplication::focusWidget();
    auto* left = leaving ? dynamic_cast<QWidget*>(leaving->native()) : nullptr;
    focusWasInPage_ = focus && left && left->isAncestorOf(focus);
}

void PageControlWidget::activePageChanged(vcl::TTabSheet*) {
    const bool focusWasInPage = std::exchange(focusWasInPage_, false);
    showActiveTab();
    // The focus follows only when it was inside the page being left: it goes
    // to the first control of the new page.
    if (focusWasInPage && model_.activePage()) {
        if (auto* page = dynamic_cast<QWidget*>(model_.activePage()->native())) {
            QWidget* next = page->nextInFocusChain();
            while (next && next != page && !(page->isAncestorOf(next) && next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            if (next && page->isAncestorOf(next)) next->setFocus(Qt::TabFocusReason);
        }
    }
}

void PageControlWidget::userSwitched(int index) {
    if (updating_) return;
    dispatch([&] { model_.userSelectPage(index); });
    // The model may have chosen another page (or none): the tabs show its choice.
    showActiveTab();
}

void PageControlWidget::showActiveTab() {
    const bool wasUpdating = std::exchange(updating_, true);
    tabs_->setCurrentIndex(model_.activePageIndex());
    updating_ = wasUpdating;
    row_->showCurrent();
}

bool PageControlWidget::holdsFocus() const {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

bool PageControlWidget::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (ctrl && tab && holdsFocus()) {
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return false;
            }
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            dispatch([&] { model_.selectNextPage(forward); });
            return true;  // used up
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PageControlWidget::boundsChanged() {
    const vcl::TRect& b = model_.bounds();
    setGeometry(b.left, b.top, b.width, b.height);
    setVisible(model_.visible());
}

void PageControlWidget::placeTabs() {
    const int tabHeight = tabs_->sizeHint().height();
    row_->setGeometry(0, 0, width(), tabHeight);
    row_->layOut();  // now, not when the resize reaches a row still hidden
    model_.setFrameMetrics({kFrame, tabHeight + kFrame, kFrame, kFrame});
}

void PageControlWidget::resizeEvent(QResizeEvent*) { placeTabs(); }

void PageControlWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int tabHeight = row_->height();
    frame.rect = QRect(0, tabHeight - 1, width(), height() - tabHeight + 1);
    frame.tabBarSize = row_->size();
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

}  // namespace native
