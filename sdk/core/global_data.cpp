#include "sdk/core/global_data.h"

#include "sdk/core/text_map.h"

namespace zestivo::sdk {
namespace {

TextMap<GlobalData::Cell>& KeyValueStore() {
  static TextMap<GlobalData::Cell> cells;
  return cells;
}

}  // namespace

void GlobalDataObject::Set(Value value) {
  if (_dataState == GlobalDataState::Deleted) return;
  _data = std::move(value);
  _dataState = _dataState == GlobalDataState::Empty ? GlobalDataState::Created : GlobalDataState::Updated;
  ListenersOf(_dataState).Raise(*this);
}

void GlobalDataObject::Delete() {
  _dataState = GlobalDataState::Deleted;
  ListenersOf(_dataState).Raise(*this);
  _data = {};
  ListenersOf(_dataState).DisconnectAll();
}

void GlobalDataObject::SetListener(const Listener& listener) {
  for (auto& listeners : _stateListeners) listeners.Connect(listener);
}

void GlobalDataObject::RemoveListener(const Listener& listener) {
  for (auto& listeners : _stateListeners) listeners.Disconnect(listener);
}

GlobalData::Cell GlobalData::Get(std::string_view key) {
  Cell& cell = FindOrAdd(KeyValueStore(), key);
  if (!cell) cell = std::make_shared<GlobalDataObject>();
  return cell;
}

GlobalData::Cell GlobalData::Set(std::string_view key, Value data) {
  Cell cell = Get(key);
  cell->Set(std::move(data));
  return cell;
}

bool GlobalData::Contains(std::string_view key) { return KeyValueStore().contains(key); }

void GlobalData::Delete(std::string_view key) {
  const std::string name(key);
  if (!Contains(name)) throw std::out_of_range("There is no global cell '" + name + "'");
  Get(name)->Delete();
  KeyValueStore().erase(name);
}

}  // namespace zestivo::sdk
