// The program's start and end: what runs before the main body and after it.
#pragma once

// The program's main body, defined by each program.
void main_body();

namespace rt {
// Sets the floating-point unit, the fault handlers and the terminal layer. `caller_frame` is the
// caller's own __builtin_frame_address(0): every frame of the program lies below it. The caller
// passes it because a start inlined into it has no frame of its own to find the caller's from.
void start(const void* caller_frame);
// Ends the program with exit code n after writing out standard output.
[[noreturn]] void halt(int n = 0);
// Set by the console-control module when a program contains it; run at start.
extern void (*console_module_start)();
// Set by the console-control module: gives the terminal back at the program's end.
extern void (*console_module_end)();
}  // namespace rt
