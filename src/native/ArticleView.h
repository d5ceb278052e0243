#pragma once

#include <QPlainTextEdit>
#include <memory>

#include "vcl/RichEdit.h"

namespace native {

class ArticleLayout;
class StressMarks;

// The native window of an article control: the model's paragraphs as plain
// text, one block each, wrapped to the view's width. The user may scroll,
// select and copy, but nothing the user does changes the text.
class ArticleView : public QPlainTextEdit, public vcl::RichEditNative {
public:
    ArticleView(vcl::TRichEdit& model, QWidget* parent);
    ~ArticleView() override;

    vcl::TRichEdit& model() const { return model_; }

    void textChanged() override;
    void settingsChanged() override;
    void boundsChanged() override;
    void invalidate() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void applyLook();
    void placeCaretAtEnd();
    QPointF ontoLineText(QPointF point) const;

    vcl::TRichEdit& model_;
    ArticleLayout* layout_;
    std::unique_ptr<StressMarks> marks_;
    // The caret goes to the end when the user first reaches the view:
    // placing it lays out the end of the text, which a view only looked at
    // should not pay for.
    bool caretPending_ = false;
};

}  // namespace native
