#include "native/ArticleView.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "native/ArticleLayout.h"
#include "native/ClassicStyle.h"
#include "native/Palette.h"
#include "native/QtDisplay.h"
#include "native/StressMarks.h"

namespace native {
namespace {

// The control sizes its text in whole points: -11 pixels at 96 pixels per
// inch is 8.25 points, drawn as 8, which comes back to 11 pixels there but
// not at every resolution. A positive height (the cell) is left as it is.
QFont articleFont(const vcl::TFont& font) {
    if (font.height() >= 0) return toQFont(font);
    const int ppi = QtDisplay().pixelsPerInch();
    vcl::TFont rounded;
    rounded.assign(font);
    rounded.setSize(font.size(ppi), ppi);
    return toQFont(rounded);
}

Qt::ScrollBarPolicy barPolicy(bool wanted, bool hideWhenFits) {
    if (!wanted) return Qt::ScrollBarAlwaysOff;
    return hideWhenFits ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
}

}  // namespace

ArticleView::ArticleView(vcl::TRichEdit& model, QWidget* parent)
    : QPlainTextEdit(parent), model_(model), layout_(nullptr) {
    model_.setNative(this);
    // A document of its own, to lay it out with the native control's line
    // spacing and to place its stress marks.
    auto* text = new QTextDocument(this);
    layout_ = new ArticleLayout(text);
    text->setDocumentLayout(layout_);
    layout_->setPaintDevice(viewport());
    setDocument(text);
    marks_ = std::make_unique<StressMarks>(text);
    // The model holds the text and has no way to take an edit from the user,
    // so the view lets none in, whatever the control's ReadOnly says.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    // A right click only gives the focus: the event stops here instead of
    // going on to a parent that might offer a menu of its own.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    viewport()->setCursor(Qt::IBeamCursor);
    // Long words break at the edge rather than run past it: with wrapping on
    // there is no horizontal scrolling to reach them.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Scroll bars as the tree beside it has them.
    if (QStyle* classic = classicStyle()) {
        verticalScrollBar()->setStyle(classic);
        horizontalScrollBar()->setStyle(classic);
    }

    // The box and the font before the text, so that the text is laid out
    // once, at the width it is shown at.
    boundsChanged();
    settingsChanged();  // and the colours and the font with them
    textChanged();
}

ArticleView::~ArticleView() { model_.setNative(nullptr); }

void ArticleView::textChanged() {
    // The paragraphs one after another, a line feed between each two.
    const auto& paragraphs = model_.paragraphs();
    QString text;
    text.reserve(static_cast<qsizetype>(model_.textLength()));
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) text += QChar::LineFeed;
        text += QStringView(paragraphs[i].data(), static_cast<qsizetype>(paragraphs[i].size()));
    }
    // Every change of the text's width lays the shown lines out again, and
    // the vertical bar, coming in when the text outgrows the view, is such a
    // change: it comes in first, so that the text is laid out at the width
    // beside it. A text that fits gives the bar back.
    const Qt::ScrollBarPolicy vertical = verticalScrollBarPolicy();
    const bool barMayCome = vertical == Qt::ScrollBarAsNeeded && !verticalScrollBar()->isVisible();
    if (barMayCome) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        // The view measures the text after each step of putting it in (the
        // text, its plain format, the marks' formats), and each time lays out
        // a screenful at the text's end for its scroll range: once will do.
        const QSignalBlocker quiet(layout_);
        // One document change for the whole article: the longest has 345 lines.
        setPlainText(text);
        marks_->textChanged();
    }
    layout_->announceNewSize();
    if (barMayCome) setVerticalScrollBarPolicy(vertical);
    // The reader starts at the top.
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    caretPending_ = true;
    if (hasFocus()) placeCaretAtEnd();
}

void ArticleView::placeCaretAtEnd() {
    caretPending_ = false;
    // The caret waits at the end; the text stays where the reader has it.
    // Laying out the end changes how many lines the blocks above it count,
    // so the place is kept as a block and a line within it.
    const QTextBlock top = firstVisibleBlock();
    const int linesIntoTop = verticalScrollBar()->value() - top.firstLineNumber();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
    verticalScrollBar()->setValue(top.firstLineNumber() + linesIntoTop);
}

void ArticleView::focusInEvent(QFocusEvent* event) {
    if (caretPending_) placeCaretAtEnd();
    QPlainTextEdit::focusInEvent(event);
}

void ArticleView::settingsChanged() {
    const bool wrap = model_.wordWrap();
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const vcl::TScrollStyle bars = model_.scrollBars();
    const bool vertical = bars == vcl::TScrollStyle::ssVertical || bars == vcl::TScrollStyle::ssBoth;
    const bool horizontal = bars == vcl::TScrollStyle::ssHorizontal || bars == vcl::TScrollStyle::ssBoth;
    setVerticalScrollBarPolicy(barPolicy(vertical, model_.hideScrollBars()));
    setHorizontalScrollBarPolicy(barPolicy(horizontal && !wrap, model_.hideScrollBars()));
    applyLook();
}

void ArticleView::boundsChanged() {
    const vcl::TRect& b = model_.bounds();
    setGeometry(b.left, b.top, b.width, b.height);
    setVisible(model_.visible());
}

void ArticleView::invalidate() {
    applyLook();
    viewport()->update();
}

void ArticleView::applyLook() {
    QPalette p = palette();
    const QColor background = toQColor(model_.effectiveColor(), p);
    const QColor text = toQColor(model_.effectiveFont().color(), p);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, background);
        p.setColor(group, QPalette::Text, text);
    }
    // The view draws its selection in the inactive colours while it has no
    // focus; drawn as plain text there, the selection is hidden until the
    // focus comes back, and the cursor keeps it meanwhile.
    const bool hide = model_.hideSelection();
    const QPalette::ColorGroup unfocused = QPalette::Inactive;
    p.setColor(unfocused, QPalette::Highlight, hide ? background : p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(unfocused, QPalette::HighlightedText,
               hide ? text : p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);

    const QFont font = articleFont(model_.effectiveFont());
    const TextMetrics line = measuredTextMetrics(font);
    layout_->setLineMetrics(line.height, line.ascent);
    setFont(font);
    marks_->setFont(font, line.ascent);
    // Half an inch between the default stops, as rich-text controls have it,
    // rather than Qt's 80 pixels.
    setTabStopDistance(logicalDpiX() / 2.0);
}

void ArticleView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        // Ctrl+Tab switches pages: it belongs to the page control above.
        event->ignore();
        return;
    }
    if (tab && model_.wantTabs()) {
        event->accept();  // taken as text, and the text is read-only
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The control takes Enter itself, so it never reaches a default
        // button; read-only, it changes nothing.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ArticleView::inputMethodEvent(QInputMethodEvent* event) {
    // Read-only as it is, the text view would still take a composed string.
    event->ignore();
}

bool ArticleView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF shift = ontoLineText(mouse->position()) - mouse->position();
        if (shift.isNull()) break;
        QMouseEvent moved(mouse->type(), mouse->position() + shift, mouse->scenePosition() + shift,
                          mouse->globalPosition() + shift, mouse->button(), mouse->buttons(), mouse->modifiers(),
                          mouse->pointingDevice());
        const bool handled = QPlainTextEdit::viewportEvent(&moved);
        event->setAccepted(moved.isAccepted());
        return handled;
    }
    default:
        break;
    }
    return QPlainTextEdit::viewportEvent(event);
}

QPointF ArticleView::ontoLineText(QPointF point) const {
    // Qt finds a line by the height of its own text, which in the taller
    // slots leaves a band beside the text that belongs to no line: a point
    // there is taken to the line whose slot holds it.
    const QTextBlock block = cursorForPosition(point.toPoint()).block();
    const qreal blockTop = blockBoundingGeometry(block).translated(contentOffset()).top();
    const QTextLine line = layout_->lineAt(block, point.y() - blockTop);
    if (!line.isValid()) return point;
    const QRectF text = line.naturalTextRect().translated(0, blockTop);
    if (point.y() >= text.top() && point.y() < text.bottom()) return point;
    return {point.x(), text.center().y()};
}

QMimeData* ArticleView::createMimeDataFromSelection() const {
    // The article is plain text: the formats that place its stress marks are
    // the view's own and go nowhere else.
    auto* copied = new QMimeData;
    copied->setText(textCursor().selection().toPlainText());
    return copied;
}

bool ArticleView::focusNextPrevChild(bool next) {
    if (model_.wantTabs()) return false;
    return QPlainTextEdit::focusNextPrevChild(next);
}

}  // namespace native
