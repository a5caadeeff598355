// Number <-> text conversions: the reference tables in tests/data and hand-picked cases. The
// real conversions run as a program runs them, under the floating-point state the runtime sets
// at start, so that a fault a program would meet fails its row.
#include "realtext.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "program_run.h"

#ifndef REALTEXT_DATA_DIR
#error "REALTEXT_DATA_DIR must name the folder of real_to_text.tsv and text_to_real.tsv"
#endif

namespace {

using rt::RealKind;
using rt::operator""_t;

// ---------------------------------------------------------------------------
// Table reading

std::vector<std::vector<std::string>> read_table(const std::string& name) {
  std::ifstream in(std::string(REALTEXT_DATA_DIR) + "/" + name);
  EXPECT_TRUE(in) << "cannot open " << name;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    rows.push_back(fields);
  }
  EXPECT_FALSE(rows.empty()) << name << " has no rows";
  return rows;
}

std::optional<int> optional_int(const std::string& field) {
  if (field == "-") return std::nullopt;
  return std::stoi(field);
}

long double from_double_bits(uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// 20 hex digits: sign and exponent, then the 64-bit significand.
long double from_extended_bits(const std::string& hex) {
  const auto sign_exponent = static_cast<uint16_t>(std::stoul(hex.substr(0, 4), nullptr, 16));
  const uint64_t significand = std::stoull(hex.substr(4), nullptr, 16);
  long double value = 0;
  std::memcpy(&value, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &sign_exponent, sizeof sign_exponent);
  return value;
}

long double value_from_bits(const std::string& field) {
  const std::string hex = field.substr(2);  // after "0x"
  if (hex.size() == 20) return from_extended_bits(hex);
  return from_double_bits(std::stoull(hex, nullptr, 16));
}

uint64_t stored_bits(long double value) {
  const double stored = static_cast<double>(value);
  uint64_t bits;
  std::memcpy(&bits, &stored, sizeof bits);
  return bits;
}

std::string hex_bits(uint64_t bits) {
  std::ostringstream out;
  out << "0x" << std::hex;
  out.width(16);
  out.fill('0');
  out << bits;
  return out.str();
}

std::string unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      out += text[i + 1] == 't' ? '\t' : text[i + 1];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// The programs' floating-point state
//
// rt::start, which every program runs first, sets the x87 control word to 1332
// hexadecimal: 64-bit significand, round to nearest, and an invalid operation, a
// division by zero or an overflow faulting. A fault is then the run-time error
// stop. So the real conversions run in a child process after that start, one
// answer line per conversion; a stop ends the answers early and comes back with
// its report.

struct Answers {
  std::vector<std::string> lines;
  int exit_code = 0;
  std::string rest;  // what followed the last answer: a stop's report
};

// Runs convert(0) .. convert(count - 1) in one child process under the programs'
// start-up state. An answer holds no line end; the child marks each with "=" in
// front, so that a stop's report is never taken for one.
Answers as_program(int count, const std::function<std::string(int)>& convert) {
  const program_run::Outcome outcome = program_run::run([&] {
    for (int i = 0; i < count; ++i) {
      // Written at once, past the runtime's buffers: a stop loses no answer.
      const std::string line = "=" + convert(i) + "\n";
      if (::write(1, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::abort();
    }
  });
  Answers answers;
  answers.exit_code = outcome.exit_code;
  std::size_t start = 0;
  for (std::size_t end; outcome.out.compare(start, 1, "=") == 0 &&
                        (end = outcome.out.find('\n', start)) != std::string::npos;
       start = end + 1)
    answers.lines.push_back(outcome.out.substr(start + 1, end - start - 1));
  answers.rest = outcome.out.substr(start);
  return answers;
}

// Fails the test when the child did not give every answer and end normally.
void expect_complete(const Answers& answers, std::size_t count, const std::string& stopped_row) {
  if (answers.lines.size() == count && answers.exit_code == 0 && answers.rest.empty()) return;
  ADD_FAILURE() << stopped_row << " stopped the program: exit code " << answers.exit_code
                << ", output [" << program_run::report_form(answers.rest) << "]";
}

// One conversion under the programs' state: its answer, or a description of the stop.
std::string one_as_program(const std::function<std::string()>& convert) {
  const Answers answers = as_program(1, [&](int) { return convert(); });
  if (answers.lines.size() == 1 && answers.exit_code == 0) return answers.lines[0];
  return "stop with exit code " + std::to_string(answers.exit_code) + ": " +
         program_run::report_form(answers.rest);
}

// The written text with its blanks in front.
std::string written(long double value, RealKind kind, std::optional<int> width,
                    std::optional<int> decimals) {
  const rt::RealText text = rt::real_to_text(value, kind, width, decimals);
  return std::string(text.blanks, ' ') + std::string(text.text());
}

// ---------------------------------------------------------------------------
// Reference tables

std::string row_text(const std::vector<std::string>& row) {
  std::string text = "row [";
  for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "|" : "") + row[i];
  return text + "]";
}

TEST(RealToTextTable, EveryRow) {
  const auto rows = read_table("real_to_text.tsv");
  for (const auto& row : rows) ASSERT_EQ(row.size(), 5u) << "malformed " << row_text(row);
  const Answers answers = as_program(static_cast<int>(rows.size()), [&](int i) {
    const auto& row = rows[i];
    const RealKind kind = row[0] == "80" ? RealKind::R80 : RealKind::R64;
    return written(value_from_bits(row[1]), kind, optional_int(row[2]), optional_int(row[3]));
  });
  for (std::size_t i = 0; i < answers.lines.size(); ++i)
    EXPECT_EQ(answers.lines[i], rows[i][4])
        << "kind " << rows[i][0] << ", bits " << rows[i][1] << ", width " << rows[i][2]
        << ", decimals " << rows[i][3];
  const std::size_t done = answers.lines.size();
  expect_complete(answers, rows.size(), done < rows.size() ? row_text(rows[done]) : "the end");
  EXPECT_GT(rows.size(), 1000u);
}

TEST(TextToRealTable, EveryRow) {
  const auto rows = read_table("text_to_real.tsv");
  for (const auto& row : rows) ASSERT_EQ(row.size(), 2u) << "malformed " << row_text(row);
  // The answer: "FAIL <position>" and the value, or the value as the program stores it.
  const Answers answers = as_program(static_cast<int>(rows.size()), [&](int i) {
    long double value = 1;
    const int failure = rt::text_to_real(unescape(rows[i][0]), value);
    if (failure != 0)
      return "FAIL " + std::to_string(failure) + (value == 0.0L ? "" : " with a value");
    return hex_bits(stored_bits(value));
  });
  for (std::size_t i = 0; i < answers.lines.size(); ++i)
    EXPECT_EQ(answers.lines[i], rows[i][1]) << "[" << rows[i][0] << "]";
  const std::size_t done = answers.lines.size();
  expect_complete(answers, rows.size(), done < rows.size() ? row_text(rows[done]) : "the end");
  EXPECT_GT(rows.size(), 400u);
}

// 10^x is built by repeated multiplication: past 10^4932 it overflows, and the
// program stops with 205 (even where the quotient would underflow to 0).
TEST(TextToReal, PowerPastTheLargestRealStopsWith205) {
  for (const char* text : {"1e-5000", "1e5000", "0e4933", "1e-4933"}) {
    const auto r = program_run::run([text] {
      long double value;
      rt::text_to_real(text, value);
      rt::writeln() << rt::Ext(value);  // used, as a program uses it: the conversion must run
    });
    EXPECT_EQ(r.exit_code, 205) << text;
    EXPECT_EQ(program_run::report_form(r.out), "<error 205>") << text;
  }
  EXPECT_EQ(one_as_program([] {
              long double value;
              const int failure = rt::text_to_real("1e-4932", value);
              return std::to_string(failure) + " " + hex_bits(stored_bits(value));
            }),
            "0 0x0000000000000000");
}

TEST(TextToReal, ReadingPastTheLargestPowerStopsWith205) {
  const auto r = program_run::run(
      [] {
        rt::write() << "A: "_t;
        rt::readln(program_run::real);
        rt::writeln() << program_run::real;
      },
      "1e-5000\r\n");
  EXPECT_EQ(r.exit_code, 205);
  EXPECT_EQ(program_run::report_form(r.out), "A: <error 205>");
}

// ---------------------------------------------------------------------------
// Test names: only letters, digits and "_". A text's letters and digits stay;
// each other character becomes a word, the words joined by "_".

std::string identifier(std::string_view text) {
  if (text.empty()) return "empty";
  std::string name;
  bool in_run = false;  // inside a run of letters and digits
  for (const char ch : text) {
    if (std::isalnum(static_cast<unsigned char>(ch))) {
      if (!in_run && !name.empty()) name += '_';
      name += ch;
      in_run = true;
      continue;
    }
    if (!name.empty()) name += '_';
    in_run = false;
    switch (ch) {
      case ' ':
        name += "blank";
        break;
      case '\t':
        name += "tab";
        break;
      case '-':
        name += "minus";
        break;
      case '+':
        name += "plus";
        break;
      case '.':
        name += "point";
        break;
      case ',':
        name += "comma";
        break;
      case '/':
        name += "over";
        break;
      case '$':
        name += "dollar";
        break;
      case '%':
        name += "percent";
        break;
      case '&':
        name += "amp";
        break;
      default:
        name += "char" + std::to_string(static_cast<unsigned char>(ch));
    }
  }
  return name;
}

// The least int is "least": its ten digits would make a test's name too long.
std::string number_name(int n) {
  if (n == INT_MIN) return "least";
  return n < 0 ? "minus" + std::to_string(-n) : std::to_string(n);
}

// ---------------------------------------------------------------------------
// Writing reals: hand-picked cases

struct WriteCase {
  const char* value_text;  // names the case
  long double value;
  RealKind kind;
  std::optional<int> width;
  std::optional<int> decimals;
  const char* expected;
};

// A 64-bit real as the program stores it.
long double stored(double d) { return d; }

const auto kNone = std::nullopt;
const RealKind R64 = RealKind::R64;
const RealKind R80 = RealKind::R80;

const WriteCase kWriteCases[] = {
    // no width
    {"123.456", stored(123.456), R64, kNone, kNone, " 1.234560000000000E+002"},
    {"0", stored(0.0), R64, kNone, kNone, " 0.000000000000000E+000"},
    {"-0", stored(-0.0), R64, kNone, kNone, "-0.000000000000000E+000"},
    {"1/3", stored(1.0 / 3.0), R64, kNone, kNone, " 3.333333333333333E-001"},
    {"-2.5", stored(-2.5), R64, kNone, kNone, "-2.500000000000000E+000"},
    {"1.5e-7", stored(1.5e-7), R64, kNone, kNone, " 1.500000000000000E-007"},
    {"123.456", 123.456L, R80, kNone, kNone, " 1.2345600000000000E+0002"},
    // width only
    {"123.456", stored(123.456), R64, 10, kNone, " 1.23E+002"},
    {"123.456", stored(123.456), R64, 9, kNone, " 1.2E+002"},
    {"123.456", stored(123.456), R64, 0, kNone, " 1.2E+002"},
    {"123.456", stored(123.456), R64, -5, kNone, " 1.2E+002"},
    {"125", stored(125), R64, 5, kNone, " 1.3E+002"},
    {"-1.25", stored(-1.25), R64, 12, kNone, "-1.2500E+000"},
    {"9.96", stored(9.96), R64, 9, kNone, " 1.00E+001"},
    {"2", stored(2), R64, 30, kNone, "        2.000000000000000E+000"},
    // width and decimals
    {"2.5", stored(2.5), R64, 0, 0, "3"},
    {"0.5", stored(0.5), R64, 0, 0, "1"},
    {"-2.5", stored(-2.5), R64, 0, 0, "-3"},
    {"0.25", stored(0.25), R64, 0, 1, "0.3"},
    {"0.125", stored(0.125), R64, 0, 2, "0.12"},
    {"2.675", stored(2.675), R64, 0, 2, "2.67"},
    {"0.95", stored(0.95), R64, 0, 1, "0.9"},
    {"1/3", stored(1.0 / 3.0), R64, 0, 20, "0.3333333333333333"},
    {"-0.001", stored(-0.001), R64, 0, 2, "-0.00"},
    {"-0.006", stored(-0.006), R64, 0, 2, "-0.01"},
    {"1234.5678", stored(1234.5678), R64, 10, 2, "   1234.57"},
    {"-3.14159", stored(-3.14159), R64, 8, 2, "   -3.14"},
    {"12345.678", stored(12345.678), R64, 3, 1, "12345.7"},
    {"99.95", stored(99.95), R64, 6, 1, " 100.0"},
    {"0.4", stored(0.4), R64, 5, 0, "    0"},
    {"0", stored(0), R64, 8, 4, "  0.0000"},
    {"123.456", stored(123.456), R64, 0, 15, "123.456000000000000"},
    {"1e20", stored(1e20), R64, 0, 2, "100000000000000000000.00"},
    {"12345678901234567890", stored(12345678901234567890.0), R64, 0, 2, "12345678901234570000.00"},
    {"1e36", stored(1e36), R64, 6, 2, " 1.000000000000000E+036"},
    // negative decimals: p stays below 0, so nothing rounds, and no decimals show
    {"2.7", stored(2.7), R64, 0, -1, "2"},
    {"-0.7", stored(-0.7), R64, 4, -1, "  -0"},
    // ... however far below 0 the count lies
    {"0.05", stored(0.05), R64, 0, INT_MIN, "0"},
    {"-0.0007", stored(-0.0007), R64, 3, INT_MIN, " -0"},
    {"1e-300", stored(1e-300), R80, INT_MIN, INT_MIN, "0"},
    // special values: the width (or the field) and nothing else
    {"+Inf", stored(INFINITY), R64, kNone, kNone, "                   +Inf"},
    {"-Inf", stored(-INFINITY), R64, 6, 2, "  -Inf"},
    {"NaN", stored(NAN), R64, 4, kNone, " Nan"},
};

class RealWriting : public ::testing::TestWithParam<WriteCase> {};

TEST_P(RealWriting, Text) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(one_as_program([&c] { return written(c.value, c.kind, c.width, c.decimals); }),
            c.expected);
}

// The value, "w" and the width, "d" and the decimals, the kind: 123_point_456_w10_r64.
std::string write_case_name(const ::testing::TestParamInfo<WriteCase>& info) {
  const WriteCase& c = info.param;
  std::string name = identifier(c.value_text);
  if (c.width) name += "_w" + number_name(*c.width);
  if (c.decimals) name += "_d" + number_name(*c.decimals);
  return name + (c.kind == R80 ? "_r80" : "_r64");
}

INSTANTIATE_TEST_SUITE_P(Cases, RealWriting, ::testing::ValuesIn(kWriteCases), write_case_name);

// ---------------------------------------------------------------------------
// Reading reals: hand-picked cases

struct RealReadCase {
  const char* text;
  int failure;
  double expected;  // when failure is 0
};

const RealReadCase kRealReadCases[] = {
    {"5.", 0, 5.0},      {".5", 0, 0.5},
    {"-12", 0, -12.0},   {" \t1.5e2", 0, 150.0},
    {"2,5", 2, 0},       {"", 1, 0},
    {".", 2, 0},         {"1e", 3, 0},
    {"1E+3", 0, 1000.0}, {"-2.5E-1", 0, -0.25},
    {"12abc", 3, 0},     {"0.1", 0, 0.1},
};

class RealReading : public ::testing::TestWithParam<RealReadCase> {};

TEST_P(RealReading, ValueOrFailure) {
  const RealReadCase& c = GetParam();
  const std::string got = one_as_program([&c] {
    long double value = 7;
    const int failure = rt::text_to_real(c.text, value);
    return std::to_string(failure) + " " + hex_bits(stored_bits(value));
  });
  EXPECT_EQ(got, std::to_string(c.failure) + " " + hex_bits(stored_bits(c.expected)))
      << "[" << c.text << "]";
}

std::string read_case_name(const ::testing::TestParamInfo<RealReadCase>& info) {
  return identifier(info.param.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, RealReading, ::testing::ValuesIn(kRealReadCases), read_case_name);

// ---------------------------------------------------------------------------
// Whole numbers: no real arithmetic, so no child process

struct WholeCase {
  const char* text;
  int failure;
  int32_t value32;  // text_to_int32's value
  int32_t value16;  // text_to_int16's value
};

const WholeCase kWholeCases[] = {
    {"$FF", 0, 255, 255},
    {"$ff", 0, 255, 255},
    {"$FFFFFFFF", 0, -1, -1},
    {"$FFFF", 0, 65535, -1},
    {"$1FFFF", 0, 131071, -1},
    {"$8000", 0, 32768, -32768},
    {"-$FFFF", 0, -65535, -65535},  // "-" keeps the whole value: the caller's range check stops it
    {"$80000000", 0, INT32_MIN, 0},
    {"$100000000", 10, 0, 0},
    {"0x1F", 0, 31, 31},
    {"0X1f", 0, 31, 31},
    {"%101", 0, 5, 5},
    {"&17", 0, 15, 15},
    {"&18", 3, 0, 0},
    {"%102", 4, 0, 0},
    {"\t 42", 0, 42, 42},
    {"  -12", 0, -12, -12},
    {"+7", 0, 7, 7},
    {"2147483647", 0, INT32_MAX, INT32_MAX},
    {"2147483648", 10, 0, 0},
    {"-2147483648", 0, INT32_MIN, INT32_MIN},
    {"-2147483649", 11, 0, 0},
    {"99999999999", 10, 0, 0},
    {"40000", 0, 40000, 40000},  // out of 16-bit range: range-checked by the caller
    {"12abc", 3, 0, 0},
    {"", 1, 0, 0},
    {"   ", 4, 0, 0},
    {"-", 2, 0, 0},
    {"$", 2, 0, 0},
    {"0x", 3, 0, 0},
    {"0", 0, 0, 0},
    {"12 ", 3, 0, 0},
    {"1.0", 2, 0, 0},
    {"+-1", 2, 0, 0},
};

class WholeNumbers : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumbers, Int32) {
  const WholeCase& c = GetParam();
  int32_t value = 7;
  EXPECT_EQ(rt::text_to_int32(c.text, value), c.failure) << "[" << c.text << "]";
  EXPECT_EQ(value, c.value32) << "[" << c.text << "]";
}

TEST_P(WholeNumbers, Int16) {
  const WholeCase& c = GetParam();
  int32_t value = 7;
  EXPECT_EQ(rt::text_to_int16(c.text, value), c.failure) << "[" << c.text << "]";
  EXPECT_EQ(value, c.value16) << "[" << c.text << "]";
}

std::string whole_case_name(const ::testing::TestParamInfo<WholeCase>& info) {
  return identifier(info.param.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeNumbers, ::testing::ValuesIn(kWholeCases), whole_case_name);

}  // namespace
