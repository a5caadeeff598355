// The program's start and end, and the run-time error stop with its report.
#include "errors.h"

#include <fcntl.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <new>

#include "fileio.h"
#include "io.h"
#include "start.h"

extern "C" char __executable_start;
extern "C" char etext;

namespace rt {

void (*console_module_start)() = nullptr;
void (*console_module_end)() = nullptr;

namespace {

// Addresses in the report are relative to the executable's load address, so a report is the
// same from run to run.
std::uint32_t relative(std::uintptr_t a) {
  return static_cast<std::uint32_t>(a - reinterpret_cast<std::uintptr_t>(&__executable_start));
}
bool in_program(std::uintptr_t a) {
  return a >= reinterpret_cast<std::uintptr_t>(&__executable_start) &&
         a < reinterpret_cast<std::uintptr_t>(&etext);
}

struct Chain {
  std::uintptr_t at[257];
  int n = 0;
};

// Follows the frame-pointer chain from fp, collecting return addresses inside the program.
void walk(Chain& c, std::uintptr_t fp) {
  while (c.n < 257 && fp != 0 && fp % 16 == 0) {
    auto* frame = reinterpret_cast<std::uintptr_t*>(fp);
    std::uintptr_t ret = frame[1], next = frame[0];
    if (!in_program(ret)) break;
    c.at[c.n++] = ret - 1;  // the call instruction, not the one after it
    if (next <= fp || next - fp > (64u << 20)) break;
    fp = next;
  }
}

// The report's own lines go straight to standard output; one that cannot be written is lost.
void put_raw(const char* s, int n) { write_all(1, s, static_cast<std::size_t>(n)); }

char* put_hex(char* p, std::uint32_t v) {
  for (int i = 7; i >= 0; --i) *p++ = "0123456789ABCDEF"[(v >> (4 * i)) & 15];
  return p;
}

// The signals that end a program: each writes out the open text files first.
constexpr int ending_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

sigset_t ending_set;  // the ending signals, once they are caught
bool ending_caught = false;

// Holds the ending signals off: a program that is already ending finishes its own end.
void hold_ending_signals() {
  if (ending_caught) sigprocmask(SIG_BLOCK, &ending_set, nullptr);
}

[[noreturn]] void report(int n, const Chain& c) {
  // From here on nothing may change the exit code: a write that fails is given up quietly, and a
  // fault while reporting ends the program at once.
  static int reporting = 0;
  if (reporting) _exit(reporting);
  reporting = n;
  hold_ending_signals();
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
  if (!console) flush_all();  // redirected: everything written before comes first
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
  if (console) flush_all();  // on a console, the items the failure cut short come after
  if (console_module_end) console_module_end();
  _exit(n);
}

// The stop with its report, the calling levels taken from the given frame on: its return
// address is the failing point.
[[noreturn]] void stop_from_frame(int n, void* frame) {
  Chain c;
  walk(c, reinterpret_cast<std::uintptr_t>(frame));
  report(n, c);
}

int fpe_number(int code) {
  switch (code) {
    case FPE_INTDIV:
    case FPE_FLTDIV:
      return err_division_by_zero;
    case FPE_INTOVF:
      return err_integer_overflow;
    case FPE_FLTOVF:
      return err_real_overflow;
    default:
      return err_invalid_real_op;
  }
}

// The top of the stack as the program found it at start: the stack grows down from here.
std::uintptr_t stack_top = 0;

// A stack that has run out faults just below the stack pointer, in the unmapped gap the system
// keeps under the stack; a routine with a large frame moves the stack pointer past that gap
// first and then faults on an address above it. Either way the address lies between a little
// below the stack pointer and the stack's top; no other fault can land there, since everything
// from the stack pointer up is the live stack.
bool is_stack_overflow(std::uintptr_t addr, std::uintptr_t sp) {
  constexpr std::uintptr_t below_sp = std::uintptr_t{1} << 20;
  return addr < stack_top && (addr >= sp || sp - addr <= below_sp);
}

void on_fault(int sig, siginfo_t* info, void* context) {
  asm volatile("fnclex");
  auto* uc = static_cast<ucontext_t*>(context);
  auto pc = static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
  auto fp = static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RBP]);
  auto sp = static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RSP]);
  int n = err_access_violation;
  if (sig == SIGFPE)
    n = fpe_number(info->si_code);
  else {
    if (is_stack_overflow(reinterpret_cast<std::uintptr_t>(info->si_addr), sp))
      n = err_stack_overflow;
  }
  Chain c;
  c.at[c.n++] = pc;
  walk(c, fp);
  report(n, c);
}

alignas(16) char alt_stack[1 << 16];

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

void ending_signal_handler(int sig) {
  int e = errno;
  on_ending_signal(sig);
  errno = e;  // it waits for a write-out in progress: the program goes on meanwhile
}

void install_handlers() {
  // A reader that has gone, or the file-size limit, makes the write fail (101), not the process.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  stack_t ss{};
  ss.ss_sp = alt_stack;
  ss.ss_size = sizeof alt_stack;
  sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sa.sa_sigaction = on_fault;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGFPE, &sa, nullptr);
  sigaction(SIGSEGV, &sa, nullptr);
  sigaction(SIGBUS, &sa, nullptr);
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

void catch_ending_signals() {
  if (ending_caught) return;
  ending_caught = true;
  sigemptyset(&ending_set);
  for (int sig : ending_signals) sigaddset(&ending_set, sig);
  // The handler runs with the other signals that touch files or the terminal held off.
  struct sigaction ending {};
  ending.sa_handler = ending_signal_handler;
  ending.sa_flags = SA_RESTART;
  ending.sa_mask = ending_set;
  sigaddset(&ending.sa_mask, SIGTSTP);
  sigaddset(&ending.sa_mask, SIGCONT);
  for (int sig : ending_signals) {
    struct sigaction old {};
    sigaction(sig, &ending, &old);
    if (old.sa_handler == SIG_IGN) sigaction(sig, &old, nullptr);  // ignored (nohup): left so
  }
}

[[noreturn]] void end_by_signal(int sig) {
  if (console_module_end) console_module_end();
  write_out_whole_lines();
  signal(sig, SIG_DFL);
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, sig);
  sigprocmask(SIG_UNBLOCK, &s, nullptr);
  raise(sig);
  _exit(128 + sig);  // not reached: the signal's default action ends the program
}

[[noreturn]] void halt(int n) {
  hold_ending_signals();
  flush_all();
  if (console_module_end) console_module_end();
  _exit(n);
}

void start() {
  stack_top = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  reserve_standard_handles();
  // Memory running out anywhere (heap blocks, their register, buffers, the C++ library) is the
  // heap-exhausted stop, never an exception.
  std::set_new_handler([] { run_error(err_heap_exhausted); });
  set_fpu_control();
  install_handlers();
  input.console = isatty(0) == 1;
  output.console = isatty(1) == 1;
  start_terminal();
  if (console_module_start) console_module_start();
}

}  // namespace rt
