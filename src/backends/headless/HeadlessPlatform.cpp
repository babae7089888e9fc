#include "backends/headless/HeadlessPlatform.h"

#include <filesystem>

#include "platform/Element.h"
#include "platform/SoundSource.h"
#include "render/OffscreenRenderer.h"
#include "render/PngCodec.h"
#include "render/PngWriter.h"

namespace {

constexpr int kVirtualRefreshRate = 60;

}  // namespace

HeadlessPlatform::HeadlessPlatform(std::ostream& out, std::string dataDir, int width, int height)
    : out_(out),
      dataDir_(std::move(dataDir)),
      width_(width),
      height_(height),
      adverts_([this](const std::string& line) { Echo(line); }),
      system_([] { return HostFacts::Read(); }, GraphicsFacts::Software(),
              [width, height] {
                  return DisplayMode{width, height, kVirtualRefreshRate};
              }) {
    PngWriter::RemoveStaleTemporaries(dataDir_);
}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::Echo(const std::string& line) {
    out_ << line << '\n' << std::flush;
}

void HeadlessPlatform::Log(const std::string& line) {
    Echo("log: " + line);
}

void HeadlessPlatform::SoundStarted(SoundSource& source) {
    Echo("sound: " + source.element().name);
}

void HeadlessPlatform::OpenLink(const std::string& url) {
    Echo("link: " + url);
}

void HeadlessPlatform::CaptureScreen(const std::string& fileName) {
    const std::string path = (std::filesystem::path(dataDir_) / fileName).string();
    Echo("capture: " + path);
    pendingCaptures_.push_back(path);
}

std::optional<Bitmap> HeadlessPlatform::LoadPicture(const std::string& path) {
    return PngCodec::Load(path);
}

void HeadlessPlatform::SceneLoaded(const std::string& name) {
    Echo("scene: " + name);
}

void HeadlessPlatform::QuitRequested() {
    quitRequested_ = true;
    Echo("quit");
}

void HeadlessPlatform::Draw(const Engine& engine) {
    if (pendingCaptures_.empty()) return;
    std::vector<std::string> paths;
    paths.swap(pendingCaptures_);
    for (const std::string& path : paths) WriteCapture(engine, path);
}

void HeadlessPlatform::WriteCapture(const Engine& engine, const std::string& path) {
    if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>(width_, height_);
    // A renderer that could not start fails to write, and says so.
    renderer_->Render(engine, FocusRing::LeftOut);
    std::string error;
    if (!renderer_->WritePng(path, &error)) Log(error);
}
