#pragma once

#include <exception>
#include <functional>

namespace native {

// Runs the model's reaction to a user action; an error that escapes it goes
// to the application's error report and the loop goes on. No exception ever
// unwinds through Qt's frames.
void dispatch(const std::function<void()>& action);

// For work done inside a paint: the report is shown once the paint is over,
// since a modal box cannot open in the middle of painting.
void reportAfterPaint(std::exception_ptr error);

}  // namespace native
