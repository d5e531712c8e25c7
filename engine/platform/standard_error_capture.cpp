/*
 * Points standard error at a file in memory, then restores it and logs the start of what was
 * caught.
 */
#include "engine/platform/standard_error_capture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace zestivo {

StandardErrorCapture::StandardErrorCapture()
    : _terminal(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)), _captured(memfd_create("stderr", MFD_CLOEXEC)) {
  if (_terminal >= 0 && _captured >= 0) dup2(_captured, STDERR_FILENO);
}

StandardErrorCapture::~StandardErrorCapture() {
  // Restored before logging, so that messages printed from here on reach the real standard error.
  dup2(_terminal, STDERR_FILENO);
  char text[4096];
  const ssize_t length = pread(_captured, text, sizeof(text), 0);
  if (length > 0) Log::Warning(std::string_view(text, text[length - 1] == '\n' ? length - 1 : length));
  close(_captured);
  close(_terminal);
}

}  // namespace zestivo
