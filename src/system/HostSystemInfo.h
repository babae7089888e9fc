#pragma once
#include <functional>
#include <optional>
#include <utility>

#include "platform/SystemInfo.h"
#include "system/GraphicsFacts.h"
#include "system/HostFacts.h"

// The system information of a backend: the machine's facts, read once when first asked for, the graphics
// facts it was given, and the display mode asked of the backend's display on every call.
class HostSystemInfo : public SystemInfo {
  public:
    HostSystemInfo(std::function<HostFacts()> readHost, GraphicsFacts graphics,
                   std::function<DisplayMode()> display);

    // The renderer in use changed (the window opened its own).
    void SetGraphics(GraphicsFacts graphics) { graphics_ = std::move(graphics); }
    // Where the machine's facts and the display mode come from (the browser tells them in a page).
    void SetSources(std::function<HostFacts()> readHost, std::function<DisplayMode()> display);

    std::string ProcessorType() const override { return Host().processorType; }
    int ProcessorFrequency() const override { return Host().processorMhz; }
    int ProcessorCount() const override { return Host().processorCount; }
    int SystemMemorySize() const override { return Host().memoryMb; }
    int GraphicsMemorySize() const override { return graphics_.memoryMb; }
    std::string GraphicsDeviceName() const override { return graphics_.deviceName; }
    std::string GraphicsDeviceType() const override { return graphics_.deviceType; }
    DisplayMode CurrentResolution() const override { return display_ ? display_() : DisplayMode{}; }
    std::string DeviceModel() const override { return Host().deviceModel; }
    int GraphicsShaderLevel() const override { return graphics_.shaderLevel; }

  private:
    const HostFacts& Host() const;

    std::function<HostFacts()> readHost_;
    mutable std::optional<HostFacts> host_;
    GraphicsFacts graphics_;
    std::function<DisplayMode()> display_;
};
