#pragma once

class Engine;
class KeptSettings;
class PlayerRecord;
class Scene;

// The menu "StartScene": the main menu, the game selection with the Notakto options and the board sizes
// (with the machine's level), the study and contribution panels, the rules panel and the sound switch. The
// level chosen is kept in kept, when there is one. With the player's record (null when none is kept), the
// menu offers Resume while a game is left unfinished, and the Stats panel.
void BuildStartScene(Engine& engine, Scene& scene, KeptSettings* kept, PlayerRecord* record = nullptr);
