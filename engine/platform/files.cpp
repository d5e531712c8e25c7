#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace zestivo {
namespace {

namespace fs = std::filesystem;

std::atomic<int> simulatedFullDisks = 0;

[[noreturn]] void Throw(int error, const std::string& message) {
  throw std::system_error(error, std::generic_category(), message);
}

[[noreturn]] void Fail(int error, const fs::path& path, std::string_view what) {
  Throw(error, fmt::format("Cannot {} {}", what, path.string()));
}

class OpenFile {
 public:
  /// Gives no descriptor, rather than throwing, when the open fails for one of the `tolerated` reasons.
  OpenFile(const fs::path& path, int flags, int tolerated = 0)
      : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (_descriptor < 0 && errno != tolerated) Fail(errno, _path, "open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (_descriptor >= 0) close(_descriptor);
  }

  explicit operator bool() const { return _descriptor >= 0; }

  /// At most `maxBytes` of a regular file; anything else is refused.
  std::string ReadAll(size_t maxBytes) {
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) Fail(errno, _path, "examine");
    if (!S_ISREG(status.st_mode)) Throw(EINVAL, _path.string() + " is not a regular file");
    if (static_cast<uint64_t>(status.st_size) > maxBytes) TooLarge(maxBytes);
    std::string bytes;
    char block[16384];
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(_descriptor, block, sizeof(block)))) {
      if (count < 0) Fail(errno, _path, "read");
      // The file may have grown since it was examined.
      if (bytes.size() + count > maxBytes) TooLarge(maxBytes);
      bytes.append(block, count);
    }
    return bytes;
  }

  void Write(std::string_view bytes) {
    if (simulatedFullDisks > 0) Fail(ENOSPC, _path, "write");
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size()));
      if (count < 0) Fail(errno, _path, "write");
      bytes.remove_prefix(count);
    }
  }

  /// Waits until the disk has it, where the file system can tell.
  void Sync() {
    if (fsync(_descriptor) != 0 && errno != EINVAL) Fail(errno, _path, "save");
  }

  /// Holds off others who lock it until it is closed, where the file system has locks.
  void Lock() { TEMP_FAILURE_RETRY(flock(_descriptor, LOCK_EX)); }

 private:
  [[noreturn]] void TooLarge(size_t maxBytes) const {
    Throw(EFBIG, fmt::format("{} is larger than {} bytes", _path.string(), maxBytes));
  }

  fs::path _path;
  int _descriptor;
};

std::string TemporaryPrefix(const fs::path& file) { return file.filename().string() + ".tmp-"; }
constexpr size_t kTemporarySuffixLength = 6;

/// What a write that was cut short, by a crash or a kill, left behind. The caller holds the folder's lock.
void RemoveLeftTemporaries(const fs::path& file) {
  const std::string prefix = TemporaryPrefix(file);
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + kTemporarySuffixLength && name.starts_with(prefix)) {
      fs::remove(entry.path(), ignored);
    }
  }
}

/// A new file beside `file`, made by this call alone: a name that is taken, by a file or a link, is never opened.
std::pair<fs::path, std::unique_ptr<OpenFile>> CreateTemporary(const fs::path& file) {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::minstd_rand random(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryPrefix(file);
    for (size_t index = 0; index < kTemporarySuffixLength; ++index) name += kLetters[random() % kLetters.size()];
    const fs::path path = file.parent_path() / name;
    auto opened = std::make_unique<OpenFile>(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, EEXIST);
    if (*opened) return {path, std::move(opened)};
  }
  Fail(EEXIST, file, "find a free temporary name for");
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file, Links links, size_t maxBytes) {
  // Without waiting, a FIFO opens at once, and is then refused for what it is.
  const int flags = O_RDONLY | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0);
  OpenFile opened(file, flags, ENOENT);
  if (!opened) return std::nullopt;
  return opened.ReadAll(maxBytes);
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  // The lock keeps a second writer in the folder out until the temporary file has been renamed.
  const fs::path path = fs::absolute(file);
  OpenFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
  folder.Lock();
  RemoveLeftTemporaries(path);
  const auto [temporaryPath, temporary] = CreateTemporary(path);
  try {
    temporary->Write(bytes);
    temporary->Sync();
    fs::rename(temporaryPath, path);
  } catch (...) {
    std::error_code ignored;
    fs::remove(temporaryPath, ignored);
    throw;
  }
  folder.Sync();
}

void AppendToFile(const fs::path& file, std::string_view bytes) {
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW).Write(bytes);
}

fs::path SetFileAside(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number) {
    aside = fmt::format("{}.damaged{}", file.string(), number);
  }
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

FolderLock::FolderLock(const fs::path& folder) {
  const fs::path file = folder / "zestivo.lock";
  _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (_descriptor < 0) _descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (_descriptor < 0) return;
  if (TEMP_FAILURE_RETRY(flock(_descriptor, LOCK_EX | LOCK_NB)) == 0 || errno != EWOULDBLOCK) return;
  close(std::exchange(_descriptor, -1));
  throw std::runtime_error(fmt::format("another copy of the game is using {}; close it first", folder.string()));
}

FolderLock::~FolderLock() {
  if (_descriptor >= 0) close(_descriptor);
}

std::optional<uint64_t> FreeBytes(const fs::path& folder) {
  if (simulatedFullDisks > 0) return 0;
  struct statvfs status {};
  if (statvfs(folder.c_str(), &status) != 0) return std::nullopt;
  return uint64_t{status.f_bavail} * status.f_frsize;
}

bool IsDiskFull(const std::error_code& error) {
  return error == std::errc::no_space_on_device || error == std::error_condition(EDQUOT, std::generic_category());
}

SimulatedFullDisk::SimulatedFullDisk() { ++simulatedFullDisks; }
SimulatedFullDisk::~SimulatedFullDisk() { --simulatedFullDisks; }

}  // namespace zestivo
