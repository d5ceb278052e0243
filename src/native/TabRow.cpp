#include "native/TabRow.h"

#include <QHash>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionTab>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace native {
namespace {

// Qt measures and draws each of the bar's tabs on every paint, even those
// its view hides (the bar is thousands of pixels wide); tabs outside the
// painted area are reported past the bar's end, which Qt's paint skips, and
// are not measured at all.
class ClippedTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent* event) override {
        painted_ = event->rect();
        QTabBar::paintEvent(event);
        painted_ = {};
    }
    void initStyleOption(QStyleOptionTab* option, int index) const override {
        if (const QRect tab = tabRect(index); !painted_.isNull() && !tab.intersects(painted_)) {
            option->rect = tab.translated(width() + 1 - tab.left(), 0);
            return;
        }
        QTabBar::initStyleOption(option, index);
    }

    // Qt lays the whole row out again after each tab added, measuring every
    // caption each time: 57 captions come to some 1,600 measurements. A
    // caption's size is measured once for its place in the row.
    QSize tabSizeHint(int index) const override {
        const int place = (index == 0 ? 1 : 0) | (index == count() - 1 ? 2 : 0) | (index == currentIndex() ? 4 : 0);
        const auto key = std::make_pair(tabText(index), place);
        if (auto found = sizes_.constFind(key); found != sizes_.cend()) return *found;
        return *sizes_.insert(key, QTabBar::tabSizeHint(index));
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) sizes_.clear();
        QTabBar::changeEvent(event);
    }

private:
    QRect painted_;
    mutable QHash<std::pair<QString, int>, QSize> sizes_;
};

}  // namespace

TabRow::TabRow(QWidget* parent)
    : QWidget(parent),
      view_(new QWidget(this)),
      bar_(new ClippedTabBar(view_)),
      left_(new QToolButton(this)),
      right_(new QToolButton(this)) {
    // The bar always has its tabs' full width, so Qt never scrolls it by
    // pixels, elides a caption or draws a tear: the row scrolls it instead.
    bar_->setUsesScrollButtons(false);
    bar_->setExpanding(false);
    bar_->setElideMode(Qt::ElideNone);
    left_->setArrowType(Qt::LeftArrow);
    right_->setArrowType(Qt::RightArrow);
    // Named for screen readers, as the row's arrows of the toolkit were.
    left_->setAccessibleName(QStringLiteral("Прокрутить вкладки влево"));
    right_->setAccessibleName(QStringLiteral("Прокрутить вкладки вправо"));
    for (QToolButton* arrow : {left_, right_}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);  // not a stop of the focus chain
        arrow->hide();
    }
    connect(left_, &QToolButton::clicked, this, [this] { scrollTo(shownNeighbour(first_, -1)); });
    connect(right_, &QToolButton::clicked, this, [this] { scrollTo(shownNeighbour(first_, 1)); });
}

void TabRow::layOut() {
    const int tabsWidth = bar_->sizeHint().width();
    const bool scrolls = tabsWidth > width();
    const int arrow = bar_->style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, bar_);
    const int shown = scrolls ? std::max(0, width() - 2 * arrow) : width();
    view_->setGeometry(0, 0, shown, height());
    bar_->resize(std::max(tabsWidth, shown), height());
    left_->setGeometry(shown, 0, arrow, height());
    right_->setGeometry(shown + arrow, 0, arrow, height());
    left_->setVisible(scrolls);
    right_->setVisible(scrolls);
    showCurrent();
}

void TabRow::showCurrent() {
    const int current = bar_->currentIndex();
    int first = first_;
    if (bar_->isTabVisible(current)) {
        first = std::min(first, current);
        while (first < current && !fits(current, first)) first = shownNeighbour(first, 1);
    }
    scrollTo(first);
}

void TabRow::resizeEvent(QResizeEvent*) { layOut(); }

void TabRow::scrollTo(int first) {
    const int end = lastFirst();
    first = std::clamp(first, 0, end);
    if (!bar_->isTabVisible(first)) first = shownNeighbour(first, 1);
    first_ = first;
    bar_->move(-bar_->tabRect(first).left(), 0);
    left_->setEnabled(shownNeighbour(first, -1) != first);
    right_->setEnabled(first < end);
}

int TabRow::lastFirst() const {
    const int last = shownNeighbour(bar_->count(), -1);
    if (last == bar_->count()) return 0;
    int first = shownNeighbour(-1, 1);
    while (first < last && !fits(last, first)) first = shownNeighbour(first, 1);
    return first;
}

bool TabRow::fits(int index, int first) const {
    return bar_->tabRect(index).right() - bar_->tabRect(first).left() < view_->width();
}

int TabRow::shownNeighbour(int index, int direction) const {
    for (int i = index + direction; i >= 0 && i < bar_->count(); i += direction)
        if (bar_->isTabVisible(i)) return i;
    return index;
}

}  // namespace native
