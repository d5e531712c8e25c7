#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Counts the pixels of a texture that differ from a reference, as painting goes on.
class ChangeCounter final : public Component {
 public:
  struct Settings {
    TexturePtr texture;
    TexturePtr reference;    ///< Of the same size. Without one, the reference is `color` alone.
    Color color = kWhite;    ///< Multiplies the reference.
    float threshold = 0.1f;  ///< A pixel differs when one of red, green and blue is further off than this.
  };

  /// Throws `NullError` without a texture.
  explicit ChangeCounter(Settings settings);

  void SetReference(TexturePtr reference);

  /// Always up to date. Only the rows that were painted since the last call are counted again.
  int Count() const;
  /// Whether the pixel at those texture coordinates is one of the counted.
  bool DiffersAt(Vec2 uv) const;

 private:
  /// Among the pixels from `first` up to `end`.
  int CountPixels(int first, int end) const;

  Settings _settings;
  mutable std::vector<int> _countOfRow;
  mutable std::optional<uint32_t> _countedVersion;
};

}  // namespace zestivo
