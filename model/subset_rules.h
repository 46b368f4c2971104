#pragma once

#include <vector>

#include "model/frontier.h"

// Deduction from the numbers one and two at a time: a rule whose mines fill or miss all its
// cells, and for two rules that share cells, what the one's count leaves for the cells only the
// other has (the 1-2-1 and 1-2-2-1 patterns among them). Runs until nothing more follows or
// maxRounds rounds have passed; the rules come back reduced by what was found. True when
// anything was found.
bool ApplySubsetRules(std::vector<Constraint>& rules, CellVerdicts& verdicts, int maxRounds = 32);
