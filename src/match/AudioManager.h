#pragma once
#include "platform/Component.h"

class SoundSource;

// The four sound sources of a screen: win, loss, background music and the tap of a screen control.
class AudioManager : public Component {
  public:
    const char* ClassName() const override { return "AudioManager"; }
    void DescribeFields(FieldTable& table) const override;

    SoundSource* WinAud = nullptr;
    SoundSource* LossAud = nullptr;
    SoundSource* BackAud = nullptr;
    SoundSource* TapAud = nullptr;
};
