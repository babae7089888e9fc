#pragma once
#include <string>

#include "platform/Component.h"

// A sound source on an element, named after the field that references it. The clip is a name from the
// sound catalogue; the backend synthesises it.
class SoundSource : public Component {
  public:
    const char* ClassName() const override { return "SoundSource"; }
    void Start() override;
    void Play();

    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnStart = false;
    int playCount = 0;
};
