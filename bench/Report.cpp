#include "Report.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "ProcessMetrics.h"

namespace bench {
namespace {

std::vector<double> measured(const std::vector<std::optional<double>>& times) {
    std::vector<double> out;
    for (const auto& t : times)
        if (t) out.push_back(*t);
    return out;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double slowest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double total(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

double mib(long kib) { return static_cast<double>(kib) / 1024.0; }

void row(std::FILE* out, const char* what, double program, double baseline) {
    std::fprintf(out, "%-36s %10.1f %10.1f %8.2f\n", what, program, baseline, baseline > 0 ? program / baseline : 0.0);
}

}  // namespace

void printReport(std::FILE* out, const Figures& program, const Figures& baseline, bool perPage) {
    const std::vector<double> first = measured(program.firstShowMs);
    const std::vector<double> baseFirst = measured(baseline.firstShowMs);
    std::fprintf(out, "%-36s %10s %10s %8s\n", "", "program", "baseline", "ratio");
    row(out, "start to first paint, ms", program.firstPaintMs, baseline.firstPaintMs);
    row(out, "  of which making the window, ms", program.windowMadeMs, baseline.windowMadeMs);
    const std::string firstLabel = "page first shown (" + std::to_string(first.size()) + "), median ms";
    row(out, firstLabel.c_str(), median(first), median(baseFirst));
    row(out, "page first shown, slowest ms", slowest(first), slowest(baseFirst));
    row(out, "page first shown, all together ms", total(first), total(baseFirst));
    const std::string againLabel = "page shown again (" + std::to_string(program.againShowMs.size()) + "), median ms";
    row(out, againLabel.c_str(), median(program.againShowMs), median(baseline.againShowMs));
    row(out, "page shown again, slowest ms", slowest(program.againShowMs), slowest(baseline.againShowMs));
    row(out, "resident after first paint, MiB", mib(program.residentAtStartKiB), mib(baseline.residentAtStartKiB));
    row(out, "resident after every page, MiB", mib(program.residentAtEndKiB), mib(baseline.residentAtEndKiB));
    std::fprintf(out, "(process start is known to %.0f ms; pages are timed from the switch to the end of the\n"
                      " repaint that drew them; the page shown at start is part of the first paint)\n",
                 clockTickMs());
    if (program.errorsReported > 0) std::fprintf(out, "errors reported while drawing: %d\n", program.errorsReported);

    if (!perPage) return;
    std::fprintf(out, "\n%4s  %-40s %9s %9s %9s %9s\n", "page", "caption", "first", "again", "base 1st", "base again");
    for (std::size_t i = 0; i < program.againShowMs.size(); ++i) {
        const std::string name = i < program.pageNames.size() ? program.pageNames[i] : "";
        auto cell = [](const std::optional<double>& t) {
            if (!t) return std::string("start");
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", *t);
            return std::string(text);
        };
        const std::string baseFirstCell = i < baseline.firstShowMs.size() ? cell(baseline.firstShowMs[i]) : "";
        const double baseAgain = i < baseline.againShowMs.size() ? baseline.againShowMs[i] : 0;
        // Captions are Cyrillic: the column is padded by characters, not bytes.
        std::size_t characters = 0;
        for (unsigned char c : name) characters += (c & 0xC0) != 0x80;
        const std::string padding(characters < 40 ? 40 - characters : 0, ' ');
        std::fprintf(out, "%4zu  %s%s %9s %9.2f %9s %9.2f\n", i, name.c_str(), padding.c_str(),
                     cell(program.firstShowMs[i]).c_str(), program.againShowMs[i], baseFirstCell.c_str(), baseAgain);
    }
}

}  // namespace bench
