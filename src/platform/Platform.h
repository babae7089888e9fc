#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Bitmap.h"

class AdClient;
class SoundSource;
class ParticleEffect;
class SystemInfo;

// What the engine asks of the machine it runs on. Each backend implements it: the headless one records
// and echoes every request, the SDL one plays, draws, opens and writes for real.
class Platform {
  public:
    virtual ~Platform() = default;

    virtual void Log(const std::string& line) = 0;
    virtual void SoundStarted(SoundSource& source) = 0;
    virtual void ParticlesStarted(ParticleEffect& effect) = 0;
    virtual void OpenLink(const std::string& url) = 0;
    // Writes the whole screen as a PNG named fileName in the persistent data folder, without waiting.
    virtual void CaptureScreen(const std::string& fileName) = 0;
    // The local file request for a picture: reads the PNG file at path; nothing when it cannot be read.
    virtual std::optional<Bitmap> LoadPicture(const std::string& path) = 0;
    virtual void SceneLoaded(const std::string& name) = 0;
    virtual void QuitRequested() = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual std::string DataDir() const = 0;
    // The advert service client and the device's own facts.
    virtual AdClient& Adverts() = 0;
    virtual const SystemInfo& System() const = 0;
    // The clock the game's long searches keep their slices and budgets by, in microseconds from any fixed
    // start: the system's steady clock, unless the backend keeps one of its own.
    virtual std::int64_t WorkMicros() const;
    // A line for the player's screen reader to say, politely, after what it is saying (the page's live
    // region); a platform without one says nothing.
    virtual void Announce(const std::string&) {}
};
