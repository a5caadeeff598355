// The runtime's rules as a program meets them: reading, checks, texts, files, the error stop.
// Each case runs in a child process (as a program would), with the bytes typed on its standard
// input, and its standard output and exit code are compared.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>

#include "rt.h"

void main_body() {}  // the runtime's entry point is not used here

namespace {

using namespace rt;

struct Outcome {
  int exit_code;
  std::string out;
};

// Runs body as a program: standard input holds `typed`, standard output is captured.
Outcome run(const std::function<void()>& body, const std::string& typed = "") {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) std::abort();
  fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    rt::start();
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

std::string str(TextView t) {
  return {reinterpret_cast<const char*>(t.p), static_cast<size_t>(t.len)};
}

// ---- Reading ----

TEST(Reading, WholeNumberLeavesTheBlanksBehindIt) {
  auto r = run(
      [] {
        Int16 x;
        Char c;
        read(x);
        read(c);
        writeln() << x << '|' << c << '|';
      },
      "  -12  \r\n");
  EXPECT_EQ(r.out, "-12| |\r\n");
}

TEST(Reading, NumbersSkipEmptyLinesAndTakePrefixes) {
  auto r = run(
      [] {
        Int32 a, b, c, d;
        readln(a);
        readln(b);
        readln(c);
        readln(d);
        writeln() << a << ' ' << b << ' ' << c << ' ' << d;
      },
      "\r\n\r\n  $FF\r\n%101\r\n&17 rest\r\n$FFFFFFFF\r\n");
  EXPECT_EQ(r.out, "255 5 15 -1\r\n");
}

struct FailCase {
  const char* typed;
  bool real;
  int exit_code;
};
class ReadingFailures : public ::testing::TestWithParam<FailCase> {};
TEST_P(ReadingFailures, StopWithTheirNumber) {
  auto p = GetParam();
  auto r = run(
      [p] {
        write() << "A: "_t;
        if (p.real) {
          Real x;
          readln(x);
        } else {
          Int16 x;
          readln(x);
        }
        writeln() << "read"_t;
      },
      p.typed);
  EXPECT_EQ(r.exit_code, p.exit_code) << p.typed;
  if (p.exit_code) {
    EXPECT_EQ(report_form(r.out), "A: <error " + std::to_string(p.exit_code) + ">") << r.out;
  }
}
INSTANTIATE_TEST_SUITE_P(
    Table, ReadingFailures,
    ::testing::Values(FailCase{"12abc\r\n", false, 106}, FailCase{"2,5\r\n", true, 106},
                      FailCase{"32768\r\n", false, 201}, FailCase{"-32769\r\n", false, 201},
                      FailCase{"2147483648\r\n", false, 106}, FailCase{"$FFFF\r\n", false, 201},
                      FailCase{"1E400\r\n", true, 205}, FailCase{"x\r\n", true, 106},
                      FailCase{"5.\r\n", true, 0}, FailCase{".5\r\n", true, 0},
                      FailCase{"-32768\r\n", false, 0}, FailCase{"", true, 106},
                      FailCase{"\r\n", true, 0}, FailCase{"", false, 0}));

TEST(Reading, RealsOfTheReadingRules) {
  auto r = run(
      [] {
        Real a, b, c;
        readln(a);
        readln(b);
        readln(c);
        writeln() << w(a, 0, 2) << ' ' << w(b, 0, 2) << ' ' << w(c, 0, 1);
      },
      "5.\r\n.5\n\t-1.5e1 x\r\n");
  EXPECT_EQ(r.out, "5.00 0.50 -15.0\r\n");
}

TEST(Reading, TextTakesUpToItsLengthAndLeavesTheRest) {
  auto r = run(
      [] {
        Str<3> a;
        Str<10> b, c;
        read(a);
        readln(b);
        readln(c);
        writeln() << '[' << a << "]["_t << b << "]["_t << c << ']';
      },
      "abcdef\r\nxy\n");
  EXPECT_EQ(r.out, "[abc][def][xy]\r\n");
}

TEST(Reading, CharactersIncludeLineEndsAndEndInByte26) {
  auto r = run(
      [] {
        Char c;
        for (int i = 0; i < 4; ++i) {
          read(c);
          write() << static_cast<Whole>(c) << ' ';
        }
      },
      "a\r\n");
  EXPECT_EQ(r.out, "97 13 10 26 ");
}

TEST(Reading, LineDropStopsAfterLfOrCrLf) {
  auto r = run(
      [] {
        Str<10> s;
        readln();
        readln(s);
        write() << s << '|';
        readln(s);
        write() << s << '|';
      },
      "one\r\ntwo\rstill\nthree\n");
  // A lone CR is part of the line's rest: the drop goes on to the LF.
  EXPECT_EQ(r.out, "two|three|");
}

TEST(Reading, EndOfFileIsNotBeforeTrailingLineEnds) {
  auto r = run(
      [] {
        Int16 x;
        read(x);
        write() << eof() << ' ' << eoln() << ' ';
        readln();
        readln();
        write() << eof() << ' ' << eoln();
      },
      "7\r\n\r\n");
  EXPECT_EQ(r.out, "FALSE TRUE TRUE TRUE");
}

TEST(Reading, Byte26EndsTheInput) {
  auto r = run(
      [] {
        Int16 x;
        Str<5> s;
        readln(s);
        write() << eof() << ' ';
        read(x);
        write() << x;
      },
      "ab\x1A"
      "cd\r\n");
  EXPECT_EQ(r.out, "TRUE 0");
}

// At the end of standard input a value read gets its end value once; a second one stops the
// program, so a loop that asks again cannot run forever.
TEST(Reading, ExhaustedInputStopsTheSecondValueRead) {
  auto r = run([] {
    Int16 x;
    for (;;) {
      write() << "? "_t;
      readln(x);
      if (x > 0) break;
    }
  });
  EXPECT_EQ(r.exit_code, 100);
  EXPECT_EQ(report_form(r.out), "? ? <error 100>");
}

TEST(Reading, LineDropAtTheEndJustReturns) {
  auto r = run([] {
    readln();
    readln();
    writeln() << "done"_t;
  });
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "done\r\n");
}

// ---- Checks ----

struct CheckCase {
  const char* name;
  std::function<void()> body;
  int exit_code;
};
class Checks : public ::testing::TestWithParam<CheckCase> {};
TEST_P(Checks, StopWithTheirNumber) {
  auto r = run(GetParam().body);
  EXPECT_EQ(r.exit_code, GetParam().exit_code) << GetParam().name;
  EXPECT_EQ(report_form(r.out), "<error " + std::to_string(GetParam().exit_code) + ">");
}
Int16 i16;
Int32 i32;
Sub<0, 9> digit;
Real real;
INSTANTIATE_TEST_SUITE_P(
    Table, Checks,
    ::testing::Values(CheckCase{"16-bit sum",
                                [] {
                                  i16 = 32767;
                                  i16 = i16 + 1;
                                },
                                201},
                      CheckCase{"16-bit increment",
                                [] {
                                  i16 = -32768;
                                  --i16;
                                },
                                201},
                      CheckCase{"subrange", [] { digit = 10; }, 201},
                      CheckCase{"32-bit overflow",
                                [] {
                                  i32 = 2147483647;
                                  i32 = i32 + 1;
                                },
                                215},
                      CheckCase{"division by zero", [] { i16 = rt::div(5, i16 - i16); }, 200},
                      CheckCase{"remainder by zero", [] { i16 = mod(5, 0); }, 200},
                      CheckCase{"array index",
                                [] {
                                  Array<Int16, 1, 10> a;
                                  a[11] = 1;
                                },
                                201},
                      CheckCase{"text index",
                                [] {
                                  Str<5> s;
                                  s[6] = 'x';
                                },
                                201},
                      CheckCase{"text length beyond a byte",
                                [] {
                                  Str<5> s;
                                  s.set_length(256);
                                },
                                201},
                      CheckCase{"real store overflow",
                                [] {
                                  real = 1e200L;
                                  real = real * real;
                                },
                                205},
                      CheckCase{"real division by zero", [] { real = 1 / (real - real); }, 200},
                      CheckCase{"zero by zero", [] { real = real / real; }, 207},
                      CheckCase{"root of a negative",
                                [] {
                                  real = -1;
                                  real = sqrt(real);
                                },
                                207},
                      CheckCase{"logarithm of zero", [] { real = ln(real); }, 200},
                      CheckCase{"logarithm of a negative",
                                [] {
                                  real = -1;
                                  real = ln(real);
                                },
                                207},
                      CheckCase{"exponential overflow", [] { real = rt::exp(20000.0L); }, 205},
                      CheckCase{"rounding beyond 64 bits",
                                [] {
                                  real = 1e30L;
                                  i32 = round(real);
                                },
                                207},
                      CheckCase{"heap pointer given back twice",
                                [] {
                                  auto* p = new_block<Int16>();
                                  dispose(p);
                                  dispose(p);
                                },
                                204}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (auto& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST(Checks, SquareWrapsWithoutCheck) { EXPECT_EQ(sqr32(46341), -2147479015); }

TEST(Checks, ExactSquare) { EXPECT_EQ(sqr64(-65535), 4294836225); }

TEST(Checks, LoopVariableMayRunToTheTypesEnd) {
  Int16 i;
  Whole passes = 0;
  for_to(i, 32766, 32767, [&] { ++passes; });
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(i, 32767);
  for_to(i, 3, 2, [&] { ++passes; });
  EXPECT_EQ(passes, 2);
}

TEST(Checks, ExactSquareOfAWideDifference) {
  EXPECT_EQ(sqr64(-65535), 4294836225);
  EXPECT_EQ(sqr64(3037000499), 9223372030926249001);
  EXPECT_EQ(run([] { sqr64(3037000500); }).exit_code, 215);
}

TEST(Checks, LoopOverAnEnumeration) {
  enum Colour : std::uint8_t { red, green, blue };
  Colour c = red;
  std::string seen;
  for_to(c, red, blue, [&] { seen += static_cast<char>('0' + c); });
  for_downto(c, blue, green, [&] { seen += static_cast<char>('0' + c); });
  EXPECT_EQ(seen, "01221");
  EXPECT_EQ(c, green);
}

// ---- Reals ----

TEST(Reals, RoundingIsHalfToEven) {
  for (auto [x, r] :
       {std::pair{2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.49999L, 0}, {2.6L, 3}})
    EXPECT_EQ(rt::round(x), r) << static_cast<double>(x);
  EXPECT_EQ(rt::trunc(-2.7L), -2);
  EXPECT_EQ(frac(-2.75L), -0.75L);
}

TEST(Reals, ExpressionsRunIn80BitsAndStoreIn64) {
  Real a = 1, b = 0x1p-60L;
  // 1 + 2^-60 exists in 80 bits, not in 64: the difference survives only unstored.
  EXPECT_EQ((a + b) - a, b);
  Real stored = a + b;
  EXPECT_EQ(stored - a, 0);
}

TEST(Reals, StandardFunctions) {
  EXPECT_EQ(rt::sqrt(-0.0L), 0.0L);
  EXPECT_TRUE(std::signbit(static_cast<long double>(rt::sqrt(-0.0L))));
  EXPECT_NEAR(static_cast<double>(rt::exp(3 * rt::ln(4.56L))), 94.818816, 1e-6);
  EXPECT_EQ(static_cast<long double>(rt::exp(0)), 1.0L);
  EXPECT_EQ(static_cast<long double>(rt::ln(1)), 0.0L);
}

TEST(Reals, RandomNumbersStayInRange) {
  set_random_seed(12345);
  for (int i = 0; i < 1000; ++i) {
    Whole r = rt::random(90);
    ASSERT_TRUE(r >= 0 && r < 90);
    long double x = rt::random();
    ASSERT_TRUE(x >= 0 && x < 1);
  }
}

// The first outputs of MT19937 seeded with 5489, as the generator is defined.
TEST(Reals, GeneratorIsMt19937) {
  set_random_seed(5489);
  EXPECT_EQ(rt::random(4294967296LL), 3499211612LL);
  EXPECT_EQ(rt::random(4294967296LL), 581869302LL);
}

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

TEST(Arrays, ConstantArraysAreCheckedAndCharacterArraysWrittenAsTexts) {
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

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rtfilesXXXXXX";
    dir_ = mkdtemp(tmpl);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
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
  FILE* in = fopen("kept.txt", "rb");
  ASSERT_TRUE(in);
  char buf[64] = {};
  size_t n = fread(buf, 1, sizeof buf, in);
  fclose(in);
  EXPECT_EQ(std::string(buf, n), "first line\r\n");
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
  std::regex form(
      "Runtime error 201 at \\$([0-9A-F]{8})\r\n  \\$\\1\r\n(  \\$[0-9A-F]{8}\r\n)+\r\n");
  EXPECT_TRUE(std::regex_match(r.out, form)) << r.out;
  auto again = run(fail_with_201);
  // The failing address is the same from run to run.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), again.out.substr(0, again.out.find('\n')));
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
