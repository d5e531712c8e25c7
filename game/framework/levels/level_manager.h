#pragma once

#include <set>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "game/framework/levels/level_data.h"
#include "game/ui/feedback_type.h"

namespace zestivo {

/// The endless sequence of levels: level i is entry i mod n of the ordered list.
class LevelManager final : public Component {
 public:
  struct Settings {
    std::vector<LevelData> levels;       ///< Every authored level; `GameConfig` orders them.
    std::optional<int> firstLevelIndex;  ///< Where to start, in place of the saved level.
    std::optional<LevelData> onlyLevel;  ///< Played over and over, in place of the configured order.
  };

  /// The level being played.
  class SessionData {
   public:
    LevelIDs CurrentLevelID{};
    int CurrentLevelIndex = 0;  ///< From 0, without bound. The player and analytics see it plus one.
    int ModdedLevelIndex = 0;   ///< The level's place in the list.
    MiniGameTypes MiniGameType{};
    int MiniGameLevelIndex = 0;
    int Score = 0;  ///< The saved money at the load, and every change since.
    int SecondaryScore = 0;
    std::string GameType;  ///< The group's letters, such as "AA".
    bool IsPrimaryMoneyBubbledLevel = false;
    bool IsSecondaryMoneyBubbledLevel = false;
    bool IsKeyUsingLevel = false;
    std::string GameDescription;
    bool HasPlayedThisMiniGameBefore = false;
  };

  explicit LevelManager(Settings settings) : _settings(std::move(settings)) {}

  /// The same object always shows the present level. Throws `NullError` before the first one.
  static const SessionData& Session();
  static bool HasSession() { return _instance && _instance->_session; }

  /// Builds the list and loads the saved level.
  void Initialize();
  Routine LoadLevel(int levelIndex);
  void LoadNextLevel();
  MiniGameTypes GetNextMiniGameType() const;
  /// The level that follows the present one; null before the first.
  static std::optional<LevelData> ComingLevel();
  int LevelCount() const { return static_cast<int>(_levels.size()); }

  static inline Signal<> LevelDataLoaded;
  // Each of these six is raised at most once for a load.
  static inline Signal<> LevelSessionStarted;
  static inline Signal<> FrontMicroGameStarted;
  static inline Signal<> FrontMicroGameFinished;
  static inline Signal<> EndMicroGameStarted;
  static inline Signal<> EndMicroGameFinished;
  /// Carries the result: a list of two bools, of which the first says whether the level was won.
  static inline Signal<const Value&> LevelSessionCompleted;

  static inline Signal<> LevelRestarted;
  /// The mini-game scored. As for the next two, the session's money already includes the change.
  static inline Signal<int, FeedbackType> Scored;
  /// The change, whether to show it as text, and the feedback.
  static inline Signal<int, bool, FeedbackType> NonMiniGameRelatedScoreUpdated;
  static inline Signal<int, bool, FeedbackType> NonMiniGameRelatedSecondaryScoreUpdated;

 private:
  friend class GameManager;

  /// For the debug jump: renumbers the present level so that `nextIndex` follows it.
  void MoveSessionBefore(int nextIndex);
  void BuildLevelList();
  std::vector<LevelData> LevelsInConfiguredOrder() const;
  const LevelData& LevelAt(int levelIndex) const;
  SessionData MakeSession(int levelIndex) const;
  void Subscribe();
  void RelayOnce(Signal<MiniGameTypes>& hostEvent, Signal<>& levelEvent);
  bool IsFirstRelayOf(const void* levelEvent);

  void OnLevelSessionCompleted();
  void OnRestartLevelClicked();
  void Restart();
  void OnMiniGameScored(int amount, FeedbackType feedback);
  void OnRealScoreUpdated(int change, bool showTextChange, FeedbackType feedback);
  void OnRealSecondaryScoreUpdated(int change, bool showTextChange, FeedbackType feedback);

  static inline Ref<LevelManager> _instance;

  Settings _settings;
  std::vector<LevelData> _levels;
  std::optional<SessionData> _session;
  std::set<const void*> _relayedEvents;
};

}  // namespace zestivo
