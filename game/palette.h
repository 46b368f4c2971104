#pragma once

#include "game/canvas.h"

// The game's colours.
namespace glimfield::palette {

// The sand of the background, in three shades.
inline constexpr Rgb kSand = 0xECAA64;
inline constexpr Rgb kSandLight = 0xEDB46C;
inline constexpr Rgb kSandDark = 0xEAA35E;

// The wooden frame around the field.
inline constexpr Rgb kWoodLight = 0xE79D82;
inline constexpr Rgb kWood = 0xD98958;
inline constexpr Rgb kWoodDark = 0xA8643C;

// Covered tiles: a raised green stone.
inline constexpr Rgb kStone = 0x5CA66C;
inline constexpr Rgb kStoneLight = 0xA8DEA0;
inline constexpr Rgb kStoneDark = 0x28643C;

// Open tiles: a sunken blue-grey slate.
inline constexpr Rgb kSlate = 0x7A95AE;
inline constexpr Rgb kSlateEdge = 0x465568;

inline constexpr Rgb kInk = 0x121208;  // outlines of numbers and letters
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kFlagCloth = 0xD63028;
inline constexpr Rgb kFlagClothDark = 0x98201C;
inline constexpr Rgb kPole = 0x32231E;
inline constexpr Rgb kQuestionMark = 0xFADC3C;
inline constexpr Rgb kBalloonYellow = 0xF5D728;
inline constexpr Rgb kBalloonGreen = 0x28E63C;
inline constexpr Rgb kString = 0x282828;
inline constexpr Rgb kClipCyan = 0x96F0FA;

// Panels and buttons of the screens.
inline constexpr Rgb kPanel = 0xFFF4DC;
inline constexpr Rgb kPanelEdge = 0x7A4A22;
inline constexpr Rgb kPanelText = 0x5A3214;
inline constexpr Rgb kButtonBlue = 0x2A5ADC;
inline constexpr Rgb kButtonBlueLight = 0x6A96FA;
inline constexpr Rgb kButtonBlueDark = 0x14286E;
inline constexpr Rgb kButtonRed = 0xD2321E;
inline constexpr Rgb kButtonRedLight = 0xFA7A5A;
inline constexpr Rgb kButtonRedDark = 0x6E140A;
inline constexpr Rgb kButtonGreen = 0x28AA32;
inline constexpr Rgb kButtonGreenLight = 0x8CF078;
inline constexpr Rgb kButtonGreenDark = 0x0F5014;
inline constexpr Rgb kButtonGreenHover = 0x46D250;
inline constexpr Rgb kNight = 0x1C2446;  // the field while the page connects or deals
inline constexpr Rgb kNightLight = 0x3C4A82;
inline constexpr Rgb kTokenPaper = 0xFAD2A0;  // behind the tokens won
inline constexpr Rgb kTokenInk = 0x3C1E0A;
inline constexpr Rgb kLightOn = 0xFFF05A;
inline constexpr Rgb kLightGlow = 0xFFB428;
inline constexpr Rgb kScanOn = 0x5AF0FF;
inline constexpr Rgb kScanGlow = 0x1EA0DC;
inline constexpr Rgb kLightOff = 0x505050;

}  // namespace glimfield::palette
