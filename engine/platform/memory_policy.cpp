#include "engine/platform/memory_policy.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zestivo {
namespace {

struct Mapping {
  uintptr_t start = 0;
  uintptr_t end = 0;
  std::string file;
  bool isCode = false;
  bool isClean = true;  ///< No page differs from the file's.
};

/// This process's mappings of files, as the system lists them. Empty where it does not.
std::vector<Mapping> FileMappings() {
  std::vector<Mapping> mappings;
  std::ifstream list("/proc/self/smaps");
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, inode, file;
    fields >> range >> permissions;
    if (const size_t dash = range.find('-'); dash != std::string::npos && permissions.size() == 4) {
      fields >> offset >> device >> inode >> file;
      Mapping& mapping = mappings.emplace_back();
      mapping.start = std::stoull(range.substr(0, dash), nullptr, 16);
      mapping.end = std::stoull(range.substr(dash + 1), nullptr, 16);
      mapping.file = file.starts_with('/') ? file : "";
      mapping.isCode = permissions == "r-xp";
    } else if (!mappings.empty() && (range == "Private_Dirty:" || range == "Anonymous:")) {
      size_t kilobytes = 0;
      fields.clear();
      fields.str(line.substr(range.size()));
      fields >> kilobytes;
      if (kilobytes > 0) mappings.back().isClean = false;
    }
  }
  std::erase_if(mappings, [](const Mapping& mapping) { return mapping.file.empty(); });
  return mappings;
}

std::set<std::string>& CodeLoadedFirst() {
  static auto* files = new std::set<std::string>;
  return *files;
}

}  // namespace

void ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
  // Below this, blocks come and go within a frame, and mapping each would cost more than it saves.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void NoteCodeLoadedSoFar() {
  for (const Mapping& mapping : FileMappings()) CodeLoadedFirst().insert(mapping.file);
}

void ReleaseIdleCode() {
#if defined(__linux__)
  if (CodeLoadedFirst().empty()) return;
  for (const Mapping& mapping : FileMappings()) {
    if (!mapping.isCode || !mapping.isClean || CodeLoadedFirst().contains(mapping.file)) continue;
    madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED);
  }
#endif
}

void ReleaseFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  ReleaseIdleCode();
}

}  // namespace zestivo
