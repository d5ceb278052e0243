#pragma once

// What the kernel knows of this process: when it started and how much of it
// is resident.

namespace bench {

// Milliseconds since the kernel created this process. Its start is known in
// clock ticks (usually 10 ms), so the figure is that coarse.
double sinceProcessStartMs();
// The size of a clock tick, in milliseconds.
double clockTickMs();
// Resident memory now, in KiB.
long residentKiB();

}  // namespace bench
