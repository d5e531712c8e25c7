#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zestivo {

/// Reads kerning from a font's OpenType "GPOS" table, which FreeType hands over but does not interpret.
/// Only pair adjustments that change nothing but the first glyph's advance are understood.
class PairKerning {
 public:
  PairKerning() = default;
  explicit PairKerning(std::vector<uint8_t> table) : _table(std::move(table)) {}

  /// In font units.
  int Between(unsigned left, unsigned right) const;

 private:
  std::optional<int> FromSubtable(size_t subtable, unsigned left, unsigned right) const;
  std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
  unsigned ClassOf(size_t classes, unsigned glyph) const;
  /// The record, in a counted list of records `stride` bytes long, whose first word is the glyph; with `ranges`, whose
  /// first two words enclose it.
  std::optional<size_t> FindRecord(size_t list, size_t stride, unsigned glyph, bool ranges) const;

  /// Zero beyond the table's end.
  uint16_t Word(size_t at) const { return at + 1 < _table.size() ? _table[at] << 8 | _table[at + 1] : 0; }
  /// Follows an offset that is stored `field` bytes into a table and counts from its start.
  size_t Follow(size_t table, size_t field) const { return table + Word(table + field); }

  std::vector<uint8_t> _table;
};

}  // namespace zestivo
