#pragma once
#include <functional>
#include <string>

#include "platform/Element.h"

class Animator;
class AudioManager;
class DemoScript;
class SoundSource;

// The reference screen every layout is drawn on, the soft colour of secondary texts and the accent colour
// of headings.
constexpr Rect kScreen{0, 0, 540, 960};
constexpr Color kSoftText{0.75f, 0.80f, 0.92f, 1};
constexpr Color kAccentText{0.55f, 0.90f, 0.82f, 1};

// Small builders the scene layouts share: panels, labels, buttons and sound sources.
Element& AddPanel(Element& parent, const std::string& name, Rect rect, const std::string& picture = {});
Element& AddLabel(Element& parent, const std::string& name, Rect rect, const std::string& text, float size,
                  bool bold = false);
// A label in the display face: a title or an outcome.
Element& AddDisplayLabel(Element& parent, const std::string& name, Rect rect, const std::string& text,
                         float size);
// A pressable element bound to "Class.Operation" (with an optional argument) that runs the handler.
Element& AddButton(Element& parent, const std::string& name, Rect rect, const std::string& picture,
                   const std::string& operation, std::function<void()> handler,
                   const std::string& argument = {});
// A button with a caption, in the bold face every button's caption shares.
Element& AddTextButton(Element& parent, const std::string& name, Rect rect, const std::string& picture,
                       const std::string& text, const std::string& operation, std::function<void()> handler,
                       float textSize = 26);
// A plain button with a caption that fades to the scene: a DemoScript on the button, bound to its GoFade.
DemoScript& AddSceneButton(Element& parent, const std::string& name, Rect rect, const std::string& text,
                           const std::string& scene);
// A card that slides between hidden and shown over a full-screen shade: the shade dims what the card hides
// and takes every press that misses the card. Both follow the animator's parameter; without an animator
// given, the card carries one of its own.
Element& AddOverlayCard(Element& parent, const std::string& name, Rect shown, Rect hidden,
                        const std::string& parameter, Animator* animator = nullptr);
// A small board drawn with the game's own pictures, row by row: 'X' a mark, '#' a blocked cell, '.' a free
// one. It is a picture, not a board: it takes no presses and the driver does not see it as one.
Element& AddExampleBoard(Element& parent, const std::string& name, Rect rect, const std::string& rows);

// A sound source on an element of its own, named after the field that references it.
SoundSource& AddSound(Element& parent, const std::string& name, const std::string& clip, bool loop = false,
                      bool playOnStart = false);

// The element "audioManager" carrying an AudioManager with its four sources; the music loops from the start.
AudioManager& AddAudioManager(Element& parent);
