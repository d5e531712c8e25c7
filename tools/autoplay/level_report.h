#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zestivo::autoplay {

enum class Result { Won, Lost, Stuck };

/// What a level cost, in real time.
struct LevelCosts {
  /// From the start of the load to the end of the frame after it, without drawing and without what it warmed up. Of
  /// several loads, the slowest.
  double loadMs = 0;
  /// Spent making the art of this level's game or the next one's, in loads or a little in each frame.
  double warmUpMs = 0;
  std::vector<float> updateMs;  ///< Of every frame that is not part of a load, without its warming up.
  /// Simulation, warming up and drawing together, of the same frames. Empty unless every frame is drawn.
  std::vector<float> frameMs;
  int drawCallsMax = 0;
  int trianglesMax = 0;
};

/// One level, from its load to the next one's: restarts and the level-end popup belong to it.
struct LevelReport {
  int level = 0;  ///< As the player counts.
  std::string id;
  std::string game;
  int variant = 0;
  Result result = Result::Stuck;
  int score = 0;       ///< What the mini-game gave since its last restart.
  int money = 0;       ///< The saved total afterwards.
  double seconds = 0;  ///< Game time from the load to the mini-game's finish.
  int exceptions = 0;
  uint64_t stateHash = 0;  ///< Of the scene in the last frame that the mini-game was in it.
  LevelCosts costs;

  bool IsFailure() const { return result == Result::Stuck || exceptions > 0; }
  /// One line of JSON.
  std::string ToLine() const;
};

/// The smallest sample that at least that share of them do not exceed; 0 without samples.
float Percentile(std::vector<float> samples, double share);

}  // namespace zestivo::autoplay
