#pragma once
#include "app/AppOptions.h"

class Engine;

// Registers the app's scenes and opens the first one: the game screen for a quick start, else the splash.
// False when it cannot be opened.
bool SetUpScenes(Engine& engine, const AppOptions& options);
