/*
 * Reads level entries piece by piece into the order of levels and its micro-game numbers. `Parse`
 * cuts each entry from the front with `TakeFirst` and `TakeNumber`, which shorten the text they
 * are given, so the calls must stay in the order front, level, end. `BuiltIn` runs the fixed list
 * through the same parser.
 */
#include "game/framework/config/level_orders.h"

#include <algorithm>

#include "game/framework/utilities/parse_int.h"
#include "sdk/core/utilities/string_utilities.h"

namespace zestivo {
namespace {

constexpr std::string_view kBuiltInEntries =
    "Fa Ha Aa 1Jb AAa 1Ca ABa Qa Pa 1Bb Ya Za Sa Va Oa AAa Ka 1Cb Ga Rb Hb Lb Ba Nc Ra Qb Pd Oa AAa Xa "
    "Ea Ha 1Ja Zb Ua Kb Ic 1Ca Ab Fb Bc Cc 1Sa ABa Dc Mb Hc Qc Ra Wc La Mc Sa Gb Cb Pb Ec Ia Fc";
constexpr size_t kBuiltInEndCount = 67;
constexpr std::string_view kDigits = "0123456789";

std::string_view TakeFirst(std::string_view& text, size_t count) {
  const std::string_view taken = text.substr(0, count);
  // A search that finds nothing passes `npos`; `substr` cuts that to what is left, and only this
  // real length may be removed.
  text.remove_prefix(taken.size());
  return taken;
}

int TakeNumber(std::string_view& text) {
  return ParseInt(TakeFirst(text, text.find_first_not_of(kDigits))).value_or(-1);
}

}  // namespace

LevelOrders LevelOrders::BuiltIn() {
  LevelOrders orders = Parse(sdk::StringUtilities::Split(kBuiltInEntries, " ")).value();
  // Entries without a front number come out of `Parse` as -1 and are stored here as 0.
  std::ranges::replace(orders.frontMicroGames, -1, 0);
  orders.endMicroGames.assign(kBuiltInEndCount, 0);
  return orders;
}

std::optional<LevelOrders> LevelOrders::Parse(const std::vector<std::string>& entries) {
  LevelOrders orders;
  for (std::string_view entry : entries) {
    orders.frontMicroGames.push_back(TakeNumber(entry));
    const std::optional<LevelIDs> level = ParseLevelId(TakeFirst(entry, entry.find_first_of(kDigits)));
    if (!level) return std::nullopt;
    orders.levels.push_back(*level);
    // For `12Ab3` the text is down to "3" by now. Anything after the end number is ignored.
    orders.endMicroGames.push_back(TakeNumber(entry));
  }
  return orders;
}

}  // namespace zestivo
