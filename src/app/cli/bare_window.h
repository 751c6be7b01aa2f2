#pragma once

namespace app {

class DesktopWindow;
class FrameStatistics;

// The reference the window's figures are read against: the same window and context, cleared and swapped
// at the same pace, nothing drawn. Prints the lines a game run prints for --frame-stats. Returns the
// process exit code.
int RunBareWindow(DesktopWindow& window, double seconds);

}  // namespace app
