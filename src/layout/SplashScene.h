#pragma once

class Engine;
class Scene;

// The splash scene "Splash": the app's title while the splash handler waits.
void BuildSplashScene(Engine& engine, Scene& scene);
