// Signals and processor faults, the runtime's own layer (never included by a program): the
// fault handlers on a stack of their own, the frame walk of the error report, and the signals
// that end a program (interrupt, quit, terminate, hang-up and the others), which wait only for a
// bounded write to a disk file so that no file is left with half a line or record.
#pragma once
#include <signal.h>

#include <cstdint>

// What ends the program from a handler calls what never returns (the stop, _exit). Built with
// the address sanitizer, such a call first unpoisons the stack it leaves, and from the signal
// stack that means finding the main stack's bounds in /proc: reading the whole memory map, some
// millions of instructions, and where /proc is hidden, a failure reported on standard error,
// which may be a terminal that takes nothing. The program never comes back to that stack, and
// those routines touch no memory worth checking: they are left out of its instrumentation.
#define ENDS_ON_THE_SIGNAL_STACK __attribute__((no_sanitize("address")))

namespace rt {

// ---- Faults and the frame walk ----
// Notes the stack's top (every frame of the program lies below it) and installs the fault
// handlers: at start.
void install_fault_handlers(std::uintptr_t top);

// The return addresses of the calling levels, the failing point first.
struct Chain {
  std::uintptr_t at[257];
  int n = 0;
};
// Follows the frame-pointer chain from the frame fp, collecting return addresses inside the
// program. Only frames that lie on the stack between `low` and its top are read, each aligned and
// above the last, so a chain that was overwritten ends the walk, never the program.
void walk(Chain& c, std::uintptr_t fp, std::uintptr_t low);

// ---- Catching a signal ----
// The one way the runtime catches a signal: the handler runs on the signal stack with `holds`
// held off besides the signal itself. A signal ignored when the program started (nohup) is
// left ignored: its action is asked first, and nothing is changed when it is.
void catch_signal(int sig, void (*handler)(int), int flags, const sigset_t& holds);

// From the handler of a signal that stops the program: stops it as the signal's default action
// does, and returns once it is continued, the handler in place again.
void stop_by_default(int sig);

// ---- Ending signals ----
// The signals whose default action ends the program, but the faults, and but signals 32 and 33,
// which the C library keeps for itself and refuses to let a program catch.
const sigset_t& ending_signals();
// Catches them from now on (unless they were ignored when the program started): done at start
// when standard output is a disk file, when the first disk file opens for writing and when the
// console-control module takes the terminal. Until then they end the program straight away,
// which loses nothing.
void catch_ending_signals();

// The error stop is under way: no bounded write holds an ending signal any more (a fault may
// have struck inside one), the ending signals the program did not find blocked are let through,
// and one already taken ends the program now.
void release_holds();

// A write to a regular disk file, bounded in time: an ending signal that comes meanwhile waits
// for its end, so that the file is never cut inside it. Nothing that can wait without bound
// (standard output, a pipe, a terminal, the error report) may run inside one.
class BoundedWrite {
 public:
  explicit BoundedWrite(bool regular_file);
  ~BoundedWrite();
  BoundedWrite(const BoundedWrite&) = delete;
  BoundedWrite& operator=(const BoundedWrite&) = delete;

 private:
  bool held_;
};

}  // namespace rt
