#pragma once

class Engine;
class Scene;

// The menu "StartScene": the main menu, the game selection with the Notakto options and the board sizes,
// the study and contribution panels, the rules panel and the sound switch.
void BuildStartScene(Engine& engine, Scene& scene);
