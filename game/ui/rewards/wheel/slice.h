#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "game/framework/config/game_types.h"

namespace zestivo::wheel_of_fortune {

/// The kind of a slice.
enum class TargetSlice { BiggestMoney, Item1, Item2, NormalMoney };

/// A sixth of a wheel, which pays money or gives a tool of the upcoming game.
class Slice final : public Component {
 public:
  struct Settings {
    TargetSlice sliceType = TargetSlice::NormalMoney;
    bool isItem = false;
    int toolID = 0;
    int moneyReward = 0;  ///< Also what a tool slice pays when its tool is not on offer.
    Ref<Node> itemSlice;
    Ref<Node> moneySlice;
    Ref<Node> targetTransform;  ///< Where the won piece is presented.
  };

  explicit Slice(Settings settings) : _settings(settings) {}

  TargetSlice SliceType() const { return _settings.sliceType; }
  bool IsItem() const { return _settings.isItem; }
  int MoneyReward() const { return _settings.moneyReward; }

  /// A tool slice becomes a money slice for good, unless `type` comes next and the tool is still locked.
  void SetSlice(MiniGameTypes type);
  /// Brings the piece forward, pays it, puts it back and then calls `action`.
  void OnSelected(std::function<void()> action);

  Signal<> Presenting;
  Signal<> Paid;
  Signal<> Returning;

 private:
  void GiveReward();
  void MyReset();
  Node& Piece() const;

  Settings _settings;
  Vec3 _beforePos{};
  Vec3 _beforeRot{};
};

}  // namespace zestivo::wheel_of_fortune
