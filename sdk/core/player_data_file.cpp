#include "sdk/core/player_data_file.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "sdk/core/text_encoding.h"

namespace zestivo::sdk {
namespace {

Table Parse(std::string_view bytes) {
  const std::string text = DecodeUtf16(bytes);
  const Value content = text.empty() ? Value() : ParseJson(text);
  return content.IsNull() ? Table() : content.As<Table>();
}

/// False when it failed. A disk's trouble is no fault of the program's, so it is an error line and not an exception.
template <class Operation>
bool Try(std::string_view what, const std::filesystem::path& file, Operation operation) {
  try {
    operation();
    return true;
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Cannot {} {}: {}", what, file.string(), failure.what()));
    return false;
  }
}

}  // namespace

PlayerDataFile::PlayerDataFile(std::optional<std::filesystem::path> path)
    : _path(std::move(path)), _isWritable(_path.has_value()) {
  if (_path) Read();
}

std::optional<Value> PlayerDataFile::Find(std::string_view key) const {
  const std::lock_guard lock(_dataMutex);
  const Value* value = _data.Find(key);
  return value ? std::make_optional(*value) : std::nullopt;
}

void PlayerDataFile::Set(std::string_view key, Value value) {
  const std::lock_guard lock(_dataMutex);
  _data.Set(key, std::move(value));
}

void PlayerDataFile::RequestWrite() {
  if (_isWritable) _writer.Request();
}

void PlayerDataFile::RetryIfFailing() {
  if (_isWritable && _failures.ShouldRetry()) _writer.Request();
}

void PlayerDataFile::Erase() {
  _isWritable = false;
  WaitForWrites();
  if (_path) Try("delete", *_path, [&] { std::filesystem::remove(*_path); });
  const std::lock_guard lock(_dataMutex);
  _data = {};
}

void PlayerDataFile::Read() {
  if (Try("read", *_path, [&] { _data = Parse(ReadFile(*_path, Links::Refuse).value_or("")); })) return;
  // A file that could be neither read nor set aside is never overwritten.
  _isWritable = Try("set aside", *_path, [&] { SetFileAside(*_path); });
}

void PlayerDataFile::Write() {
  std::unique_lock lock(_dataMutex);
  const Value content = _data;
  lock.unlock();
  try {
    WriteFileAtomically(*_path, EncodeUtf16(ToJson(content)));
    _failures.Succeeded();
  } catch (const std::system_error& failure) {
    _failures.Failed(failure);
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Cannot write {}: {}", _path->string(), failure.what()));
  }
}

}  // namespace zestivo::sdk
