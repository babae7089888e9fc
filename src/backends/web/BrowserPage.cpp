#include "backends/web/BrowserPage.h"

#include <emscripten.h>

namespace {

bool backGesture = false;

}  // namespace

// Called by the page script when the browser goes back.
extern "C" EMSCRIPTEN_KEEPALIVE void notakto_back() {
    backGesture = true;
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

void BrowserPage::SaveData() {
    EM_ASM({ Module['notaktoSave'](); });
}

void BrowserPage::OpenLink(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return;
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, url.c_str());
}

bool BrowserPage::TakeBackGesture() {
    const bool made = backGesture;
    backGesture = false;
    return made;
}

void BrowserPage::BackGestureDone(bool changed) {
    EM_ASM({ Module['notaktoBackDone'](!!$0); }, changed ? 1 : 0);
}
