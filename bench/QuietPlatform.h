#pragma once
#include <string>

#include "platform/AdClient.h"
#include "platform/Platform.h"
#include "system/HostSystemInfo.h"

// A platform that records nothing, so that benchmarks time the game and not its echo. Its adverts never
// load; its system information is the machine's, with the software renderer and a 540 x 960 screen.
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
    AdClient& Adverts() override { return adverts_; }
    const SystemInfo& System() const override { return system_; }

  private:
    class Unfilled : public InterstitialAd {
      public:
        void LoadAd(const AdRequest&) override {}
        bool IsLoaded() const override { return false; }
        void Show() override {}
    };
    class NoAdverts : public AdClient {
      public:
        std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string&) override {
            return std::make_unique<Unfilled>();
        }
    };

    NoAdverts adverts_;
    HostSystemInfo system_{[] { return HostFacts::Read(); }, GraphicsFacts::Software(),
                           [] {
                               return DisplayMode{540, 960, 60};
                           }};
};
