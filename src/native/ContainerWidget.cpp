#include "native/ContainerWidget.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

#include "native/GraphicPainter.h"
#include "native/Palette.h"

namespace native {

ContainerWidget::ContainerWidget(vcl::TWinControl& model, QWidget* parent) : QWidget(parent), model_(model) {
    model_.setNative(this);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    boundsChanged();
}

ContainerWidget::~ContainerWidget() { model_.setNative(nullptr); }

void ContainerWidget::boundsChanged() {
    if (followsBounds_) {
        const vcl::TRect& b = model_.bounds();
        setGeometry(b.left, b.top, b.width, b.height);
    }
    setVisible(model_.visible());
}

void ContainerWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (onFirstShow_) std::exchange(onFirstShow_, nullptr)();
}

void ContainerWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(model_.effectiveColor(), palette()));
    paintGraphicControls(painter, model_, event->rect());
}

}  // namespace native
