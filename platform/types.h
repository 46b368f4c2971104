#pragma once

#include <cstdint>

// Small value types shared by the platform interfaces and the logic that calls them.

// Opaque handle of a top-level or child window; the backend decides what the number means.
enum class WindowHandle : std::uintptr_t {};
inline constexpr WindowHandle kNoWindow{};

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const Size&, const Size&) = default;
};

// Rectangle with exclusive right and bottom edges, in screen pixels.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  // The part that lies in both; empty (IsEmpty) when they do not meet.
  constexpr Rect Intersect(const Rect& other) const {
    return {left > other.left ? left : other.left, top > other.top ? top : other.top,
            right < other.right ? right : other.right,
            bottom < other.bottom ? bottom : other.bottom};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
