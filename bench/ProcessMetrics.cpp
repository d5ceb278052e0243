#include "ProcessMetrics.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace bench {
namespace {

// Field 22 of /proc/self/stat: the start time, in clock ticks since boot.
// The command name (field 2) may hold blanks and parentheses, so the fields
// are counted from the last ')'.
long long startTicks() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    std::getline(in, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) throw std::runtime_error("unreadable /proc/self/stat");
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int number = 3; number < 22; ++number) fields >> field;
    long long ticks = 0;
    if (!(fields >> ticks)) throw std::runtime_error("no start time in /proc/self/stat");
    return ticks;
}

}  // namespace

double clockTickMs() { return 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK)); }

double sinceProcessStartMs() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks()) * clockTickMs();
}

long residentKiB() {
    std::ifstream in("/proc/self/statm");
    long size = 0;
    long resident = 0;
    if (!(in >> size >> resident)) throw std::runtime_error("unreadable /proc/self/statm");
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace bench
