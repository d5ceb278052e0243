#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>

#include "FakeHost.h"
#include "native/ContainerWidget.h"
#include "native/FormWindow.h"
#include "native/MessageBoxReporter.h"
#include "native/PageControlWidget.h"
#include "native/QtDisplay.h"
#include "native/TreeViewWidget.h"
#include "native/Palette.h"

using namespace vcl;

namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "native_window_test";
    static char* argv[] = {name, nullptr};
    if (!qApp) new QApplication(argc, argv);
}

// The shipped window with its native windows, on Qt's offscreen platform.
class NativeWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override {
        window = std::make_unique<native::FormWindow>(*Form1);
        window->show();
        window->activateWindow();
        window->focusFirstControl();
        QApplication::processEvents();
        auto treeHandler = Form1->TreeView1->onChange;
        Form1->TreeView1->onChange = [this, treeHandler](TObject* s, TTreeNode* n) {
            ++treeChanges;
            treeHandler(s, n);
        };
        auto pageHandler = Form1->PageControl1->onChange;
        Form1->PageControl1->onChange = [this, pageHandler](TObject* s) {
            ++pageChanges;
            pageHandler(s);
        };
    }
    void TearDown() override { window.reset(); }

    native::TreeViewWidget& tree() { return *dynamic_cast<native::TreeViewWidget*>(Form1->TreeView1->native()); }
    native::PageControlWidget& pages() {
        return *dynamic_cast<native::PageControlWidget*>(Form1->PageControl1->native());
    }
    void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    }

    // The scroll arrows shown beside the tabs.
    std::vector<QToolButton*> arrows() {
        std::vector<QToolButton*> shown;
        for (QToolButton* button : pages().findChildren<QToolButton*>())
            if (button->isVisibleTo(&pages())) shown.push_back(button);
        return shown;
    }
    QToolButton* arrow(Qt::ArrowType type) {
        for (QToolButton* button : arrows())
            if (button->arrowType() == type) return button;
        return nullptr;
    }
    std::vector<QRect> arrowRects() {
        QTabBar& row = *pages().tabBar();
        std::vector<QRect> rects;
        for (QToolButton* button : arrows())
            rects.emplace_back(row.mapFrom(window.get(), button->mapTo(window.get(), QPoint())), button->size());
        return rects;
    }
    // What the user sees of the tabs, in the tab bar's coordinates: the part
    // of the bar its parents leave, short of the arrows.
    QRect shownTabs() {
        QRect shown = pages().tabBar()->visibleRegion().boundingRect();
        for (const QRect& at : arrowRects())
            if (at.intersects(shown)) shown.setRight(std::min(shown.right(), at.left() - 1));
        return shown;
    }
    int firstShownTab() {
        const QRect shown = shownTabs();
        for (int i = 0; i < pages().tabBar()->count(); ++i)
            if (pages().tabBar()->tabRect(i).intersects(shown)) return i;
        return -1;
    }
    // The row starts with a whole tab and shows the active tab whole.
    void expectWholeTabsShown(const std::string& when) {
        SCOPED_TRACE(when);
        QTabBar& row = *pages().tabBar();
        const int active = Form1->PageControl1->activePageIndex();
        ASSERT_EQ(row.currentIndex(), active);
        const QRect shown = shownTabs();
        const int first = firstShownTab();
        ASSERT_GE(first, 0);
        EXPECT_EQ(row.tabRect(first).left(), shown.left()) << "the first tab shown, " << first << ", is cut";
        EXPECT_TRUE(shown.contains(row.tabRect(active))) << "the active tab " << active << " is not shown whole";
        for (const QRect& at : arrowRects())
            EXPECT_FALSE(row.visibleRegion().intersects(at)) << "tabs are drawn under the arrows";
    }

    ShippedWindow shipped;
    std::unique_ptr<native::FormWindow> window;
    int treeChanges = 0;
    int pageChanges = 0;
};

TEST_F(NativeWindow, OpensWithTheTreeFocusedAndTheStoredPageShown) {
    EXPECT_EQ(QApplication::focusWidget(), &tree());
    EXPECT_EQ(pages().tabBar()->currentIndex(), 28);
    EXPECT_EQ(pages().tabBar()->tabText(28), QStringLiteral("VGA порт"));
    EXPECT_EQ(Form1->TreeView1->selected(), nullptr);
    EXPECT_EQ(tree().topLevelItemCount(), 1);
    EXPECT_FALSE(tree().topLevelItem(0)->isExpanded());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Брисамол"));
    EXPECT_EQ(window->centralWidget()->size(), QSize(792, 566));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(0, 0));
}

TEST_F(NativeWindow, MenuHasTheOneCommandWithoutShortcutOrAccessKey) {
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("Файл"));
    const QList<QAction*> commands = menus[0]->menu()->actions();
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0]->text(), QStringLiteral("Выход"));
    EXPECT_TRUE(commands[0]->shortcut().isEmpty());
    commands[0]->trigger();
    EXPECT_EQ(shipped.host.quitRequests, 1);
}

TEST_F(NativeWindow, ClickingANodeShowsItsPage) {
    QTreeWidgetItem* root = tree().topLevelItem(0);
    const QRect rect = tree().visualItemRect(root);
    QMouseEvent press(QEvent::MouseButtonPress, rect.center(), tree().viewport()->mapToGlobal(rect.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree().viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, rect.center(), tree().viewport()->mapToGlobal(rect.center()),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tree().viewport(), &release);
    EXPECT_EQ(Form1->TreeView1->selected(), Form1->TreeView1->items().item(0));
    EXPECT_EQ(Form1->PageControl1->activePageIndex(), 0);
    EXPECT_EQ(pages().tabBar()->currentIndex(), 0);
    EXPECT_EQ(treeChanges, 1);
    EXPECT_EQ(pageChanges, 0);
    // A single click on the text does not expand the node.
    EXPECT_FALSE(root->isExpanded());
}

TEST_F(NativeWindow, ArrowKeysInTheTreeMoveTheSelectionAndThePage) {
    sendKey(&tree(), Qt::Key_Down);
    sendKey(&tree(), Qt::Key_Right);  // expands the root
    sendKey(&tree(), Qt::Key_Down);
    EXPECT_EQ(Form1->TreeView1->selected()->text(), u"Системный блок");
    EXPECT_EQ(Form1->PageControl1->activePageIndex(), 1);
}

TEST_F(NativeWindow, OnceANodeIsSelectedNoClickOrKeyClearsTheSelection) {
    pages().tabBar()->setCurrentIndex(4);
    TTreeNode* node = Form1->TreeView1->selected();
    ASSERT_NE(node, nullptr);
    QTreeWidgetItem* item = tree().itemFor(node);
    const QPoint onNode = tree().visualItemRect(item).center();
    const QPoint belowTheNodes(40, tree().viewport()->height() - 5);
    const auto click = [&](QPoint at, Qt::KeyboardModifiers modifiers) {
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, tree().viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, modifiers);
            QApplication::sendEvent(tree().viewport(), &event);
        }
    };
    click(belowTheNodes, Qt::NoModifier);
    EXPECT_TRUE(item->isSelected()) << "a click below the nodes";
    click(onNode, Qt::ControlModifier);
    EXPECT_TRUE(item->isSelected()) << "Ctrl+click on the selected node";
    sendKey(&tree(), Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" "));
    EXPECT_TRUE(item->isSelected()) << "Ctrl+Space";
    EXPECT_EQ(Form1->TreeView1->selected(), node);
    EXPECT_EQ(Form1->PageControl1->activePageIndex(), 4);
}

TEST_F(NativeWindow, CollapsingTheSelectedNodesBranchSelectsItsNode) {
    pages().tabBar()->setCurrentIndex(4);  // "Разъем процессора", four levels down
    TTreeNode* board = FindNodeByText(Form1->TreeView1, u"Системная плата");
    tree().collapseItem(tree().itemFor(board));  // as a click on its button does
    EXPECT_EQ(Form1->TreeView1->selected(), board);
    EXPECT_TRUE(tree().itemFor(board)->isSelected());
    EXPECT_EQ(Form1->PageControl1->activePageIndex(), 2);
    // Down goes on from the collapsed node, to the next one shown.
    tree().setFocus();
    sendKey(&tree(), Qt::Key_Down);
    EXPECT_EQ(Form1->TreeView1->selected()->text(), u"Блок питания");
}

TEST_F(NativeWindow, WithNothingSelectedTheFirstMoveKeySelectsFromTheFirstNode) {
    for (const int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_Right}) {
        Form1->TreeView1->setSelected(nullptr);
        Form1->PageControl1->setActivePageIndex(28);
        ASSERT_EQ(QApplication::focusWidget(), &tree());
        sendKey(&tree(), key);
        EXPECT_EQ(Form1->TreeView1->selected(), Form1->TreeView1->items().item(0)) << key;
        EXPECT_EQ(Form1->PageControl1->activePageIndex(), 0) << key;
        Form1->TreeView1->setExpanded(Form1->TreeView1->items().item(0), false);
    }
}

TEST_F(NativeWindow, ATabClickSelectsAndRevealsTheNodeOnce) {
    pages().tabBar()->setCurrentIndex(4);  // as a click does: the tab bar reports it
    EXPECT_EQ(pageChanges, 1);
    EXPECT_EQ(treeChanges, 1);
    TTreeNode* node = Form1->TreeView1->selected();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(), u"Разъем процессора");
    EXPECT_TRUE(tree().itemFor(node)->isSelected());
    for (TTreeNode* up = node->parent(); up; up = up->parent()) EXPECT_TRUE(tree().itemFor(up)->isExpanded());
}

TEST_F(NativeWindow, TheTabRowScrollsByTheFewestWholeTabsThatShowTheActiveOne) {
    QTabBar& row = *pages().tabBar();
    expectWholeTabsShown("at start");
    // Across the row, and at its end, where Qt alone scrolls by pixels.
    for (const int index : {40, 0, 29, 12, 45, 50, 51, 52, 53, 54, 55, 56, 30, 56, 55, 48, 0, 56, 49}) {
        const int before = firstShownTab();
        const bool wasShown = shownTabs().contains(row.tabRect(index));
        row.setCurrentIndex(index);  // as a click does
        const std::string when = "tab " + std::to_string(index) + " clicked";
        expectWholeTabsShown(when);
        const int first = firstShownTab();
        if (wasShown) EXPECT_EQ(first, before) << when << ": shown already, yet the row moved";
        else if (index < before) EXPECT_EQ(first, index) << when;
        else
            EXPECT_GT(row.tabRect(index).right() - row.tabRect(first - 1).left(), shownTabs().width() - 1)
                << when << ": the row moved further than it had to";
    }
}

TEST_F(NativeWindow, EverySwitchLeavesTheTabRowStartingWithAWholeTab) {
    QTabBar* row = pages().tabBar();
    row->setFocus();
    QApplication::processEvents();
    const auto wheel = [&](QPoint pixels, QPoint angle, const QPointingDevice* device) {
        const QPointF at = row->rect().center();
        QWheelEvent event(at, row->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false, Qt::MouseEventNotSynthesized, device);
        QApplication::sendEvent(row, &event);
    };
    const QPointingDevice touchpad(QStringLiteral("touchpad"), 1, QInputDevice::DeviceType::TouchPad,
                                   QPointingDevice::PointerType::Finger,
                                   QInputDevice::Capability::Position | QInputDevice::Capability::PixelScroll, 1, 0);
    // The tab cut at the row's right end, clicked where it shows.
    const auto clickCutTab = [&] {
        const QRect shown = shownTabs();
        int cut = -1;
        for (int i = 0; i < row->count() && cut < 0; ++i)
            if (row->tabRect(i).intersects(shown) && !shown.contains(row->tabRect(i))) cut = i;
        ASSERT_GT(cut, firstShownTab()) << "no tab is cut at the right end";
        const QPoint at((row->tabRect(cut).left() + shown.right()) / 2, row->tabRect(cut).center().y());
        ASSERT_EQ(window->childAt(row->mapTo(window.get(), at)), row) << "the cut tab's part is covered";
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, row->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(row, &event);
        }
        EXPECT_EQ(Form1->PageControl1->activePageIndex(), cut);
    };
    const auto fromCode = [](int index) { return [index] { Form1->PageControl1->setActivePageIndex(index); }; };
    struct Switch {
        const char* how;
        std::function<void()> make;
        int times;
    };
    const Switch switches[] = {
        {"from code to 49", fromCode(49), 1},
        {"Ctrl+Tab", [&] { sendKey(row, Qt::Key_Tab, Qt::ControlModifier); }, 8},  // on to 56, then round to 0
        {"Ctrl+Shift+Tab", [&] { sendKey(row, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }, 3},
        {"Left", [&] { sendKey(row, Qt::Key_Left); }, 4},
        {"Right", [&] { sendKey(row, Qt::Key_Right); }, 6},
        {"the wheel turned back", [&] { wheel({}, {0, 120}, QPointingDevice::primaryPointingDevice()); }, 3},
        {"the wheel turned on", [&] { wheel({}, {0, -120}, QPointingDevice::primaryPointingDevice()); }, 2},
        {"a sideways swipe on a touchpad", [&] { wheel({-40, 0}, {-40, 0}, &touchpad); }, 3},
        {"from code to 20", fromCode(20), 1},
        {"a click on the tab cut at the right end", clickCutTab, 3},
        {"from code to 50", fromCode(50), 1},
        {"a click on the tab cut at the right end", clickCutTab, 1},
    };
    for (const Switch& s : switches)
        for (int i = 0; i < s.times; ++i) {
            s.make();
            QApplication::processEvents();
            expectWholeTabsShown(std::string(s.how) + " #" + std::to_string(i + 1));
        }
}

TEST_F(NativeWindow, TheScrollArrowsMoveTheRowByOneWholeTabUpToItsEnds) {
    QTabBar& row = *pages().tabBar();
    Form1->PageControl1->setActivePageIndex(0);
    QToolButton* left = arrow(Qt::LeftArrow);
    QToolButton* right = arrow(Qt::RightArrow);
    ASSERT_TRUE(left && right);
    EXPECT_FALSE(left->isEnabled());
    const int last = row.count() - 1;
    int first = firstShownTab();
    ASSERT_EQ(first, 0);
    while (right->isEnabled() && first < last) {
        EXPECT_FALSE(shownTabs().contains(row.tabRect(last))) << "the right arrow goes on past the last tab";
        right->click();
        EXPECT_EQ(firstShownTab(), first + 1);
        first = firstShownTab();
        EXPECT_EQ(row.tabRect(first).left(), shownTabs().left()) << first;
    }
    EXPECT_TRUE(shownTabs().contains(row.tabRect(last))) << "the right arrow stops short of the last tab";
    EXPECT_TRUE(left->isEnabled());
    while (left->isEnabled() && first > 0) {
        left->click();
        EXPECT_EQ(firstShownTab(), first - 1);
        first = firstShownTab();
        EXPECT_EQ(row.tabRect(first).left(), shownTabs().left()) << first;
    }
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(left->isEnabled());
    EXPECT_EQ(Form1->PageControl1->activePageIndex(), 0);
    EXPECT_EQ(row.currentIndex(), 0);
    EXPECT_EQ(pageChanges, 0);
}

TEST_F(NativeWindow, TabsTakeTheSizeOfTheirCaptionsInTheRowsFont) {
    QTabBar& row = *pages().tabBar();
    const int before = row.tabRect(0).width();
    QFont larger = row.font();
    larger.setPixelSize(2 * larger.pixelSize());
    row.setFont(larger);
    QTabBar fresh;
    fresh.setFont(larger);
    fresh.setElideMode(Qt::ElideNone);
    fresh.addTab(row.tabText(0));
    fresh.addTab(row.tabText(1));
    EXPECT_GT(row.tabRect(0).width(), before);
    EXPECT_EQ(row.tabRect(0).width(), fresh.tabRect(0).width());
}

TEST_F(NativeWindow, TheArrowsComeOnlyWhenTheTabsDoNotFit) {
    QTabBar& row = *pages().tabBar();
    Form1->PageControl1->setActivePageIndex(56);
    const QSize narrow = window->size();
    const int tabsWidth = row.tabRect(56).right() - row.tabRect(0).left() + 1;
    window->resize(narrow.width() - pages().width() + tabsWidth + 20, narrow.height());
    QApplication::processEvents();
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(firstShownTab(), 0);
    expectWholeTabsShown("the window widened");
    window->resize(narrow);
    QApplication::processEvents();
    EXPECT_EQ(arrows().size(), 2u);
    expectWholeTabsShown("the window narrowed again");
}

TEST_F(NativeWindow, PagesMadeActiveFromCodeRaiseNoEvent) {
    Form1->PageControl1->setActivePageIndex(10);
    EXPECT_EQ(pages().tabBar()->currentIndex(), 10);
    EXPECT_EQ(pageChanges, 0);
}

TEST_F(NativeWindow, CtrlTabSwitchesPagesOnlyFromThePageControl) {
    sendKey(&tree(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Form1->PageControl1->activePageIndex(), 28);
    pages().tabBar()->setFocus();
    QApplication::processEvents();
    sendKey(pages().tabBar(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Form1->PageControl1->activePageIndex(), 29);
    EXPECT_EQ(Form1->TreeView1->selected()->text(), u"DVI порт");
    sendKey(pages().tabBar(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Form1->PageControl1->activePageIndex(), 28);
    EXPECT_EQ(pageChanges, 2);
}

TEST_F(NativeWindow, TabRunsTreePagesArticleAndBack) {
    auto* article = dynamic_cast<QWidget*>(Form1->RichEdit29->native());
    ASSERT_NE(article, nullptr);
    const std::vector<QWidget*> forward{pages().tabBar(), article, &tree()};
    for (QWidget* expected : forward) {
        sendKey(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    const std::vector<QWidget*> backward{article, pages().tabBar(), &tree()};
    for (QWidget* expected : backward) {
        sendKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    // Ctrl+Tab from inside the page: the next page's article takes the focus.
    article->setFocus();
    sendKey(article, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Form1->PageControl1->activePageIndex(), 29);
    EXPECT_EQ(QApplication::focusWidget(), dynamic_cast<QWidget*>(Form1->RichEdit30->native()));
}

TEST_F(NativeWindow, PagesMadeLaterTakeTheirPlaceInTheFocusCycle) {
    // Each page's views are made when it is first shown; whichever order the
    // pages come in, Tab runs tree, tabs, the shown page's article, tree.
    for (const int index : {45, 3, 56, 29, 0}) {
        SCOPED_TRACE(index);
        pages().tabBar()->setCurrentIndex(index);
        QApplication::processEvents();
        auto* article = dynamic_cast<QWidget*>(Form1->PageControl1->page(index)->controls().at(1)->native());
        ASSERT_NE(article, nullptr);
        tree().setFocus();
        QApplication::processEvents();
        for (QWidget* expected : std::vector<QWidget*>{pages().tabBar(), article, &tree()}) {
            sendKey(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), expected);
        }
        for (QWidget* expected : std::vector<QWidget*>{article, pages().tabBar(), &tree()}) {
            sendKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), expected);
        }
    }
}

TEST_F(NativeWindow, APageSwitchFromInsideThePageTakesTheFocusToTheNewArticle) {
    // Forward, backward, and both ways round the ends: the focus was in the
    // page left each time, so it goes to the article of the page shown.
    struct Switch {
        int from;
        bool forward;
        int to;
    };
    for (const Switch s : {Switch{28, true, 29}, Switch{28, false, 27}, Switch{56, true, 0}, Switch{0, false, 56}}) {
        Form1->PageControl1->setActivePageIndex(s.from);
        auto* article = dynamic_cast<QWidget*>(Form1->PageControl1->activePage()->controls().back()->native());
        ASSERT_NE(article, nullptr);
        article->setFocus();
        QApplication::processEvents();
        sendKey(article, s.forward ? Qt::Key_Tab : Qt::Key_Backtab,
                s.forward ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Form1->PageControl1->activePageIndex(), s.to) << s.from << (s.forward ? " forward" : " back");
        auto* shown = dynamic_cast<QWidget*>(Form1->PageControl1->activePage()->controls().back()->native());
        EXPECT_EQ(QApplication::focusWidget(), shown) << s.from << (s.forward ? " forward" : " back");
    }
}

TEST_F(NativeWindow, TheTreeKeepsItsBandAndColours) {
    // Ten pixels of the tree's colour between its frame and its items.
    const QPoint band = tree().viewport()->pos() - QPoint(tree().frameWidth(), tree().frameWidth());
    EXPECT_EQ(band, QPoint(10, 10));
    EXPECT_EQ(tree().palette().color(QPalette::Base), QColor(192, 220, 192));
    EXPECT_EQ(tree().indentation(), 19);
    EXPECT_EQ(tree().editTriggers(), QAbstractItemView::NoEditTriggers);
    // The selection looks the same with the focus elsewhere.
    EXPECT_EQ(tree().palette().color(QPalette::Inactive, QPalette::Highlight),
              tree().palette().color(QPalette::Active, QPalette::Highlight));
}

TEST_F(NativeWindow, ResizingFollowsTheLayout) {
    window->resize(1000, 700 + window->menuBar()->height());
    QApplication::processEvents();
    EXPECT_EQ(Form1->clientWidth(), 1000);
    EXPECT_EQ(tree().geometry(), QRect(0, 42, 193, 700 - 42 - Form1->Label2->height()));
    EXPECT_EQ(pages().geometry().width(), 807);
    auto* page = dynamic_cast<QWidget*>(Form1->PageControl1->activePage()->native());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Form1->Image29->height(), 310);
    EXPECT_EQ(page->width(), Form1->PageControl1->activePage()->width());
}

TEST_F(NativeWindow, TheBannerBandShowsTheWindowsColourNotLime) {
    QImage surface(window->centralWidget()->size(), QImage::Format_RGB32);
    window->centralWidget()->render(&surface);
    int lime = 0, blue = 0;
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 792; ++x) {
            const QColor c = surface.pixelColor(x, y);
            lime += c == QColor(0, 255, 0);
            blue += c.blue() > 180 && c.red() < 90 && c.green() < 90;
        }
    EXPECT_EQ(lime, 0);
    EXPECT_GT(blue, 50);
    EXPECT_EQ(surface.pixelColor(780, 30), native::toQColor(colors::clBtnFace));
}

// The banner reads right to left: the closing quote and the two blanks after
// the title stand at the line's left end. Drawn left to right, they would
// follow the title instead.
TEST_F(NativeWindow, TheBannerReadsRightToLeftWithTheClosingQuoteAtTheLeft) {
    QImage surface(window->centralWidget()->size(), QImage::Format_RGB32);
    window->centralWidget()->render(&surface);
    const QRect band(0, 0, Form1->Label1->width(), Form1->Label1->height());

    auto drawn = [&](const QString& line) {
        QImage image(band.size(), QImage::Format_RGB32);
        image.fill(native::toQColor(colors::clBtnFace));
        QPainter painter(&image);
        painter.setFont(native::toQFont(Form1->Label1->font()));
        painter.setPen(native::toQColor(colors::clBlue));
        painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line);
        return image;
    };
    auto differing = [&](const QImage& image) {
        int count = 0;
        // Right of the logo, which covers the band's left end.
        for (int y = 0; y < band.height(); ++y)
            for (int x = 41; x < band.width(); ++x) count += image.pixel(x, y) != surface.pixel(x, y);
        return count;
    };
    const QString caption = QString::fromStdU16String(Form1->Label1->caption());
    ASSERT_EQ(caption, QStringLiteral("Обучающая программа  \"Брисамол\"  "));
    const int rightToLeft = differing(drawn(QStringLiteral("  \"Обучающая программа  \"Брисамол")));
    const int leftToRight = differing(drawn(caption));
    EXPECT_EQ(rightToLeft, 0);
    EXPECT_GT(leftToRight, 100);
}

TEST_F(NativeWindow, TheErrorBoxComesWithoutTheCaptureAndOwnedByTheLastActiveWindow) {
    native::MessageBoxReporter reporter;
    TApplication application(shipped.host, reporter);
    // The reporter learns of the window as it is activated; then nothing is.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    window->activateWindow();
    QApplication::processEvents();
    other.close();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    tree().grabMouse();
    QWidget* owner = nullptr;
    QWidget* grabber = &tree();
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        grabber = QWidget::mouseGrabber();
        owner = box ? box->parentWidget() : nullptr;
        if (box) box->close();
    });
    application.handleException(std::make_exception_ptr(EReadError("x")));
    EXPECT_EQ(grabber, nullptr);
    EXPECT_EQ(owner, window.get());
    // The silent kind shows nothing, and still takes the capture back.
    tree().grabMouse();
    application.handleException(std::make_exception_ptr(EAbort("")));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST(TextMeasure, TahomaMeasuresAsTheLayoutWasDesigned) {
    ensureApplication();
    native::loadFonts();
    if (native::faceFor(u"Tahoma") != QStringLiteral("Tahoma")) GTEST_SKIP() << "no Tahoma on this machine";
    TFont font;
    EXPECT_EQ(native::QtDisplay().textHeight(font), 13);
    font.setHeight(-14);
    EXPECT_EQ(native::QtDisplay().textHeight(font), 17);
}

}  // namespace
