// The runtime's rules as a program meets them: writing, texts, sets, arrays, text and typed
// files, the error stop and its report, and ending signals that come while the report waits on
// a full standard output or at the stack's edge. A case that runs as a program does so in a child
// process (program_run.h), with the bytes typed on its standard input, and its standard output,
// exit code and files are compared.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <type_traits>

#include "program_run.h"
#include "rt.h"

void main_body() {}  // the runtime's entry point is not used here

namespace {

using namespace rt;
using namespace program_run;

// ---- Writing ----

TEST(Writing, ItemsWithWidths) {
  auto r = run([] {
    Str<10> s = "ab"_t;
    writeln() << w(42, 5) << w(-7, 1) << w('x', 3) << w(s, 4) << w(true, 6) << false;
    writeln() << w(Real(2.5L), 0, 0) << ' ' << Ext(123.456L) << w(Real(123.456L), 10);
    write() << "ő"_c;
  });
  EXPECT_EQ(r.out, "   42-7  x  ab  TRUEFALSE\r\n3  1.2345600000000000E+0002 1.23E+002\r\n\x8b");
}

// ---- Texts ----

TEST(Texts, AssignmentAndConcatenationCut) {
  Str<5> s = "abcdefgh"_t;
  EXPECT_EQ(str(s), "abcde");
  String long_text;
  for (int i = 0; i < 30; ++i) long_text = long_text + "0123456789"_t;
  EXPECT_EQ(long_text.length(), 255);
  Str<3> t = s + "xyz"_t;
  EXPECT_EQ(str(t), "abc");
}

// Operands of any length are cut, never copied past the 255 characters a result holds.
TEST(Texts, ConcatenationOfLongOperandsStopsAt255) {
  Char a[300], b[300];
  std::memset(a, 'a', sizeof a);
  std::memset(b, 'b', sizeof b);
  String s = TextView(a, 300) + TextView(b, 300);
  EXPECT_EQ(str(s), std::string(255, 'a'));
  s = TextView(a, 250) + TextView(b, 300);
  EXPECT_EQ(str(s), std::string(250, 'a') + std::string(5, 'b'));
}

TEST(Texts, ComparisonIsByUnsignedBytesThenLength) {
  EXPECT_TRUE(Str<5>("ab"_t) < Str<5>("abc"_t));
  EXPECT_TRUE("Z"_t < "a"_t);
  EXPECT_TRUE("z"_t < "á"_t);  // 0xA0 in code page 852
  EXPECT_TRUE(Str<5>("abc"_t) == "abc"_t);
  EXPECT_FALSE(Str<5>("abc"_t) == "abd"_t);
}

TEST(Texts, Operations) {
  String s = "Hello world"_t;
  EXPECT_EQ(str(copy(s, 7, 5)), "world");
  EXPECT_EQ(str(copy(s, 7, 50)), "world");
  EXPECT_EQ(str(copy(s, 20, 2)), "");
  EXPECT_EQ(pos("wor"_t, s), 7);
  EXPECT_EQ(pos("x"_t, s), 0);
  erase(s, 6, 6);
  EXPECT_EQ(str(s), "Hello");
  insert(", you"_t, s, 6);
  EXPECT_EQ(str(s), "Hello, you");
  EXPECT_EQ(str(int_to_text(-32768)), "-32768");
  s.set_length(3);
  EXPECT_EQ(str(s), "Hel");
  s.set_length(5);
  EXPECT_EQ(str(s), "Hello");
}

// A position or count anywhere in the 64-bit range is clamped to the text: before the start and
// past the end alike.
TEST(Texts, PositionsAndCountsAtTheEndsOf64Bits) {
  constexpr auto most = std::numeric_limits<UncheckedInt64>::max();
  constexpr auto least = std::numeric_limits<UncheckedInt64>::min();
  const String s = "Hello"_t;
  struct Row {
    const char* call;
    String result;
    const char* expected;
  };
  const Row rows[] = {
      {"copy from the least position", copy(s, least, 2), "He"},
      {"copy the most characters", copy(s, 2, most), "ello"},
      {"copy from the most position", copy(s, most, most), ""},
      {"copy the least characters", copy(s, 2, least), ""},
      {"erase the most characters", erase_chars(s, 2, most), "H"},
      {"erase nearly the most from the last", erase_chars(s, 5, most - 3), "Hell"},
      {"erase from the most position", erase_chars(s, most, most), "Hello"},
      {"erase the least characters", erase_chars(s, 2, least), "Hello"},
      {"insert at the least position", insert_chars("ab"_t, s, least), "abHello"},
      {"insert at the most position", insert_chars("ab"_t, s, most), "Helloab"},
  };
  for (const Row& row : rows) EXPECT_EQ(str(row.result), row.expected) << row.call;
}

TEST(Texts, LengthSetAfterTheCharacters) {
  Str<5> s = "abc"_t;
  s[4] = 'd';
  EXPECT_EQ(str(s), "abc");
  s.set_length(4);
  EXPECT_EQ(str(s), "abcd");
  s.set_length(0);
  EXPECT_EQ(s.length(), 0);
  s.set_length(200);  // a length byte above the capacity reaches no further than it
  EXPECT_EQ(s.length(), 5);
}

TEST(Texts, ConversionToNumbers) {
  Real x;
  Int16 code, n;
  text_to_number("  12.5"_t, x, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(x, 12.5L);
  text_to_number("12,5"_t, x, code);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(x, 0);
  text_to_number("$FFFF"_t, n, code);
  EXPECT_EQ(n, -1);
  text_to_number(""_t, n, code);
  EXPECT_EQ(code, 1);
}

// ---- Sets ----

TEST(Sets, MembershipAndOperations) {
  Set vowels{'a', 'e', 'i', 'o', 'u'};
  Set letters = Set::range('a', 'z');
  EXPECT_TRUE(in('e', vowels));
  EXPECT_FALSE(in('b', vowels));
  EXPECT_TRUE(vowels <= letters);
  Set consonants = letters - vowels;
  EXPECT_TRUE(in('b', consonants));
  EXPECT_TRUE((consonants * vowels).empty());
  EXPECT_TRUE((consonants + vowels) == letters);
}

// ---- Arrays ----

TEST(Arrays, ConstantArraysAreCheckedAndCharArraysWrittenAsTexts) {
  auto r = run([] {
    static const Array<Char, 1, 8> heading = char_array<1, 8>("Eredmény"_t);
    static const Array<Int16, 1, 3> data = {7, 8, 9};
    writeln() << heading << w(heading, 10) << data[3];
    writeln() << data[4];
  });
  EXPECT_EQ(r.exit_code, 201);
  EXPECT_EQ(report_form(r.out), "Eredm\x82ny  Eredm\x82ny9\r\n<error 201>");
}

// ---- Files ----

// Each test works in a scratch folder of its own, removed with everything in it afterwards.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "rtfilesXXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override {
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir_);
  }
  static std::string contents(const char* name) {
    FILE* in = fopen(name, "rb");
    if (!in) return "(missing)";
    std::string got;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, in)) > 0;) got.append(buf, n);
    fclose(in);
    return got;
  }
  std::string dir_;
};

TEST_F(Files, TextFileWrittenAndReadBack) {
  auto r = run([] {
    TextFile f;
    bind(f, "pupils.txt"_t);
    create(f);
    writeln(f) << w(12, 4) << ' ' << w(Real(45.25L), 6, 1) << " Kiss Éva"_t;
    close(f);
    open_read(f);
    Int16 age;
    Real weight;
    Str<15> name;
    readln(f, age, weight, name);
    writeln() << age << '|' << w(weight, 0, 2) << '|' << name << '|' << eof(f);
    close(f);
  });
  EXPECT_EQ(r.out, "12|45.30| Kiss \x90va|TRUE\r\n");  // 45.25 is exact: its half rounds up
}

TEST_F(Files, OpenFailuresWithTheCheckOff) {
  auto r = run([] {
    TextFile f;
    io_checks(false);
    bind(f, "missing.txt"_t);
    open_read(f);
    writeln() << io_result() << ' ' << io_result();
    bind(f, "no/such/folder/x.txt"_t);
    create(f);
    writeln() << io_result();
    write(f) << "x"_t;
    writeln() << io_result();
    close(f);
    writeln() << io_result();
  });
  EXPECT_EQ(r.out, "2 0\r\n3\r\n103\r\n103\r\n");
}

TEST_F(Files, ModeChecksStopTheProgram) {
  auto wrong_way = run([] {
    TextFile f;
    bind(f, "a.txt"_t);
    create(f);
    Int16 x;
    read(f, x);
  });
  EXPECT_EQ(wrong_way.exit_code, 104);
  auto on_input = run([] {
    TextFile f;
    bind(f, ""_t);
    open_read(f);
    writeln(f) << "x"_t;
  });
  EXPECT_EQ(on_input.exit_code, 105);
  auto missing = run([] {
    TextFile f;
    bind(f, "missing.txt"_t);
    open_read(f);
  });
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_EQ(report_form(missing.out), "<error 2>");
}

// A text file still open for output when the program stops keeps what was written to it.
TEST_F(Files, OpenTextFileIsWrittenOutAtTheEnd) {
  auto r = run([] {
    static TextFile f;
    bind(f, "kept.txt"_t);
    create(f);
    writeln(f) << "first line"_t;
    real = 0;
    real = 1 / real;  // stops with 200
  });
  EXPECT_EQ(r.exit_code, 200);
  EXPECT_EQ(contents("kept.txt"), "first line\r\n");
}

// A routine's own text file, left open when the routine returns, is written out and closed
// then: the write-out at the program's end never looks at the routine's finished frame.
void write_and_leave_open(TextView name) {
  TextFile f;
  bind(f, name);
  create(f);
  writeln(f) << "left open"_t;
}
void overwrite_the_stack() {
  volatile char filler[8192];
  for (auto& c : filler) c = 0x55;
}

TEST_F(Files, LocalTextFileLeftOpenIsWrittenOutWhenItsRoutineEnds) {
  static_assert(!std::is_copy_constructible_v<TextFile> && !std::is_copy_assignable_v<TextFile>);
  auto r = run([] {
    write_and_leave_open("a.txt"_t);
    overwrite_the_stack();
    write_and_leave_open("b.txt"_t);
    overwrite_the_stack();
    writeln() << "end"_t;
  });
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "end\r\n");
  EXPECT_EQ(contents("a.txt"), "left open\r\n");
  EXPECT_EQ(contents("b.txt"), "left open\r\n");
  auto stopped = run([] {
    write_and_leave_open("c.txt"_t);
    overwrite_the_stack();
    real = 0;
    real = 1 / real;
  });
  EXPECT_EQ(stopped.exit_code, 200);
  EXPECT_EQ(report_form(stopped.out), "<error 200>");
  EXPECT_EQ(contents("c.txt"), "left open\r\n");
}

// A full disk cuts a write short. With the checks off the program goes on: the file keeps its
// whole lines, the item whose write failed leaves nothing, and the next line follows the last
// whole one with no gap.
TEST_F(Files, WriteCutShortWithTheChecksOffLeavesWholeLinesAndNoGap) {
  auto r = run([] {
    static TextFile f;
    bind(f, "lines.txt"_t);
    create(f);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit small = limit;
    small.rlim_cur = 300;  // 16 lines of 18 bytes, and 12 bytes of the 17th
    setrlimit(RLIMIT_FSIZE, &small);
    io_checks(false);
    for (int i = 0; i < 40; ++i) writeln(f) << "line "_t << w(i, 2) << " ........"_t;
    int failed = io_result();
    setrlimit(RLIMIT_FSIZE, &limit);
    writeln(f) << "after"_t;
    close(f);
    io_checks(true);
    writeln() << failed;
  });
  EXPECT_EQ(r.out, "101\r\n");
  std::string want;
  for (int i = 0; i < 16; ++i)
    want += "line " + std::string(i < 10 ? " " : "") + std::to_string(i) + " ........\r\n";
  EXPECT_EQ(contents("lines.txt"), want + "after\r\n");
}

struct Rec {
  Str<20> name;
  Int16 age;
  Real weight;
};
static_assert(sizeof(Rec) == 32 && offsetof(Rec, age) == 22 && offsetof(Rec, weight) == 24);

TEST_F(Files, TypedFileRecordsSeekAndSize) {
  auto r = run([] {
    FileOf<Rec> f;
    bind(f, "recs.dat"_t);
    create(f);
    Rec a;
    for (int i = 1; i <= 3; ++i) {
      a.name = "n"_t + int_to_text(i);
      a.age = i;
      a.weight = i * 1.5L;
      write(f, a);
    }
    close(f);
    open_existing(f);
    writeln() << file_size(f);
    seek(f, 1);
    read(f, a);
    writeln() << a.name << ' ' << a.age << ' ' << w(a.weight, 0, 1);
    seek(f, 3);
    writeln() << eof(f);
    read(f, a);
  });
  EXPECT_EQ(r.exit_code, 100);
  EXPECT_EQ(report_form(r.out), "3\r\nn2 2 3.0\r\nTRUE\r\n<error 100>");
}

// ---- The error stop ----

TEST(ErrorStop, ReportComesAfterEverythingWrittenWhenRedirected) {
  auto r = run([] {
    writeln() << "before"_t;
    write() << "cut short "_t << rt::div(1, i16 - i16);
  });
  EXPECT_EQ(r.exit_code, 200);
  EXPECT_EQ(report_form(r.out), "before\r\ncut short <error 200>");
}

void fail_with_201() { run_error(201); }

TEST(ErrorStop, ReportNamesTheCallingLevels) {
  auto r = run(fail_with_201);
  Report report = find_report(r.out);
  EXPECT_EQ(report.number, 201) << r.out;
  EXPECT_EQ(report.from, 0u) << r.out;  // the report is all the output
  EXPECT_EQ(report.to, r.out.size()) << r.out;
  ASSERT_GE(report.levels.size(), 2u) << r.out;  // the failing routine's level and its caller's
  EXPECT_EQ(report.levels[0], report.address) << r.out;
  // That the addresses are the same from one start of a program to the next is shown on real
  // programs, each started on its own (errorstop_test.py).
}

// Unbounded recursion, with small frames and with frames larger than the gap below the stack.
volatile int bottom = -1;  // never reached: the recursion runs until the stack is gone
int recurse_small(int depth) {
  volatile char frame[64];
  frame[0] = static_cast<char>(depth);
  if (depth == bottom) return 0;
  return recurse_small(depth + 1) + frame[0];
}
// A routine with a local array of 200,000 bytes that it fills from the far end: when the stack
// runs out within the array, the fault lies above the stack pointer.
int recurse_large(int depth) {
  volatile char frame[200000];
  for (std::size_t i = sizeof frame; i-- > 0;) frame[i] = static_cast<char>(depth);
  if (depth == bottom) return 0;
  return recurse_large(depth + 1) + frame[0];
}
volatile std::uintptr_t wild_address = 16;

TEST(ErrorStop, StackOverflowStopsWith202) {
  for (auto body : {+[] { recurse_small(1); }, +[] { recurse_large(1); }}) {
    auto r = run(body);
    EXPECT_EQ(r.exit_code, 202);
    EXPECT_EQ(report_form(r.out), "<error 202>");
  }
  // A fault away from the stack is still an access violation.
  auto wild = run([] { *reinterpret_cast<volatile int*>(wild_address) = 1; });
  EXPECT_EQ(wild.exit_code, 216);
}

// A fault whose frame pointer leads nowhere (or into memory that is no frame) still gets its
// report: the walk reads only frames on the stack.
[[noreturn]] __attribute__((noinline)) void fault_with_frame_pointer(std::uintptr_t fp) {
  asm volatile("mov %0, %%rbp\n\tmovl $1, 0" ::"r"(fp) : "memory");
  __builtin_unreachable();
}

TEST(ErrorStop, FaultWithABadFramePointerStopsWith216) {
  void* gone = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(gone, MAP_FAILED);
  munmap(gone, 4096);
  alignas(16) static std::uintptr_t off_stack[2];  // mapped, but no frame of the stack
  for (auto fp : {std::uintptr_t{16}, reinterpret_cast<std::uintptr_t>(gone),
                  reinterpret_cast<std::uintptr_t>(off_stack), ~std::uintptr_t{15}}) {
    auto r = run([fp] { fault_with_frame_pointer(fp); });
    EXPECT_EQ(r.exit_code, 216) << std::hex << fp;
    EXPECT_EQ(report_form(r.out), "<error 216>") << std::hex << fp;
  }
}

// Fills the child's standard output, a pipe that nobody reads yet, up to the brim; leaves it
// non-blocking when asked.
void fill_standard_output(bool non_blocking) {
  int flags = fcntl(1, F_GETFL);
  fcntl(1, F_SETFL, flags | O_NONBLOCK);
  static char fill[4096];
  std::memset(fill, '.', sizeof fill);
  while (::write(1, fill, sizeof fill) > 0) {
  }
  if (!non_blocking) fcntl(1, F_SETFL, flags);
}

// Standard output a non-blocking pipe that is full when the report comes: the report waits for
// room instead of being dropped.
TEST(ErrorStop, ReportWaitsForAFullNonBlockingOutput) {
  Child child([] {
    fill_standard_output(true);
    run_error(201);
  });
  // Read only once the report waits for room: read earlier, it would never have met a full pipe.
  ASSERT_TRUE(child.wait_asleep_in(Call::poll, 1));
  std::string got = child.read_all();
  int status = child.wait_end();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 201) << status;
  Report report = find_report(got);
  ASSERT_GE(report.number, 0) << got.substr(got.size() > 300 ? got.size() - 300 : 0);
  EXPECT_EQ(report_form(got.substr(report.from)), "<error 201>");
}

// A report that waits on a standard output nobody reads holds no ending signal off: the
// program ends by the signal at once, its text file written out before the report.
TEST_F(Files, ReportOnAStalledOutputStillEndsBySignal) {
  Child child([] {
    fill_standard_output(false);
    static TextFile f;
    bind(f, "kept.txt"_t);
    create(f);
    writeln(f) << "whole"_t;
    run_error(201);
  });
  ASSERT_TRUE(child.wait_asleep_in(Call::write, 1));  // the report's write, the file written out
  kill(child.pid(), SIGTERM);
  // A signal held off stays held for good, since nothing reads the pipe: a bound as generous as
  // any other wait's still tells that from a slow machine's end.
  int status = child.wait_end("the report held SIGTERM off");
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_EQ(contents("kept.txt"), "whole\r\n");
}

// ---- Ending signals at the edge of the stack ----
class Signals : public Files {
 protected:
  // Lets the stack grow only `room` bytes below what it already takes, and returns the lowest
  // address it may then reach.
  static std::uintptr_t limit_stack(std::uintptr_t room) {
    FILE* maps = fopen("/proc/self/maps", "r");
    if (!maps) std::abort();
    unsigned long from = 0, to = 0;
    char line[512];
    while (fgets(line, sizeof line, maps))
      if (std::strstr(line, "[stack]")) std::sscanf(line, "%lx-%lx", &from, &to);
    fclose(maps);
    rlimit lim{};
    getrlimit(RLIMIT_STACK, &lim);
    lim.rlim_cur = to - from + room;
    if (to == 0 || setrlimit(RLIMIT_STACK, &lim) != 0) std::abort();
    return to - lim.rlim_cur;
  }
};

// A recursion that writes a line longer than a text file's buffer at every level: the stack
// runs out while the line is written to disk, where an ending signal waits for the write's end.
// The report that follows waits on a full standard output, and an ending signal still ends it.
__attribute__((noinline)) int write_at_every_level(TextFile& f, int depth) {
  volatile char frame[16];
  frame[0] = static_cast<char>(depth);
  writeln(f) << w(depth, 300);
  if (depth == bottom) return 0;  // never reached: the stack is gone long before
  return write_at_every_level(f, depth + 1) + frame[0];
}

TEST_F(Signals, FaultInADiskWriteHoldsNoSignal) {
  // The stack's start moves by a few bytes from run to run, so that the fault strikes at
  // different points of the write.
  for (int shift = 0; shift < 256; shift += 32) {
    Child child([shift] {
      fill_standard_output(false);
      static TextFile f;
      bind(f, "deep.txt"_t);
      create(f);
      limit_stack(128 * 1024);
      volatile char* moved = static_cast<char*>(alloca(static_cast<std::size_t>(shift) + 1));
      moved[0] = 0;
      write_at_every_level(f, 1);
    });
    ASSERT_TRUE(child.wait_asleep_in(Call::write, 1)) << shift;  // out of stack, in its report
    kill(child.pid(), SIGTERM);
    // Held off, the signal would stay held: the deadline only bounds how long that takes to show.
    int status = child.wait_end("the report held SIGTERM off");
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << shift << ": " << status;
  }
}

// Reads a byte of standard input by the system call itself, which takes no stack.
void read_without_stack() {
  static char byte;
  long ret;
  asm volatile("syscall"
               : "=a"(ret)
               : "0"(0L), "D"(0L), "S"(&byte), "d"(1L)
               : "rcx", "r11", "memory");
}
std::uintptr_t stack_low = 0;
// Descends until less than 256 bytes of stack are left, then waits for input there.
__attribute__((noinline)) int descend(int depth) {
  volatile char frame[16];
  frame[0] = static_cast<char>(depth);
  if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) - stack_low < 256) {
    read_without_stack();
    return 0;
  }
  return descend(depth + 1) + frame[0];
}

// An ending signal that comes with no room left on the stack for its handler still ends the
// program by that signal, its text file in whole lines.
TEST_F(Signals, EndingSignalAtTheStackEdge) {
  Child child([] {
    static TextFile f;
    bind(f, "lines.txt"_t);
    create(f);
    for (int i = 1; i <= 20; ++i) writeln(f) << "line "_t << i;
    write(f) << "half"_t;
    stack_low = limit_stack(64 * 1024);
    descend(1);
  });
  ASSERT_TRUE(child.wait_asleep_in(Call::read, 0));  // at the stack's edge, its input empty
  kill(child.pid(), SIGTERM);
  int status = child.wait_end();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  std::string lines;
  for (int i = 1; i <= 20; ++i) lines += "line " + std::to_string(i) + "\r\n";
  EXPECT_EQ(contents("lines.txt"), lines);
}

TEST(ErrorStop, HaltEndsWithItsCode) {
  auto r = run([] {
    write() << "bye"_t;
    halt(1);
  });
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "bye");
}

}  // namespace
