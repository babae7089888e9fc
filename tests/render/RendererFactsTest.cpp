#include <gtest/gtest.h>

#include "backends/sdl/RendererFacts.h"

namespace {

TEST(RendererFacts, NamesTheInterfaceAndTheShaderLevelOfTheContext) {
    EXPECT_EQ(RendererFacts::InterfaceName("opengl"), "OpenGL");
    EXPECT_EQ(RendererFacts::InterfaceName("opengles2"), "OpenGLES2");
    EXPECT_EQ(RendererFacts::InterfaceName("software"), "Software");
    EXPECT_EQ(RendererFacts::InterfaceName("vulkan"), "vulkan");
    EXPECT_EQ(RendererFacts::InterfaceName(""), "Unknown");

    EXPECT_EQ(RendererFacts::ShaderLevel("4.6 (Compatibility Profile) Mesa 22.3.6"), 50);
    EXPECT_EQ(RendererFacts::ShaderLevel("4.1 NVIDIA 470.0"), 46);
    EXPECT_EQ(RendererFacts::ShaderLevel("3.3 (Core Profile) Mesa 22.3.6"), 40);
    EXPECT_EQ(RendererFacts::ShaderLevel("2.1 Mesa 22.3.6"), 30);
    EXPECT_EQ(RendererFacts::ShaderLevel("OpenGL ES 3.2 Mesa 22.3.6"), 45);
    EXPECT_EQ(RendererFacts::ShaderLevel("OpenGL ES 3.0 (WebGL 2.0)"), 35);
    EXPECT_EQ(RendererFacts::ShaderLevel("OpenGL ES 2.0 (WebGL 1.0)"), 20);
    EXPECT_EQ(RendererFacts::ShaderLevel(""), 0);
    EXPECT_EQ(RendererFacts::ShaderLevel("no version here"), 0);
}

TEST(RendererFacts, TheSoftwareRendererHasNoGraphicsDevice) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(target, nullptr);
    const GraphicsFacts facts = RendererFacts::Of(target);
    EXPECT_EQ(facts.deviceName, "SDL software renderer");
    EXPECT_EQ(facts.deviceType, "Software");
    EXPECT_EQ(facts.memoryMb, 0);
    EXPECT_EQ(facts.shaderLevel, 0);
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

}  // namespace
