#include "engine/core/object.h"

#include <vector>

namespace zestivo {
namespace {

struct SlotTable {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> free;
};

// Never destroyed, so that objects with static lifetime can end in any order.
SlotTable& Slots() {
  static auto* const table = new SlotTable;
  return *table;
}

}  // namespace

bool ObjectId::IsAlive() const { return IsSet() && Slots().generations[slot] == generation; }

Object::Object() {
  SlotTable& table = Slots();
  if (table.free.empty()) {
    table.free.push_back(static_cast<uint32_t>(table.generations.size()));
    table.generations.push_back(1);
  }
  _id = {table.free.back(), table.generations[table.free.back()]};
  table.free.pop_back();
}

Object::~Object() {
  SlotTable& table = Slots();
  if (++table.generations[_id.slot] != 0) table.free.push_back(_id.slot);
}

}  // namespace zestivo
