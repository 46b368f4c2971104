#pragma once

class CConfig;

// Whether the main window starts in its expanded layout: EXPANDED of the WINDOW section, read
// once at start; only 0 starts it collapsed, a missing key or any other value expanded.
bool ReadStartsExpanded(const CConfig& config);
