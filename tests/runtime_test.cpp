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
