#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <tuple>
#include <utility>
#include <vector>

namespace zestivo::art {

/// Who keeps what the caches make: the process, or a part of the game that can let its art go, such as one mini-game.
using Owner = int;
inline constexpr Owner kProcess = 0;

/// The owner of what this thread's look-ups make or find: `kProcess` unless a scope says otherwise.
Owner CurrentOwner();

/// While it lives, what this thread's look-ups in the caches make or find belongs to `owner` too. Scopes nest.
class [[nodiscard]] OwnerScope {
 public:
  explicit OwnerScope(Owner owner);
  OwnerScope(const OwnerScope&) = delete;
  OwnerScope& operator=(const OwnerScope&) = delete;
  ~OwnerScope();

 private:
  Owner _outer;
};

/// For art that must stay whatever game is being built: what is made or found under it belongs to the process.
class [[nodiscard]] SharedScope : public OwnerScope {
 public:
  SharedScope() : OwnerScope(kProcess) {}
};

/// `owner` lets go of everything that it holds in every cache; what no other owner holds is dropped, to be made again
/// when it is next asked for. Gives the number of entries dropped. Never for `kProcess`.
int Release(Owner owner);
/// The number of entries that `owner` holds, over all caches.
int CountHeldBy(Owner owner);

/// Runs before every look-up on this thread, and at every `MayPause`, until it is replaced by another or by null: a
/// long job that makes many things can pause there.
void SetLookUpHook(void (*hook)());
/// For a `make` that takes long: a place between its steps where a warm-up may pause, as it may at every look-up.
void MayPause();

/// Runs `work` on the thread that draws, which a warm-up's own thread is not: there, at once; elsewhere, through the
/// runner that this thread was given, such as one that hands `work` to the waiting main thread. Exceptions pass on.
void OnDrawingThread(const std::function<void()>& work);
/// For this thread, until it is replaced by another or by null.
void SetDrawingThreadRunner(void (*runner)(const std::function<void()>& work));

/// While it lives, this thread's look-ups and `MayPause` never pause: for work that must end within the frame it began
/// in, such as one whose nodes are destroyed at the end of that frame. Scopes nest.
class [[nodiscard]] NoPauseScope {
 public:
  NoPauseScope();
  NoPauseScope(const NoPauseScope&) = delete;
  NoPauseScope& operator=(const NoPauseScope&) = delete;
  ~NoPauseScope();
};

namespace detail {

/// Each call site of `Cached` has one, for as long as the process runs.
class Site {
 public:
  Site();
  Site(const Site&) = delete;
  Site& operator=(const Site&) = delete;
  virtual ~Site();
  virtual int Release(Owner owner) = 0;
  virtual int CountHeldBy(Owner owner) const = 0;
};

inline void Own(std::vector<Owner>& owners, Owner owner) {
  if (std::ranges::find(owners, owner) == owners.end()) owners.push_back(owner);
}

template <class Entry>
class SiteOf final : public Site {
 public:
  /// Entries never move, so a reference to one stays good until its owners let it go.
  std::list<Entry> entries;

  int Release(Owner owner) override {
    return static_cast<int>(entries.remove_if([owner](Entry& entry) {
      std::erase(entry.owners, owner);
      return entry.owners.empty();
    }));
  }
  int CountHeldBy(Owner owner) const override {
    return static_cast<int>(std::ranges::count_if(
        entries, [owner](const Entry& entry) { return std::ranges::find(entry.owners, owner) != entry.owners.end(); }));
  }
};

}  // namespace detail

/// Calls `make` once for each set of keys and keeps the result while any owner that has asked for it is left: the
/// process, or a game that has not yet let its art go (see `OwnerScope`). Every call site has a cache of its own, so
/// the keys are just the values that the closure depends on. The reference is good until the owners let the entry go,
/// so hold a copy of the result for longer. `make` must give the same each time: it may be called again after a
/// release.
template <class Make, class... Keys>
const auto& Cached(Make make, const Keys&... keys) {
  if constexpr (std::is_pointer_v<Make>) {
    // Plain functions of one signature share a type, and so a cache.
    return Cached([make] { return make(); }, make, keys...);
  } else {
    struct Entry {
      std::tuple<Keys...> keys;
      decltype(make()) result;
      std::vector<Owner> owners;
    };
    static detail::SiteOf<Entry> site;
    MayPause();
    const Owner owner = CurrentOwner();
    for (Entry& entry : site.entries) {
      if (entry.keys == std::tie(keys...)) {
        detail::Own(entry.owners, owner);
        return entry.result;
      }
    }
    return site.entries.emplace_back(Entry{std::tuple(keys...), make(), {owner}}).result;
  }
}

}  // namespace zestivo::art
