// Runs a piece of a program in a child process, as the program itself would run: with the bytes
// typed on its standard input, its standard output and exit code captured. A test that needs the
// child at a given point waits until the child sleeps there, never for a fixed time.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "rt.h"

namespace program_run {

using namespace rt;

// How long any wait for a child gives it before the test fails. Each wait ends as soon as the
// child is there; the bound only has to outlast a loaded machine running the sanitizer build,
// where what takes milliseconds can take seconds.
inline constexpr std::chrono::seconds deadline{30};

// The run-time error report as a regular expression that std::regex (ECMAScript) and the death
// tests' POSIX expressions read alike: "Runtime error N at $XXXXXXXX", the calling levels, each
// on a line of its own, the failing address first, and an empty line. Groups: 1 the number, 2
// the address, 3 the calling levels.
inline std::string report_pattern(const std::string& number = "[0-9]+") {
  return "Runtime error (" + number + ") at \\$([0-9A-F]{8})\r\n((  \\$[0-9A-F]{8}\r\n)+)\r\n";
}

// A report found in a program's output.
struct Report {
  int number;
  unsigned long address;
  std::vector<unsigned long> levels;  // the calling levels' addresses, the failing one first
  std::size_t from, to;               // where it stands in the output
};
// The first report in out; its number is -1 when there is none.
Report find_report(const std::string& out);

// The report with its addresses replaced by ########, one calling level kept.
std::string report_form(const std::string& s);

// The system calls a test waits for a child to sleep in.
enum class Call { read, write, poll };

// A child process running a body as a program: its standard input and output are pipes whose
// other ends this holds, its input holding `typed`. A child still running when this goes is
// killed.
class Child {
 public:
  explicit Child(const std::function<void()>& body, const std::string& typed = "");
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // Closes its standard input: a read after what was typed finds the input's end.
  void end_input();
  // Its standard output up to its end (the child's end); what came by the deadline when it
  // does not end, a failure then.
  std::string read_all();
  // Waits until the child sleeps in the system call on descriptor fd (for a poll: among the
  // descriptors it polls); fails and returns false when it does not by the deadline.
  bool wait_asleep_in(Call call, int fd);
  // Waits for its end and returns its wait status; kills it at the deadline and fails, saying
  // what it means that the child did not end (`if_not`).
  int wait_end(const std::string& if_not = "the program did not end");

 private:
  pid_t pid_;
  int in_, out_;
  bool ended_ = false;
  int status_ = 0;
};

struct Outcome {
  int exit_code;  // -1 when it did not exit
  std::string out;
};

// Runs body as a program: standard input holds `typed`, standard output is captured.
Outcome run(const std::function<void()>& body, const std::string& typed = "");

inline std::string str(TextView t) {
  return {reinterpret_cast<const char*>(t.p), static_cast<size_t>(t.len)};
}
// Variables a case's body stores into, as a program's own variables.
inline Int16 i16;
inline Int32 i32;
inline Sub<0, 9> digit;
inline Real real;

}  // namespace program_run
