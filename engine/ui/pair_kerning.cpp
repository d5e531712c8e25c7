/*
 * Finds the kerning of one glyph pair by following stored offsets from the lookup list to a lookup
 * and on to its subtables. A subtable that does not cover the pair or is of another kind answers
 * nothing, and the search goes on. Reads beyond the table give zero, so an empty table yields no
 * lookups and a kerning of 0.
 */
#include "engine/ui/pair_kerning.h"

namespace zestivo {
namespace {

constexpr int kPairAdjustmentLookup = 2;
constexpr int kOnlyAdvance = 4;
/// Each kind of table lists single glyphs in this format, and classes or ranges in the other.
constexpr int kByGlyphFormat = 1;

}  // namespace

int PairKerning::Between(unsigned left, unsigned right) const {
  int total = 0;
  const size_t lookups = Follow(0, 8);
  for (int i = 0; i < Word(lookups); ++i) {
    const size_t lookup = Follow(lookups, 2 + 2 * i);
    if (Word(lookup) != kPairAdjustmentLookup) continue;
    std::optional<int> found;
    // The first subtable that answers settles its lookup, even with an adjustment of 0; only
    // separate lookups add up.
    for (int k = 0; !found && k < Word(lookup + 4); ++k) found = FromSubtable(Follow(lookup, 6 + 2 * k), left, right);
    total += found.value_or(0);
  }
  return total;
}

std::optional<int> PairKerning::FromSubtable(size_t subtable, unsigned left, unsigned right) const {
  if (Word(subtable + 4) != kOnlyAdvance || Word(subtable + 6) != 0) return std::nullopt;
  const std::optional<unsigned> covered = CoverageIndex(Follow(subtable, 2), left);
  if (!covered) return std::nullopt;

  if (Word(subtable) == kByGlyphFormat) {
    // The offsets of the pair lists follow the coverage order, so index 3 has its offset at byte
    // 16. Each record is the right glyph and then the advance.
    const std::optional<size_t> pair = FindRecord(Follow(subtable, 10 + 2 * *covered), 4, right, false);
    if (!pair) return std::nullopt;
    // The word is read unsigned, and the cast restores its sign: 0xFFCE becomes -50.
    return static_cast<int16_t>(Word(*pair + 2));
  }
  const size_t row = ClassOf(Follow(subtable, 8), left);
  const size_t column = ClassOf(Follow(subtable, 10), right);
  // One word for each pair of classes, row by row: with 5 classes to a row, row 2 and column 3 lie
  // at 16 + 2 * 13 = 42.
  return static_cast<int16_t>(Word(subtable + 16 + 2 * (row * Word(subtable + 14) + column)));
}

std::optional<unsigned> PairKerning::CoverageIndex(size_t coverage, unsigned glyph) const {
  const bool ranges = Word(coverage) != kByGlyphFormat;
  const std::optional<size_t> record = FindRecord(coverage + 2, ranges ? 6 : 2, glyph, ranges);
  if (!record) return std::nullopt;
  // A range that starts at glyph 40 with index 7 gives glyph 43 the index 10. In a plain list the
  // record's own position is the index.
  return ranges ? Word(*record + 4) + glyph - Word(*record) : (*record - coverage - 4) / 2;
}

unsigned PairKerning::ClassOf(size_t classes, unsigned glyph) const {
  if (Word(classes) == kByGlyphFormat) {
    // A glyph before the first one wraps round to a huge unsigned number, so the one comparison
    // turns away both sides.
    const unsigned position = glyph - Word(classes + 2);
    return position < Word(classes + 4) ? Word(classes + 6 + 2 * position) : 0;
  }
  const std::optional<size_t> range = FindRecord(classes + 2, 6, glyph, true);
  return range ? Word(*range + 4) : 0;
}

std::optional<size_t> PairKerning::FindRecord(size_t list, size_t stride, unsigned glyph, bool ranges) const {
  const size_t end = list + 2 + stride * Word(list);
  // Relies on records in ascending order: the first that starts beyond the glyph ends the search.
  for (size_t record = list + 2; record < end && Word(record) <= glyph; record += stride) {
    if (glyph <= Word(ranges ? record + 2 : record)) return record;
  }
  return std::nullopt;
}

}  // namespace zestivo
