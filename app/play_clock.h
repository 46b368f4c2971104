#pragma once

#include <cstdint>
#include <string>

// The play clock of the status strip: the time automatic play has run, shown as a time of day
// ("%H:%M:%S"), so the hours wrap to 00 after 23:59:59.
std::string FormatPlayClock(std::int64_t elapsedSeconds);

// Whether play started at startSeconds has used up the limit that playTime chooses (see
// PlayTimeLimit) by nowSeconds; never for no limit.
bool PlayTimeUsedUp(int playTime, std::int64_t startSeconds, std::int64_t nowSeconds);
