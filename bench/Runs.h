#pragma once

#include "Figures.h"

namespace bench {

// The program as its main block starts it, with the built-in description,
// shown page by page through the page control as tab clicks do.
Figures measureProgram(const char* programPath);

// A bare Qt window of the same shape: a menu, a tree and a tab widget with as
// many plain pages, the same one shown at start, then shown tab by tab in the
// same order.
Figures measureBaseline(const char* programPath, int pages, int shownAtStart);

}  // namespace bench
