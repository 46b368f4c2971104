#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "model/grid_text.h"

namespace {

TEST(GridText, RoundTripsEveryKindOfCell) {
  const std::vector<std::string_view> rows{"#?F.-1234567", "", "--##"};
  const std::optional<Grid> grid = GridFromText(rows);
  ASSERT_TRUE(grid);
  EXPECT_EQ((*grid)[GridIndex(0, 0)], (Cell{CELL_COVERED, 0}));
  EXPECT_EQ((*grid)[GridIndex(5, 0)], (Cell{CELL_NUMBER, 1}));
  EXPECT_EQ((*grid)[GridIndex(15, 15)], (Cell{CELL_OPEN, 0})) << "cells not given are open";

  const std::string text = GridToText(*grid);
  ASSERT_EQ(text.size(), 16u * 17u);
  EXPECT_EQ(text.substr(0, 17), "#?F.-1234567....\n");
  EXPECT_EQ(text.substr(34, 17), "--##............\n");
}

TEST(GridText, RejectsTextThatDescribesNoGrid) {
  const std::vector<std::vector<std::string_view>> malformed{
      {"################!"}, {"8"}, {"0"}, {"x"}, std::vector<std::string_view>(17, "."),
  };
  for (const auto& rows : malformed) {
    EXPECT_FALSE(GridFromText(rows)) << rows.front();
  }
}

}  // namespace
