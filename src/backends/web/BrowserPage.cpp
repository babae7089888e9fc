#include "backends/web/BrowserPage.h"

#include <SDL.h>
#include <emscripten.h>

#include "backends/web/BrowserSession.h"

namespace {

bool backGesture = false;

}  // namespace

// Called by the page script when the browser goes back; the event wakes the loop if it sleeps.
extern "C" EMSCRIPTEN_KEEPALIVE void notakto_back() {
    backGesture = true;
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

// Called by the page script inside the handlers of a finger's or the mouse's lift and of a key.
extern "C" EMSCRIPTEN_KEEPALIVE void notakto_turn_now() {
    if (BrowserSession* session = BrowserSession::Current()) session->TurnNow();
}

// Called by the page script when the browser takes a touch under way for itself (a scroll, a system gesture).
extern "C" EMSCRIPTEN_KEEPALIVE void notakto_cancel_press() {
    if (BrowserSession* session = BrowserSession::Current()) session->CancelPress();
}

bool BrowserPage::Present() {
    return EM_ASM_INT({ return typeof document != 'undefined' && !!Module['canvas']; }) != 0;
}

void BrowserPage::FirstFrameShown() {
    EM_ASM({ Module['notaktoFirstFrame'](); });
}

void BrowserPage::Closed() {
    EM_ASM({ Module['notaktoClosed'](); });
}

bool BrowserPage::TakeBackGesture() {
    const bool made = backGesture;
    backGesture = false;
    return made;
}

void BrowserPage::BackGestureDone(bool changed) {
    EM_ASM({ Module['notaktoBackDone'](!!$0); }, changed ? 1 : 0);
}

void BrowserPage::SaveData() {
    EM_ASM({
        if (Module['notaktoSave']) Module['notaktoSave']();
    });
}
