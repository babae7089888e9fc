#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "render/PngWriter.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A screen-sized picture that compresses badly, so that the file is large and its writing takes a while.
std::vector<std::uint8_t> Noise(std::uint32_t seed) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
    std::mt19937 random(seed);
    for (std::uint8_t& byte : rgb) byte = static_cast<std::uint8_t>(random());
    return rgb;
}

std::uint32_t LastPixel(const std::vector<std::uint8_t>& rgb) {
    const std::uint8_t* p = &rgb[rgb.size() - 3];
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | 0xff;
}

// The files of the folder and their sizes.
std::map<std::string, std::uintmax_t> Files(const std::filesystem::path& folder) {
    std::map<std::string, std::uintmax_t> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code gone;
        files[entry.path().filename().string()] = entry.file_size(gone);
    }
    return files;
}

// A process writing pictures in a loop is killed round after round: at random moments, and at random
// moments once it has begun to write a file. "captured.png" always holds one of the pictures whole.
void KillWritersAtRandom(int rounds, unsigned seed) {
    const TempFolder temp;
    const std::filesystem::path& folder = temp.path();
    const std::string path = temp / "captured.png";
    const std::vector<std::uint8_t> pictures[2] = {Noise(1), Noise(2)};
    ASSERT_TRUE(PngWriter::Write(path, kWidth, kHeight, pictures[0]));
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(PngWriter::Write(path, kWidth, kHeight, pictures[1]));
    const auto oneWrite = std::chrono::steady_clock::now() - started;

    std::mt19937 random(seed);
    for (int round = 0; round < rounds; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = round;; ++i) PngWriter::Write(path, kWidth, kHeight, pictures[i % 2]);
        }
        // Every other round waits until a file of the folder appears or changes: the writing has begun.
        const bool whileWriting = round % 2 == 1;
        const auto before = Files(folder);
        const auto deadline = std::chrono::steady_clock::now() + 10 * oneWrite;
        while (whileWriting && Files(folder) == before && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        const double share = std::uniform_real_distribution<double>(0, whileWriting ? 0.05 : 2.5)(random);
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(oneWrite * share));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        PngImage image;
        ASSERT_TRUE(PngImage::Load(path, image)) << "round " << round << ", seed " << seed;
        ASSERT_EQ(image.width, kWidth);
        ASSERT_EQ(image.height, kHeight);
        const std::uint32_t last = image.At(kWidth - 1, kHeight - 1);
        EXPECT_TRUE(last == LastPixel(pictures[0]) || last == LastPixel(pictures[1]))
            << "round " << round << ", seed " << seed;
    }
    // What the killed writers left half-written goes when the app starts next.
    PngWriter::RemoveStaleTemporaries(folder.string());
    EXPECT_EQ(Files(folder).size(), 1u);
    EXPECT_EQ(Files(folder).count("captured.png"), 1u);
}

TEST(CaptureKill, AKilledWriterNeverLeavesAnUnreadablePicture) {
    KillWritersAtRandom(4, 20240611);
}

// The long run, labelled "stress" (ctest -L stress): a fresh seed each run, or NOTAKTO_STRESS_SEED's.
TEST(CaptureKillStress, ThreeHundredKilledWritersNeverLeaveAnUnreadablePicture) {
    const char* given = std::getenv("NOTAKTO_STRESS_SEED");
    const unsigned seed =
        given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device()();
    std::cout << "NOTAKTO_STRESS_SEED=" << seed << "\n";
    KillWritersAtRandom(300, seed);
}

}  // namespace
