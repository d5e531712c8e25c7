#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zestivo {

/// A stretch of text in one style.
struct TextRun {
  std::string text;
  bool bold = false;
  bool small = false;

  bool operator==(const TextRun&) const = default;
};

/// Reads `<b>…</b>` and `<small>…</small>`, which nest, and the escapes `&lt;`, `&gt;` and `&amp;`. Anything else, an
/// unknown tag or a lone `<` included, is text as it stands; a closing tag that closes nothing is dropped.
std::vector<TextRun> ParseMarkup(std::string_view markup);
/// Text that `ParseMarkup` gives back as one plain run, whatever it holds.
std::string EscapeMarkup(std::string_view text);

}  // namespace zestivo
