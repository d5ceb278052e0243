#include "Report.h"

#include <algorithm>
#include <functional>
#include <string>

namespace bench {
namespace {

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double slowest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// First showings of the pages that `keep` accepts.
std::vector<double> firstShowings(const Figures& f, const std::function<bool(std::size_t)>& keep) {
    std::vector<double> out;
    for (std::size_t i = 0; i < f.firstShowMs.size(); ++i)
        if (f.firstShowMs[i] && keep(i)) out.push_back(*f.firstShowMs[i]);
    return out;
}

struct Spread {
    double median = 0, min = 0, max = 0;
};

Spread over(const std::vector<Figures>& runs, const std::function<double(const Figures&)>& figure) {
    std::vector<double> values;
    for (const Figures& f : runs) values.push_back(figure(f));
    if (values.empty()) return {};
    return {median(values), *std::min_element(values.begin(), values.end()),
            *std::max_element(values.begin(), values.end())};
}

std::string cell(const Spread& s) {
    char text[64];
    std::snprintf(text, sizeof text, "%7.1f (%.1f-%.1f)", s.median, s.min, s.max);
    return text;
}

void row(std::FILE* out, const std::string& what, const Spread& program, const Spread* baseline,
         const std::string& goal) {
    std::string ratio = "";
    if (baseline && baseline->median > 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", program.median / baseline->median);
        ratio = text;
    }
    std::fprintf(out, "%-40s %-22s %-22s %6s  %s\n", what.c_str(), cell(program).c_str(),
                 baseline ? cell(*baseline).c_str() : "", ratio.c_str(), goal.c_str());
}

// A row whose figure is taken the same way from the program's runs and the
// bare window's.
void sameRow(std::FILE* out, const std::string& what, const std::vector<Figures>& program,
             const std::vector<Figures>& baseline, const std::function<double(const Figures&)>& figure,
             const std::string& goal) {
    const Spread bare = over(baseline, figure);
    row(out, what, over(program, figure), &bare, goal);
}

double mib(long kib) { return static_cast<double>(kib) / 1024.0; }

}  // namespace

void printReport(std::FILE* out, const std::vector<Figures>& program, const std::vector<Figures>& baseline,
                 bool perPage) {
    const Figures& shape = program.front();
    const auto all = [](std::size_t) { return true; };
    const auto withContent = [&](std::size_t i) { return shape.hasContent[i]; };
    const auto empty = [&](std::size_t i) { return !shape.hasContent[i]; };
    const std::size_t contentPages = firstShowings(shape, withContent).size();
    const std::size_t emptyPages = firstShowings(shape, empty).size();

    std::fprintf(out, "%zu runs of each, alternating; median (smallest-largest); ratio of the medians\n",
                 program.size());
    if (shape.standIns > 0)
        std::fprintf(out, "stand-ins for %d articles and pictures still missing from content/\n", shape.standIns);
    std::fprintf(out, "%-40s %-22s %-22s %6s  %s\n", "", "program", "bare window", "ratio", "goal");

    sameRow(out, "start to first paint, ms", program, baseline,
            [](const Figures& f) { return f.firstPaintMs; }, "1.15");
    sameRow(out, "  of which making the window, ms", program, baseline,
            [](const Figures& f) { return f.windowMadeMs; }, "1.30");

    const Spread baseFirst = over(baseline, [&](const Figures& f) { return median(firstShowings(f, all)); });
    const Spread first = over(program, [&](const Figures& f) { return median(firstShowings(f, withContent)); });
    row(out, "page first shown, " + std::to_string(contentPages) + " with content, median ms", first, &baseFirst,
        "1.30");
    if (emptyPages > 0) {
        const Spread firstEmpty = over(program, [&](const Figures& f) { return median(firstShowings(f, empty)); });
        row(out, "page first shown, " + std::to_string(emptyPages) + " empty, median ms", firstEmpty, &baseFirst, "");
    }
    if (shape.heaviestPage >= 0) {
        const auto heaviest = static_cast<std::size_t>(shape.heaviestPage);
        const Spread heavy = over(program, [&](const Figures& f) { return f.firstShowMs[heaviest].value_or(0); });
        row(out, "heaviest page (" + std::to_string(heaviest) + ") first shown, ms", heavy, &baseFirst, "1.50");
    }
    sameRow(out, "page first shown, slowest ms", program, baseline,
            [&](const Figures& f) { return slowest(firstShowings(f, all)); }, "");

    sameRow(out, "page shown again, median ms", program, baseline,
            [](const Figures& f) { return median(f.againShowMs); }, "1.15");
    sameRow(out, "page shown again, slowest ms", program, baseline,
            [](const Figures& f) { return slowest(f.againShowMs); }, "");

    sameRow(out, "resident after first paint, MiB", program, baseline,
            [](const Figures& f) { return mib(f.residentAtStartKiB); }, "");
    const Spread atEnd = over(program, [](const Figures& f) { return mib(f.residentAtEndKiB); });
    const Spread baseAtEnd = over(baseline, [](const Figures& f) { return mib(f.residentAtEndKiB); });
    row(out, "resident after every page, MiB", atEnd, &baseAtEnd, "");
    std::fprintf(out, "%-40s %+.1f MiB over the bare window (goal: at most +21.0)\n", "  resident after every page:",
                 atEnd.median - baseAtEnd.median);
    std::fprintf(out, "(first paint counts from the launcher's clock just before it started the process; a page\n"
                      " is timed from the switch to the end of the repaint that drew it; the page shown at start\n"
                      " is part of the first paint)\n");
    int errors = 0;
    for (const Figures& f : program) errors += f.errorsReported;
    if (errors > 0) std::fprintf(out, "errors reported while drawing: %d\n", errors);

    if (!perPage) return;
    std::fprintf(out, "\n%4s  %-28s %9s %9s %10s %10s\n", "page", "caption", "first", "again", "bare 1st", "bare again");
    for (std::size_t i = 0; i < shape.againShowMs.size(); ++i) {
        const std::string name = i < shape.pageNames.size() ? shape.pageNames[i] : "";
        auto firstOf = [&](const std::vector<Figures>& runs) {
            if (!runs.front().firstShowMs[i]) return std::string("start");
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", over(runs, [&](const Figures& f) { return *f.firstShowMs[i]; }).median);
            return std::string(text);
        };
        const double againMs = over(program, [&](const Figures& f) { return f.againShowMs[i]; }).median;
        const double baseAgainMs = over(baseline, [&](const Figures& f) { return f.againShowMs[i]; }).median;
        // Captions are Cyrillic: the column is padded by characters, not bytes.
        std::size_t characters = 0;
        for (unsigned char c : name) characters += (c & 0xC0) != 0x80;
        const std::string padding(characters < 28 ? 28 - characters : 0, ' ');
        std::fprintf(out, "%4zu  %s%s %9s %9.2f %10s %10.2f\n", i, name.c_str(), padding.c_str(),
                     firstOf(program).c_str(), againMs, firstOf(baseline).c_str(), baseAgainMs);
    }
}

}  // namespace bench
