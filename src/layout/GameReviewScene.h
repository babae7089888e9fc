#pragma once
#include <optional>
#include <string>

class Engine;
class PlayerRecord;
class Scene;

// The review of the finished game whose record id is in ReviewMemory::gameId: its board step by step,
// the controls first, back, forward and last, and the verdict of each move.
void BuildGameReviewScene(Engine& engine, Scene& scene, PlayerRecord* record);
// Opens the review of a finished game: "last" for the most recent one, else its id. The reason it could
// not (no such finished game), or none.
std::optional<std::string> OpenGameReview(Engine& engine, PlayerRecord* record, const std::string& which);
