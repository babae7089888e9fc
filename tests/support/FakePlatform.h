#pragma once
#include <string>
#include <vector>

#include "platform/Element.h"
#include "platform/ParticleEffect.h"
#include "platform/Platform.h"
#include "platform/SoundSource.h"
#include "platform/StepClock.h"
#include "support/FakeAdClient.h"
#include "support/FakeSystemInfo.h"

// A platform for unit tests: records every request as an event line, like the headless backend echoes them.
// Its work clock moves on at each read as the headless backend's does, so that a search's slices are
// counted in work, never timed.
class FakePlatform : public Platform {
  public:
    void Log(const std::string& line) override { events.push_back("log: " + line); }
    void SoundStarted(SoundSource& source) override { events.push_back("sound: " + source.element().name); }
    void ParticlesStarted(ParticleEffect& effect) override {
        events.push_back("particles: " + effect.element().name);
    }
    void OpenLink(const std::string& url) override { events.push_back("link: " + url); }
    void CaptureScreen(const std::string& fileName) override { events.push_back("capture: " + fileName); }
    // No files here: a picture request reads as a missing file.
    std::optional<Bitmap> LoadPicture(const std::string&) override { return std::nullopt; }
    void SceneLoaded(const std::string& name) override { events.push_back("scene: " + name); }
    void QuitRequested() override { events.push_back("quit"); }
    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    std::string DataDir() const override { return "/tmp"; }
    FakeAdClient& Adverts() override { return adverts; }
    const SystemInfo& System() const override { return system; }
    std::int64_t WorkMicros() const override { return work.Read(); }
    void Announce(const std::string& line) override { announced.push_back(line); }

    bool Saw(const std::string& event) const {
        for (const auto& seen : events) {
            if (seen == event) return true;
        }
        return false;
    }

    std::vector<std::string> events;
    std::vector<std::string> announced;  // the lines for the screen reader, apart from the events
    // The screen's size in pixels: the reference screen unless a test shows another shape.
    int screenWidth = 540;
    int screenHeight = 960;
    FakeAdClient adverts{events};
    FakeSystemInfo system;
    mutable StepClock work{10};
};
