/*
 * Builds two parts for drag-tool games: a touch input, and a tutorial hand wired to it. The hand
 * appears once the game raises its start signal, and the input's drags are passed on to a hint
 * that holds the tutorial.
 */
#include "game/minigames/shared/drag_tool/staging.h"

#include "engine/ui/touch_surface.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/shared/drag_hint.h"

namespace zestivo {

DragToolInput& AddDragToolInput(Node& root) { return AddTouchSurface(root).GetNode().Add<DragToolInput>(); }

void AddDragTutorial(MiniGameManager& game, DragToolInput& input, Vec3 from, Vec3 to) {
  Node& node = game.GetNode().AddChild("Tutorial");
  // The phase takes nodes as its ends, so the two points become child nodes that only mark a
  // place.
  const HandMovementDataWithTransforms drag{.renderingCamera = game.MiniGameCamera(),
                                            .handActionType = HandActionTypes::Drag,
                                            .fromObject = node.AddChild("From", {.position = from}),
                                            .toObject = node.AddChild("To", {.position = to}),
                                            .loopType = LoopTypes::Normal,
                                            .time = 0.9f};
  auto& tutorial = node.Add<EasyTutorialHandler>({.tutorialPhases = {drag}});
  game.Started.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.1f); });
  auto& hint = node.Add<DragHint>(tutorial);
  // The hint is given the movement alone, not the finger's position.
  input.OnDrag.Connect(hint, [&hint](const PointerEvent& event) { hint.Dragged(event.delta); });
}

}  // namespace zestivo
