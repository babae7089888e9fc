#pragma once
#include <string>

#include "platform/Platform.h"

// A platform that records nothing, so that benchmarks time the game and not its echo.
class QuietPlatform : public Platform {
  public:
    void Log(const std::string&) override {}
    void SoundStarted(SoundSource&) override {}
    void ParticlesStarted(ParticleEffect&) override {}
    void OpenLink(const std::string&) override {}
    void CaptureScreen(const std::string&) override {}
    std::optional<Bitmap> LoadPicture(const std::string&) override { return std::nullopt; }
    void SceneLoaded(const std::string&) override {}
    void QuitRequested() override {}
    int ScreenWidth() const override { return 540; }
    int ScreenHeight() const override { return 960; }
    std::string DataDir() const override { return "/tmp"; }
};
