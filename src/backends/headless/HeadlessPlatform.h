#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "backends/headless/HeadlessAdClient.h"
#include "platform/Platform.h"
#include "platform/StepClock.h"
#include "system/HostSystemInfo.h"

class Engine;
class OffscreenRenderer;

// The platform of a run without window or audio: every request is echoed as one event line on the
// output as it happens. Captures are real PNG files, drawn when the frame that asked for them ends; one
// that cannot be written is logged. Temporaries that killed runs left in the data folder go at start.
// The system information is the machine's own, with the software renderer's graphics and the virtual
// screen (width x height at 60 Hz) as the display. The work clock moves on 10 us at each read (about the
// work this project's machines do between two looks at the clock), so that the searches of a seeded run
// do the same work, and play the same moves, on any machine.
class HeadlessPlatform : public Platform {
  public:
    static constexpr Micros kWorkStep = 10;

    HeadlessPlatform(std::ostream& out, std::string dataDir, int width = 540, int height = 960);
    ~HeadlessPlatform() override;

    void Log(const std::string& line) override;
    void SoundStarted(SoundSource& source) override;
    void ParticlesStarted(ParticleEffect&) override {}
    void OpenLink(const std::string& url) override;
    void CaptureScreen(const std::string& fileName) override;
    std::optional<Bitmap> LoadPicture(const std::string& path) override;
    void SceneLoaded(const std::string& name) override;
    void QuitRequested() override;
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    std::string DataDir() const override { return dataDir_; }
    HeadlessAdClient& Adverts() override { return adverts_; }
    const SystemInfo& System() const override { return system_; }
    std::int64_t WorkMicros() const override { return work_.Read(); }

    // The last step of a frame: draws the frame into every capture requested during it.
    void Draw(const Engine& engine);
    bool quitRequested() const { return quitRequested_; }
    // Writes one line of output and flushes it, so that a reader sees events as they happen.
    void Echo(const std::string& line);

  private:
    void WriteCapture(const Engine& engine, const std::string& path);

    std::ostream& out_;
    std::string dataDir_;
    int width_;
    int height_;
    bool quitRequested_ = false;
    std::vector<std::string> pendingCaptures_;
    std::unique_ptr<OffscreenRenderer> renderer_;
    HeadlessAdClient adverts_;
    HostSystemInfo system_;
    mutable StepClock work_{kWorkStep};
};
