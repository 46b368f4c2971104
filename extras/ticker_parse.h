#pragma once

#include <string_view>
#include <vector>

#include "extras/ticker_item.h"

// Reads the ticker file's text into items, appending them to items in file order.
//
// The text ends at its first NUL byte. Lines end at CR, LF or both; empty lines are skipped.
// The non-empty lines form groups of five: start date and time, end date and time, seconds,
// category, text. A date line reads "month/day/year", then one or more spaces or "-", then
// "hour:minute" with an optional AM or PM (upper case; 12 AM is midnight's hour, 12 PM noon's,
// and hours outside 1 to 12 ignore it); a date line with neither a space nor a "-" ends the
// parse, keeping the items completed before it. A final group of fewer than five lines is
// dropped. Numbers a line does not give read as 0.
void ParseTickerText(std::string_view text, std::vector<TickerItem>& items);
