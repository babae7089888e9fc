#include "backends/web/BrowserApp.h"

#include <SDL.h>

#include "backends/sdl/SdlApp.h"
#include "backends/sdl/SdlLog.h"
#include "backends/web/BrowserPage.h"
#include "backends/web/BrowserSession.h"

int RunInBrowser(const LaunchOptions& options) {
    if (!BrowserPage::Present()) return RunWindowed(options);
    // The game's lines reach the browser's console as they stand (standard error goes there).
    SdlLog::UsePlainLines();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    // The session lives as long as the page: the browser calls its loop after this returns.
    auto* session = new BrowserSession(options);
    if (!session->ok()) {
        delete session;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    session->Start();
    return 0;
}
