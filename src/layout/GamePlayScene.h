#pragma once

class Engine;
class PlayerRecord;
class Scene;

// The game screen "GamePlay": header, the eight board panels, counters, result labels, the game
// components and the game-over panel; record: the player's record, null when none is kept.
void BuildGamePlayScene(Engine& engine, Scene& scene, PlayerRecord* record = nullptr);
