/*
 * Builds the elements that scene layouts are made of: a call adds a child to the given parent and
 * returns it, or the script or sound it carries, for further wiring. The builders stack: a
 * captioned button is a pressable button, which is itself a panel, so a change to the panel
 * builder also reaches buttons, cards and example boards. Callers get references into the parent's
 * tree, not ownership.
 */
#include "layout/LayoutKit.h"

#include <cmath>

#include "match/AudioManager.h"
#include "match/DemoScript.h"
#include "platform/Animator.h"
#include "platform/SoundSource.h"

Element& AddPanel(Element& parent, const std::string& name, Rect rect, const std::string& picture) {
    Element& panel = parent.AddChild(name);
    panel.rect = rect;
    panel.picture = picture;
    return panel;
}

Element& AddLabel(Element& parent, const std::string& name, Rect rect, const std::string& text, float size,
                  bool bold) {
    Element& label = parent.AddChild(name);
    label.rect = rect;
    label.text = text;
    label.textSize = size;
    label.textBold = bold;
    return label;
}

Element& AddDisplayLabel(Element& parent, const std::string& name, Rect rect, const std::string& text,
                         float size) {
    Element& label = AddLabel(parent, name, rect, text, size, true);
    label.textDisplay = true;
    return label;
}

Element& AddButton(Element& parent, const std::string& name, Rect rect, const std::string& picture,
                   const std::string& operation, std::function<void()> handler, const std::string& argument) {
    Element& button = AddPanel(parent, name, rect, picture);
    button.press = PressBinding{operation, argument, std::move(handler)};
    return button;
}

Element& AddTextButton(Element& parent, const std::string& name, Rect rect, const std::string& picture,
                       const std::string& text, const std::string& operation, std::function<void()> handler,
                       float textSize) {
    Element& button = AddButton(parent, name, rect, picture, operation, std::move(handler));
    button.text = text;
    button.textSize = textSize;
    button.textBold = true;
    return button;
}

// The button is made with an empty handler because the handler needs the DemoScript, which can
// only be added once the button exists. The press binding is already set by then, so only its
// handler is filled in. The script sits on the same button that holds the reference to it.
DemoScript& AddSceneButton(Element& parent, const std::string& name, Rect rect, const std::string& text,
                           const std::string& scene) {
    Element& button = AddTextButton(parent, name, rect, "normal", text, "DemoScript.GoFade", {}, 24);
    DemoScript& fade = button.AddComponent<DemoScript>();
    fade.scene = scene;
    button.press->handler = [&fade] { fade.GoFade(); };
    return fade;
}

Element& AddOverlayCard(Element& parent, const std::string& name, Rect shown, Rect hidden,
                        const std::string& parameter, Animator* animator) {
    Element& shade = AddPanel(parent, name + "Shade", kScreen, "Shade");
    Element& card = AddPanel(parent, name, shown, "Card");
    Animator& slide = animator ? *animator : card.AddComponent<Animator>();
    // The shade's start and end rects are both the full screen, so it stays in place while the
    // card alone travels from hidden to shown. Both tracks use the same parameter, which keeps
    // them in step.
    slide.AddTrack({parameter, shade.handle(), kScreen, kScreen, 0.4f, true, true});
    slide.AddTrack({parameter, card.handle(), hidden, shown});
    return card;
}

// The side n comes from the text's length, so rows must hold n * n characters with no separators:
// nine characters give a 3 x 3 board. A character other than 'X' or '#' is drawn as a free cell.
Element& AddExampleBoard(Element& parent, const std::string& name, Rect rect, const std::string& rows) {
    Element& frame = AddPanel(parent, name, rect, "BoardFrame");
    const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(rows.size()))));
    // An empty text leaves a bare frame, and n is never zero in the division below.
    if (n <= 0) return frame;
    // There is a gap before, between and after the cells. With a width of 160 and n = 3 the four
    // gaps take 16 and each side is 48; cell 5 is column 2, row 1, at x = 108, y = 56. The height
    // is not consulted, so the frame should be square.
    const float gap = 4, side = (rect.w - gap * static_cast<float>(n + 1)) / static_cast<float>(n);
    for (int i = 0; i < n * n; ++i) {
        const char mark = rows[static_cast<std::size_t>(i)];
        const std::string picture = mark == 'X'   ? "UserSprite"
                                    : mark == '#' ? "MachineSprite"
                                                  : "unSelectedSprite";
        const float x = gap + static_cast<float>(i % n) * (side + gap),
                    y = gap + static_cast<float>(i / n) * (side + gap);
        AddPanel(frame, name + std::to_string(i), {x, y, side, side}, picture);
    }
    return frame;
}

SoundSource& AddSound(Element& parent, const std::string& name, const std::string& clip, bool loop,
                      bool playOnStart) {
    SoundSource& source = parent.AddChild(name).AddComponent<SoundSource>();
    source.clip = clip;
    source.loop = loop;
    source.playOnStart = playOnStart;
    return source;
}

// The four sources are children of the holder, and the manager keeps plain pointers to them. Only
// BackAud loops and starts by itself.
AudioManager& AddAudioManager(Element& parent) {
    Element& holder = parent.AddChild("audioManager");
    AudioManager& audio = holder.AddComponent<AudioManager>();
    audio.WinAud = &AddSound(holder, "WinAud", "WinAud");
    audio.LossAud = &AddSound(holder, "LossAud", "LossAud");
    audio.BackAud = &AddSound(holder, "BackAud", "BackAud", true, true);
    audio.TapAud = &AddSound(holder, "TapAud", "TapAud");
    return audio;
}
