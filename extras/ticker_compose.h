#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "extras/ticker_item.h"

// Appends to line the text of every item due at now, in list order, joined by " ... ". An item
// is due when its category is one of categories (exact, case-sensitive), its start is not later
// and its end not earlier than now (local time, with daylight saving time where the time zone
// has it on that day), and tickCount is less than its seconds.
void ComposeTickerText(const std::vector<TickerItem>& items,
                       const std::vector<std::string>& categories, std::int32_t tickCount,
                       std::string& line, std::time_t now);

// The same at the current time.
void ComposeTickerText(const std::vector<TickerItem>& items,
                       const std::vector<std::string>& categories, std::int32_t tickCount,
                       std::string& line);
