/*
 * Gives the ads service a lasting id for this installation. A stored id is returned as it is;
 * otherwise one is mixed from the time, the user, the machine and a random number, then saved.
 * Changes to the mixing therefore reach only installations that have no stored id.
 */
#include "sdk/services/ads/mediation_user_id.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/core/utilities/string_utilities.h"
#include "sdk/services/data_keys.h"

namespace zestivo::sdk {
namespace {

using namespace StringUtilities;

constexpr size_t kLength = 64;

/// Tenths of a microsecond since the year 1, with a bit that marks them as UTC.
int64_t UtcTicks() {
  using namespace std::chrono;
  using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
  // The distance from year 1 to 1970 is 719162 days, which converts to ticks without loss.
  const Ticks before1970 = sys_days() - sys_days(year(1) / 1 / 1);
  return (before1970 + duration_cast<Ticks>(Time::Wall().time_since_epoch())).count() | int64_t{1} << 62;
}

std::string UserName() {
  const char* name = std::getenv("USER");
  return name ? name : "";
}

std::string MachineName() {
  // The array starts as zeros and its last byte is withheld from gethostname, so even a cut-off
  // name ends in a zero.
  std::array<char, 256> name{};
  return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "";
}

/// For the six marks between 'Z' and 'a'.
char ToLetter(char mark) { return static_cast<char>((mark - 'Z' < 'a' - mark ? 'A' : 'a') + mark % 25); }

std::string MakeUserId() {
  RandomStream random = Random();  // A copy, so that a first run plays like any other.
  const std::string application(NativeUtilities::kApplicationId);
  const std::string milliseconds = std::to_string(static_cast<int64_t>(Time::RealNow() * 1000));
  // The tick count has 19 digits, so 45 zeros go in front to reach 64 characters.
  std::string id = fmt::format("{:0{}}", UtcTicks(), kLength);
  for (const std::string& mixer :
       {UserName(), application, milliseconds, MachineName(), application, Value(random.Unit()).ToText()}) {
    // The user name is empty when USER is not set, and the machine name when gethostname fails;
    // such a mixer is skipped.
    if (!mixer.empty()) id = ScrambleBy(id, mixer);
  }
  // Shrinking comes first, then the marks among the 64 characters become letters. '[' is 91,
  // nearer to 'Z', and 91 % 25 is 16, which gives 'Q'; '_' is 95, nearer to 'a', and gives 'u'.
  return DoForAllCharsInRange(ShrinkWithBlending(id, kLength), 'Z', 'a', &ToLetter);
}

}  // namespace

std::string MediationUserId() {
  if (const auto stored = UserData::Load<OptionalText>(keys::kMediationUserId, {})) return *stored;
  const std::string id = MakeUserId();
  UserData::Save(keys::kMediationUserId, id);
  return id;
}

}  // namespace zestivo::sdk
