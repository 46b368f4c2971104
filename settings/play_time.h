#pragma once

#include <chrono>
#include <optional>

// How long automatic play goes on for the PlayTime option (the index of the Play Time list):
// 1 to 6 stand for 1, 2, 4, 8, 16 and 24 hours; 0 ("never stop") and any other value for no
// limit at all.
std::optional<std::chrono::hours> PlayTimeLimit(int playTime);
