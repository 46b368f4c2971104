#pragma once

#include "automation/input_synthesis.h"
#include "platform/input.h"
#include "platform/types.h"

// Remembers where the pointer is and jumps it back there when the scope ends, so that an
// action leaves the pointer where the user had it, even if the user moved it meanwhile. When
// the position cannot be read, the pointer is left where the action put it.
class PointerRestorer {
 public:
  explicit PointerRestorer(Input& input) : m_input(input), m_known(input.GetCursorPos(m_pointer)) {}
  ~PointerRestorer() {
    if (m_known) MoveCursor(m_input, m_pointer);
  }
  PointerRestorer(const PointerRestorer&) = delete;
  PointerRestorer& operator=(const PointerRestorer&) = delete;

 private:
  Input& m_input;
  Point m_pointer;
  bool m_known;
};
