#include "backends/sdl/OffscreenRenderer.h"

struct OffscreenRenderer::State {};

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {}
OffscreenRenderer::~OffscreenRenderer() { delete state_; }
bool OffscreenRenderer::ok() const { return false; }
bool OffscreenRenderer::Render(const Engine&) { return false; }
std::uint32_t OffscreenRenderer::Pixel(int, int) const { return 0; }
bool OffscreenRenderer::WritePng(const std::string&) const { return false; }
