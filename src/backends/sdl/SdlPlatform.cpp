#include "backends/sdl/SdlPlatform.h"

#include <spawn.h>
#include <sys/wait.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <filesystem>

#include "backends/sdl/LinkAddress.h"
#include "backends/sdl/Mixer.h"
#include "backends/sdl/RendererFacts.h"
#include "backends/sdl/SdlLog.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "render/PngCodec.h"
#include "render/PngWriter.h"

extern char** environ;

namespace {

// Wakes the window loop, which waits for events, so that a failed capture is logged at once.
void WakeTheLoop() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

// The current mode of the display the renderer's window is on; nothing without a window.
DisplayMode WindowDisplayMode(SDL_Renderer* renderer) {
    SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
    const int display = window ? SDL_GetWindowDisplayIndex(window) : -1;
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return {};
    return {mode.w, mode.h, mode.refresh_rate};
}

}  // namespace

SdlPlatform::SdlPlatform(std::string dataDir, Mixer* mixer, std::optional<Micros> adFill,
                         CaptureWriter::FileWrite write)
    : dataDir_(std::move(dataDir)),
      mixer_(mixer),
      writer_(WakeTheLoop, std::move(write)),
      adverts_(adFill),
      system_([] { return HostFacts::Read(); }, GraphicsFacts::Software(),
              [this] { return WindowDisplayMode(renderer_); }) {
    PngWriter::RemoveStaleTemporaries(dataDir_);
}

void SdlPlatform::SetRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    system_.SetGraphics(RendererFacts::Of(renderer));
}

SdlPlatform::~SdlPlatform() {
    writer_.Flush();
    ReportCaptureFailures();
    ReapOpeners();
}

void SdlPlatform::Log(const std::string& line) {
    SdlLog::Line(line);
}

void SdlPlatform::SoundStarted(SoundSource& source) {
    if (!mixer_) return;
    if (const SoundStyle* style = source.engine().catalogue().Sound(source.clip))
        mixer_->Play(source, *style);
}

void SdlPlatform::OpenLink(const std::string& url) {
    if (url.empty()) return;
#ifdef __EMSCRIPTEN__
    // In the browser: a new tab that gets no hold on the game's page; only web links are opened, with
    // what the browser would not take in an address encoded.
    if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) {
        const std::string address = LinkAddress::Encoded(url);
        EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, address.c_str());
    }
#else
    std::string program = "xdg-open", argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0) openers_.push_back(pid);
#endif
}

void SdlPlatform::AfterFrame() {
    if (mixer_) mixer_->Refresh();
    ReapOpeners();
}

void SdlPlatform::ReapOpeners() {
    openers_.erase(std::remove_if(openers_.begin(), openers_.end(),
                                  [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
                   openers_.end());
}

void SdlPlatform::CaptureScreen(const std::string& fileName) {
    if (!fileName.empty()) pendingCaptures_.push_back(fileName);
}

std::optional<Bitmap> SdlPlatform::LoadPicture(const std::string& path) {
    // Until the writer is done, the file holds the previous capture (or none): the frame itself is newer.
    if (std::optional<FrameGrab> frame = writer_.Unwritten(path)) return frame->ToBitmap();
    return PngCodec::Load(path);
}

void SdlPlatform::WriteCaptures() {
    if (pendingCaptures_.empty() || !renderer_) return;
    FrameGrab grab;
    const bool read = FrameGrab::Read(renderer_, grab);
    for (const std::string& fileName : pendingCaptures_) {
        const std::filesystem::path path =
            dataDir_.empty() ? std::filesystem::path(fileName) : std::filesystem::path(dataDir_) / fileName;
        if (read) {
            writer_.Enqueue(path.string(), grab);
        } else {
            Log(PngWriter::FailureLine(path.string(), "the frame could not be read"));
        }
    }
    pendingCaptures_.clear();
#ifdef __EMSCRIPTEN__
    // The page keeps the data folder in the browser's storage and saves it now.
    EM_ASM({
        if (Module['notaktoSave']) Module['notaktoSave']();
    });
#endif
}

void SdlPlatform::ReportCaptureFailures() {
    for (const std::string& line : writer_.TakeFailures()) Log(line);
}

int SdlPlatform::ScreenWidth() const {
    int width = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int SdlPlatform::ScreenHeight() const {
    int height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}
