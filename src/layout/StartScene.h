#pragma once

class Engine;
class PlayerRecord;
class Scene;

// The menu "StartScene": the main menu, the game selection with the Notakto options and the board sizes,
// the study and contribution panels, the rules panel and the sound switch; record: the player's record, null
// when none is kept.
void BuildStartScene(Engine& engine, Scene& scene, PlayerRecord* record = nullptr);
