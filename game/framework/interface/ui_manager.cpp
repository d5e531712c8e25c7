/*
 * Files the interface elements of the tree in one table per kind and switches them by key. Panels
 * and popups have one active entry each, which is closed before the next opens, while overlays can
 * be open side by side in a list. Initialize has to run before the other calls, since it fills the
 * tables. The active entries are static and the tables belong to the instance.
 */
#include "game/framework/interface/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/framework/utilities/extensions.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace zestivo {
namespace {

/// Files the tree's elements of one kind by key, and appends them to `all`.
template <class Key, class Element>
void File(const Node& root, Key (Element::*keyOf)() const, std::map<Key, Ref<Element>>& table,
          std::vector<BaseUI*>& all) {
  for (Element* element : root.FindAllInTree<Element>()) {
    // emplace leaves an existing entry alone and reports false, so a duplicate key stops the start
    // instead of hiding one of the two elements.
    if (!table.emplace((element->*keyOf)(), element).second) {
      throw std::logic_error("Another element has the key of " + element->GetNode().Path());
    }
    all.push_back(element);
  }
}

void Run(const UIManager::Completion& completion) {
  if (completion) completion();
}

}  // namespace

void UIManager::Initialize() {
  std::vector<BaseUI*> elements;
  File(GetNode(), &PanelUI::PanelType, _panels, elements);
  File(GetNode(), &PopupUI::PopupType, _popups, elements);
  File(GetNode(), &OverlayUI::OverlayType, _overlays, elements);
  File(GetNode(), &TransitionUI::TransitionType, _transitions, elements);
  // Runs after all four kinds are filed, so an element can already look up another one while it
  // initialises.
  for (BaseUI* element : elements) element->Initialize();

  ChangePanel(_settings.startPanel);
  if (auto* handler = GetNode().FindInTree<Floating3DItemOverlayUIsHandler>()) handler->Initialize();
}

void UIManager::ChangePanel(PanelTypes type, const Completion& completion) {
  // Looked up before anything is closed: an unknown key throws and leaves the current panel open
  // and active. Asking for the panel that is already active closes it and opens it again.
  PanelUI& panel = *_panels.at(type);
  if (_activePanelType) _panels.at(*_activePanelType)->Close();
  _activePanelType = type;
  panel.Open();
  Run(completion);
}

void UIManager::OpenPanel(PanelTypes type, const Completion& completion) {
  // The test with contains comes first because operator[] would add an empty entry for a missing
  // key. The active panel type is not touched, so a later ChangePanel does not close a panel
  // opened this way.
  if (_panels.contains(type) && !_panels[type]->GetNode().IsActiveInScene()) _panels[type]->Open();
  Run(completion);
}

void UIManager::ClosePanel(PanelTypes type, const Completion& completion) {
  if (_panels.contains(type) && _panels[type]->GetNode().IsActiveInScene()) _panels[type]->Close();
  Run(completion);
}

void UIManager::ChangeToPopup(PopupTypes type, const Value& parameters, const Completion& completion) {
  PopupUI& popup = *_popups.at(type);
  if (_activePopupType) _popups.at(*_activePopupType)->Close();
  // Recorded before Open, so that code running during the opening already sees the new popup as
  // the active one.
  _activePopupType = type;
  popup.Open(parameters);
  Run(completion);
}

void UIManager::CloseCurrentPopup(const Completion& completion) {
  if (_activePopupType) _popups.at(*_activePopupType)->Close();
  _activePopupType.reset();
  Run(completion);
}

void UIManager::OpenOverlay(OverlayTypes type, const Completion& completion) {
  // An overlay that is already listed is not opened a second time, which also keeps each type in
  // the list at most once. It is listed before Open runs, so a repeated request from inside the
  // opening does nothing but run its completion.
  if (!IsOverlayOpen(type)) {
    OverlayUI& overlay = *_overlays.at(type);
    _activeOverlayTypes.push_back(type);
    overlay.Open();
  }
  Run(completion);
}

void UIManager::CloseOverlay(OverlayTypes type, const Completion& completion) {
  // erase returns how many entries it removed, so Close runs only for an overlay that was listed.
  // During Close, IsOverlayOpen already says false.
  if (std::erase(_activeOverlayTypes, type) > 0) _overlays.at(type)->Close();
  Run(completion);
}

bool UIManager::IsOverlayOpen(OverlayTypes type) const { return std::ranges::count(_activeOverlayTypes, type) > 0; }

void UIManager::ShowTransition(TransitionParticleTypes type) {
  // A negative value stands for no particular transition: one of the default ones is drawn
  // instead.
  if (static_cast<int>(type) < 0) type = Extensions::PickRandom(_settings.defaultTransitions);
  _transitions.at(type)->Open();
}

void UIManager::ShowFeedBackText(std::string_view message) {
  _settings.feedbackText->SetText(std::string(message));
  _settings.feedbackAnimator->SetTrigger("Show");
}

}  // namespace zestivo
