#pragma once

#include <deque>
#include <tuple>
#include <utility>

namespace zestivo::art {

/// Calls `make` once for each set of keys and keeps the result for the life of the process. Every call site has a
/// cache of its own, so the keys are just the values that the closure depends on.
template <class Make, class... Keys>
const auto& Cached(Make make, const Keys&... keys) {
  if constexpr (std::is_pointer_v<Make>) {
    // Plain functions of one signature share a type, and so a cache.
    return Cached([make] { return make(); }, make, keys...);
  } else {
    static std::deque<std::pair<std::tuple<Keys...>, decltype(make())>> made;
    for (const auto& [known, result] : made) {
      if (known == std::tie(keys...)) return result;
    }
    return made.emplace_back(std::tuple(keys...), make()).second;
  }
}

}  // namespace zestivo::art
