#pragma once

#include <QMainWindow>
#include <QPointer>

#include "vcl/Form.h"

namespace native {

class ContainerWidget;

// The native window of a form: a sizeable top-level window with its menu bar
// and, below it, the client area, whose surface shows the windowless
// controls and holds the native windows of the rest.
class FormWindow : public QMainWindow, public vcl::NativeWindow {
public:
    explicit FormWindow(vcl::TForm& form);
    ~FormWindow() override;

    vcl::TForm& form() const { return form_; }
    ContainerWidget* surface() const { return surface_; }
    void invalidate() override;
    // Sizes the window so that its client area has the model's size.
    void applyClientSize();
    // The first control of the tab order that can take the focus takes it.
    void focusFirstControl();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildControls(vcl::TWinControl& container, QWidget* parent);
    // Orders the focus chain by the form's tab order: all of it, or only the
    // controls inside `within`.
    void orderFocusChain(const vcl::TWinControl* within = nullptr);

    vcl::TForm& form_;
    ContainerWidget* surface_;
    bool sizing_ = false;
};

}  // namespace native
