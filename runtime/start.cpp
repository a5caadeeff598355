// The program's start and end.
#include "start.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <new>

#include "errors.h"
#include "signals.h"
#include "terminal.h"
#include "textfile_internal.h"

namespace rt {

void (*console_module_start)() = nullptr;
void (*console_module_end)() = nullptr;

namespace {

// A closed standard handle gets /dev/null in its place, so that no file the program opens can
// take its number: a closed standard input reads as ended, and writes to a closed standard
// output fail (it is open for reading only), as writes to a full disk do.
void reserve_standard_handles() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int got = ::open("/dev/null", fd == 2 ? O_WRONLY : O_RDONLY);
    if (got >= 0 && got != fd) {
      dup2(got, fd);
      ::close(got);
    }
  }
}

// 64-bit significand, round to nearest; invalid operation, division by zero and overflow fault.
void set_fpu_control() {
  unsigned short cw = 0x1332;
  asm volatile("fldcw %0" ::"m"(cw));
}

}  // namespace

void start(const void* caller_frame) {
  // The stack's top lies just above the caller's frame record (the frame pointer it saved and
  // its return address).
  std::uintptr_t stack_top = reinterpret_cast<std::uintptr_t>(caller_frame) + 16;
  reserve_standard_handles();
  // Memory running out anywhere (heap blocks, their register, buffers, the C++ library) is the
  // heap-exhausted stop, never an exception.
  std::set_new_handler([] { run_error(err_heap_exhausted); });
  set_fpu_control();
  install_fault_handlers(stack_top);
  note_standard_files();
  start_terminal();
  if (console_module_start) console_module_start();
}

[[noreturn]] void halt(int n) {
  write_out_and_close_all();
  if (console_module_end) console_module_end();
  _exit(n);
}

}  // namespace rt
