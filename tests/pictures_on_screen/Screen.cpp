#include "Screen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>

#include "stream/PictureData.h"
#include "stream/ValueWriter.h"
#include "vcl/Image.h"

namespace screen {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "pictures_on_screen_test";
    static char* argv[] = {name, nullptr};
    if (!qApp) new QApplication(argc, argv);
    vcl::registerJpegGraphic();
}

bool processUntil(const std::function<bool()>& done) {
    const QDeadlineTimer limit(10000);
    while (!done()) {
        if (limit.hasExpired()) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void flushZeroTimers() {
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    processUntil([&fired] { return fired; });
}

PaintSpy::PaintSpy(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }

PaintSpy::~PaintSpy() {
    if (widget_) widget_->removeEventFilter(this);
}

bool PaintSpy::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::Paint) ++paints_;
    return QObject::eventFilter(watched, event);
}

Bytes windowWithPicture(std::span<const std::uint8_t> jpegFile, int width, int height, bool center) {
    stream::ValueWriter out;
    out.writeSignature();
    out.writeShortString("TForm1");
    out.writeShortString("Form1");
    out.writeShortString("ClientWidth");
    out.writeInteger(width + 20);
    out.writeShortString("ClientHeight");
    out.writeInteger(height + 20);
    out.writeEnd();
    out.writeShortString("TImage");
    out.writeShortString("Image1");
    out.writeShortString("Left");
    out.writeInteger(10);
    out.writeShortString("Top");
    out.writeInteger(10);
    out.writeShortString("Width");
    out.writeInteger(width);
    out.writeShortString("Height");
    out.writeInteger(height);
    out.writeShortString("Center");
    out.writeBoolean(center);
    out.writeShortString("Picture.Data");
    out.writeBinary(stream::writeJpegPictureData(jpegFile));
    out.writeEnd();
    out.writeEnd();
    out.writeEnd();
    return out.take();
}

}  // namespace screen
