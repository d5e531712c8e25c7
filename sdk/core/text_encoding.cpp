/*
 * Converts between UTF-8 and UTF-16 bytes one code point at a time. Encoding takes a code point
 * off the front of the text and writes one or two little-endian units; decoding first gathers the
 * bytes into units, then joins surrogate pairs and writes UTF-8.
 */
#include "sdk/core/text_encoding.h"

#include <bit>
#include <cstdint>

#include "engine/core/errors.h"

namespace zestivo::sdk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCode = 0x10FFFF;

// Clearing the low ten bits leaves the start of the 1024-value surrogate block: 0xD83D becomes
// 0xD800.
bool IsHigh(char32_t unit) { return (unit & ~0x3FFu) == kHighSurrogates; }
bool IsLow(char32_t unit) { return (unit & ~0x3FFu) == kLowSurrogates; }

// Needs a non-empty view. The unsigned result keeps bytes above 0x7F from turning negative in the
// shifts.
uint8_t TakeByte(std::string_view& bytes) {
  const uint8_t byte = bytes.front();
  bytes.remove_prefix(1);
  return byte;
}

char32_t TakeUtf8(std::string_view& text) {
  const uint8_t lead = TakeByte(text);
  // The leading one bits give the sequence's length: 0xE2 is 11100010, so three bytes, and the
  // mask 0x7F >> 3 keeps its low four bits.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is left in place to start the next character: E2 41 gives U+FFFD and then
    // "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (TakeByte(text) & 0x3F);
  }
  return code > kLastCode || IsHigh(code) || IsLow(code) ? kReplacement : code;
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr uint8_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Each comparison that holds adds one following byte. U+20AC passes two, giving E2 82 AC.
  const int followers = (code >= 0x80) + (code >= 0x800) + (code >= kFirstPaired);
  text += static_cast<char>(kLeads[followers] | code >> 6 * followers);
  for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

void AppendUnit(std::string& bytes, char32_t unit) {
  bytes += static_cast<char>(unit & 0xFF);
  bytes += static_cast<char>(unit >> 8);
}

std::u16string ReadUnits(std::string_view bytes) {
  // An even size also guarantees that the loop below finds a second byte for every first.
  if (bytes.size() % 2 != 0) throw FormatError("UTF-16 text ends in half a character");
  const bool bigEndian = bytes.starts_with("\xFE\xFF");
  if (bigEndian || bytes.starts_with("\xFF\xFE")) bytes.remove_prefix(2);
  std::u16string units;
  while (!bytes.empty()) {
    const uint8_t first = TakeByte(bytes);
    const uint8_t second = TakeByte(bytes);
    units += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
  }
  return units;
}

}  // namespace

std::string EncodeUtf16(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    const char32_t code = TakeUtf8(text);
    if (code < kFirstPaired) {
      AppendUnit(bytes, code);
    } else {
      AppendUnit(bytes, kHighSurrogates + ((code - kFirstPaired) >> 10));
      // No subtraction is needed, as 0x10000 has no low ten bits set. U+1F600 becomes D83D DE00.
      AppendUnit(bytes, kLowSurrogates + (code & 0x3FF));
    }
  }
  return bytes;
}

std::string DecodeUtf16(std::string_view bytes) {
  // Must come before `ReadUnits`, which would reject an odd number of bytes. The rest is returned
  // as it stands.
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  const std::u16string units = ReadUnits(bytes);
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    if (IsHigh(code) && i + 1 < units.size() && IsLow(units[i + 1])) {
      // Consumes the second unit too. D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
      code = kFirstPaired + ((code - kHighSurrogates) << 10) + (units[++i] - kLowSurrogates);
    }
    AppendUtf8(text, IsHigh(code) || IsLow(code) ? kReplacement : code);
  }
  return text;
}

}  // namespace zestivo::sdk
