#pragma once
#include <string>

// A display's mode: its size in pixels and refresh rate in hertz (0 where the system does not say).
struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

// What the device says about itself. Facts that cannot change while the app runs may be read once; the
// display mode is read afresh on every call.
class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    virtual std::string ProcessorType() const = 0;
    virtual int ProcessorFrequency() const = 0;  // megahertz
    virtual int ProcessorCount() const = 0;
    virtual int SystemMemorySize() const = 0;    // megabytes
    virtual int GraphicsMemorySize() const = 0;  // megabytes, 0 where the system does not say
    virtual std::string GraphicsDeviceName() const = 0;
    // The platform's name for the graphics interface in use ("OpenGL", "OpenGLES2", "Software", ...).
    virtual std::string GraphicsDeviceType() const = 0;
    virtual DisplayMode CurrentResolution() const = 0;
    virtual std::string DeviceModel() const = 0;
    // The shader level as a whole number (45 for shader model 4.5), 0 without shaders.
    virtual int GraphicsShaderLevel() const = 0;
};
