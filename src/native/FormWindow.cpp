#include "native/FormWindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QResizeEvent>

#include "native/ArticleView.h"
#include "native/ContainerWidget.h"
#include "native/Dispatch.h"
#include "native/PageControlWidget.h"
#include "native/Palette.h"
#include "native/TreeViewWidget.h"
#include "vcl/Menus.h"
#include "vcl/PageControl.h"
#include "vcl/RichEdit.h"

namespace native {

FormWindow::FormWindow(vcl::TForm& form) : form_(form), surface_(new ContainerWidget(form, this)) {
    form_.setNative(this);
    surface_->setFollowsModelBounds(false);
    surface_->installEventFilter(this);
    setCentralWidget(surface_);
    setWindowTitle(QString::fromStdU16String(form_.caption()));
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(form_.effectiveColor(), p));
    setPalette(p);
    buildMenu();
    buildControls(form_, surface_);
    orderFocusChain();
    applyClientSize();
    move(form_.left(), form_.top());
}

FormWindow::~FormWindow() {
    surface_->removeEventFilter(this);
    form_.setNative(nullptr);
}

void FormWindow::invalidate() {
    setWindowTitle(QString::fromStdU16String(form_.caption()));
    surface_->update();
}

void FormWindow::buildMenu() {
    vcl::TMainMenu* menu = form_.menu();
    if (!menu) return;
    for (vcl::TMenuItem* item : menu->items().items()) {
        // The captions carry no access-key marker, and none is added.
        QMenu* submenu = menuBar()->addMenu(QString::fromStdU16String(item->caption()));
        for (vcl::TMenuItem* command : item->items()) {
            QAction* action = submenu->addAction(QString::fromStdU16String(command->caption()));
            connect(action, &QAction::triggered, this, [command] { dispatch([command] { command->click(); }); });
        }
    }
}

void FormWindow::buildControls(vcl::TWinControl& container, QWidget* parent) {
    for (vcl::TControl* control : container.controls()) {
        if (!control->windowed()) continue;
        if (auto* sheet = dynamic_cast<vcl::TTabSheet*>(control)) {
            // A page's own views are made when the page is first shown: most
            // pages are never shown in a session, and a hidden view costs
            // memory and start-up time for nothing.
            auto* page = new ContainerWidget(*sheet, parent);
            page->setOnFirstShow([this, sheet, page] {
                buildControls(*sheet, page);
                orderFocusChain(sheet);
            });
            continue;
        }
        QWidget* widget = nullptr;
        if (auto* tree = dynamic_cast<vcl::TTreeView*>(control)) widget = new TreeViewWidget(*tree, parent);
        else if (auto* pages = dynamic_cast<vcl::TPageControl*>(control)) widget = new PageControlWidget(*pages, parent);
        else if (auto* edit = dynamic_cast<vcl::TRichEdit*>(control)) widget = new ArticleView(*edit, parent);
        else if (auto* inner = dynamic_cast<vcl::TWinControl*>(control)) widget = new ContainerWidget(*inner, parent);
        if (auto* inner = dynamic_cast<vcl::TWinControl*>(control); widget && inner) buildControls(*inner, widget);
    }
}

void FormWindow::orderFocusChain(const vcl::TWinControl* within) {
    // Tree, the page control's tabs, then each page's article: hidden pages
    // drop out of the chain by themselves. A page made later puts only its
    // own controls in their places: the rest of the chain stands.
    const auto placed = [within](const vcl::TControl* control) {
        if (!within) return true;
        for (const vcl::TWinControl* up = control->parent(); up; up = up->parent())
            if (up == within) return true;
        return false;
    };
    QWidget* previous = nullptr;
    for (vcl::TWinControl* control : form_.tabOrderList()) {
        auto* widget = dynamic_cast<QWidget*>(control->native());
        if (!widget || !control->tabStop()) continue;
        if (auto* pages = dynamic_cast<PageControlWidget*>(widget)) widget = pages->tabBar();
        if (previous && placed(control)) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void FormWindow::focusFirstControl() {
    for (vcl::TWinControl* control : form_.tabOrderList()) {
        auto* widget = dynamic_cast<QWidget*>(control->native());
        if (widget && control->tabStop() && widget->isVisibleTo(this) && widget->isEnabled()) {
            widget->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

void FormWindow::applyClientSize() {
    sizing_ = true;
    const int menuHeight = menuBar()->isVisible() || form_.menu() ? menuBar()->sizeHint().height() : 0;
    resize(form_.clientWidth(), form_.clientHeight() + menuHeight);
    sizing_ = false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_ && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        dispatch([&] { form_.setClientSize(size.width(), size.height()); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window stays until the program ends: closing asks the application
    // to end its loop.
    event->ignore();
    dispatch([this] { form_.close(); });
}

}  // namespace native
