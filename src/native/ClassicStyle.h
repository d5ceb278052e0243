#pragma once

class QStyle;

namespace native {

// The classic desktop look (bevelled scroll bars, dotted tree lines,
// plus/minus buttons), which the platform controls the window describes
// have, and which is also cheap to draw. Shared by every control that uses
// it; lives as long as the program.
QStyle* classicStyle();

}  // namespace native
