#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/lower_bound_reporter.h"
#include "screen/pattern_search.h"

namespace {

constexpr int kRegionWidth = 640;
constexpr int kRegionHeight = 512;
constexpr Point kAnchorAt{300, 200};

// A region of seeded noise; with the anchor stamped at kAnchorAt when asked.
CExtBitmap Region(bool withAnchor) {
  std::mt19937 random(153);
  std::vector<PackedColour> pixels(kRegionWidth * kRegionHeight);
  for (PackedColour& pixel : pixels) pixel = random() & 0xFFFFFF;
  if (withAnchor) {
    const CExtBitmap anchor = LoadTemplate(153);
    for (int y = 0; y < 11; ++y) {
      for (int x = 0; x < 11; ++x) {
        pixels[(kAnchorAt.y + y) * kRegionWidth + kAnchorAt.x + x] = anchor.GetPixelValue(x, y);
      }
    }
  }
  return CExtBitmap(kRegionWidth, kRegionHeight, pixels);
}

// Sums the 32-bit pixels of a row once: the floor for anything that looks at them.
unsigned SumPixels(std::span<const std::byte> row) {
  unsigned sum = 0;
  for (std::size_t at = 0; at < row.size(); at += 4) {
    std::uint32_t pixel;
    std::memcpy(&pixel, row.data() + at, sizeof pixel);
    sum += pixel;
  }
  return sum;
}

void AnchorSearchNoMatch(benchmark::State& state) {
  const CExtBitmap region = Region(false);
  const CExtBitmap anchor = LoadTemplate(153);
  s_nColourTolerance = 25;
  for (auto _ : state) {
    Point found;
    benchmark::DoNotOptimize(SearchPattern(region, anchor, found));
  }
  s_nColourTolerance = 0;
}

void AnchorSearchNoMatchLowerBound(benchmark::State& state) {
  const CExtBitmap region = Region(false);
  for (auto _ : state) {
    unsigned sum = 0;
    for (int y = 0; y < kRegionHeight; ++y) sum += SumPixels(region.Row(y));
    benchmark::DoNotOptimize(sum);
  }
}

void MatchTemplateMismatch(benchmark::State& state) {
  const CExtBitmap region = Region(true);
  const CExtBitmap anchor = LoadTemplate(153);
  for (auto _ : state) {
    benchmark::DoNotOptimize(anchor.MatchTemplateAt(region, 17, 23, kWhite, 28));
  }
}

// A mismatch is decided at the first pixel: one pixel of each picture.
void MatchTemplateMismatchLowerBound(benchmark::State& state) {
  const CExtBitmap region = Region(true);
  const CExtBitmap anchor = LoadTemplate(153);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SumPixels(anchor.Row(0).first(4)) +
                             SumPixels(region.Row(23).subspan(17 * 4, 4)));
  }
}

void MatchTemplateFullMatch(benchmark::State& state) {
  const CExtBitmap region = Region(true);
  const CExtBitmap anchor = LoadTemplate(153);
  for (auto _ : state) {
    benchmark::DoNotOptimize(anchor.MatchTemplateAt(region, kAnchorAt.x, kAnchorAt.y, kWhite, 28));
  }
}

// A full match reads every pixel of the template and of the image beneath it.
void MatchTemplateFullMatchLowerBound(benchmark::State& state) {
  const CExtBitmap region = Region(true);
  const CExtBitmap anchor = LoadTemplate(153);
  for (auto _ : state) {
    unsigned sum = 0;
    for (int y = 0; y < 11; ++y) {
      sum += SumPixels(anchor.Row(y)) +
             SumPixels(region.Row(kAnchorAt.y + y).subspan(kAnchorAt.x * 4, 44));
    }
    benchmark::DoNotOptimize(sum);
  }
}

const std::string kLowerBound = LowerBoundReporter::kSuffix;
BENCHMARK(AnchorSearchNoMatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnchorSearchNoMatchLowerBound)
    ->Name("AnchorSearchNoMatch" + kLowerBound)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(MatchTemplateMismatch);
BENCHMARK(MatchTemplateMismatchLowerBound)->Name("MatchTemplateMismatch" + kLowerBound);
BENCHMARK(MatchTemplateFullMatch);
BENCHMARK(MatchTemplateFullMatchLowerBound)->Name("MatchTemplateFullMatch" + kLowerBound);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLowerBounds(argc, argv); }
