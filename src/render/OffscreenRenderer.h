#pragma once
#include <cstdint>
#include <string>

#include "render/FocusRing.h"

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
    int width() const { return width_; }
    int height() const { return height_; }
    bool Render(const Engine& engine, FocusRing ring = FocusRing::Shown);
    // 0xRRGGBBAA of the last rendered frame.
    std::uint32_t Pixel(int x, int y) const;
    // Writes the last rendered frame to path as PngWriter::Write does; error, when given, then says why not.
    bool WritePng(const std::string& path, std::string* error = nullptr) const;

  private:
    struct State;
    State* state_ = nullptr;
    int width_;
    int height_;
};
