#pragma once
#include <istream>
#include <ostream>

#include "platform/LaunchOptions.h"

// Runs the game with a virtual clock and no window, driven by the script, echoing every event and
// reading to out. Returns the exit status: 2 if the script could not be read to its end, else 1 if the
// set-up or a command failed, else 0.
int RunHeadless(const LaunchOptions& options, std::istream& script, std::ostream& out);
