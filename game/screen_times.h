#pragma once

#include <cstdint>

// How long the screens that are waited out last, in milliseconds. Long enough that a player
// looking twice a second, or an assistant after a click's delay, sees each of them.

namespace glimfield {

inline constexpr std::uint32_t kConnectingTime = 2500;
inline constexpr std::uint32_t kIntroTime = 2500;  // LevelIntro and BonusIntro
inline constexpr std::uint32_t kDealingTime = 1000;

}  // namespace glimfield
