/*
 * Scans markup from left to right, trying tags, then escapes, then a single byte of plain text.
 * Tags only change two depth counters, and `append` compares those with the last run to decide
 * whether to start another. Copying by bytes keeps UTF-8 whole, since tags and escapes are plain
 * ASCII.
 */
#include "engine/ui/markup.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zestivo {
namespace {

constexpr std::array<std::pair<std::string_view, char>, 3> kEscapes{{{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}}};

struct Tag {
  std::string_view text;
  int* depth;
  int change;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view markup) {
  std::vector<TextRun> runs;
  int bold = 0, small = 0;
  const auto append = [&](std::string_view text) {
    // Text on either side of an empty pair of tags therefore stays in one run.
    if (runs.empty() || runs.back().bold != (bold > 0) || runs.back().small != (small > 0)) {
      runs.push_back({"", bold > 0, small > 0});
    }
    runs.back().text += text;
  };
  const Tag tags[] = {{"<b>", &bold, 1}, {"</b>", &bold, -1}, {"<small>", &small, 1}, {"</small>", &small, -1}};

  for (size_t at = 0; at < markup.size();) {
    const std::string_view rest = markup.substr(at);
    const Tag* tag = nullptr;
    for (const Tag& candidate : tags) {
      if (rest.starts_with(candidate.text)) tag = &candidate;
    }
    // The depth stops at 0, so a stray closing tag does not cancel an opening tag that comes
    // later.
    if (tag) {
      *tag->depth = std::max(0, *tag->depth + tag->change);
      at += tag->text.size();
      continue;
    }
    const auto escape =
        std::ranges::find_if(kEscapes, [&](const auto& entry) { return rest.starts_with(entry.first); });
    if (escape != kEscapes.end()) {
      append(std::string_view(&escape->second, 1));
      at += escape->first.size();
    } else {
      append(rest.substr(0, 1));
      ++at;
    }
  }
  std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
  return runs;
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  // One pass over the source means that an inserted ampersand is not escaped again: &lt; becomes
  // &amp;lt; and is read back as &lt;.
  for (const char c : text) {
    const auto escape = std::ranges::find(kEscapes, c, &std::pair<std::string_view, char>::second);
    if (escape != kEscapes.end()) {
      escaped += escape->first;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace zestivo
