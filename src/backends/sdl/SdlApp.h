#pragma once
#include "platform/LaunchOptions.h"

// Runs the game in a resizable window until it is closed or quits; returns the exit status. Without a
// display it prints one line naming the headless way to run and returns non-zero.
int RunWindowed(const LaunchOptions& options);
