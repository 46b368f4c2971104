#pragma once

#include <string>

// Starts playing a wave file and returns at once; a file that cannot be played plays nothing
// (not even the system's default sound). False when the sound did not start.
bool PlayWaveFile(const std::string& path);
