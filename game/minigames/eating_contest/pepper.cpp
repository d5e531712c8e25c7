/*
 * Defines the six peppers and gives each two looks: a detailed picture for the panel and a light
 * model for the queue. Pictures are taken on first request and then kept, and MakePepperPictures
 * requests them all ahead of time.
 */
#include "game/minigames/eating_contest/pepper.h"

#include <array>
#include <optional>

#include "game/art/model.h"
#include "game/art/picture.h"
#include "game/framework/stacking.h"

namespace zestivo::eating_contest {
namespace {

using art::PepperKind;

constexpr int kPicturePixels = 192;

art::ModelBuilder Portrait(const art::PepperLook& look) {
  // The look is captured by value, since the builder is used after this function has returned.
  return [look](Node& stand) {
    art::AddPepper(stand, {look.kind, look.color, art::Detail::Hero},
                   {.euler = look.kind == PepperKind::Bell ? Vec3(-20, 25, 0) : Vec3(0, 90, -25)});
  };
}

}  // namespace

std::span<const Pepper> Peppers() {
  static const Pepper peppers[] = {
      {0, {PepperKind::Chili, art::kRed}, 1, 90},          {1, {PepperKind::Bell, art::kYellow}, 1.25f, 20},
      {2, {PepperKind::Jalapeno, art::kGreen}, 1.05f, 90}, {3, {PepperKind::Bell, art::kPurple}, 1.25f, -25},
      {4, {PepperKind::Chili, art::kGreen}, 1, 90},        {5, {PepperKind::Bell, art::kRed}, 1.25f, 40},
  };
  return peppers;
}

const zestivo::Sprite& Pepper::Sprite() const {
  // Shared by all Pepper objects and indexed by id. A seventh pepper needs a larger array, or at()
  // throws.
  static std::array<std::optional<zestivo::Sprite>, 6> pictures;
  std::optional<zestivo::Sprite>& picture = pictures.at(_id);
  if (!picture) picture = zestivo::Sprite(art::TakePicture(Portrait(_look), kPicturePixels, kPictureLayer));
  return *picture;
}

Node& Pepper::Model(Node& parent) const {
  const bool isBell = _look.kind == PepperKind::Bell;
  // A long pepper lies across the table, a bell stands on it.
  Node& holder = parent.AddChild("Pepper");
  holder.Add<QueuedPepper>(*this);
  // Many stand in the queue at once, so each is kept light.
  art::AddPepper(holder, {_look.kind, _look.color, art::Detail::Crowd},
                 {.position = kUp * (isBell ? 0.45f : 0.3f) * _size,
                  .euler = {0, _yaw, isBell ? 0.0f : 8.0f},
                  .scale = Vec3(isBell ? 0.75f * _size : 0.6f * _size)});
  return holder;
}

void MakePepperPictures() {
  for (const Pepper& pepper : Peppers()) pepper.Sprite();
}

}  // namespace zestivo::eating_contest
