/*
 * Keeps promised answers in a list and, on each update event of the SDK, runs those that are due.
 */
#include "sdk/backends/local/replies.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo::sdk {

Replies::Replies() { QuorvelSDK::AddListener(events::kUpdate, {this, &Replies::Deliver}); }

void Replies::After(double seconds, std::function<void()> reply) {
  _pending.push_back({Time::FrameCount(), Time::UnscaledNow() + seconds, std::move(reply)});
}

void Replies::Deliver() {
  // By index, since a reply may promise another.
  for (size_t i = 0; i < _pending.size(); ++i) {
    // A zero delay is due at once, so the frame test is what holds it back. It also skips a reply
    // promised by another one during this loop.
    if (_pending[i].askedInFrame < Time::FrameCount() && _pending[i].dueAt <= Time::UnscaledNow()) {
      // The reply is moved out before it runs, because it may add to the list and so move the
      // entries in memory. The emptied entry is what the erase below looks for.
      Guarded("A service's answer", std::exchange(_pending[i].reply, {}));
    }
  }
  std::erase_if(_pending, [](const Pending& pending) { return !pending.reply; });
}

}  // namespace zestivo::sdk
