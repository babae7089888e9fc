#pragma once
#include <cstdint>
#include <string>

class Engine;

// Draws the engine's current frame (scene, fade cover) with SDL's software renderer into memory, with no
// window, and writes it as a PNG. The headless backend's captures and the image tests use it.
class OffscreenRenderer {
  public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const;
    bool Render(const Engine& engine);
    // 0xRRGGBBAA of the last rendered frame.
    std::uint32_t Pixel(int x, int y) const;
    // Writes the last rendered frame to path through a temporary file and a rename.
    bool WritePng(const std::string& path) const;

  private:
    struct State;
    State* state_ = nullptr;
    int width_;
    int height_;
};
