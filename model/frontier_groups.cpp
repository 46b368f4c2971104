#include "model/frontier_groups.h"

#include <numeric>

namespace {

int FindRoot(std::vector<int>& parent, int item) {
  while (parent[item] != item) item = parent[item] = parent[parent[item]];
  return item;
}

// Cells in an order that closes rules early: rule by rule, each rule's cells in grid order.
std::vector<int> CellOrder(const std::vector<Constraint>& group) {
  std::vector<int> order;
  CellSet placed;
  for (const Constraint& rule : group) {
    for (int index = 0; index < kCellTotal; ++index) {
      if (rule.cells[index] && !placed[index]) {
        placed.set(index);
        order.push_back(index);
      }
    }
  }
  return order;
}

class PlacementCounter {
 public:
  PlacementCounter(const std::vector<Constraint>& group, std::int64_t& budget)
      : m_budget(budget), m_cells(CellOrder(group)) {
    m_rulesOf.resize(m_cells.size());
    for (const Constraint& rule : group) {
      const int id = static_cast<int>(m_need.size());
      m_need.push_back(rule.mines);
      m_open.push_back(static_cast<int>(rule.cells.count()));
      for (std::size_t cell = 0; cell < m_cells.size(); ++cell) {
        if (rule.cells[m_cells[cell]]) m_rulesOf[cell].push_back(id);
      }
    }
    m_mine.assign(m_cells.size(), false);
  }

  GroupCounts Count() {
    GroupCounts counts;
    const std::size_t most = m_cells.size() + 1;
    counts.placements.assign(most, 0.0);
    counts.cellMines.assign(most, std::vector<double>(m_cells.size(), 0.0));
    counts.complete = Place(0, 0, counts);
    counts.cells = m_cells;
    return counts;
  }

 private:
  // Sets the cell and tells whether every rule it is in can still be met.
  bool Assign(std::size_t cell, bool mine) {
    bool feasible = true;
    for (const int rule : m_rulesOf[cell]) {
      --m_open[rule];
      m_need[rule] -= mine ? 1 : 0;
      feasible = feasible && m_need[rule] >= 0 && m_need[rule] <= m_open[rule];
    }
    m_mine[cell] = mine;
    return feasible;
  }

  void Undo(std::size_t cell, bool mine) {
    for (const int rule : m_rulesOf[cell]) {
      ++m_open[rule];
      m_need[rule] += mine ? 1 : 0;
    }
  }

  void Record(int mines, GroupCounts& counts) const {
    counts.placements[mines] += 1.0;
    for (std::size_t cell = 0; cell < m_cells.size(); ++cell) {
      counts.cellMines[mines][cell] += m_mine[cell] ? 1.0 : 0.0;
    }
  }

  // False when the budget ran out.
  bool Place(std::size_t cell, int mines, GroupCounts& counts) {
    if (--m_budget < 0) return false;
    if (cell == m_cells.size()) {
      m_budget -= static_cast<std::int64_t>(m_cells.size());
      Record(mines, counts);
      return true;
    }
    for (const bool mine : {false, true}) {
      const bool feasible = Assign(cell, mine);
      const bool finished = !feasible || Place(cell + 1, mines + (mine ? 1 : 0), counts);
      Undo(cell, mine);
      if (!finished) return false;
    }
    return true;
  }

  std::int64_t& m_budget;
  std::vector<int> m_cells;
  std::vector<std::vector<int>> m_rulesOf;
  std::vector<int> m_need;
  std::vector<int> m_open;
  std::vector<bool> m_mine;
};

}  // namespace

std::vector<std::vector<Constraint>> SplitIntoGroups(const std::vector<Constraint>& rules) {
  std::vector<int> parent(rules.size());
  std::iota(parent.begin(), parent.end(), 0);
  for (std::size_t a = 0; a < rules.size(); ++a) {
    for (std::size_t b = a + 1; b < rules.size(); ++b) {
      if ((rules[a].cells & rules[b].cells).any()) {
        parent[FindRoot(parent, static_cast<int>(a))] = FindRoot(parent, static_cast<int>(b));
      }
    }
  }
  std::vector<std::vector<Constraint>> groups;
  std::vector<int> groupOfRoot(rules.size(), -1);
  for (std::size_t rule = 0; rule < rules.size(); ++rule) {
    const int root = FindRoot(parent, static_cast<int>(rule));
    if (groupOfRoot[root] < 0) {
      groupOfRoot[root] = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    groups[groupOfRoot[root]].push_back(rules[rule]);
  }
  return groups;
}

GroupCounts CountPlacements(const std::vector<Constraint>& group, std::int64_t& budget) {
  return PlacementCounter(group, budget).Count();
}
