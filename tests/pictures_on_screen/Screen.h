#pragma once

// Qt's offscreen platform for the picture tests: one application object per
// process, a spy on paints, and small stored windows holding pictures.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace screen {

using Bytes = std::vector<std::uint8_t>;

// Makes the process's QApplication once, and the JPEG picture kind known.
void ensureApplication();

// Runs the event loop until `done` holds. The limit only keeps a broken build
// from hanging the suite; nothing here depends on how long anything takes.
bool processUntil(const std::function<bool()>& done);

// Lets every zero-delay timer queued so far fire: they fire in the order
// they were queued, so one queued now fires after all of them.
void flushZeroTimers();

// Counts the paint events a widget receives.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* widget);
    ~PaintSpy() override;
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> widget_;  // the widget may go first
    int paints_ = 0;
};

// The description of a window of the main window's class holding one picture
// control, Image1, at the given place, with Center on or off, whose stored
// picture is a JPEG graphic with these bytes.
Bytes windowWithPicture(std::span<const std::uint8_t> jpegFile, int width, int height, bool center);

}  // namespace screen
