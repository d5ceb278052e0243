#include "PaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <stdexcept>

namespace bench {

PaintWatch::PaintWatch(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }

PaintWatch::~PaintWatch() {
    if (widget_) widget_->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::Paint) ++paints_;
    return QObject::eventFilter(watched, event);
}

void PaintWatch::waitPastPaint(int seen) {
    bool expired = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&expired] { expired = true; });
    limit.start(60000);
    // Waiting for more events, not spinning: the loop sleeps until the
    // display or a timer has something.
    while (paints_ <= seen && !expired) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (paints_ <= seen) throw std::runtime_error("the widget was never painted");
}

}  // namespace bench
