#pragma once

#include <cstdio>

#include "Figures.h"

namespace bench {

// The summary table, program next to baseline with their ratio; with
// `perPage`, one line a page after it.
void printReport(std::FILE* out, const Figures& program, const Figures& baseline, bool perPage);

}  // namespace bench
