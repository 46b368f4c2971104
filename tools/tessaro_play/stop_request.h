#pragma once

// Ctrl-C (and on Linux SIGTERM, on Windows closing the console) asks the runner to stop in
// order: play stops, the statistics are printed. A second Ctrl-C ends the program at once.
void InstallStopRequests();

bool StopRequested();

// The status a stopped run ends with, as if the interrupt had ended the program (130 for
// Ctrl-C, as shells report it); otherwise the given one.
int StopExitStatus(int status);
