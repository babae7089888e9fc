/*
 * Compares FrameSignature::Of before and after a change to a small scene, expecting a different
 * value exactly when the change shows on screen. Each case starts from a fresh Screen, takes one
 * signature, applies its change and takes another. Changes that need the engine to act, such as a
 * key press or a fade, also step the clock before the second signature. A last test follows a
 * blink frame by frame, until the signature settles.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "render/FrameSignature.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"

namespace {

struct Screen {
    Screen() {
        engine.catalogue().AddPicture("tile", PictureStyle{PictureShape::FreeCell});
        engine.catalogue().AddPicture("blink", PictureStyle{PictureShape::Blink});
        engine.RegisterScene("S", [](Engine&, Scene& scene) {
            Element& tile = scene.root().AddChild("Tile");
            tile.picture = "tile";
            tile.rect = {10, 10, 50, 50};
            scene.root().AddChild("Read").picture = "read";
            Element& label = scene.root().AddChild("Label");
            label.text = "Available Cell: 9";
            Element& hidden = scene.root().AddChild("Hidden");
            // Being inactive keeps the child's text off the screen, so one case can show the panel
            // and another can edit text that must not count.
            hidden.active = false;
            hidden.AddChild("Inside").text = "later";
            scene.root().AddChild("Sparks").AddComponent<ParticleEffect>().seconds = 0.5f;
        });
        engine.catalogue().AddBitmap("read", Bitmap{1, 1, {1, 2, 3, 255}});
        engine.RegisterScene("T", [](Engine&, Scene&) {});
        engine.OpenFirstScene("S");
        clock.Step();
    }
    // The result is dereferenced unchecked, so the name must exist in the active scene; "Inside"
    // is looked up this way although its parent is inactive.
    Element& Find(const char* name) { return *engine.activeScene()->Find(name); }

    // Declaration order matters: the engine is built from the platform and the clock from the
    // engine.
    FakePlatform platform;
    Engine engine{platform, 1};
    FrameClock clock{engine};
};

}  // namespace

TEST(FrameSignature, ChangesWithWhatIsDrawnAndOnlyWithThat) {
    struct Case {
        const char* change;
        std::function<void(Screen&)> make;
        bool seen;
    };
    // The first case is the control: a step alone must leave the signature unchanged, so in the
    // cases that also step, the difference comes from their own action.
    const Case cases[] = {
        {"a frame passes", [](Screen& s) { s.clock.Step(); }, false},
        {"a tile moves", [](Screen& s) { s.Find("Tile").rect.x = 11; }, true},
        {"its picture changes", [](Screen& s) { s.Find("Tile").picture = "blink"; }, true},
        {"its tint changes", [](Screen& s) { s.Find("Tile").color.a = 0.5f; }, true},
        {"a text changes", [](Screen& s) { s.Find("Label").text = "Available Cell: 8"; }, true},
        {"a text's colour changes", [](Screen& s) { s.Find("Label").textColor = Color::Blue(); }, true},
        {"a text goes", [](Screen& s) { s.Find("Label").text.reset(); }, true},
        {"a hidden panel shows", [](Screen& s) { s.Find("Hidden").active = true; }, true},
        {"a hidden text changes", [](Screen& s) { s.Find("Inside").text = "now"; }, false},
        {"a tag changes", [](Screen& s) { s.Find("Tile").tag = "Blocked"; }, false},
        {"a picture read from a file is stored again under its name",
         [](Screen& s) {
             // Size and pixels equal those the constructor stored, so storing a picture again must
             // count even when its content is identical.
             s.engine.catalogue().AddBitmap("read", Bitmap{1, 1, {1, 2, 3, 255}});
         },
         true},
        {"a label's unused tint changes", [](Screen& s) { s.Find("Label").color = Color::Black(); }, false},
        {"a burst runs",
         [](Screen& s) {
             s.Find("Sparks").GetComponent<ParticleEffect>()->Play();
             s.clock.Step();
         },
         true},
        {"the focus ring shows",
         [](Screen& s) {
             // The binding gives Tab something to focus; without one, as in the next case, the
             // same key must change nothing.
             s.Find("Tile").press = PressBinding{"Tile.Press", "", [] {}};
             s.engine.QueueKey(Key::Tab);
             s.clock.Step();
         },
         true},
        {"the focus ring is asked for on a screen with nothing to focus",
         [](Screen& s) {
             s.engine.QueueKey(Key::Tab);
             s.clock.Step();
         },
         false},
        {"the scene-fade starts",
         [](Screen& s) {
             s.engine.FadeToScene("T", Color::Black(), 1);
             s.clock.Step();
         },
         true},
    };
    for (const Case& c : cases) {
        Screen screen;
        const std::uint64_t before = FrameSignature::Of(screen.engine);
        c.make(screen);
        EXPECT_EQ(FrameSignature::Of(screen.engine) != before, c.seen) << c.change;
    }
}

TEST(FrameSignature, ABlinkChangesItUntilItHasFaded) {
    Screen screen;
    screen.engine.activeScene()->root().AddChild("Flash").picture = "blink";
    std::uint64_t last = FrameSignature::Of(screen.engine);
    int changes = 0;
    for (int frame = 0; frame < 90; ++frame) {
        screen.clock.Step();
        const std::uint64_t now = FrameSignature::Of(screen.engine);
        // Each frame is compared with the one before it: of 90 steps, 60 differ and the last 30
        // repeat.
        changes += now != last;
        last = now;
    }
    EXPECT_EQ(changes, 60);  // every frame of its one-second life, then none
}
