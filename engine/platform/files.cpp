#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace zestivo {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (_descriptor < 0) Fail("open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  std::string ReadAll() {
    std::string bytes;
    char block[16384];
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(_descriptor, block, sizeof(block)))) {
      if (count < 0) Fail("read");
      bytes.append(block, count);
    }
    return bytes;
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size()));
      if (count < 0) Fail("write");
      bytes.remove_prefix(count);
    }
  }

  /// Waits until the disk has it, where the file system can tell.
  void Sync() {
    if (fsync(_descriptor) != 0 && errno != EINVAL) Fail("save");
  }

  /// Holds off others who lock it until it is closed, where the file system has locks.
  void Lock() { TEMP_FAILURE_RETRY(flock(_descriptor, LOCK_EX)); }

 private:
  [[noreturn]] void Fail(std::string_view action) const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, _path.string()));
  }

  fs::path _path;
  int _descriptor;
};

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  return OpenFile(file, O_RDONLY).ReadAll();
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  // The temporary's name is fixed, so that crashes leave no litter. The lock keeps a second writer out of it.
  OpenFile folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
  folder.Lock();
  const fs::path temporaryPath = file.string() + ".tmp";
  OpenFile temporary(temporaryPath, O_WRONLY | O_CREAT | O_TRUNC);
  temporary.Write(bytes);
  temporary.Sync();
  fs::rename(temporaryPath, file);
  folder.Sync();
}

void AppendToFile(const fs::path& file, std::string_view bytes) {
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

fs::path SetFileAside(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
  fs::rename(file, aside);
  return aside;
}

bool PrepareWritableFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  std::string probe = folder / ".probe-XXXXXX";
  const int descriptor = mkstemp(probe.data());
  if (descriptor < 0) return false;
  unlink(probe.c_str());
  close(descriptor);
  return true;
}

}  // namespace zestivo
