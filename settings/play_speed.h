#pragma once

class CConfig;

// The pace of automatic play, in milliseconds, and the play-speed slider's steps.

inline constexpr int kPlaySpeedFloor = 200;       // no PlaySpeed below this is applied
inline constexpr int kDefaultPlaySpeedMin = 500;  // one slider step when the file sets none
inline constexpr int kPlaySpeedSliderLast = 10;   // the slider runs from step 1 to this

// playSpeedMin when it can serve as a step (above 0), else kDefaultPlaySpeedMin.
int UsablePlaySpeedMin(int playSpeedMin);

// PlaySpeedMin of the OPTIONS section as it is read: it is never written, and always usable.
int ReadPlaySpeedMin(const CConfig& config);

// The slider step that stands for playSpeed: the quotient, remainder dropped (0 for speeds
// below one step; the slider shows those at its first step).
int PlaySpeedSliderStep(int playSpeed, int playSpeedMin);

// The PlaySpeed a slider step stands for (the step kept within 1 to kPlaySpeedSliderLast),
// at most the largest int.
int PlaySpeedForSliderStep(int step, int playSpeedMin);
