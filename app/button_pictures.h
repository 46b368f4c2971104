#pragma once

// The bitmap resource ids of a picture button's four pictures.
struct ButtonPictureSet {
  int normal = 0;
  int hover = 0;
  int pressed = 0;
  int disabled = 0;
  friend constexpr bool operator==(const ButtonPictureSet&, const ButtonPictureSet&) = default;
};

// The main window's buttons. Start and Stop share a button, as do Collapse and Expand.
inline constexpr ButtonPictureSet kShowHintPictures{52, 50, 51, 53};
inline constexpr ButtonPictureSet kPlayHintPictures{66, 67, 68, 69};
inline constexpr ButtonPictureSet kStartPictures{56, 54, 55, 57};  // automatic play off
inline constexpr ButtonPictureSet kStopPictures{70, 71, 72, 73};   // automatic play on
inline constexpr ButtonPictureSet kCollapsePictures{60, 58, 59, 61};
inline constexpr ButtonPictureSet kExpandPictures{64, 62, 63, 65};
