#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace zestivo::sdk {

// Containers that a string view can search without allocating.
template <class T>
using TextMap = std::map<std::string, T, std::less<>>;
using TextSet = std::set<std::string, std::less<>>;

/// The entry of the key, made on first use.
template <class T>
T& FindOrAdd(TextMap<T>& map, std::string_view key) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : map[std::string(key)];
}

}  // namespace zestivo::sdk
