#pragma once

class Engine;
class Scene;

// The menu "StartScene": game choice, opponent, first mover, board size, rules and the sound switch.
void BuildStartScene(Engine& engine, Scene& scene);
