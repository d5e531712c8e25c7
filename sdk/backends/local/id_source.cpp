/*
 * Seeds a private random stream from a copy of the engine's stream, the clock and the purpose,
 * then fills a UUID pattern from it digit by digit.
 */
#include "sdk/backends/local/id_source.h"

#include "engine/core/time.h"

namespace zestivo::sdk {

IdSource::IdSource(std::string_view purpose) {
  RandomStream copy = Random();
  uint64_t seed = uint64_t{copy.Bits()} << 32 ^ Time::Wall().time_since_epoch().count();
  for (const char character : purpose) seed = seed * 31 + character;
  _random = RandomStream(seed);
}

std::string IdSource::NextUuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& character : id) {
    if (character == 'x') character = kDigits[_random.Int(0, 16)];
    // This digit holds the variant, so it is one of 8, 9, a and b.
    if (character == 'y') character = kDigits[_random.Int(8, 12)];
  }
  return id;
}

}  // namespace zestivo::sdk
