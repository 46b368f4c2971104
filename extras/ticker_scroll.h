#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The ticker's line at one step: what to draw and where the next step starts.
struct TickerScroll {
  std::string text;
  std::size_t nextOffset = 0;
};

// A line that fits (fitting characters or more) is drawn as it is and does not move. A longer
// one is drawn from offset on, followed by " ... " and the line again when the rest is shorter
// than what fits, and the next step starts one character further on, back at 0 at the line's
// end. An offset beyond the line (the line got shorter) starts again at 0.
TickerScroll ScrollTickerLine(std::string_view line, std::size_t fitting, std::size_t offset);
