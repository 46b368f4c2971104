#pragma once

#include <string_view>

// The sections of the settings file.
inline constexpr std::string_view kOptionsSection = "OPTIONS";  // the program options
inline constexpr std::string_view kWindowSection = "WINDOW";    // how the main window starts
inline constexpr std::string_view kRoomsSection = "PogoRooms";  // the Rooms menu: name=address
