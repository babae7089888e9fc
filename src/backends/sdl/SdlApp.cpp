#include "backends/sdl/SdlApp.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "backends/sdl/AudioOutput.h"
#include "backends/sdl/GameWindow.h"
#include "backends/sdl/Mixer.h"
#include "backends/sdl/SdlLog.h"
#include "backends/sdl/SdlPlatform.h"
#include "platform/Engine.h"
#include "render/Renderer.h"

namespace {

constexpr int kNoDisplay = 3;

int NoDisplay() {
    std::fprintf(stderr, "notakto: no display found; run `notakto --headless` for the script driver\n");
    return kNoDisplay;
}

// Without an X or Wayland display named in the environment (and no video driver chosen by hand) there is
// nothing to open a window on; asking SDL anyway only adds the client libraries' own complaints.
bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

int Play(const LaunchOptions& options) {
    GameWindow window;
    if (!window.Open()) return NoDisplay();

    Mixer mixer(AudioOutput::kSampleRate);
    AudioOutput audio(mixer);
    SdlPlatform platform(options.dataDir, audio.ok() ? &mixer : nullptr, options.adFill);
    platform.SetRenderer(window.renderer());
    Renderer drawer(window.renderer());
    Engine engine(platform, options.seed, options.resetProcessValues);
    if (options.setUp && !options.setUp(engine)) return 1;
    return window.Run(engine, platform, drawer);
}

}  // namespace

int RunWindowed(const LaunchOptions& options) {
    SdlLog::UsePlainLines();
    if (!DisplayNamed() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return NoDisplay();
    const int status = Play(options);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return status;
}
