// Runs a piece of a program in a child process, as the program itself would run: with the bytes
// typed on its standard input, its standard output and exit code captured.
#pragma once
#include <functional>
#include <string>

#include "rt.h"

namespace program_run {

using namespace rt;

struct Outcome {
  int exit_code;
  std::string out;
};

// Runs body as a program: standard input holds `typed`, standard output is captured.
Outcome run(const std::function<void()>& body, const std::string& typed = "");

// The report with its addresses replaced by ########, one calling level kept.
std::string report_form(const std::string& s);

inline std::string str(TextView t) {
  return {reinterpret_cast<const char*>(t.p), static_cast<size_t>(t.len)};
}
// Variables a case's body stores into, as a program's own variables.
inline Int16 i16;
inline Int32 i32;
inline Sub<0, 9> digit;
inline Real real;

}  // namespace program_run
