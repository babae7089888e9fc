#pragma once
#include "platform/SystemInfo.h"
#include "system/GraphicsFacts.h"
#include "system/HostFacts.h"

// What the browser tells of the device, for the device-information screen (the page script gathers it):
// the logical processors, the device memory where the browser gives it, the architecture where it names
// one, the device model or else the platform from the user agent, the WebGL renderer's name and version,
// and the screen's size in device pixels with its refresh rate measured from animation frames. What the
// browser does not tell reads as 0 or as a clear word.
class PageFacts {
  public:
    static HostFacts Host();
    // The graphics of the WebGL context on the page's canvas; the software renderer's without one.
    static GraphicsFacts Graphics();
    static DisplayMode Display();
};
