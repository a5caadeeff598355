// The reading rules as a program meets them: numbers, texts, characters, line drops, the end of
// the input. Each case runs in a child process with the bytes typed on its standard input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "program_run.h"
#include "rt.h"

namespace {

using namespace rt;
using namespace program_run;

// ---- Reading ----

TEST(Reading, WholeNumberLeavesTheBlanksBehindIt) {
  // Leading blanks are skipped, but the read stops at the first blank after -12, so the character
  // read gets that blank and not the line end.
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

// The first read passes two empty lines and the leading blanks. $ marks hexadecimal, % binary and
// & octal, so &17 is 8 + 7 = 15, and readln drops " rest". $FFFFFFFF fills all 32 bits and so
// reads as -1.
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

// One row: what is typed, whether it is read into a Real or an Int16, and the exit code, where 0
// means the read goes through.
struct FailCase {
  const char* typed;
  bool real;
  int exit_code;
};
class ReadingFailures : public ::testing::TestWithParam<FailCase> {};
TEST_P(ReadingFailures, Outcome) {
  auto p = GetParam();
  auto r = run(
      [p] {
        // Written before the read, so that the check below also shows earlier output coming out
        // ahead of the error report.
        write() << "A: "_t;
        if (p.real) {
          Real x;
          readln(x);
        } else {
          // The 16-bit variable separates two stops: 32768 is a valid number outside its range
          // (201), while 2147483648 is already too large for 32 bits and counts as malformed
          // (106).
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
// Names a row by the type read, what is typed (its line end left out) and how the read ends:
// whole_minus_32769_stops_201, real_point_5_reads, real_nothing_stops_106.
std::string typed_and_outcome(const ::testing::TestParamInfo<FailCase>& info) {
  const FailCase& p = info.param;
  std::string typed = p.typed;
  // Remembered before the line end is cut off, since it tells an empty line from no input at all.
  const bool line = typed.ends_with("\r\n");
  if (line) typed.resize(typed.size() - 2);
  std::string name = p.real ? "real" : "whole";
  auto word = [&name](const std::string& w) { name += '_' + w; };
  if (typed.empty()) word(line ? "empty_line" : "nothing");
  bool in_word = false;
  for (char c : typed) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alnum) {
      // GoogleTest takes only letters, digits and underscores in a name, so each other byte
      // becomes a word: "2,5" typed for a real gives real_2_comma_5_stops_106.
      word(c == '-'   ? "minus"
           : c == '.' ? "point"
           : c == ',' ? "comma"
           : c == '$' ? "hex"
                      : "byte" + std::to_string(static_cast<unsigned char>(c)));
    } else {
      if (!in_word) name += '_';
      name += c;
    }
    in_word = alnum;
  }
  if (!line && !typed.empty()) word("unended");
  word(p.exit_code ? "stops_" + std::to_string(p.exit_code) : "reads");
  return name;
}
// With nothing typed, a whole number still reads but a real stops with 106; a lone line end is
// enough for the real to go through. Names must stay unique, so a new row must differ in type,
// text or outcome.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadingFailures,
    ::testing::Values(FailCase{"12abc\r\n", false, 106}, FailCase{"2,5\r\n", true, 106},
                      FailCase{"32768\r\n", false, 201}, FailCase{"-32769\r\n", false, 201},
                      FailCase{"2147483648\r\n", false, 106}, FailCase{"$FFFF\r\n", false, 201},
                      FailCase{"1E400\r\n", true, 205}, FailCase{"x\r\n", true, 106},
                      FailCase{"5.\r\n", true, 0}, FailCase{".5\r\n", true, 0},
                      FailCase{"-32768\r\n", false, 0}, FailCase{"", true, 106},
                      FailCase{"\r\n", true, 0}, FailCase{"", false, 0}),
    typed_and_outcome);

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

// The three-character text leaves "def" on the line for the next read; the last line shows that a
// bare LF ends a text too.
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

// Three bytes are typed and four characters read: the fourth read is the first one past the end
// and gets 26. The cast makes the codes print as numbers.
TEST(Reading, CharactersIncludeLineEndsAndEndInByte26) {
  auto r = run(
      [] {
        Char c;
        for (int i = 0; i < 4; ++i) {
          read(c);
          write() << static_cast<UncheckedInt64>(c) << ' ';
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

// After 7 the position is at the first line end, so eoln holds but eof does not. Each readln drops
// one line end, and at the true end both hold.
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

// The line drop does not pass byte 26, so "cd" is never reached and the number gets the end value
// 0. The typed literal is split because c and d are hex digits and would otherwise join the \x1A
// escape.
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
  // Nothing is typed, so the first readln leaves x at 0 and the loop goes round; the second prompt
  // is out before the stop with 100.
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

// A readln without a variable reads no value, so repeating it at the end does not lead to the stop
// with 100.
TEST(Reading, LineDropAtTheEndJustReturns) {
  auto r = run([] {
    readln();
    readln();
    writeln() << "done"_t;
  });
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "done\r\n");
}

}  // namespace
