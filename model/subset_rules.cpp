#include "model/subset_rules.h"

#include <algorithm>

namespace {

int Size(const CellSet& cells) { return static_cast<int>(cells.count()); }

bool Decide(const CellSet& cells, bool mines, CellVerdicts& verdicts) {
  CellSet& into = mines ? verdicts.mines : verdicts.safe;
  const bool fresh = (cells & ~into).any();
  into |= cells;
  return fresh;
}

bool SingleRule(const Constraint& rule, CellVerdicts& verdicts) {
  if (rule.mines == 0) return Decide(rule.cells, false, verdicts);
  if (rule.mines == Size(rule.cells)) return Decide(rule.cells, true, verdicts);
  return false;
}

// What rule a says about the cells only rule b has. The shared cells hold at least
// a.mines - |a only| and at most min(|shared|, a.mines) mines, which bounds b's own cells.
bool PairRule(const Constraint& a, const Constraint& b, CellVerdicts& verdicts) {
  const CellSet shared = a.cells & b.cells;
  if (shared.none()) return false;
  const CellSet onlyB = b.cells & ~a.cells;
  if (onlyB.none()) return false;
  const int sharedSize = Size(shared);
  const int leastShared = std::max(0, a.mines - Size(a.cells & ~b.cells));
  const int mostShared = std::min(sharedSize, a.mines);
  if (b.mines - leastShared <= 0) return Decide(onlyB, false, verdicts);
  if (b.mines - mostShared >= Size(onlyB)) return Decide(onlyB, true, verdicts);
  return false;
}

bool OneRound(const std::vector<Constraint>& rules, CellVerdicts& verdicts) {
  bool found = false;
  for (const Constraint& rule : rules) found = SingleRule(rule, verdicts) || found;
  for (const Constraint& a : rules) {
    for (const Constraint& b : rules) {
      if (&a != &b) found = PairRule(a, b, verdicts) || found;
    }
  }
  return found;
}

}  // namespace

bool ApplySubsetRules(std::vector<Constraint>& rules, CellVerdicts& verdicts, int maxRounds) {
  bool any = false;
  ReduceRules(rules, verdicts);
  for (int round = 0; round < maxRounds && OneRound(rules, verdicts); ++round) {
    any = true;
    ReduceRules(rules, verdicts);
  }
  return any;
}
