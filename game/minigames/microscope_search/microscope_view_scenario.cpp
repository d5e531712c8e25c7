/*
 * Fades the overlay in, switches the view and its input together under the cover, and fades out
 * again.
 */
#include "game/minigames/microscope_search/microscope_view_scenario.h"

#include "engine/animation/tween.h"

namespace zestivo::microscope_search {

void MicroscopeViewScenario::Switch(bool open) const {
  Image& overlay = *Overlay;
  const auto setAlpha = [&overlay](float alpha) { overlay.Tint = overlay.Tint.WithAlpha(alpha); };
  // The copy of the scenario keeps its refs at hand for this step, which runs after Switch has
  // returned.
  Tween::Value(overlay, 0, 1, kFadeIn, setAlpha).OnComplete([*this, open, &overlay, setAlpha] {
    Container->SetActive(open);
    InputManager->GetNode().SetActive(open);
    Tween::Value(overlay, 1, 0, kFadeOut, setAlpha);
  });
}

}  // namespace zestivo::microscope_search
