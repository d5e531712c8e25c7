#include "tools/console/popups/in_game_popups.h"

#include "engine/scene/scene.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo::console {

void InGamePopups::ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
                             const InGamePopup::ButtonInfo& closeButton,
                             const std::vector<InGamePopup::ButtonInfo>& buttons) {
  const Template<InGamePopup>* popupTemplate = _currentTemplate();
  if (!popupTemplate) return;
  // Above the scene's own trees, and going on while a dialog or an ad holds the game.
  InGamePopup& popup = popupTemplate->Instantiate(Scene::Root());
  popup.GetNode().RunWhileSuspended();
  popup.ShowPopup(title, content, closeButton, buttons);
  popup.GetNode().SetActive(true);
}

// Every text here is set in the game's one font, whose fallback already holds the Chinese characters: a template has
// no font of its own to prepare, nor one to give a fallback to.
void InGamePopups::SetPopupTemplate(const Template<InGamePopup>* _inGamePopup,
                                    bool forceAddChineseFallbackFontOfThePackage) {
  if (!_inGamePopup) {
    sdk::QuorvelSDK::LogError("Popup Template is NULL!");
    return;
  }
  if (forceAddChineseFallbackFontOfThePackage) _currentTemplate_value = *_inGamePopup;
}

std::vector<InGamePopup*> InGamePopups::OpenPopups() {
  std::vector<InGamePopup*> open;
  for (int i = 0; i < Scene::Root().ChildCount(); ++i) {
    const Node& child = Scene::Root().Child(i);
    if (InGamePopup* popup = child.Find<InGamePopup>(); popup && child.IsActive()) open.push_back(popup);
  }
  return open;
}

const Template<InGamePopup>* InGamePopups::_currentTemplate() {
  if (!_currentTemplate_value) SetPopupTemplate(&InGamePopupTemplate(), true);
  return _currentTemplate_value ? &*_currentTemplate_value : nullptr;
}

}  // namespace zestivo::console
