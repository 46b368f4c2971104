#include "win32/window_class.h"

bool RegisterWindowClassOnce(const WNDCLASSEXW& windowClass) {
  return ::RegisterClassExW(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}
