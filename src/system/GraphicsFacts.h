#pragma once
#include <string>

// What the renderer in use says about the graphics: the device's name, the interface's name, its
// dedicated memory in megabytes and the shader level (0 without shaders).
struct GraphicsFacts {
    std::string deviceName;
    std::string deviceType;
    int memoryMb = 0;
    int shaderLevel = 0;

    // SDL's software renderer, which draws on the processor: no graphics device, memory or shaders.
    static GraphicsFacts Software() { return {"SDL software renderer", "Software", 0, 0}; }
};
