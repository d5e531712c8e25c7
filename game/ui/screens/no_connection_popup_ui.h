#pragma once

#include "engine/animation/tween.h"
#include "game/ui/framework/base_ui.h"

namespace zestivo {

/// Covers the game while a level waits for a connection. It is opened directly, beside whatever popup is active.
class NoConnectionPopupUI final : public PopupUI {
 public:
  /// `popupParent` is the visible body, which is scaled in and out.
  explicit NoConnectionPopupUI(Ref<Node> popupParent)
      : PopupUI(PopupTypes::NoConnectionPopup), _popupParent(popupParent) {}

 private:
  void OnInitialize() override;
  void OnBeforeOpen(const Value& parameters) override;
  void OnBeforeClose() override;

  void ScaleTo(Vec3 scale, Ease ease);

  Ref<Node> _popupParent;
  Vec3 _initScale = kOne;
  Tween _scaling;
};

}  // namespace zestivo
