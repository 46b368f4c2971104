#pragma once

#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "app/window_timers.h"

// The window timers on Qt: one QTimer per id, ticking on the thread that made this object (the
// user-interface thread) and handing each tick's id to one callback. Setting a running id
// restarts it with the new period. The timers stop when this object goes.
class QtWindowTimers : public WindowTimers {
 public:
  explicit QtWindowTimers(std::function<void(int id)> onTick);

  void SetTimer(int id, std::uint32_t milliseconds) override;
  void KillTimer(int id) override;

  bool IsRunning(int id) const;
  // The period of a running timer in milliseconds; 0 when it does not run.
  int Period(int id) const;

 private:
  std::function<void(int id)> m_onTick;
  std::map<int, std::unique_ptr<QTimer>> m_timers;
};
