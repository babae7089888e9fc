#pragma once
#include <string>

#include "platform/SystemInfo.h"

// System information for unit tests: every fact is a field the test sets; the number of readings of the
// display mode is counted.
class FakeSystemInfo : public SystemInfo {
  public:
    std::string ProcessorType() const override { return processor; }
    int ProcessorFrequency() const override { return mhz; }
    int ProcessorCount() const override { return cores; }
    int SystemMemorySize() const override { return memoryMb; }
    int GraphicsMemorySize() const override { return graphicsMb; }
    std::string GraphicsDeviceName() const override { return graphicsName; }
    std::string GraphicsDeviceType() const override { return graphicsApi; }
    DisplayMode CurrentResolution() const override {
        ++displayReadings;
        return display;
    }
    std::string DeviceModel() const override { return model; }
    int GraphicsShaderLevel() const override { return shaderLevel; }

    std::string processor = "Test CPU";
    int mhz = 2400;
    int cores = 8;
    int memoryMb = 16000;
    int graphicsMb = 2048;
    std::string graphicsName = "Test GPU";
    std::string graphicsApi = "OpenGLES3";
    DisplayMode display{1080, 2340, 60};
    std::string model = "Test Phone";
    int shaderLevel = 45;
    mutable int displayReadings = 0;
};
