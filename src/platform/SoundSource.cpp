#include "platform/SoundSource.h"

#include "platform/Engine.h"

void SoundSource::Start() {
    if (playOnStart) Play();
}

void SoundSource::Play() {
    ++playCount;
    engine().platform().SoundStarted(*this);
}
