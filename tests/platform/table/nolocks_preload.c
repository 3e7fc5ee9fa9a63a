// Loaded with LD_PRELOAD by the table tests: a file system without locks.
// flock() and every lock command of fcntl() fail with ENOLCK, as on a network
// folder whose lock service is missing; every other call goes through.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/file.h>

static int isLockCommand(int cmd) {
  switch (cmd) {
    case F_GETLK:
    case F_SETLK:
    case F_SETLKW:
    case F_OFD_GETLK:
    case F_OFD_SETLK:
    case F_OFD_SETLKW:
      return 1;
    default:
      return 0;
  }
}

static int passOn(const char* name, int fd, int cmd, void* arg) {
  int (*real)(int, int, ...) = (int (*)(int, int, ...))dlsym(RTLD_NEXT, name);
  return real(fd, cmd, arg);
}

int flock(int fd, int operation) {
  (void)fd;
  (void)operation;
  errno = ENOLCK;
  return -1;
}

// A lock command fails as on a file system without locks; any other passes on.
static int refuseLocks(const char* name, int fd, int cmd, void* arg) {
  if (isLockCommand(cmd)) {
    errno = ENOLCK;
    return -1;
  }
  return passOn(name, fd, cmd, arg);
}

int fcntl(int fd, int cmd, ...) {
  va_list ap;
  va_start(ap, cmd);
  void* arg = va_arg(ap, void*);
  va_end(ap);
  return refuseLocks("fcntl", fd, cmd, arg);
}

int fcntl64(int fd, int cmd, ...) {
  va_list ap;
  va_start(ap, cmd);
  void* arg = va_arg(ap, void*);
  va_end(ap);
  return refuseLocks("fcntl64", fd, cmd, arg);
}
