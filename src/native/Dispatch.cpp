#include "native/Dispatch.h"

#include <QTimer>

#include "vcl/Application.h"

namespace native {

namespace {
void report(const std::exception_ptr& error) {
    if (vcl::Application) vcl::Application->handleException(error);
}
}  // namespace

void dispatch(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        report(std::current_exception());
    }
}

void reportAfterPaint(std::exception_ptr error) {
    QTimer::singleShot(0, [error] { report(error); });
}

}  // namespace native
