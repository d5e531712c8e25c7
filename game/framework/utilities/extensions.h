#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

// Operations on lists. The random ones draw from the game's seeded generator.
namespace zestivo::Extensions {

template <class Queue, class Sequence>
void AddRange(Queue& queue, const Sequence& sequence) {
  for (const auto& element : sequence) queue.push(element);
}

/// An index drawn in proportion to the weights; uniformly when they sum to nothing.
int PickWeightedIndex(const std::vector<float>& weights);

/// An empty list is logged and gives the type's default.
template <class T>
T PickRandom(std::vector<T>& list, bool shouldItemBeRemoved = false,
             const std::type_identity_t<std::function<float(const T&)>>& weightOf = {}) {
  if (list.empty()) {
    Log::Error("PickRandom() --> There is no item in the list!");
    return T{};
  }
  std::vector<float> weights(list.size());
  if (weightOf) std::ranges::transform(list, weights.begin(), weightOf);
  const auto place = list.begin() + PickWeightedIndex(weights);
  T picked = *place;
  if (shouldItemBeRemoved) list.erase(place);
  return picked;
}

/// Draws from `tempList`, which is refilled from `originalList` whenever it is used up.
template <class T>
T PickRandomNoRepeat(const std::vector<T>& originalList, std::vector<T>& tempList,
                     const std::vector<T>& excludedItemsForRefill = {}) {
  if (tempList.empty()) {
    tempList = originalList;
    for (const T& excluded : excludedItemsForRefill) {
      const auto found = std::ranges::find(tempList, excluded);
      if (found != tempList.end()) tempList.erase(found);
    }
  }
  return PickRandom(tempList, true);
}

/// At most `elementsCount` of the elements, in random order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int elementsCount) {
  Random().Shuffle(list);
  list.erase(list.begin() + std::clamp(elementsCount, 0, static_cast<int>(list.size())), list.end());
  return list;
}

template <class Enum>
std::vector<int> ConvertListValuesToInt(const std::vector<Enum>& values) {
  std::vector<int> numbers;
  for (const Enum value : values) numbers.push_back(static_cast<int>(value));
  return numbers;
}

template <class Enum>
std::vector<Enum> ConvertIntegerListValuesToEnum(const std::vector<int>& numbers) {
  std::vector<Enum> values;
  for (const int number : numbers) values.push_back(static_cast<Enum>(number));
  return values;
}

/// Skips empty entries, and throws `FormatError` for any other that is not a decimal integer.
std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& texts);

}  // namespace zestivo::Extensions
