// The run-time error stop with its report.
#include "errors.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>

#include "errors_internal.h"
#include "filecore.h"
#include "realtext.h"
#include "signals.h"
#include "start.h"
#include "textfile_internal.h"

extern "C" char __executable_start;

namespace rt {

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

[[noreturn]] ENDS_ON_THE_SIGNAL_STACK void report(int n, const Chain& c) {
  // From here on nothing may change the exit code: a write that fails is given up quietly, and a
  // fault while reporting ends the program at once. An ending signal still ends it: the report
  // may wait on an output that nobody reads.
  static std::atomic<int> reporting{0};
  if (int earlier = reporting.exchange(n)) {
    // A fault while stopping: the terminal is given back once (should that fault again, the
    // fault ends up here once more and goes straight out), then the stop ends.
    static std::atomic<bool> gave_back{false};
    if (!gave_back.exchange(true) && console_module_end) console_module_end();
    _exit(earlier);
  }
  release_holds();
  writes_fail_quietly();
  char buf[64];
  char* p = buf;
  auto put_str = [&p](const char* s) {
    while (*s) *p++ = *s++;
  };
  put_str("Runtime error ");
  p += to_decimal(n, p);
  put_str(" at $");
  std::uint32_t first = c.n ? relative(c.at[0]) : 0;
  p = put_hex(p, first);
  put_str("\r\n");

  bool console = on_terminal(output);
  if (!console) close_all_in_complete_lines();  // redirected: everything written before comes first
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
    close_all_in_complete_lines();  // on a console, the items the failure cut short come after
  if (console_module_end) console_module_end();
  _exit(n);
}

// The calling levels are taken from this routine's own frame on: its return address is the
// failing point.
[[noreturn]] __attribute__((noinline)) void run_error(int n) {
  Chain c;
  auto fp = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  walk(c, fp, fp);
  report(n, c);
}

}  // namespace rt
