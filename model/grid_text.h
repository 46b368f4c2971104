#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/cell.h"

// The grid as text, one character per cell: '#' covered, '?' question mark, 'F' flagged,
// '.' open, '1' to '7' numbers, '-' off field.

char CellCharacter(const Cell& cell);

// Sixteen lines of sixteen characters, row 0 first, each ending in '\n'.
std::string GridToText(const Grid& grid);

// Reads up to sixteen rows of up to sixteen characters; cells not given are open. Nothing
// when a row is too long, there are too many rows, or a character means no cell.
std::optional<Grid> GridFromText(std::span<const std::string_view> rows);
