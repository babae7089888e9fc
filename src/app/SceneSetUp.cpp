#include "app/SceneSetUp.h"

#include "layout/Scenes.h"
#include "platform/Engine.h"

bool SetUpScenes(Engine& engine, const AppOptions& options) {
    RegisterScenes(engine);
    if (!options.quickStart) return engine.OpenFirstScene("Splash");
    ApplyQuickStart(*options.quickStart);
    return engine.OpenFirstScene("GamePlay");
}
