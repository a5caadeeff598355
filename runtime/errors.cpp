// The program's start and end, and the run-time error stop with its report.
#include "errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <new>

#include "fileio.h"
#include "io.h"
#include "signals.h"
#include "start.h"

extern "C" char __executable_start;

namespace rt {

void (*console_module_start)() = nullptr;
void (*console_module_end)() = nullptr;

namespace {

// Addresses in the report are relative to the executable's load address, so a report is the
// same from run to run.
std::uint32_t relative(std::uintptr_t a) {
  return static_cast<std::uint32_t>(a - reinterpret_cast<std::uintptr_t>(&__executable_start));
}

// The report's own lines go straight to standard output; one that cannot be written is lost.
void put_raw(const char* s, int n) { write_all(1, s, static_cast<std::size_t>(n)); }

char* put_hex(char* p, std::uint32_t v) {
  for (int i = 7; i >= 0; --i) *p++ = "0123456789ABCDEF"[(v >> (4 * i)) & 15];
  return p;
}

}  // namespace

[[noreturn]] void report(int n, const Chain& c) {
  // From here on nothing may change the exit code: a write that fails is given up quietly, and a
  // fault while reporting ends the program at once. An ending signal still ends it: the report
  // may wait on an output that nobody reads.
  static std::atomic<int> reporting{0};
  if (int earlier = reporting.exchange(n)) _exit(earlier);
  release_holds();
  writes_fail_quietly();
  char buf[64];
  char* p = buf;
  auto put_str = [&p](const char* s) {
    while (*s) *p++ = *s++;
  };
  put_str("Runtime error ");
  char digits[12];
  int k = 0;
  for (unsigned v = static_cast<unsigned>(n); k == 0 || v; v /= 10)
    digits[k++] = static_cast<char>('0' + v % 10);
  while (k) *p++ = digits[--k];
  put_str(" at $");
  std::uint32_t first = c.n ? relative(c.at[0]) : 0;
  p = put_hex(p, first);
  put_str("\r\n");

  bool console = state(output).console;
  if (!console) write_out_and_close_all();  // redirected: everything written before comes first
  put_raw(buf, static_cast<int>(p - buf));
  int levels = c.n ? c.n : 1;
  if (console && levels > 9) levels = 9;
  for (int i = 0; i < levels; ++i) {
    p = buf;
    put_str("  $");
    p = put_hex(p, c.n ? relative(c.at[i]) : 0);
    put_str("\r\n");
    put_raw(buf, static_cast<int>(p - buf));
  }
  put_raw("\r\n", 2);
  if (console)
    write_out_and_close_all();  // on a console, the items the failure cut short come after
  if (console_module_end) console_module_end();
  _exit(n);
}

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

// The calling levels are taken from this routine's own frame on: its return address is the
// failing point.
[[noreturn]] __attribute__((noinline)) void run_error(int n) {
  Chain c;
  auto fp = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  walk(c, fp, fp);
  report(n, c);
}

[[noreturn]] void halt(int n) {
  write_out_and_close_all();
  if (console_module_end) console_module_end();
  _exit(n);
}

void start() {
  // Every frame of the program lies below the caller's frame record.
  auto* frame = static_cast<const std::uintptr_t*>(__builtin_frame_address(0));
  std::uintptr_t stack_top = frame[0] + 16;
  reserve_standard_handles();
  // Memory running out anywhere (heap blocks, their register, buffers, the C++ library) is the
  // heap-exhausted stop, never an exception.
  std::set_new_handler([] { run_error(err_heap_exhausted); });
  set_fpu_control();
  install_fault_handlers(stack_top);
  state(input).console = isatty(0) == 1;
  state(output).console = isatty(1) == 1;
  note_standard_output();
  start_terminal();
  if (console_module_start) console_module_start();
}

}  // namespace rt
