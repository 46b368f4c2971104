#pragma once

#include "model/board.h"
#include "platform/threads_and_time.h"

// Automatic play: one worker thread in the whole process runs passes on a board until it is
// stopped. Board::StartAutoPlay and Board::StopAutoPlay start and stop it.

// The exit status of a process whose worker did not stop before its board had to go.
constexpr int kStuckWorkerExitStatus = 4;

// The worker's procedure. Starts with ResetBoard, then runs passes about half a play period
// apart: each pass may act, plans and carries out at most one move, waits out the action delay,
// reads the board once more when the period is 30 s or longer, and counts itself in
// m_passCount. A pass that overran half a period is followed by a pause of 200 ms. Every wait,
// the action delay included, is a wait on stop, so a stop request ends the worker at its next
// wait; an exception raised in a pass ends it too. Returns 0.
int PlayWorker(Board& board, ThreadsAndTime& time, AutoResetEvent& stop);

// The stop signal of the process's worker: set by StopAutoPlay, consumed by the worker's wait,
// cleared by StartAutoPlay so that a signal left over from an earlier stop cannot end a new
// worker at once.
AutoResetEvent& PlayWorkerStopSignal();
