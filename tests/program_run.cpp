#include "program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace program_run {

// Runs body as a program: standard input holds `typed`, standard output is captured.
Outcome run(const std::function<void()>& body, const std::string& typed) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) std::abort();
  fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    rt::start(__builtin_frame_address(0));
    body();
    rt::halt(0);
  }
  close(in[0]);
  close(out[1]);
  if (!typed.empty() && ::write(in[1], typed.data(), typed.size()) < 0) std::abort();
  close(in[1]);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
    got.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, got};
}

// The report with its addresses replaced by ########, one calling level kept.
std::string report_form(const std::string& s) {
  static const std::regex report(
      "Runtime error (\\d+) at \\$([0-9A-F]{8})\r\n  \\$\\2\r\n(  \\$[0-9A-F]{8}\r\n)*\r\n");
  return std::regex_replace(s, report, "<error $1>");
}

}  // namespace program_run
