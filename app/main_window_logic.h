#pragma once

#include <cstdint>

#include "app/main_window_surface.h"
#include "app/window_timers.h"
#include "automation/play_supervisor.h"
#include "platform/platform.h"
#include "settings/program_options.h"

class Board;

// What the main window's timers and commands do, without the window: monitoring the game and
// showing hints while the user plays, one hint or one played step on demand, and automatic play
// with its supervision, play clock and play-time limit. The window (or tessaro-play) routes its
// timer ticks and button commands here; everything it shows goes back through the surface.
// Times come from the platform clock, so the rules run unchanged on a virtual clock.
class MainWindowLogic {
 public:
  MainWindowLogic(Board& board, const Platform& platform, ProgramOptions& options,
                  MainWindowSurface& surface, WindowTimers& timers);

  // Puts the options into effect: the window brought forward and kept on top or not, the
  // start-up sound (only when atStartUp), the board's settings, hints shown or not, the view
  // refreshed and the tray icon shown or not.
  void ApplyOptions(bool atStartUp);
  // The end of the window's initialisation: looks for the game once, shows the board's status
  // and starts the monitoring and game-to-front timers.
  void StartMonitoring();

  // One tick of the timer with this id; other ids are ignored.
  void OnTimer(int id);
  // The Start/Stop button: starts automatic play when it is stopped, stops it otherwise.
  void OnStartStop();
  // The Show Hint button: plans from a fresh reading and shows the moves for a while.
  void OnShowHint();
  // The Play Hint button: plans from a fresh reading and carries out one move.
  void OnPlayHint();
  // Repaints the board view and shows the board's status text.
  void RefreshView();

  bool IsRunning() const { return m_bRunning; }

 private:
  void Start();
  void Stop();
  // What a timer that ends automatic play does: stops it, or nothing when it is stopped.
  void StopIfRunning();
  void ShowStatusText();
  // True, with the status line saying so, while a stopped worker is still stuck in its pass.
  bool WorkerStuck();

  void OnSupervisionTick();
  void OnPlayClockTick();
  void OnPlayHintReadTick();
  void OnHintDisplayTick();
  void OnMonitoringTick();
  void OnGameToFrontTick();
  // Moves the window beside the game when it covers the located play field.
  void KeepOffTheGame();

  Board& m_board;
  const Platform m_platform;
  ProgramOptions& m_options;
  MainWindowSurface& m_surface;
  WindowTimers& m_timers;
  PlaySupervisor m_supervisor;

  bool m_bRunning = false;
  std::int64_t m_startTime = 0;  // wall clock seconds at the last start
  int m_nHintRetries = 0;
};
