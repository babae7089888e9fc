#pragma once

class Engine;
class Scene;

// The game screen "GamePlay": header, the eight board panels, counters, result labels, the game
// components and the game-over panel.
void BuildGamePlayScene(Engine& engine, Scene& scene);
