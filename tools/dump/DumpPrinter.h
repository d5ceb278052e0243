#pragma once

#include <ostream>

#include "DescriptionTree.h"

namespace dump {

struct PrintOptions {
    bool allLines = false;  // every article line, not only the count and the first
};

// Writes a readable account of a description: records indented by depth,
// one entry per line, the three payloads summarised.
void printRecord(std::ostream& out, const Record& record, const PrintOptions& options, int depth = 0);

}  // namespace dump
