#pragma once
#include <SDL.h>

#include <string>

#include "system/GraphicsFacts.h"

// The graphics facts of the renderer the window draws with. A GPU renderer is asked through its OpenGL
// context for the device's name, version and memory; SDL's software renderer is named as such. Read once,
// on the main thread, right after the renderer is made.
class RendererFacts {
  public:
    static GraphicsFacts Of(SDL_Renderer* renderer);
    // The interface's name for SDL's name of a renderer ("opengl" gives "OpenGL").
    static std::string InterfaceName(const std::string& rendererName);
    // The shader level of an OpenGL or OpenGL ES context from its version text ("4.6 (Core Profile) Mesa"
    // gives 50, "OpenGL ES 3.0" gives 35); 0 when the text names no version.
    static int ShaderLevel(const std::string& glVersion);
};
