#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace bench {

// Counts the paint events one widget receives.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget);
    ~PaintWatch() override;
    int paints() const { return paints_; }

    // Processes events until the widget has been painted once more than
    // `seen` times, and returns once the round of events that painted it is
    // over, so that the rest of the window's repaint is included. Fails
    // after a generous limit, which only guards against a hang.
    void waitPastPaint(int seen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> widget_;  // the widget may go first
    int paints_ = 0;
};

}  // namespace bench
