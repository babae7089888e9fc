#pragma once
#include "platform/LaunchOptions.h"

// Starts the game in the page's canvas and returns at once: from then on the browser runs the loop, once
// a display frame, until the game quits. Without a page (node running the same build) it does what the
// desktop app does without a display: says so and returns non-zero.
int RunInBrowser(const LaunchOptions& options);
