#pragma once

#include <filesystem>
#include <map>

#include "engine/render/renderer.h"
#include "tools/autoplay/interruptions/interruptions.h"
#include "tools/autoplay/level_watch.h"

namespace zestivo::autoplay {

/// Saves pictures of each level's start, middle and end, and of every interruption met, under names such as
/// "003-Aa-middle.png". It draws only the frames that it may need.
class Photographer {
 public:
  struct Settings {
    std::filesystem::path folder;
    std::optional<double> interval;  ///< Also takes a picture this often, named by its time.
  };

  Photographer(Renderer& renderer, Settings settings);

  /// Call it after every frame, with the frame's length and the level, once there is one.
  void Observe(double seconds, const LevelWatch* level);
  /// Saves what could not be chosen before, and starts on the next level.
  void EndLevel(const LevelReport& report);

 private:
  /// All that is kept for one level.
  struct Roll {
    double seconds = 0;
    double secondsInPlay = 0;
    double secondsSinceFinish = 0;
    int timedPictures = 0;
    std::map<std::string, int> timesSaved;
    /// By time in play. How long the level takes is not known until it ends.
    std::map<double, Bitmap> candidatesForMiddle;
  };

  void ObserveInterruptions(double seconds);
  void ObservePlay(double seconds);
  void ObserveEnd(double seconds, Result outcome);
  void SaveMiddle();
  Bitmap Take();
  void Save(const Bitmap& picture, const std::string& subject);

  Renderer& _renderer;
  Settings _settings;
  std::string _prefix = "000";
  Roll _roll;
  std::map<std::string_view, double> _secondsInView;
  bool _isPlayCovered = false;
};

}  // namespace zestivo::autoplay
