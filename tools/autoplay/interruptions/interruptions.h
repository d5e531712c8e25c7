#pragma once

#include <span>
#include <string_view>

#include "engine/scene/scene.h"
#include "tools/autoplay/finger.h"
#include "tools/autoplay/sight.h"

namespace zestivo::autoplay {

/// Something that comes between the player and the mini-game: a dialog, an ad, a popup, an offer, a bubble.
struct Interruption {
  std::string_view name;  ///< In the names of screenshots, such as "second-chance".
  /// Asked every frame, from start-up on: keep it cheap, and expect that the game's managers do not exist yet.
  bool (*isPresent)();
  /// Takes over the finger, a moment after it appears, and is bound by the same rules as a `Player`. It takes
  /// or declines by `finger.Whim()`. It is dropped when the thing goes or one above it appears, and started afresh
  /// when it returns while the thing is still there.
  Routine (*handle)(Finger& finger);
  /// For what can be left alone, such as a bubble: by the seed, each appearance is either ignored or handled once.
  bool isOptional = false;
};

/// Topmost first: of several that are present, the first gets the finger.
std::span<const Interruption> Interruptions();

bool IsLoadingScreenUp();

// For handlers

/// A part of the scene that start-up builds, looked up once.
template <class T>
Ref<T> Landmark() {
  static const Ref<T> found = Scene::Root().FindInTree<T>();
  return found;
}

/// Taps the pressable button of that node name or caption, on or below `root`. Does nothing if there is none.
Routine TapButton(Finger& finger, const Node& root, std::string_view nameOrCaption);
/// Taps one of the pressable buttons on or below `root`, chosen by the seed. Does nothing if there is none.
Routine TapAnyButton(Finger& finger, const Node& root);

}  // namespace zestivo::autoplay
