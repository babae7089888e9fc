#include "backends/sdl/SdlApp.h"

int RunWindowed(const WindowOptions&) { return 1; }
