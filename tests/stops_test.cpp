// The run-time error stop where it meets faults of its own: the signal stack it reports on is
// guarded, and a fault inside a stop under way ends the program with the stop's own number.
// Each case runs as a program in a child process.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "program_run.h"
#include "rt.h"
#include "start.h"

namespace {

using namespace rt;
using namespace program_run;

// An address in the first page, which is never mapped (not the null pointer, which the
// sanitizers would stop at themselves).
volatile std::uintptr_t unmapped = 16;
void fault() { *reinterpret_cast<volatile int*>(unmapped) = 1; }

// A write just below the signal stack lands on the page that guards it, and is an access
// violation like any other, not a quiet write over whatever lies beneath.
TEST(Stops, WriteBelowTheSignalStackIsAnAccessViolation) {
  auto r = run([] {
    stack_t ss;
    sigaltstack(nullptr, &ss);
    static_cast<volatile char*>(ss.ss_sp)[-1] = 0;
  });
  EXPECT_EQ(r.exit_code, 216);
  EXPECT_EQ(report_form(r.out), "<error 216>");
}

// The terminal's hand-back faults at the end of the report: the program still ends with the
// number of the stop under way, whether that stop came from a check or from a fault of its own
// (whose handler is then running), and the hand-back is tried once more before it ends.
int hand_backs = 0;
void faulty_hand_back() {
  if (++hand_backs == 1) fault();
  static const char said[] = "given back\n";
  if (::write(1, said, sizeof said - 1) < 0) std::abort();
}

TEST(Stops, FaultWhileStoppingEndsWithTheStopsNumber) {
  auto checked = run([] {
    console_module_end = faulty_hand_back;
    run_error(201);
  });
  EXPECT_EQ(checked.exit_code, 201);
  EXPECT_EQ(report_form(checked.out), "<error 201>given back\n");
  auto faulted = run([] {
    console_module_end = faulty_hand_back;
    fault();
  });
  EXPECT_EQ(faulted.exit_code, 216);
  EXPECT_EQ(report_form(faulted.out), "<error 216>given back\n");
}

}  // namespace
