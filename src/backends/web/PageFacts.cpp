/*
 * Fills the device structs from Module.notaktoDevice and the browser's screen object, putting a
 * fixed word or 0 where a fact is missing. Graphics has to call the page's notaktoGraphics before
 * it reads the graphics facts.
 */
#include "backends/web/PageFacts.h"

#include <emscripten.h>

#include <string>

#include "backends/sdl/RendererFacts.h"

namespace {

constexpr int kLongestFact = 256;

// A text fact of the page script's Module.notaktoDevice; empty when it has none.
std::string Fact(const char* name) {
    // The limit counts the closing zero, so a longer fact is cut to at most 255 bytes.
    char text[kLongestFact] = {};
    EM_ASM(
        {
            var facts = Module['notaktoDevice'] || {};
            var value = facts[UTF8ToString($0)];
            stringToUTF8(value == null ? "" : String(value), $1, $2);
        },
        name, text, kLongestFact);
    return text;
}

// A missing or non-numeric fact becomes NaN and reads as 0, as do negative and infinite ones;
// 59.94 gives 60. The cap keeps the result within a 32-bit int.
int NumberFact(const char* name) {
    return EM_ASM_INT(
        {
            var value = Number((Module['notaktoDevice'] || {})[UTF8ToString($0)]);
            return isFinite(value) && value > 0 ? Math.min(Math.round(value), 2000000000) : 0;
        },
        name);
}

}  // namespace

HostFacts PageFacts::Host() {
    HostFacts facts;
    facts.processorType = Fact("processor");
    if (facts.processorType.empty()) facts.processorType = "Unknown processor";
    facts.processorCount = NumberFact("processors");
    facts.memoryMb = NumberFact("memoryMb");
    facts.deviceModel = Fact("model");
    if (facts.deviceModel.empty()) facts.deviceModel = "Unknown device";
    return facts;
}

GraphicsFacts PageFacts::Graphics() {
    EM_ASM({ Module['notaktoGraphics'](); });
    const std::string version = Fact("graphicsVersion");
    if (version.empty()) return GraphicsFacts::Software();
    GraphicsFacts facts;
    facts.deviceName = Fact("graphicsName");
    if (facts.deviceName.empty()) facts.deviceName = "Unknown graphics device";
    // "WebGL 1.0 (OpenGL ES 2.0 Chromium)": the interface is the part before the parenthesis; WebGL 1 is
    // OpenGL ES 2.0 and WebGL 2 OpenGL ES 3.0, whatever the browser adds.
    facts.deviceType = version.substr(0, version.find(" ("));
    // Searching back from position 0 matches only at the start, so every version text not
    // beginning with "WebGL 2" gets the ES 2.0 level.
    const bool second = version.rfind("WebGL 2", 0) == 0;
    facts.shaderLevel = RendererFacts::ShaderLevel(second ? "OpenGL ES 3.0" : "OpenGL ES 2.0");
    return facts;
}

DisplayMode PageFacts::Display() {
    DisplayMode mode;
    // The screen size comes in CSS pixels: 390 at a ratio of 3 gives 1170. A missing ratio counts
    // as 1.
    mode.width = EM_ASM_INT({ return Math.round(screen.width * (window.devicePixelRatio || 1)); });
    mode.height = EM_ASM_INT({ return Math.round(screen.height * (window.devicePixelRatio || 1)); });
    mode.refreshRate = NumberFact("refreshRate");
    return mode;
}
