/*
 * Makes a uniquely named folder under the system's temporary one and deletes it on destruction.
 */
#include "engine/platform/scratch_folder.h"

#include <cstdlib>
#include <system_error>

namespace zestivo {

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zestivo-XXXXXX";
  // Writes the real name over the X's, in place.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot make a scratch folder");
  _path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace zestivo
