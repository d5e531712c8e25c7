/*
 * Holds the list operations that need no template: a weighted draw and the parsing of integer
 * lists.
 */
#include "game/framework/utilities/extensions.h"

#include <numeric>

#include "engine/core/errors.h"
#include "game/framework/utilities/parse_int.h"

namespace zestivo::Extensions {

int PickWeightedIndex(const std::vector<float>& weights) {
  const int count = static_cast<int>(weights.size());
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  // PickRandom passes all zeros when it has no weight function, so this branch makes its draw
  // uniform.
  if (total == 0) return Random().Int(0, count);

  // With weights 1 and 3 and a draw of 0.5 the goal is 2; the running sums are 1 and 4, so index 1
  // is picked.
  const float goal = total * Random().Unit();
  float sum = 0;
  for (int i = 0; i < count; ++i) {
    sum += weights[i];
    if (sum >= goal) return i;
  }
  return count - 1;
}

std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& texts) {
  std::vector<int> numbers;
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    const std::optional<int> number = ParseInt(text);
    // One bad entry discards the whole result: "1", "", "2" gives 1 and 2, but "1", "x" throws.
    if (!number) throw FormatError("Not an integer: " + text);
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace zestivo::Extensions
