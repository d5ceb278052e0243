#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "ArticlePage.h"

using testing_article::ArticlePage;
using testing_article::proseLines;
using testing_article::setProperty;

namespace {

// Pixels of the view drawn in the colour of a focused selection.
int highlighted(native::ArticleView& view) {
    const QColor highlight = view.palette().color(QPalette::Active, QPalette::Highlight);
    const QImage image = view.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == highlight.rgb()) ++count;
    return count;
}

class ArticleSelection : public testing::TestWithParam<bool> {};

TEST_P(ArticleSelection, HidesWhileTheFocusIsElsewhereOnlyWhenHideSelectionIsOn) {
    const bool hide = GetParam();
    ArticlePage page(proseLines(6));
    setProperty(page.model, "HideSelection", hide);
    page.view->settingsChanged();
    page.show();
    page.view->setFocus();
    QTest::keyClick(page.view, Qt::Key_A, Qt::ControlModifier);
    const QTextCursor selection = page.view->textCursor();
    ASSERT_TRUE(selection.hasSelection());
    EXPECT_GT(highlighted(*page.view), 0);

    page.after->setFocus();
    EXPECT_EQ(highlighted(*page.view) > 0, !hide);

    page.view->setFocus();
    EXPECT_GT(highlighted(*page.view), 0);
    EXPECT_EQ(page.view->textCursor(), selection);
}

INSTANTIATE_TEST_SUITE_P(HideSelection, ArticleSelection, testing::Bool());

TEST(ArticleSelectionKept, CaretSelectionAndScrollSurviveBeingHiddenAndShownAgain) {
    ArticlePage page(proseLines(345));
    page.show();
    page.view->setFocus();
    QTextCursor selection = page.view->textCursor();
    selection.setPosition(5000);
    selection.setPosition(5200, QTextCursor::KeepAnchor);
    page.view->setTextCursor(selection);
    page.view->verticalScrollBar()->setValue(120);
    // Where the caret stands on screen; the scroll value is read after it,
    // since placing the caret lays out more lines, which refines the range.
    const QRect caret = page.view->cursorRect();
    const int scroll = page.view->verticalScrollBar()->value();

    // Another page comes to the front, and this one later returns.
    page.sheet->hide();
    QApplication::processEvents();
    page.sheet->show();
    QApplication::processEvents();

    EXPECT_EQ(page.view->textCursor().anchor(), 5000);
    EXPECT_EQ(page.view->textCursor().position(), 5200);
    EXPECT_EQ(page.view->verticalScrollBar()->value(), scroll);
    EXPECT_EQ(page.view->cursorRect(), caret);
}

}  // namespace
