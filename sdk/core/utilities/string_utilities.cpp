#include "sdk/core/utilities/string_utilities.h"

#include <charconv>

#include "engine/core/errors.h"

namespace zestivo::sdk::StringUtilities {
namespace {

int CodeOf(char character) { return static_cast<unsigned char>(character); }

/// Always lands between 'A' and 'y'.
char Blend(char a, char b) { return static_cast<char>((CodeOf(a) + CodeOf(b)) % 57 + 'A'); }

int VersionNumber(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) throw FormatError("'" + text + "' is not a number");
  return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ToLower(std::string_view text) {
  return DoForAllCharsInRange(text, 'A' - 1, 'Z' + 1,
                              [](char letter) { return static_cast<char>(letter - 'A' + 'a'); });
}

bool IsVersionGreaterThanOrEqual(std::string_view a, std::string_view b) {
  const auto partsOfA = Split(a, ".");
  const auto partsOfB = Split(b, ".");
  for (size_t i = 0; i < std::min(partsOfA.size(), partsOfB.size()); ++i) {
    const int left = VersionNumber(partsOfA[i]);
    const int right = VersionNumber(partsOfB[i]);
    if (left != right) return left > right;
  }
  return partsOfA.size() >= partsOfB.size();
}

bool IsVersionLessThanOrEqual(std::string_view a, std::string_view b) { return IsVersionGreaterThanOrEqual(b, a); }

std::string ScrambleBy(std::string_view source, std::string_view mixer) {
  if (mixer.empty()) throw std::invalid_argument("Cannot scramble by an empty text");
  std::string result(source);
  for (size_t i = 0; i < result.size(); ++i) result[i] = Blend(result[i], mixer[i % mixer.size()]);
  return result;
}

std::string ShrinkWithBlending(std::string_view source, size_t size) {
  if (size == 0) throw std::invalid_argument("Cannot shrink a text to nothing");
  std::string result(source.substr(0, size));
  for (size_t i = size; i < source.size(); ++i) result[i % size] = Blend(result[i % size], source[i]);
  return result;
}

std::string DoForAllCharsInRange(std::string_view source, int lower, int upper, const std::function<char(char)>& map) {
  std::string result(source);
  for (char& character : result) {
    if (CodeOf(character) > lower && CodeOf(character) < upper) character = map(character);
  }
  return result;
}

}  // namespace zestivo::sdk::StringUtilities
