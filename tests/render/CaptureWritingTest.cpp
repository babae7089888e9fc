#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/SdlLog.h"
#include "backends/sdl/SdlPlatform.h"
#include "platform/Engine.h"
#include "render/PngCodec.h"
#include "render/PngWriter.h"
#include "support/FileContents.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"

namespace {

void Touch(const std::string& path) {
    std::ofstream(path) << "partial";
}

// The log line of a headless capture into dataDir, whose writing fails.
std::string HeadlessCaptureLog(const std::string& dataDir) {
    std::ostringstream out;
    HeadlessPlatform platform(out, dataDir);
    Engine engine(platform, 1);
    engine.RegisterScene("S", [](Engine&, Scene&) {});
    EXPECT_TRUE(engine.OpenFirstScene("S"));
    platform.CaptureScreen("captured.png");
    platform.Draw(engine);
    return out.str();
}

// What the windowed platform logs (on standard error) for a capture of a small software-rendered frame into
// dataDir.
std::string WindowedCaptureLog(const std::string& dataDir) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* target = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    EXPECT_NE(target, nullptr);
    SdlLog::UsePlainLines();
    testing::internal::CaptureStderr();
    {
        SdlPlatform platform(dataDir, nullptr);
        platform.SetRenderer(target);
        platform.CaptureScreen("captured.png");
        platform.WriteCaptures();
    }  // the writer finishes, and its failures are logged, before the platform is gone
    const std::string printed = testing::internal::GetCapturedStderr();
    if (target) SDL_DestroyRenderer(target);
    if (surface) SDL_FreeSurface(surface);
    return printed;
}

}  // namespace

// A data folder that cannot be made (a file stands where it should be) costs the capture, which both
// backends report as the same single line of the diagnostic log.
TEST(CaptureWriting, AFailedWriteIsOneLogLineInBothBackends) {
    TempFolder folder;
    Touch(folder / "file");
    const std::string dataDir = folder / "file/data";
    const std::string line = "could not write " + dataDir + "/captured.png: Not a directory\n";

    EXPECT_EQ(HeadlessCaptureLog(dataDir), "scene: S\ncapture: " + dataDir + "/captured.png\nlog: " + line);
    EXPECT_EQ(WindowedCaptureLog(dataDir), line);
}

// Temporaries that a run killed while writing left behind go when the next run starts, and only those:
// the pictures, other files, and the temporaries of a writer that still runs stay.
TEST(CaptureWriting, StaleTemporariesOfKilledRunsGoAtStartInBothBackends) {
    const std::string live = std::to_string(getpid());
    struct Case {
        const char* backend;
        std::function<void(const std::string&)> start;
    };
    const Case backends[] = {
        {"headless",
         [](const std::string& dataDir) {
             std::ostringstream out;
             HeadlessPlatform platform(out, dataDir);
         }},
        {"windowed", [](const std::string& dataDir) { SdlPlatform platform(dataDir, nullptr); }},
    };
    for (const Case& c : backends) {
        TempFolder folder;
        const std::vector<std::string> stale = {"captured.png.tmp-2147483646-0",
                                                "captured.png.tmp-99999999999-3"};
        const std::vector<std::string> kept = {"captured.png",
                                               "captured.png.tmp-" + live + "-7",
                                               "notes.txt.tmp-2147483646-0",
                                               "captured.png.tmp-abc",
                                               "captured.png.tmp--3",
                                               "captured.png.tmp-2147483646-0.bak"};
        for (const auto& name : stale) Touch(folder / name);
        for (const auto& name : kept) Touch(folder / name);
        std::filesystem::create_directory(folder / "old.png.tmp-2147483646-1");

        c.start(folder.path().string());
        for (const auto& name : stale)
            EXPECT_FALSE(std::filesystem::exists(folder / name)) << c.backend << " " << name;
        for (const auto& name : kept)
            EXPECT_TRUE(std::filesystem::exists(folder / name)) << c.backend << " " << name;
        EXPECT_TRUE(std::filesystem::is_directory(folder / "old.png.tmp-2147483646-1")) << c.backend;
    }
}

// While pictures replace each other, a reader only ever finds one whole picture or the other.
TEST(CaptureWriting, AReplacedPictureIsAlwaysWhole) {
    TempFolder folder;
    const std::string path = folder / "captured.png";
    const int side = 300;
    std::vector<std::uint8_t> noise(side * side * 3), flat(side * side * 3, 40);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
    const std::vector<std::uint8_t> first = PngCodec::Encode(side, side, noise);
    const std::vector<std::uint8_t> second = PngCodec::Encode(side, side, flat);
    ASSERT_TRUE(PngWriter::Write(path, side, side, noise));

    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 40; ++i) PngWriter::Write(path, side, side, i % 2 ? noise : flat);
        done = true;
    });
    int reads = 0, whole = 0;
    do {
        const std::string bytes = FileContents(path);
        ++reads;
        whole += bytes == std::string(first.begin(), first.end()) ||
                 bytes == std::string(second.begin(), second.end());
    } while (!done);
    writer.join();
    EXPECT_EQ(whole, reads);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // no temporary left
}

// The game-over card asks for the screenshot while the writer, slowed down here until the test lets it
// go, is still on it: the answer is the new frame, on a first run (no file yet) as after an earlier game.
TEST(CaptureWriting, APictureAskedForWhileItIsWrittenIsTheNewFrame) {
    for (const bool earlierFile : {false, true}) {
        TempFolder folder;
        const std::string path = folder / "captured.png";
        if (earlierFile) {
            ASSERT_TRUE(PngWriter::Write(path, 2, 1, {200, 0, 0, 200, 0, 0}));
        }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Renderer* target = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        ASSERT_NE(target, nullptr);
        std::mutex gate;
        std::unique_lock<std::mutex> closed(gate);
        auto slowWrite = [&gate](const std::string& file, const FrameGrab& frame, std::string* error) {
            std::lock_guard<std::mutex> open(gate);
            return PngWriter::Write(file, frame.width, frame.height, frame.rgb, error);
        };
        {
            SdlPlatform platform(folder.path().string(), nullptr, std::nullopt, slowWrite);
            platform.SetRenderer(target);
            SDL_SetRenderDrawColor(target, 0, 90, 255, 255);
            SDL_RenderClear(target);
            platform.CaptureScreen("captured.png");
            platform.WriteCaptures();

            const std::optional<Bitmap> shown =
                platform.LoadPicture(folder.path().string() + "/./captured.png");
            closed.unlock();
            ASSERT_TRUE(shown) << earlierFile;
            EXPECT_EQ(shown->width, 6);
            EXPECT_EQ(shown->height, 4);
            EXPECT_EQ(std::vector<std::uint8_t>(shown->rgba.begin(), shown->rgba.begin() + 4),
                      std::vector<std::uint8_t>({0, 90, 255, 255}));
        }  // the writer finishes its file before the platform is gone
        PngImage written;
        ASSERT_TRUE(PngImage::Load(path, written));
        EXPECT_EQ(written.width, 6);
        EXPECT_EQ(written.At(5, 3), 0x005affffu);
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
    }
}
