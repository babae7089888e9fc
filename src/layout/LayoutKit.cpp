#include "layout/LayoutKit.h"

#include "match/AudioManager.h"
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

Element& AddButton(Element& parent, const std::string& name, Rect rect, const std::string& picture,
                   const std::string& operation, std::function<void()> handler, const std::string& argument) {
    Element& button = AddPanel(parent, name, rect, picture);
    button.press = PressBinding{operation, argument, std::move(handler)};
    return button;
}

SoundSource& AddSound(Element& parent, const std::string& name, const std::string& clip, bool loop,
                      bool playOnStart) {
    SoundSource& source = parent.AddChild(name).AddComponent<SoundSource>();
    source.clip = clip;
    source.loop = loop;
    source.playOnStart = playOnStart;
    return source;
}

AudioManager& AddAudioManager(Element& parent) {
    Element& holder = parent.AddChild("audioManager");
    AudioManager& audio = holder.AddComponent<AudioManager>();
    audio.WinAud = &AddSound(holder, "WinAud", "WinAud");
    audio.LossAud = &AddSound(holder, "LossAud", "LossAud");
    audio.BackAud = &AddSound(holder, "BackAud", "BackAud", true, true);
    audio.TapAud = &AddSound(holder, "TapAud", "TapAud");
    return audio;
}
