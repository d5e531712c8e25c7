#pragma once

#include "engine/core/signal.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"

namespace zestivo {

class ConnectionCheckerManager;
class GameDataManager;
class LevelManager;
class MicroGameSystemManager;
class MiniGameSystemManager;
class RateUsManager;
class RewardedKeysManager;
class RewardedObjectManager;
class TutorialManager;
class UIManager;

/// Its node owns what must outlast a level, such as the timers of haptics.
class AssetsManager final : public Component {};

/// The root of the game. When remote configuration has completed it starts the managers in one fixed order, and from
/// then on it ties them together. The accessors throw `NullError` before it exists.
class GameManager final : public Component {
 public:
  struct Settings {
    Ref<zestivo::AssetsManager> assetsManager;
    Ref<zestivo::GameDataManager> gameDataManager;
    Ref<zestivo::LevelManager> levelManager;
    Ref<zestivo::UIManager> uiManager;
    Ref<zestivo::ConnectionCheckerManager> connectionCheckerManager;
    Ref<zestivo::MiniGameSystemManager> miniGameSystemManager;
    Ref<zestivo::MicroGameSystemManager> microGameSystemManager;
    Ref<zestivo::RewardedKeysManager> rewardedKeysManager;
    Ref<RateUsManager> rateUsManager;
    Ref<zestivo::TutorialManager> tutorialManager;
    Ref<zestivo::RewardedObjectManager> rewardedObjectManager;
  };

  explicit GameManager(Settings settings) : _managers(settings) {}

  static zestivo::AssetsManager& AssetsManager() { return *_instance->_managers.assetsManager; }
  static zestivo::GameDataManager& GameDataManager() { return *_instance->_managers.gameDataManager; }
  static zestivo::LevelManager& LevelManager() { return *_instance->_managers.levelManager; }
  static zestivo::UIManager& UIManager() { return *_instance->_managers.uiManager; }
  static zestivo::ConnectionCheckerManager& ConnectionCheckerManager() {
    return *_instance->_managers.connectionCheckerManager;
  }
  static zestivo::MiniGameSystemManager& MiniGameSystemManager() { return *_instance->_managers.miniGameSystemManager; }
  static zestivo::MicroGameSystemManager& MicroGameSystemManager() {
    return *_instance->_managers.microGameSystemManager;
  }
  static zestivo::RewardedKeysManager& RewardedKeysManager() { return *_instance->_managers.rewardedKeysManager; }
  static zestivo::TutorialManager& TutorialManager() { return *_instance->_managers.tutorialManager; }
  static zestivo::RewardedObjectManager& RewardedObjectManager() { return *_instance->_managers.rewardedObjectManager; }

  /// The debug level jump: wins the present level so that the one of this index comes next. Between levels it does
  /// nothing, and an index below 0 or beyond what progress can hold is logged as not found.
  static inline Signal<int> OnOpenLevel;

 private:
  void OnCreate() override;

  void OnConfigured();
  void SetUp();
  void SubscribeToGameplay();
  void InitializeManagers();
  void OpenLevel(int newIndex);
  void OnNextLevelClicked();
  void OnLevelSessionCompleted(const Value& result);
  void OnFrontMicroGameFinished();
  void CloseMoneyBubbles();

  static inline Ref<GameManager> _instance;

  Settings _managers;
};

}  // namespace zestivo
