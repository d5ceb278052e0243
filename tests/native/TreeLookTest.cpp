// The topic tree as it stands on the screen: its rows and its scroll bars.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <memory>
#include <utility>
#include <vector>

#include "native/ClassicStyle.h"
#include "native/Palette.h"
#include "native/TreeViewWidget.h"
#include "vcl/TreeView.h"

namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "tree_look_test";
    static char* argv[] = {name, nullptr};
    if (!qApp) new QApplication(argc, argv);
    native::loadFonts();
}

// A tree with the shipped tree's settings, its nodes given as text and depth
// in item order.
class Tree {
public:
    struct Node {
        const char16_t* text;
        int depth;
    };

    explicit Tree(const std::vector<Node>& nodes, int width = 193) {
        ensureApplication();
        model.setBorderWidth(10);
        model.setColor(vcl::colors::clMoneyGreen);
        model.setBounds({0, 0, width, 400});
        std::vector<vcl::TTreeNode*> parents;
        for (const Node& node : nodes) {
            parents.resize(static_cast<std::size_t>(node.depth));
            parents.push_back(model.items().addChild(node.depth ? parents.back() : nullptr, node.text));
        }
        view = std::make_unique<native::TreeViewWidget>(model, nullptr);
        view->show();
        QApplication::processEvents();
        // Without the focus, so that no focus frame is drawn around a text.
        view->clearFocus();
        QApplication::processEvents();
    }
    ~Tree() { view.reset(); }

    void expand(int index) {
        model.setExpanded(model.items().item(index), true);
        QApplication::processEvents();
    }
    QTreeWidgetItem* item(int index) const { return view->itemFor(model.items().item(index)); }

    vcl::TTreeView model{nullptr};
    std::unique_ptr<native::TreeViewWidget> view;
};

// The start of the shipped tree, as far as "Системный блок" and its nodes.
const std::vector<Tree::Node> kSystemUnit = {
    {u"Персональный компьютер", 0}, {u"Системный блок", 1},     {u"Системная плата", 2},
    {u"Разъем процессора", 3},      {u"Блок питания", 2},       {u"Разъемы питания", 3},
    {u"Внешние порты", 2},          {u"PS/2 порт", 3},          {u"НГМД", 2},
    {u"НЖМД", 2},                   {u"Оптические приводы", 2}, {u"CD-ROM", 3},
    {u"Карты расширения", 2},       {u"Видеокарта", 3},         {u"Дисплей", 1},
    {u"Клавиатура", 1},             {u"Мышь", 1},               {u"Принтер", 1},
};

struct RowCase {
    int fontHeight;  // the window font's stored height
    int rowHeight;   // the native tree's rows for it: its text height and 3, rounded down to even
    friend void PrintTo(const RowCase& row, std::ostream* out) { *out << "font " << row.fontHeight; }
};

class TreeRows : public testing::TestWithParam<RowCase> {};

TEST_P(TreeRows, AreAsHighAsTheNativeTreeMakesThemForItsFont) {
    ensureApplication();
    if (native::faceFor(u"Tahoma") != QStringLiteral("Tahoma")) GTEST_SKIP() << "no Tahoma on this machine";
    Tree tree(kSystemUnit);
    tree.model.font().setHeight(GetParam().fontHeight);
    tree.view->invalidate();
    tree.expand(0);
    tree.expand(1);
    for (int i : {0, 1, 2, 4}) {
        SCOPED_TRACE(i);
        const QRect row = tree.view->visualItemRect(tree.item(i));
        EXPECT_EQ(row.height(), GetParam().rowHeight);
        EXPECT_EQ(tree.view->visualItemRect(tree.view->itemBelow(tree.item(i))).top(), row.top() + row.height());
    }
}

// 96, 120, 144, 168 and 192 pixels per inch.
INSTANTIATE_TEST_SUITE_P(Fonts, TreeRows,
                         testing::Values(RowCase{-11, 16}, RowCase{-14, 20}, RowCase{-17, 24}, RowCase{-19, 26},
                                         RowCase{-22, 30}));

QImage shot(const native::TreeViewWidget& view) {
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The columns with ink in a part of an image, other than the background's.
std::pair<int, int> inkColumns(const QImage& image, const QRect& area, QRgb background) {
    int left = -1, right = -1;
    const QRect inside = area & image.rect();
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (image.pixel(x, y) != background) {
                if (left < 0) left = x;
                right = x;
                break;
            }
    return {left, right};
}

QRgb treeColour() { return native::toQColor(vcl::colors::clMoneyGreen).rgb(); }

// How wide a text's ink is, drawn alone in the tree's font.
int inkWidth(const QString& text, const QFont& font) {
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(treeColour());
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(20, 40, text);
    }
    const auto [left, right] = inkColumns(image, image.rect(), treeColour());
    return right - left + 1;
}

// Whether a shown node's text is drawn whole: neither cut nor elided.
void expectWhole(const Tree& tree, int index) {
    QTreeWidgetItem* item = tree.item(index);
    const QRect row = tree.view->visualItemRect(item);
    const auto [left, right] = inkColumns(shot(*tree.view), row, treeColour());
    EXPECT_EQ(right - left + 1, inkWidth(item->text(0), tree.view->font())) << item->text(0).toStdString();
    EXPECT_LT(right, tree.view->viewport()->width()) << item->text(0).toStdString();
}

TEST(TreeScrollBar, StaysAwayWhileEveryShownTextFits) {
    Tree tree(kSystemUnit);
    EXPECT_FALSE(tree.view->horizontalScrollBar()->isVisible());
    tree.expand(0);
    tree.expand(1);
    EXPECT_FALSE(tree.view->horizontalScrollBar()->isVisible()) << "range " << tree.view->horizontalScrollBar()->maximum();
    for (int shown : {0, 1, 2, 4, 6, 8, 9, 10, 12, 14}) expectWhole(tree, shown);
}

TEST(TreeScrollBar, ComesWithAShownTextThatDoesNotFitAndReachesItsEnd) {
    std::vector<Tree::Node> nodes = kSystemUnit;
    nodes.insert(nodes.begin() + 4, {u"Разъемы оперативной памяти", 3});
    Tree tree(nodes);
    tree.expand(0);
    tree.expand(1);
    EXPECT_FALSE(tree.view->horizontalScrollBar()->isVisible()) << "the long node is not shown yet";

    tree.expand(2);
    QScrollBar& bar = *tree.view->horizontalScrollBar();
    ASSERT_TRUE(bar.isVisible());
    bar.setValue(bar.maximum());
    QApplication::processEvents();
    // Scrolled to its end, the long text shows whole, with little room to spare.
    expectWhole(tree, 4);
    const auto [left, right] = inkColumns(shot(*tree.view), tree.view->viewport()->rect(), treeColour());
    EXPECT_GT(right, tree.view->viewport()->width() - 8);

    tree.model.setExpanded(tree.model.items().item(2), false);
    QApplication::processEvents();
    EXPECT_FALSE(bar.isVisible()) << "gone again with the long node";
}

// The rows as the style draws them, for a row delegate that keeps the tree's
// row height and leaves all the drawing to the style.
class StylesOwnRows : public QStyledItemDelegate {
public:
    explicit StylesOwnRows(const QAbstractItemDelegate& rows) : rows_(rows) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return rows_.sizeHint(option, index);
    }

private:
    const QAbstractItemDelegate& rows_;
};

TEST(TreeRowsDrawn, PixelForPixelAsTheStyleDrawsThem) {
    ensureApplication();
    Tree tree(kSystemUnit);
    for (int i : {0, 1, 6, 10, 12}) tree.expand(i);
    struct State {
        const char* name;
        int selected;
        bool focused;
    };
    for (const State state : {State{"nothing selected", -1, false}, State{"a row selected", 7, false},
                              State{"selected, with the focus", 13, true}, State{"the first row", 0, true}}) {
        SCOPED_TRACE(state.name);
        if (state.selected >= 0) tree.model.setSelected(tree.model.items().item(state.selected));
        if (state.focused) {
            tree.view->activateWindow();
            tree.view->setFocus();
        } else {
            tree.view->clearFocus();
        }
        QApplication::processEvents();
        QAbstractItemDelegate* rows = tree.view->itemDelegate();
        const QImage ours = shot(*tree.view);
        StylesOwnRows style(*rows);
        tree.view->setItemDelegate(&style);
        const QImage theStyles = shot(*tree.view);
        tree.view->setItemDelegate(rows);
        ASSERT_EQ(ours.size(), theStyles.size());
        int different = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) different += ours.pixel(x, y) != theStyles.pixel(x, y);
        EXPECT_EQ(different, 0);
    }
}

// The classic look the tree shares with the articles draws the scroll bar
// trough as the classic style does, pixel for pixel, wherever it stands.
QImage trough(const QStyle& style, QStyle::ControlElement element, bool pressed, QPoint origin) {
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(Qt::red);
    QStyleOptionSlider option;
    option.rect = QRect(origin, QSize(17, 45));
    option.orientation = Qt::Vertical;
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled | (pressed ? QStyle::State_Sunken : QStyle::State_None);
    QPainter painter(&image);
    style.drawControl(element, &option, &painter);
    return image;
}

TEST(ClassicStyle, DrawsTheScrollBarTroughAsTheClassicStyleDoes) {
    ensureApplication();
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(windows && native::classicStyle());
    for (const auto element : {QStyle::CE_ScrollBarAddPage, QStyle::CE_ScrollBarSubPage})
        for (const bool pressed : {false, true})
            for (const QPoint origin : {QPoint(0, 0), QPoint(3, 0), QPoint(0, 5), QPoint(6, 9)}) {
                SCOPED_TRACE(testing::Message() << "element " << element << (pressed ? ", pressed" : "")
                                                << ", at " << origin.x() << "," << origin.y());
                EXPECT_EQ(trough(*native::classicStyle(), element, pressed, origin),
                          trough(*windows, element, pressed, origin));
            }
}

QImage branch(const QStyle& style, QStyle::State state, QPoint origin) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(treeColour());
    QStyleOption option;
    option.rect = QRect(origin, QSize(19, 16));
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled | state;
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter);
    return image;
}

TEST(ClassicStyle, DrawsTheTreesLinesAndButtonsAsTheClassicStyleDoes) {
    ensureApplication();
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(windows && native::classicStyle());
    using S = QStyle::StateFlag;
    for (const QStyle::State state : {QStyle::State(S::State_Item), QStyle::State(S::State_Item | S::State_Sibling),
                                      QStyle::State(S::State_Sibling), QStyle::State(S::State_Item | S::State_Children),
                                      QStyle::State(S::State_Item | S::State_Children | S::State_Open),
                                      QStyle::State(S::State_Children | S::State_Open | S::State_Sibling)})
        for (const QPoint origin : {QPoint(0, 0), QPoint(3, 0), QPoint(0, 5), QPoint(6, 9)}) {
            SCOPED_TRACE(testing::Message() << "state " << int(state) << " at " << origin.x() << "," << origin.y());
            EXPECT_EQ(branch(*native::classicStyle(), state, origin), branch(*windows, state, origin));
        }
}

// A widget on a screen of the given density.
class AtDensity : public QWidget {
public:
    explicit AtDensity(int dpi) : dpi_(dpi) {}

protected:
    int metric(PaintDeviceMetric metric) const override {
        if (metric == PdmDpiX || metric == PdmDpiY) return dpi_;
        return QWidget::metric(metric);
    }

private:
    int dpi_;
};

TEST(ClassicStyle, ScrollBarsGrowWithTheDensityAsNativeOnesDo) {
    ensureApplication();
    struct Case {
        int dpi;
        int extent;
    };
    for (const Case row : {Case{96, 16}, Case{120, 20}, Case{144, 24}, Case{168, 28}, Case{192, 32}}) {
        SCOPED_TRACE(row.dpi);
        const AtDensity widget(row.dpi);
        EXPECT_EQ(native::classicStyle()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &widget), row.extent);
    }
}

}  // namespace
