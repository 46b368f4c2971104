#include "model/mine_odds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct KnownLevel {
  int fieldCells;
  int mines;
};

constexpr std::array<KnownLevel, 3> kKnownLevels{{{25, 3}, {81, 10}, {244, 40}}};

using Distribution = std::vector<double>;  // weight by mine count

Distribution Convolve(const Distribution& a, const Distribution& b) {
  Distribution sum(a.size() + b.size() - 1, 0.0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == 0.0) continue;
    for (std::size_t j = 0; j < b.size(); ++j) sum[i + j] += a[i] * b[j];
  }
  return sum;
}

// A group's placements scaled to a largest weight of 1; the scale cancels out in every ratio.
Distribution Scaled(const GroupCounts& group) {
  const double most = *std::ranges::max_element(group.placements);
  Distribution scaled = group.placements;
  for (double& weight : scaled) weight = most > 0.0 ? weight / most : 0.0;
  return scaled;
}

double LogChoose(int n, int k) {
  return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

// How often the interior can hold what is left when the frontier holds `mines`, relative to
// the most often; all 1 when no frontier count leaves a possible rest.
Distribution InteriorWeights(int interior, int minesLeft, std::size_t frontierMost) {
  Distribution weights(frontierMost, 0.0);
  double most = -HUGE_VAL;
  for (std::size_t mines = 0; mines < frontierMost; ++mines) {
    const int rest = minesLeft - static_cast<int>(mines);
    if (rest >= 0 && rest <= interior) most = std::max(most, LogChoose(interior, rest));
  }
  for (std::size_t mines = 0; mines < frontierMost; ++mines) {
    const int rest = minesLeft - static_cast<int>(mines);
    if (rest >= 0 && rest <= interior) weights[mines] = std::exp(LogChoose(interior, rest) - most);
  }
  return weights;
}

Distribution AllBut(const std::vector<Distribution>& scaled, std::size_t skipped) {
  Distribution others{1.0};
  for (std::size_t group = 0; group < scaled.size(); ++group) {
    if (group != skipped) others = Convolve(others, scaled[group]);
  }
  return others;
}

class OddsWeigher {
 public:
  OddsWeigher(const OddsInput& input, double fieldDensity) : m_input(input) {
    for (const GroupCounts& group : *input.groups) m_scaled.push_back(Scaled(group));
    const Distribution all = AllBut(m_scaled, m_scaled.size());
    m_interiorCells = static_cast<int>(input.interior.count());
    m_interior = InteriorWeights(m_interiorCells, input.minesLeft, all.size() + kCellTotal);
    double total = 0.0;
    double interiorMines = 0.0;
    for (std::size_t mines = 0; mines < all.size(); ++mines) {
      total += all[mines] * m_interior[mines];
      interiorMines += all[mines] * m_interior[mines] * (input.minesLeft - static_cast<int>(mines));
    }
    m_interiorOdds = fieldDensity;
    if (total > 0.0 && m_interiorCells > 0)
      m_interiorOdds = interiorMines / total / m_interiorCells;
    if (total <= 0.0) std::ranges::fill(m_interior, 1.0);
  }

  CellOdds Odds() const {
    CellOdds odds = m_input.localOdds;
    for (int index = 0; index < kCellTotal; ++index) {
      if (m_input.interior[index]) odds[index] = m_interiorOdds;
    }
    for (std::size_t group = 0; group < m_scaled.size(); ++group) GroupOdds(group, odds);
    return odds;
  }

 private:
  void GroupOdds(std::size_t group, CellOdds& odds) const {
    const GroupCounts& counts = (*m_input.groups)[group];
    const Distribution others = AllBut(m_scaled, group);
    std::vector<double> mineWeight(counts.cells.size(), 0.0);
    double total = 0.0;
    for (std::size_t mines = 0; mines < counts.placements.size(); ++mines) {
      if (counts.placements[mines] == 0.0) continue;
      double rest = 0.0;
      for (std::size_t other = 0; other < others.size(); ++other) {
        rest += others[other] * m_interior[mines + other];
      }
      total += counts.placements[mines] * rest;
      for (std::size_t cell = 0; cell < counts.cells.size(); ++cell) {
        mineWeight[cell] += counts.cellMines[mines][cell] * rest;
      }
    }
    for (std::size_t cell = 0; cell < counts.cells.size(); ++cell) {
      odds[counts.cells[cell]] = total > 0.0 ? mineWeight[cell] / total : 0.5;
    }
  }

  const OddsInput& m_input;
  std::vector<Distribution> m_scaled;
  Distribution m_interior;
  int m_interiorCells = 0;
  double m_interiorOdds = 0.0;
};

}  // namespace

int EstimateMineTotal(int fieldCells) {
  const auto nearest = std::ranges::min_element(kKnownLevels, {}, [&](const KnownLevel& level) {
    return std::abs(level.fieldCells - fieldCells);
  });
  return nearest->mines;
}

CellOdds WeighOdds(const OddsInput& input, double fieldDensity) {
  return OddsWeigher(input, fieldDensity).Odds();
}

void SetLocalOdds(const std::vector<Constraint>& rules, CellOdds& odds) {
  for (const Constraint& rule : rules) {
    const double share = static_cast<double>(rule.mines) / static_cast<double>(rule.cells.count());
    for (int index = 0; index < kCellTotal; ++index) {
      if (rule.cells[index]) odds[index] = std::max(odds[index], share);
    }
  }
}
