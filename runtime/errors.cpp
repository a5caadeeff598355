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

  bool console = output.console;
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

// The stop with its report, the calling levels taken from the given frame on: its return
// address is the failing point.
[[noreturn]] void stop_from_frame(int n, void* frame) {
  Chain c;
  auto fp = reinterpret_cast<std::uintptr_t>(frame);
  walk(c, fp, fp);
  report(n, c);
}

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

[[noreturn]] __attribute__((noinline)) void run_error(int n) {
  stop_from_frame(n, __builtin_frame_address(0));
}

// The compiler's signed-overflow checks call these (their names and arguments are the
// compiler's): an operation whose result leaves its type's range stops with 215, reported at the
// operation. A check on a division also covers a zero divisor, which stops with 200 instead.
namespace {
// What the compiler passes along with a failed check: where it is, and the operand's type
// (its kind, then its width as a power of two times two, plus one when signed).
struct TypeDescriptor {
  std::uint16_t kind, info;
};
struct OverflowData {
  const char* file;
  std::uint32_t line, column;
  const TypeDescriptor* type;
};
bool is_zero(const OverflowData* d, void* value) {
  unsigned bits = 1u << (d->type->info >> 1);
  auto v = reinterpret_cast<std::uintptr_t>(value);  // held in place up to 64 bits
  if (bits > 64) return false;
  return (bits == 64 ? v : v & ((std::uintptr_t{1} << bits) - 1)) == 0;
}
}  // namespace

}  // namespace rt

// Built with -fno-sanitize-recover, so only the checks' stopping forms are ever called.
extern "C" {
[[noreturn]] void __ubsan_handle_add_overflow_abort(void*, void*, void*) {
  rt::stop_from_frame(rt::err_integer_overflow, __builtin_frame_address(0));
}
[[noreturn]] void __ubsan_handle_sub_overflow_abort(void*, void*, void*) {
  rt::stop_from_frame(rt::err_integer_overflow, __builtin_frame_address(0));
}
[[noreturn]] void __ubsan_handle_mul_overflow_abort(void*, void*, void*) {
  rt::stop_from_frame(rt::err_integer_overflow, __builtin_frame_address(0));
}
[[noreturn]] void __ubsan_handle_negate_overflow_abort(void*, void*) {
  rt::stop_from_frame(rt::err_integer_overflow, __builtin_frame_address(0));
}
[[noreturn]] void __ubsan_handle_divrem_overflow_abort(void* data, void*, void* rhs) {
  bool by_zero = rt::is_zero(static_cast<rt::OverflowData*>(data), rhs);
  rt::stop_from_frame(by_zero ? rt::err_division_by_zero : rt::err_integer_overflow,
                      __builtin_frame_address(0));
}
}

namespace rt {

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
  input.console = isatty(0) == 1;
  output.console = isatty(1) == 1;
  start_terminal();
  if (console_module_start) console_module_start();
}

}  // namespace rt
