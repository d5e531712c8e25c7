#pragma once

#include <cstdint>

namespace zestivo {

/// Names one object for ever: a slot is reused, but never with the same generation.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;  ///< 0 names nothing.

  bool IsSet() const { return generation != 0; }
  bool IsAlive() const;
  bool operator==(const ObjectId&) const = default;
};

/// Base of everything a `Ref` can point to and a listener can end with. Objects live on the main thread.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return _id; }

 private:
  ObjectId _id;
};

}  // namespace zestivo
