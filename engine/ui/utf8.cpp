/*
 * Converts between UTF-8 and strings with one char32_t per character. Decoding never fails: bytes
 * that form no sequence become replacement characters, and reading goes on.
 */
#include "engine/ui/utf8.h"

#include <algorithm>
#include <bit>

namespace zestivo {

std::u32string DecodeUtf8(std::string_view text) {
  const auto continues = [](unsigned char byte) { return std::countl_one(byte) == 1; };
  std::u32string characters;
  while (!text.empty()) {
    const unsigned char lead = text.front();
    // The leading ones give the sequence's length: 0 for ASCII, 2 to 4 for longer ones, while 1
    // marks a byte from inside a sequence. On an error only this byte is dropped, and the next is
    // read as a new lead.
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) {
      characters += lead;
    } else if (length == 1 || length > 4 || text.size() < length - 1 ||
               !std::ranges::all_of(text.substr(0, length - 1), continues)) {
      characters += U'\uFFFD';
    } else {
      // For the bytes C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives U+00E9.
      char32_t character = lead & (0xFF >> length);
      for (const unsigned char byte : text.substr(0, length - 1)) character = character << 6 | (byte & 0x3F);
      characters += character;
      text.remove_prefix(length - 1);
    }
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    // Appends one continuation byte with six bits of the character, so calls must go from the
    // highest shift to the lowest.
    const auto tail = [&](int shift) { text += static_cast<char>(0x80 | ((c >> shift) & 0x3F)); };
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      tail(0);
    } else if (c < 0x10000) {
      text += static_cast<char>(0xE0 | (c >> 12));
      tail(6);
      tail(0);
    } else {
      text += static_cast<char>(0xF0 | (c >> 18));
      tail(12);
      tail(6);
      tail(0);
    }
  }
  return text;
}

}  // namespace zestivo
