#include "backends/sdl/SdlLog.h"

#include <SDL.h>

#include <cstdio>

namespace {

void WritePlain(void*, int, SDL_LogPriority, const char* message) {
    std::fprintf(stderr, "%s\n", message);
    std::fflush(stderr);
}

}  // namespace

namespace SdlLog {

void UsePlainLines() {
    SDL_LogSetOutputFunction(&WritePlain, nullptr);
}

void Line(const std::string& line) {
    SDL_Log("%s", line.c_str());
}

}  // namespace SdlLog
