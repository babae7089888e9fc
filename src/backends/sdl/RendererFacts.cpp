#include "backends/sdl/RendererFacts.h"

#include <cstdio>
#include <cstring>

#include "system/HostFacts.h"

namespace {

constexpr unsigned kGlRenderer = 0x1F01;
constexpr unsigned kGlVersion = 0x1F02;
constexpr unsigned kGlDedicatedMemoryNvx = 0x9047;  // GL_NVX_gpu_memory_info, in KiB

using GlGetString = const unsigned char* (*)(unsigned);
using GlGetIntegerv = void (*)(unsigned, int*);

std::string GlText(GlGetString getString, unsigned name) {
    const unsigned char* text = getString(name);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

}  // namespace

std::string RendererFacts::InterfaceName(const std::string& rendererName) {
    struct Name {
        const char* sdl;
        const char* shown;
    };
    static constexpr Name kNames[] = {
        {"opengl", "OpenGL"},         {"opengles2", "OpenGLES2"}, {"opengles", "OpenGLES"},
        {"software", "Software"},     {"direct3d", "Direct3D9"},  {"direct3d11", "Direct3D11"},
        {"direct3d12", "Direct3D12"}, {"metal", "Metal"},
    };
    for (const Name& name : kNames) {
        if (rendererName == name.sdl) return name.shown;
    }
    return rendererName.empty() ? "Unknown" : rendererName;
}

int RendererFacts::ShaderLevel(const std::string& glVersion) {
    constexpr const char* kEs = "OpenGL ES";
    const bool es = glVersion.rfind(kEs, 0) == 0;
    const char* numbers = glVersion.c_str() + (es ? std::strlen(kEs) : 0);
    while (*numbers && (*numbers < '0' || *numbers > '9')) ++numbers;
    int major = 0, minor = 0;
    if (std::sscanf(numbers, "%d.%d", &major, &minor) != 2) return 0;
    const int version = major * 10 + minor;
    // Shader models by what the context can do: ES 3.1 and GL 4.3 bring compute shaders, GL 4.0
    // tessellation, GL 3 and ES 3.0 integers and texture arrays.
    if (es) return version >= 31 ? 45 : version >= 30 ? 35 : version >= 20 ? 20 : 0;
    return version >= 43 ? 50 : version >= 40 ? 46 : version >= 30 ? 40 : version >= 20 ? 30 : 0;
}

GraphicsFacts RendererFacts::Of(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return GraphicsFacts::Software();
    const std::string name = info.name ? info.name : "";
    if (name == "software") return GraphicsFacts::Software();

    GraphicsFacts facts{"", InterfaceName(name), 0, 0};
    const bool gl = name.rfind("opengl", 0) == 0;
    auto getString = gl && SDL_GL_GetCurrentContext()
                         ? reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"))
                         : nullptr;
    if (getString) {
        facts.deviceName = GlText(getString, kGlRenderer);
        facts.shaderLevel = ShaderLevel(GlText(getString, kGlVersion));
        auto getIntegerv = reinterpret_cast<GlGetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
        if (getIntegerv && SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) {
            int kib = 0;
            getIntegerv(kGlDedicatedMemoryNvx, &kib);
            facts.memoryMb = kib > 0 ? kib / 1024 : 0;
        }
    }
    if (facts.memoryMb == 0) facts.memoryMb = HostFacts::VideoMemoryMb();
    if (facts.deviceName.empty()) facts.deviceName = "Unknown graphics device";
    return facts;
}
