#include "backends/web/PageAudio.h"

#include <emscripten.h>

#include "backends/sdl/Mixer.h"

int PageAudio::Follow(Micros now) {
    const bool hidden = EM_ASM_INT({ return document.hidden ? 1 : 0; }) != 0;
    if (!hidden && mixer_.Audible()) {
        quiet_ = false;
        Run(true);
        return -1;
    }
    if (!quiet_) {
        quiet_ = true;
        quietSince_ = now;
    }
    const Micros left = hidden ? 0 : quietSince_ + kTail - now;
    if (left > 0) return static_cast<int>((left + 999) / 1000);
    Run(false);
    return -1;
}

void PageAudio::Run(bool running) {
    // Asked again while the state differs from the one wanted: a request still under way is followed by the
    // one wanted now. A change made elsewhere (SDL resumes at the first key or click; a request that ends
    // after a later one) is undone as it happens, so the output stays as last wanted.
    EM_ASM(
        {
            var sound = Module['SDL2'] && Module['SDL2'].audioContext;
            if (!sound || sound.state == "closed") return;
            if (!sound.notaktoFollows) {
                sound.notaktoFollows = true;
                sound.addEventListener(
                    "statechange", function() {
                        if (sound.state == "running" && sound.notaktoWanted == "suspended")
                            sound.suspend();
                        else if (sound.state == "suspended" && sound.notaktoWanted == "running")
                            sound.resume();
                    });
            }
            var wanted = $0 ? "running" : "suspended";
            if (sound.notaktoWanted == wanted && sound.state == wanted) return;
            sound.notaktoWanted = wanted;
            if ($0)
                sound.resume();
            else
                sound.suspend();
        },
        running ? 1 : 0);
}
