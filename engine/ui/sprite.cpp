/*
 * Makes sprites from SVG text, from files or as simple shapes, all by way of `FromSvg`. A sprite
 * only points to its art, which `VectorArt` shares, so copies are cheap and the art must outlive
 * them.
 */
#include "engine/ui/sprite.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/errors.h"
#include "engine/core/screen.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/ui/vector_art.h"

namespace zestivo {

Sprite Sprite::Load(std::string_view path) {
  // Lasts as long as the program, so each path is read once; a load that fails is not kept and is
  // tried anew.
  static std::map<std::string, Sprite, std::less<>> loaded;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  const std::optional<std::string> svg = ReadFile(Paths::Asset(path));
  if (!svg) throw std::runtime_error("Missing asset: " + Paths::Asset(path).string());
  try {
    return loaded.emplace(path, FromSvg(*svg)).first->second;
  } catch (const FormatError& error) {
    // Adds the path, which the parser does not know as it sees only the text.
    throw FormatError(fmt::format("{}: {}", path, error.what()));
  }
}

Sprite Sprite::FromSvg(std::string_view svg) {
  Sprite sprite;
  sprite._art = &VectorArt::Shared(svg);
  return sprite;
}

Sprite Sprite::RoundedBox(float radius) {
  // Something flat to stretch between the corners: a radius of 24 gives a picture 56 across, and
  // slicing off 24 on each side leaves these 8.
  constexpr float kFlatMiddle = 8;
  constexpr auto kSvg = R"(<svg viewBox="0 0 {0} {0}"><rect width="{0}" height="{0}" rx="{1}" fill="#fff"/></svg>)";
  return FromSvg(fmt::format(kSvg, 2 * radius + kFlatMiddle, radius)).Sliced({radius});
}

Sprite Sprite::Circle() {
  return FromSvg(R"(<svg viewBox="0 0 128 128"><circle cx="64" cy="64" r="64" fill="#fff"/></svg>)");
}

Sprite Sprite::Sliced(Borders borders) const {
  Sprite sprite = *this;
  sprite._borders = borders;
  return sprite;
}

void Sprite::Prepare(Vec2 shownSize) const {
  if (!_art) return;
  const Vec2 scale = shownSize / _art->Size();
  // The larger ratio decides: art of 100 by 50 shown at 200 by 200 is prepared at 4, not 2.
  _art->Prepare(std::max(scale.x, scale.y) * Screen::PixelsPerUnit());
}

Vec2 Sprite::Size() const {
  if (_art) return _art->Size();
  return _texture ? Vec2(_texture->Width(), _texture->Height()) : Vec2(0);
}

}  // namespace zestivo
