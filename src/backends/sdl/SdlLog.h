#pragma once
#include <string>

// The window's diagnostic log: SDL's log, written to standard error one plain line per entry, without
// SDL's level prefix, for the game's lines and SDL's own alike.
namespace SdlLog {
// Routes SDL's log output through the plain writer; call once before anything logs.
void UsePlainLines();
void Line(const std::string& line);
}  // namespace SdlLog
