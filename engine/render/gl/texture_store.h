#pragma once

#include <optional>

#include "engine/render/gl/gl.h"
#include "engine/render/object_cache.h"

namespace zestivo::gl {

/// The device's copy of every texture that has been drawn, with premultiplied alpha. A texture that keeps its pixels
/// is dropped from the device when it has not been drawn for a while.
class TextureStore {
 public:
  TextureStore();

  /// Uploads the texture if it is new or has changed, and binds it.
  GLuint Bind(const Texture& texture);
  void DropDead();
  /// Counts every copy as drawn now, and drops only those of textures that are gone.
  void KeepAll();
  int Count() const { return _entries.Count(); }

  /// What to add to the mipmap level of a surface, to keep it crisp at a grazing angle.
  float LevelBias() const { return _anisotropic ? 0 : -0.75f; }

 private:
  struct Entry {
    Image image;
    std::optional<uint32_t> version;
    bool canBeRemade = false;
    double lastDrawn = 0;
  };

  void Allocate(const Texture& texture) const;

  bool _anisotropic;
  ObjectCache<Entry> _entries;
};

}  // namespace zestivo::gl
