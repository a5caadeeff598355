#include "program_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <thread>

namespace program_run {

namespace {

using Clock = std::chrono::steady_clock;

// Between two looks at a child that is awaited: short beside any deadline, long beside a look.
constexpr auto pause = std::chrono::milliseconds(1);

// A file of /proc/<pid>, or why it could not be read.
std::string proc_file(pid_t pid, const char* name, bool& readable) {
  std::string path = "/proc/" + std::to_string(pid) + "/" + name;
  FILE* in = fopen(path.c_str(), "r");
  readable = in != nullptr;
  if (!in) return path + ": " + std::strerror(errno);
  std::string got;
  char buf[512];
  for (size_t n; (n = fread(buf, 1, sizeof buf, in)) > 0;) got.append(buf, n);
  fclose(in);
  return got;
}

// The process's state letter (R running, S asleep, Z ended...); '?' when it cannot be read.
char state(pid_t pid) {
  bool readable;
  std::string stat = proc_file(pid, "stat", readable);
  std::size_t name_end = stat.rfind(')');
  if (!readable || name_end == std::string::npos || name_end + 2 >= stat.size()) return '?';
  return stat[name_end + 2];
}

// Whether one of the `count` poll entries at `entries` in the process's memory is for fd.
bool polls(pid_t pid, unsigned long entries, unsigned long count, int fd) {
  int mem = open(("/proc/" + std::to_string(pid) + "/mem").c_str(), O_RDONLY);
  if (mem < 0) return false;
  bool found = false;
  for (unsigned long i = 0; i < count && !found; ++i) {
    pollfd entry;
    found = pread(mem, &entry, sizeof entry, static_cast<off_t>(entries + i * sizeof entry)) ==
                static_cast<ssize_t>(sizeof entry) &&
            entry.fd == fd;
  }
  close(mem);
  return found;
}

// Whether the process sleeps in the call on descriptor fd. /proc/<pid>/syscall shows the system
// call that a process which is not running is in: its number, then its arguments in hexadecimal.
bool asleep_in(pid_t pid, Call call, int fd, std::string& seen) {
  if (state(pid) != 'S') return false;
  bool readable;
  seen = proc_file(pid, "syscall", readable);
  long number;
  unsigned long first, second;
  if (!readable || std::sscanf(seen.c_str(), "%ld %lx %lx", &number, &first, &second) != 3)
    return false;
  switch (call) {
    case Call::read:
      return number == SYS_read && first == static_cast<unsigned long>(fd);
    case Call::write:
      return number == SYS_write && first == static_cast<unsigned long>(fd);
    case Call::poll:
      return (number == SYS_poll || number == SYS_ppoll) && polls(pid, first, second, fd);
  }
  return false;
}

const char* name(Call call) {
  switch (call) {
    case Call::read:
      return "a read of";
    case Call::write:
      return "a write to";
    case Call::poll:
      return "a poll of";
  }
  return "?";
}

}  // namespace

Report find_report(const std::string& out) {
  static const std::regex report(report_pattern()), level("  \\$([0-9A-F]{8})\r\n");
  std::smatch m;
  if (!std::regex_search(out, m, report)) return {-1, 0, {}, std::string::npos, std::string::npos};
  Report found{std::stoi(m[1].str()),
               std::stoul(m[2].str(), nullptr, 16),
               {},
               static_cast<std::size_t>(m.position(0)),
               static_cast<std::size_t>(m.position(0) + m.length(0))};
  for (std::sregex_iterator at(m[3].first, m[3].second, level), end; at != end; ++at)
    found.levels.push_back(std::stoul((*at)[1].str(), nullptr, 16));
  return found;
}

// The report with its addresses replaced by ########, one calling level kept.
std::string report_form(const std::string& s) {
  std::string formed;
  std::size_t from = 0;
  for (Report r; (r = find_report(s.substr(from))).number >= 0; from += r.to) {
    formed += s.substr(from, r.from);
    if (r.levels[0] == r.address)
      formed += "<error " + std::to_string(r.number) + ">";
    else  // not a report of ours: the failing address must repeat as the first level
      formed += s.substr(from + r.from, r.to - r.from);
  }
  return formed + s.substr(from);
}

Child::Child(const std::function<void()>& body, const std::string& typed) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) std::abort();
  // The typed bytes stand in the pipe before the child starts: it may end without reading them,
  // and a write to a pipe nobody reads any more would end this process.
  if (typed.size() > static_cast<std::size_t>(fcntl(in[1], F_GETPIPE_SZ)) ||
      ::write(in[1], typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
    std::abort();
  fflush(nullptr);
  pid_ = fork();
  if (pid_ < 0) std::abort();
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    for (int fd : {in[0], in[1], out[0], out[1]})
      if (fd > 2) close(fd);
    rt::start(__builtin_frame_address(0));
    body();
    rt::halt(0);
  }
  close(in[0]);
  close(out[1]);
  in_ = in[1];
  out_ = out[0];
}

Child::~Child() {
  if (!ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  end_input();
  close(out_);
}

void Child::end_input() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

std::string Child::read_all() {
  std::string got;
  const auto end = Clock::now() + deadline;
  char buf[4096];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    pollfd ready{out_, POLLIN, 0};
    int n = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) {
      ADD_FAILURE() << "the program's output did not end within " << deadline.count() << " s";
      return got;
    }
    ssize_t k = ::read(out_, buf, sizeof buf);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return got;
    got.append(buf, static_cast<size_t>(k));
  }
}

bool Child::wait_asleep_in(Call call, int fd) {
  const auto end = Clock::now() + deadline;
  std::string seen = "nothing";
  while (!asleep_in(pid_, call, fd, seen)) {
    if (state(pid_) == 'Z') {
      ADD_FAILURE() << "the program ended before it came to " << name(call) << " descriptor " << fd;
      return false;
    }
    if (Clock::now() >= end) {
      ADD_FAILURE() << "the program did not come to sleep in " << name(call) << " descriptor " << fd
                    << " within " << deadline.count() << " s; /proc/" << pid_
                    << "/syscall last showed " << seen;
      return false;
    }
    std::this_thread::sleep_for(pause);
  }
  return true;
}

int Child::wait_end(const std::string& if_not) {
  const auto end = Clock::now() + deadline;
  while (!ended_) {
    pid_t got = waitpid(pid_, &status_, WNOHANG);
    if (got == pid_) {
      ended_ = true;
    } else if (got < 0 && errno != EINTR) {
      std::abort();
    } else if (Clock::now() >= end) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
      ended_ = true;
      ADD_FAILURE() << if_not << " within " << deadline.count() << " s";
    } else {
      std::this_thread::sleep_for(pause);
    }
  }
  return status_;
}

// Runs body as a program: standard input holds `typed`, standard output is captured.
Outcome run(const std::function<void()>& body, const std::string& typed) {
  Child child(body, typed);
  child.end_input();
  std::string out = child.read_all();
  int status = child.wait_end();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace program_run
