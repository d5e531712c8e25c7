#include "engine/platform/memory_policy.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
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

/// Of a line of the list, a mapping's range and permissions, which begin it, and its file, which ends it.
std::optional<Mapping> MappingOf(const std::string& line) {
  unsigned long long start = 0, end = 0;
  char permissions[5] = {};
  int fileAt = 0;
  if (std::sscanf(line.c_str(), "%llx-%llx %4s %*s %*s %*s %n", &start, &end, permissions, &fileAt) < 3) return {};
  if (std::strlen(permissions) != 4) return {};
  Mapping mapping{.start = start, .end = end, .isCode = std::string_view(permissions) == "r-xp"};
  if (fileAt > 0 && line[fileAt] == '/') mapping.file = line.substr(fileAt);
  return mapping;
}

/// Whether a line of the list counts pages of the mapping above it that differ from its file.
bool CountsChangedPages(const std::string& line) {
  for (const std::string_view field : {"Private_Dirty:", "Anonymous:"}) {
    if (line.starts_with(field)) return std::strtoull(line.c_str() + field.size(), nullptr, 10) > 0;
  }
  return false;
}

/// This process's mappings of files, as the system lists them. Empty where it does not.
std::vector<Mapping> FileMappings() {
  std::vector<Mapping> mappings;
  std::ifstream list("/proc/self/smaps");
  std::string line;
  while (std::getline(list, line)) {
    // A mapping's own line begins with its range, in hexadecimal; the lines of its figures begin with a name.
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find(':') > line.find(' ')) {
      if (std::optional<Mapping> mapping = MappingOf(line)) mappings.push_back(std::move(*mapping));
    } else if (!mappings.empty() && CountsChangedPages(line)) {
      mappings.back().isClean = false;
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
