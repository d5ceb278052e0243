#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <QTextBlock>

#include "ArticlePage.h"

using testing_article::ArticlePage;

namespace {

const std::vector<std::u16string> kArticle = {
    u"Шина соединяет процессор с памятью ",
    u"и с платами расширения.",
    u"",
    u"Ширина\tЧастота\tНазначение",
};

// What reaches the sheet under the view: the events the view let through.
class PassedOn : public QObject {
public:
    explicit PassedOn(QWidget* sheet) { sheet->installEventFilter(this); }
    int keys(int key) const { return static_cast<int>(std::count(keys_.begin(), keys_.end(), key)); }
    int contextMenus = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) keys_.push_back(static_cast<QKeyEvent*>(event)->key());
        if (event->type() == QEvent::ContextMenu) ++contextMenus;
        return false;
    }

private:
    std::vector<int> keys_;
};

void selectFirstWord(native::ArticleView& view) {
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
}

struct EditCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // what the key types
    friend void PrintTo(const EditCase& row, std::ostream* out) { *out << row.name; }
};

class ArticleEditing : public testing::TestWithParam<EditCase> {};

TEST_P(ArticleEditing, LeavesTheArticleUnchanged) {
    ArticlePage page(kArticle);
    page.show();
    page.view->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("вставка"));
    selectFirstWord(*page.view);
    const QString before = page.documentText();

    const QString text = QString::fromUtf8(GetParam().text);
    QKeyEvent press(QEvent::KeyPress, GetParam().key, GetParam().modifiers, text);
    QApplication::sendEvent(page.view, &press);
    QKeyEvent release(QEvent::KeyRelease, GetParam().key, GetParam().modifiers, text);
    QApplication::sendEvent(page.view, &release);

    EXPECT_EQ(page.documentText(), before);
    EXPECT_EQ(page.model.paragraphs(), kArticle);
    EXPECT_FALSE(page.view->document()->isModified());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ArticleEditing,
    testing::Values(EditCase{"Letter", Qt::Key_A, Qt::NoModifier, "ф"},
                    EditCase{"Space", Qt::Key_Space, Qt::NoModifier, " "},
                    EditCase{"Return", Qt::Key_Return, Qt::NoModifier, "\r"},
                    EditCase{"Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
                    EditCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, ""},
                    EditCase{"Delete", Qt::Key_Delete, Qt::NoModifier, ""},
                    EditCase{"Paste", Qt::Key_V, Qt::ControlModifier, ""},
                    EditCase{"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier, ""},
                    EditCase{"Cut", Qt::Key_X, Qt::ControlModifier, ""},
                    EditCase{"ShiftDelete", Qt::Key_Delete, Qt::ShiftModifier, ""},
                    EditCase{"Undo", Qt::Key_Z, Qt::ControlModifier, ""}),
    [](const testing::TestParamInfo<EditCase>& row) { return std::string(row.param.name); });

TEST(ArticleInput, AnInputMethodCommitChangesNothing) {
    ArticlePage page(kArticle);
    page.show();
    page.view->setFocus();
    const QString before = page.documentText();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("слово"));
    QApplication::sendEvent(page.view, &commit);
    EXPECT_EQ(page.documentText(), before);
}

TEST(ArticleInput, CtrlCCopiesTheSelectedCharacters) {
    ArticlePage page(kArticle);
    page.show();
    page.view->setFocus();
    QGuiApplication::clipboard()->clear();

    // From the start: the selection by keyboard runs over the first line's
    // trailing blank into the second line.
    QTest::keyClick(page.view, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 35 + 1 + 3; ++i) QTest::keyClick(page.view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(page.view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Шина соединяет процессор с памятью \nи с"));

    // A double click selects a word.
    const QTextBlock second = page.view->document()->findBlockByNumber(1);
    QTextCursor inWord(second);
    inWord.setPosition(second.position() + 7);  // inside "платами"
    const QPoint at = page.view->cursorRect(inWord).center();
    QTest::mouseDClick(page.view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::keyClick(page.view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("платами"));
}

TEST(ArticleInput, CopiedTextCarriesNoneOfTheViewsOwnFormats) {
    // The stress marks are placed through formats of the view's own; what is
    // copied is the article's text, plain, marks included.
    ArticlePage page({u"Процессо\u0301р и О\u0301ЗУ"});
    page.show();
    page.view->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(page.view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page.view, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), QString::fromStdU16String(u"Процессо\u0301р и О\u0301ЗУ"));
    EXPECT_EQ(copied->formats(), QStringList{QStringLiteral("text/plain")});
}

struct FocusKeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    enum Focus { Before, View, After } focus;
    bool passedOn;  // reaches the view's parent, where the page control looks for it
    friend void PrintTo(const FocusKeyCase& row, std::ostream* out) { *out << row.name; }
};

class ArticleFocusKeys : public testing::TestWithParam<FocusKeyCase> {};

TEST_P(ArticleFocusKeys, MoveTheFocusOrGoOnUpAndInsertNothing) {
    ArticlePage page(kArticle);
    page.show();
    page.view->setFocus();
    PassedOn passed(page.sheet);
    const QString before = page.documentText();

    QTest::keyClick(page.view, static_cast<Qt::Key>(GetParam().key), GetParam().modifiers);

    QWidget* const expected[] = {page.before, page.view, page.after};
    EXPECT_EQ(QApplication::focusWidget(), expected[GetParam().focus]);
    EXPECT_EQ(passed.keys(GetParam().key), GetParam().passedOn ? 1 : 0);
    EXPECT_EQ(page.documentText(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ArticleFocusKeys,
    testing::Values(FocusKeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, FocusKeyCase::After, false},
                    FocusKeyCase{"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, FocusKeyCase::Before, false},
                    FocusKeyCase{"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, FocusKeyCase::View, true},
                    FocusKeyCase{"CtrlShiftTab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
                                 FocusKeyCase::View, true},
                    FocusKeyCase{"Return", Qt::Key_Return, Qt::NoModifier, FocusKeyCase::View, false},
                    FocusKeyCase{"Enter", Qt::Key_Enter, Qt::KeypadModifier, FocusKeyCase::View, false}),
    [](const testing::TestParamInfo<FocusKeyCase>& row) { return std::string(row.param.name); });

// The caret the user first finds is the one loading left: after the last line.
int afterTheLastLine(const ArticlePage& page) { return page.view->document()->characterCount() - 1; }

TEST(ArticleInput, EnteringByTheTabKeySelectsNothingAndFindsTheCaretAfterTheLastLine) {
    ArticlePage page(kArticle);
    page.show();
    page.before->setFocus();

    QTest::keyClick(page.before, Qt::Key_Tab);

    ASSERT_EQ(QApplication::focusWidget(), page.view);
    EXPECT_FALSE(page.view->textCursor().hasSelection());
    EXPECT_EQ(page.view->textCursor().position(), afterTheLastLine(page));
}

TEST(ArticleInput, ARightClickGivesTheFocusAndNoMenu) {
    ArticlePage page(kArticle);
    page.show();
    page.before->setFocus();
    PassedOn passed(page.sheet);

    QTest::mouseClick(page.view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
    QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, QPoint(20, 10), page.view->viewport()->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(page.view->viewport(), &byKeyboard);
    QApplication::processEvents();

    EXPECT_EQ(QApplication::focusWidget(), page.view);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(passed.contextMenus, 0);
    // The right button moves no caret.
    EXPECT_EQ(page.view->textCursor().position(), afterTheLastLine(page));
}

TEST(ArticleInput, TheTextPointerShowsOverTheText) {
    ArticlePage page(kArticle);
    EXPECT_EQ(page.view->viewport()->cursor().shape(), Qt::IBeamCursor);
}

}  // namespace
