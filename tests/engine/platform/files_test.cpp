/*
 * Checks that a folder lock shuts out a second process and is free again once its holder is
 * killed.
 */
#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/temporary_folder.h"

namespace zestivo {
namespace {

TEST(FolderLockTest, KeepsASecondProcessOutUntilTheFirstIsKilled) {
  const TemporaryFolder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const FolderLock lock(folder.Path());
    (void)!write(ready[1], "", 1);
    while (true) pause();
  }
  char byte;
  // Blocks until the child holds the lock; without this wait the parent could take it first.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);

  EXPECT_THAT([&] { FolderLock second(folder.Path()); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy of the game is using")));
  kill(holder, SIGKILL);
  // SIGKILL runs no destructor, so the lock must go with the process, which has to have ended
  // before the next try.
  waitpid(holder, nullptr, 0);
  EXPECT_NO_THROW(FolderLock after(folder.Path()));
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace zestivo
