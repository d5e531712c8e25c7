#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace zestivo::sdk {

/// The answers that a local back end owes. They come in the order they were promised, on the engine's unscaled clock,
/// also while the game is suspended, and never in the frame that asked.
class Replies : public Object {
 public:
  Replies();

  void After(double seconds, std::function<void()> reply);
  void NextFrame(std::function<void()> reply) { After(0, std::move(reply)); }

 private:
  struct Pending {
    int64_t askedInFrame;
    double dueAt;
    std::function<void()> reply;
  };

  void Deliver();

  std::vector<Pending> _pending;
};

}  // namespace zestivo::sdk
