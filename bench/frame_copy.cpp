#include "bench/frame_copy.h"

#include <cstring>

#include "model/board_geometry.h"

std::vector<std::byte> FrameBytes() {
  return std::vector<std::byte>(static_cast<std::size_t>(kFrameWidth) * kFrameHeight * 4);
}

void CopyFrameBytes(benchmark::State& state) {
  const std::vector<std::byte> source = FrameBytes();
  std::vector<std::byte> bits = FrameBytes();
  for (auto _ : state) {
    std::memcpy(bits.data(), source.data(), bits.size());
    benchmark::DoNotOptimize(bits.data());
    benchmark::ClobberMemory();
  }
}
