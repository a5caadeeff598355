// Signals and processor faults: the fault handlers, the frame walk, and the ending signals with
// the one deferral they know.
#include "signals.h"

#include <signal.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "errors.h"
#include "errors_internal.h"
#include "start.h"
#include "textfile_internal.h"

extern "C" char __executable_start;
extern "C" char etext;

namespace rt {

namespace {

// ---- The frame walk ----
bool in_program(std::uintptr_t a) {
  return a >= reinterpret_cast<std::uintptr_t>(&__executable_start) &&
         a < reinterpret_cast<std::uintptr_t>(&etext);
}

// The top of the stack as the program found it: just above the frame of the start's caller, so
// that every frame of the program lies below it.
std::uintptr_t stack_top = 0;

constexpr std::uintptr_t page = 4096;

// Whether the frame record at fp (the caller's frame, then the return address) can be read: on
// the stack between `low` and the top, and mapped. A stack that has overflowed has unmapped pages
// above its stack pointer, so lying on it is not enough.
bool readable_frame(std::uintptr_t fp, std::uintptr_t low) {
  if (fp % 16 != 0 || fp < low || fp > stack_top - 16) return false;
  unsigned char resident;
  return mincore(reinterpret_cast<void*>(fp & ~(page - 1)), page, &resident) == 0;
}

}  // namespace

void walk(Chain& c, std::uintptr_t fp, std::uintptr_t low) {
  while (c.n < 257 && readable_frame(fp, low)) {
    auto* frame = reinterpret_cast<const std::uintptr_t*>(fp);
    std::uintptr_t ret = frame[1], next = frame[0];
    if (!in_program(ret)) break;
    c.at[c.n++] = ret - 1;  // the call instruction, not the one after it
    if (next <= fp) break;  // each caller's frame lies above its callee's
    fp = next;
  }
}

namespace {

// ---- Faults ----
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

// A stack that has run out faults just below the stack pointer, in the unmapped gap the system
// keeps under the stack; a routine with a large frame moves the stack pointer past that gap
// first and then faults on an address above it. Either way the address lies between a little
// below the stack pointer and the stack's top; no other fault can land there, since everything
// from the stack pointer up is the live stack.
bool is_stack_overflow(std::uintptr_t addr, std::uintptr_t sp) {
  constexpr std::uintptr_t below_sp = std::uintptr_t{1} << 20;
  return addr < stack_top && (addr >= sp || sp - addr <= below_sp);
}

ENDS_ON_THE_SIGNAL_STACK void on_fault(int sig, siginfo_t* info, void* context) {
  asm volatile("fnclex");
  auto* uc = static_cast<ucontext_t*>(context);
  auto pc = static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
  auto fp = static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RBP]);
  auto sp = static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RSP]);
  int n = err_access_violation;
  if (sig == SIGFPE)
    n = fpe_number(info->si_code);
  else if (is_stack_overflow(reinterpret_cast<std::uintptr_t>(info->si_addr), sp))
    n = err_stack_overflow;
  Chain c;
  c.at[c.n++] = pc;
  walk(c, fp, sp);
  report(n, c);
}

// The signal stack, with an inaccessible page below it: a handler that overran it would fault
// there instead of overwriting whatever lies beneath.
constexpr std::size_t signal_stack_size = std::size_t{1} << 16;

void set_signal_stack() {
  void* at = mmap(nullptr, page + signal_stack_size, PROT_READ | PROT_WRITE,
                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (at == MAP_FAILED) run_error(err_heap_exhausted);
  mprotect(at, page, PROT_NONE);
  stack_t ss{};
  ss.ss_sp = static_cast<char*>(at) + page;
  ss.ss_size = signal_stack_size;
  sigaltstack(&ss, nullptr);
}

// The signals blocked when the program started: the runtime never lets them through.
sigset_t inherited_blocked;

}  // namespace

void install_fault_handlers(std::uintptr_t top) {
  stack_top = top;
  sigprocmask(SIG_BLOCK, nullptr, &inherited_blocked);
  // A reader that has gone, or the file-size limit, makes the write fail (101), not the process.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  set_signal_stack();
  // A fault inside the handler enters it again (rather than ending the program by the fault),
  // so that the stop already under way ends with its own number.
  struct sigaction sa {};
  sa.sa_sigaction = on_fault;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGFPE, &sa, nullptr);
  sigaction(SIGSEGV, &sa, nullptr);
  sigaction(SIGBUS, &sa, nullptr);
}

void catch_signal(int sig, void (*handler)(int), int flags, const sigset_t& holds) {
  struct sigaction was {};
  if (sigaction(sig, nullptr, &was) != 0) return;
  if (!(was.sa_flags & SA_SIGINFO) && was.sa_handler == SIG_IGN) return;
  struct sigaction sa {};
  sa.sa_handler = handler;
  sa.sa_flags = flags | SA_ONSTACK;
  sa.sa_mask = holds;
  sigaction(sig, &sa, nullptr);
}

void stop_by_default(int sig) {
  struct sigaction dfl {
  }, mine{};
  dfl.sa_handler = SIG_DFL;
  sigaction(sig, &dfl, &mine);
  raise(sig);
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, sig);
  sigprocmask(SIG_UNBLOCK, &s, nullptr);  // stops here until continued
  sigaction(sig, &mine, nullptr);
}

namespace {

// ---- Ending signals ----
// Every signal whose default action ends the program, but the faults: an interrupt, quit,
// terminate and hang-up, and the others a process may be sent (the user signals, the timers, a
// CPU-time limit, input ready, power failure, the coprocessor's stack fault, the real-time ones
// the C library leaves to programs).
constexpr int ending_signal_list[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1,
                                      SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
                                      SIGIO,   SIGPWR,  SIGSTKFLT};

std::atomic<bool> ending_caught{false};

// Bounded writes under way; the first ending signal taken, which the program ends by, whatever
// comes after it; set once the end by that signal has begun.
std::atomic<int> bounded_writes{0};
std::atomic<int> taken{0};
std::atomic<bool> ending{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// Ends the program by the signal, as a shell expects.
[[noreturn]] ENDS_ON_THE_SIGNAL_STACK void die_by(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigaction(sig, &dfl, nullptr);
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, sig);
  sigprocmask(SIG_UNBLOCK, &s, nullptr);
  raise(sig);
  _exit(128 + sig);  // not reached: the signal's default action ends the program
}

// Gives the terminal back, writes out the complete lines of the open text files and cuts every
// half line back, then ends the program by the signal. Runs in the handler, on the signal
// stack, with the ending signals held off throughout (nothing here waits without bound), so
// nothing is written twice.
ENDS_ON_THE_SIGNAL_STACK void end_by_signal(int sig) {
  if (ending.exchange(true)) return;
  if (console_module_end) console_module_end();
  write_out_complete_lines();
  die_by(sig);
}

// Runs on the signal stack, so that a signal coming with the stack nearly gone still finds
// room. Of several signals the first decides: a later one ends the program by it. Taken during
// a bounded write, it is sent again when the write ends, so that the end runs here too.
void on_ending_signal(int sig) {
  int e = errno;
  int first = 0;
  if (taken.compare_exchange_strong(first, sig)) first = sig;
  if (bounded_writes.load() == 0) end_by_signal(first);
  errno = e;
}

}  // namespace

const sigset_t& ending_signals() {
  static const sigset_t set = [] {
    sigset_t s;
    sigemptyset(&s);
    for (int sig : ending_signal_list) sigaddset(&s, sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&s, sig);
    return s;
  }();
  return set;
}

void catch_ending_signals() {
  if (ending_caught.exchange(true)) return;
  // The handler runs with the other signals that touch files or the terminal held off.
  sigset_t holds = ending_signals();
  sigaddset(&holds, SIGTSTP);
  sigaddset(&holds, SIGCONT);
  for (int sig = 1; sig <= SIGRTMAX; ++sig)
    if (sigismember(&ending_signals(), sig) == 1)
      catch_signal(sig, on_ending_signal, SA_RESTART, holds);
}

void release_holds() {
  bounded_writes.store(0);
  if (!ending_caught.load()) return;
  sigset_t let = ending_signals();
  for (int sig = 1; sig <= SIGRTMAX; ++sig)
    if (sigismember(&inherited_blocked, sig) == 1) sigdelset(&let, sig);
  sigprocmask(SIG_UNBLOCK, &let, nullptr);
  if (int sig = taken.load()) {
    if (ending.load()) die_by(sig);  // a fault while the end by the signal wrote files out
    raise(sig);                      // its handler ends the program, on the signal stack
  }
}

BoundedWrite::BoundedWrite(bool regular_file) : held_(regular_file) {
  if (held_) bounded_writes.fetch_add(1);
}

// A signal taken meanwhile is sent again: its handler, on the signal stack, ends the program,
// however little of the program's own stack is left here.
BoundedWrite::~BoundedWrite() {
  if (!held_) return;
  if (bounded_writes.fetch_sub(1) == 1)
    if (int sig = taken.load()) raise(sig);
}

}  // namespace rt
