#pragma once
#include <functional>
#include <string>

#include "platform/Element.h"

class AudioManager;
class SoundSource;

// Small builders the scene layouts share: panels, labels, buttons and sound sources.
Element& AddPanel(Element& parent, const std::string& name, Rect rect, const std::string& picture = {});
Element& AddLabel(Element& parent, const std::string& name, Rect rect, const std::string& text, float size,
                  bool bold = false);
// A pressable element bound to "Class.Operation" (with an optional argument) that runs the handler.
Element& AddButton(Element& parent, const std::string& name, Rect rect, const std::string& picture,
                   const std::string& operation, std::function<void()> handler,
                   const std::string& argument = {});
// A sound source on an element of its own, named after the field that references it.
SoundSource& AddSound(Element& parent, const std::string& name, const std::string& clip, bool loop = false,
                      bool playOnStart = false);

// The element "audioManager" carrying an AudioManager with its four sources; the music loops from the start.
AudioManager& AddAudioManager(Element& parent);
