// The runtime's own part of the run-time error stop, never included by a program.
#pragma once

namespace rt {

struct Chain;
// The stop's report with the calling levels c (signals.h), then exit code n: for run_error, and
// for the fault handler, which finds the levels in the faulting context.
[[noreturn]] void report(int n, const Chain& c);

}  // namespace rt
