#pragma once
#include <SDL.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/CaptureWriter.h"
#include "backends/sdl/HouseAdClient.h"
#include "platform/Platform.h"
#include "system/HostSystemInfo.h"

class Mixer;

// The platform of the windowed app: log lines on standard error (SDL's log), synthesised sounds, links handed
// to the desktop's opener, PNG captures of the drawn frame (a failed one is logged), the window's size, the
// house-advert network and the machine's facts with those of the renderer and the window's display.
// A picture asked for while a capture into its file is still being written is the captured frame itself.
// Temporaries that killed runs left in the data folder go when it starts.
class SdlPlatform : public Platform {
  public:
    // mixer may be null: the game then plays silently. adFill: how long an advert takes to load (none:
    // never). write: how the capture writer writes a frame (by default as a PNG file).
    SdlPlatform(std::string dataDir, Mixer* mixer, std::optional<Micros> adFill = kMicrosPerSecond,
                CaptureWriter::FileWrite write = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // The renderer the window draws with; its graphics facts are read here, once.
    void SetRenderer(SDL_Renderer* renderer);

    void Log(const std::string& line) override;
    void SoundStarted(SoundSource& source) override;
    void ParticlesStarted(ParticleEffect&) override {}
    void OpenLink(const std::string& url) override;
    void CaptureScreen(const std::string& fileName) override;
    std::optional<Bitmap> LoadPicture(const std::string& path) override;
    void SceneLoaded(const std::string&) override {}
    void QuitRequested() override { quitRequested_ = true; }
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    std::string DataDir() const override { return dataDir_; }
    HouseAdClient& Adverts() override { return adverts_; }
    const SystemInfo& System() const override { return system_; }
    HostSystemInfo& SystemFacts() { return system_; }
    // Where the lines for a screen reader go (the page's live region); without one they are dropped.
    void Announce(const std::string& line) override {
        if (announcer_) announcer_(line);
    }
    void SetAnnouncer(std::function<void(const std::string&)> announcer) {
        announcer_ = std::move(announcer);
    }

    bool quitRequested() const { return quitRequested_; }
    bool capturesPending() const { return !pendingCaptures_.empty(); }
    // After a frame is drawn: hands the captures asked for during the frame to the writer thread.
    void WriteCaptures();
    // Logs the captures the writer thread could not write; the window loop calls it whenever it wakes.
    void ReportCaptureFailures();
    // Once a frame, after the engine's frame: copies the sources' live volumes to their voices and
    // collects the link openers that have finished.
    void AfterFrame();

  private:
    void ReapOpeners();

    std::string dataDir_;
    Mixer* mixer_;
    SDL_Renderer* renderer_ = nullptr;
    bool quitRequested_ = false;
    std::vector<std::string> pendingCaptures_;
    std::vector<pid_t> openers_;
    CaptureWriter writer_;
    HouseAdClient adverts_;
    HostSystemInfo system_;
    std::function<void(const std::string&)> announcer_;
};
