#include "layout/Scenes.h"

#include "platform/Engine.h"

void ResetProcessValues() {}

void RegisterScenes(Engine& engine) {
    engine.RegisterScene("Splash", [](Engine&, Scene&) {});
}

void ApplyQuickStart(const QuickStart&) {}
