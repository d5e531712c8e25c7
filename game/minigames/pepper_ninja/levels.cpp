#include "game/minigames/pepper_ninja/levels.h"

namespace zestivo::pepper_ninja {
namespace {

using enum art::PepperKind;
using enum Colour;

/// Just out of sight at either side, in a 9:16 picture and a narrower one.
constexpr float kLeft = -4.4f;
constexpr float kRight = 4.4f;

}  // namespace

std::string TagOf(Colour colour) {
  constexpr const char* kNames[] = {"Red", "Green", "Yellow", "Purple"};
  return std::string("Sliceable_") + kNames[static_cast<int>(colour)];
}

Color ColorOf(Colour colour) {
  constexpr Color kColors[] = {art::kRed, art::kGreen, art::kYellow, art::kPurple};
  return kColors[static_cast<int>(colour)];
}

// A quadratic curve that passes through the apex halfway: a thrown thing's path, at a thrown thing's pace.
Vec2 Flight::At(float share) const {
  const Vec2 control = 2.0f * apex - (from + to) * 0.5f;
  const float rest = 1 - share;
  return rest * rest * from + 2 * share * rest * control + share * share * to;
}

std::span<const Layout> Layouts() {
  static const Layout layouts[] = {
      // Eight throws, one from each side in turn: lobs, a skimmer low over the blender and a steep one to finish.
      {.peppers =
           {
               {Bell, Red, {.from = {kLeft, 1.2f}, .apex = {-0.2f, 5.5f}, .to = {kRight, 1.6f}}},
               {Jalapeno, Green, {.from = {kRight, 2.2f}, .apex = {0.5f, 5.8f}, .to = {kLeft, 0.8f}, .spin = -420}},
               {Chili, Yellow, {.from = {kLeft, 3.4f}, .apex = {0.3f, 5.0f}, .to = {kRight, 4.8f}, .seconds = 2.3f}},
               {Bell, Purple, {.from = {kRight, 0.9f}, .apex = {1.1f, 5.8f}, .to = {kLeft, 2.8f}, .spin = -300}},
               {Chili,
                Red,
                {.from = {kLeft, 2.4f},
                 .apex = {0, 3.6f},
                 .to = {kRight, 2.6f},
                 .seconds = 2.2f,
                 .spin = 540,
                 .hangs = false}},
               {Jalapeno,
                Yellow,
                {.from = {kRight, 3.6f}, .apex = {-0.6f, 5.7f}, .to = {kLeft, 4.0f}, .seconds = 2.8f}},
               {Bell, Green, {.from = {kLeft, 0.7f}, .apex = {-1.0f, 5.5f}, .to = {kRight, 3.2f}, .spin = 280}},
               {Jalapeno, Purple, {.from = {kRight, 1.4f}, .apex = {0.2f, 5.9f}, .to = {kLeft, 1.0f}, .seconds = 2.9f}},
           }},
  };
  return layouts;
}

}  // namespace zestivo::pepper_ninja
