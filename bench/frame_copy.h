#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

// The captured board frame's bytes, and the lower bound of any capture of it: copying that
// many bytes from memory that is already mapped. The capture benchmarks of every backend
// measure against it.

// Room for one 32-bit capture of the board frame.
std::vector<std::byte> FrameBytes();

void CopyFrameBytes(benchmark::State& state);
