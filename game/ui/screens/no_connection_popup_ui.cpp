/*
 * Scales the popup's body in and out on unscaled time, and reports each opening and closing to
 * analytics. The body's own scale is saved before it is set to zero, because every opening scales
 * back to it.
 */
#include "game/ui/screens/no_connection_popup_ui.h"

#include "sdk/core/quorvel_sdk.h"

namespace zestivo {
namespace {

constexpr float kScaleSeconds = 0.2f;

}  // namespace

void NoConnectionPopupUI::OnInitialize() {
  _popupParent->SetActive(true);
  _initScale = _popupParent->LocalScale();
  _popupParent->SetLocalScale(kZero);
}

void NoConnectionPopupUI::OnBeforeOpen(const Value&) {
  sdk::QuorvelSDK::SendAnalyticEvent("NoConnectionPopUp_Open");
  ScaleTo(_initScale, Ease::OutBack);
}

void NoConnectionPopupUI::OnBeforeClose() {
  sdk::QuorvelSDK::SendAnalyticEvent("NoConnectionPopUp_Close");
  ScaleTo(kZero, Ease::InBack);
}

void NoConnectionPopupUI::ScaleTo(Vec3 scale, Ease ease) {
  // A closing may interrupt an opening, and two running tweens would both write the scale.
  _scaling.Cancel();
  _scaling = Tween::Scale(*_popupParent, scale, kScaleSeconds).Eased(ease).Unscaled();
}

}  // namespace zestivo
