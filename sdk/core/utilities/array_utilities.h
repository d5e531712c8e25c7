#pragma once

#include <algorithm>
#include <vector>

namespace zestivo::sdk::ArrayUtilities {

/// Every distinct element of `a` and then of `b`, in order of first appearance.
template <class T>
std::vector<T> MergeDistinctAsNew(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> merged;
  for (const std::vector<T>* source : {&a, &b}) {
    for (const T& element : *source) {
      if (std::ranges::find(merged, element) == merged.end()) merged.push_back(element);
    }
  }
  return merged;
}

template <class T>
void MergeDistinct(std::vector<T>& a, const std::vector<T>& b) {
  a = MergeDistinctAsNew(a, b);
}

}  // namespace zestivo::sdk::ArrayUtilities
