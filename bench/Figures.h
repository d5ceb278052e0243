#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

// What one measured window gave. Times in milliseconds, memory in KiB.
struct Figures {
    double windowMadeMs = 0;  // reading (or building) the window and its controls
    double firstPaintMs = 0;  // process start to the end of the first paint
    long residentAtStartKiB = 0;
    long residentAtEndKiB = 0;
    // Per page, in page order. The page shown at start has no first showing
    // of its own: it is part of the first paint.
    std::vector<std::optional<double>> firstShowMs;
    std::vector<double> againShowMs;
    int errorsReported = 0;
    int shownAtStart = -1;
    // The pages' captions; kept by the process that measured, not handed over.
    std::vector<std::string> pageNames;
};

// One figure a line, for the process that measured to hand them over.
std::string serialise(const Figures& figures);
Figures parse(const std::string& text);

}  // namespace bench
