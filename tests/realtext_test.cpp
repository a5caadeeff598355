// Number <-> text conversions: the reference tables in tests/data, and the
// small hand-written cases of the runtime's documentation.
#include "realtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef REALTEXT_DATA_DIR
#error "REALTEXT_DATA_DIR must name the folder of real_to_text.tsv and text_to_real.tsv"
#endif

namespace {

using rt::RealKind;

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
// Reference tables

TEST(RealToTextTable, EveryRow) {
  int checked = 0;
  for (const auto& row : read_table("real_to_text.tsv")) {
    ASSERT_EQ(row.size(), 5u) << "malformed row";
    const RealKind kind = row[0] == "80" ? RealKind::R80 : RealKind::R64;
    const std::string got =
        rt::real_to_text(value_from_bits(row[1]), kind, optional_int(row[2]), optional_int(row[3]));
    EXPECT_EQ(got, row[4]) << "kind " << row[0] << ", bits " << row[1] << ", width " << row[2]
                           << ", decimals " << row[3];
    ++checked;
  }
  EXPECT_GT(checked, 1000);
}

TEST(TextToRealTable, EveryRow) {
  int checked = 0;
  for (const auto& row : read_table("text_to_real.tsv")) {
    ASSERT_EQ(row.size(), 2u) << "malformed row";
    const std::string text = unescape(row[0]);
    long double value = 1;
    const int failure = rt::text_to_real(text, value);
    if (row[1].rfind("FAIL ", 0) == 0) {
      EXPECT_EQ(failure, std::stoi(row[1].substr(5))) << "[" << row[0] << "]";
      EXPECT_EQ(value, 0.0L) << "[" << row[0] << "]";
    } else {
      EXPECT_EQ(failure, 0) << "[" << row[0] << "]";
      EXPECT_EQ(hex_bits(stored_bits(value)), row[1]) << "[" << row[0] << "]";
    }
    ++checked;
  }
  EXPECT_GT(checked, 400);
}

// ---------------------------------------------------------------------------
// Documented examples of writing

struct WriteCase {
  const char* what;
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
    {"zero", stored(0.0), R64, kNone, kNone, " 0.000000000000000E+000"},
    {"negative zero", stored(-0.0), R64, kNone, kNone, "-0.000000000000000E+000"},
    {"1/3", stored(1.0 / 3.0), R64, kNone, kNone, " 3.333333333333333E-001"},
    {"-2.5", stored(-2.5), R64, kNone, kNone, "-2.500000000000000E+000"},
    {"1.5e-7", stored(1.5e-7), R64, kNone, kNone, " 1.500000000000000E-007"},
    {"80-bit 123.456", 123.456L, R80, kNone, kNone, " 1.2345600000000000E+0002"},
    // width only
    {"123.456 in 10", stored(123.456), R64, 10, kNone, " 1.23E+002"},
    {"123.456 in 9", stored(123.456), R64, 9, kNone, " 1.2E+002"},
    {"123.456 in 0", stored(123.456), R64, 0, kNone, " 1.2E+002"},
    {"123.456 in -5", stored(123.456), R64, -5, kNone, " 1.2E+002"},
    {"125 in 5", stored(125), R64, 5, kNone, " 1.3E+002"},
    {"-1.25 in 12", stored(-1.25), R64, 12, kNone, "-1.2500E+000"},
    {"9.96 in 9", stored(9.96), R64, 9, kNone, " 1.00E+001"},
    {"2 in 30", stored(2), R64, 30, kNone, "        2.000000000000000E+000"},
    // width and decimals
    {"2.5:0:0", stored(2.5), R64, 0, 0, "3"},
    {"0.5:0:0", stored(0.5), R64, 0, 0, "1"},
    {"-2.5:0:0", stored(-2.5), R64, 0, 0, "-3"},
    {"0.25:0:1", stored(0.25), R64, 0, 1, "0.3"},
    {"0.125:0:2", stored(0.125), R64, 0, 2, "0.12"},
    {"2.675:0:2", stored(2.675), R64, 0, 2, "2.67"},
    {"0.95:0:1", stored(0.95), R64, 0, 1, "0.9"},
    {"1/3:0:20", stored(1.0 / 3.0), R64, 0, 20, "0.3333333333333333"},
    {"-0.001:0:2", stored(-0.001), R64, 0, 2, "-0.00"},
    {"-0.006:0:2", stored(-0.006), R64, 0, 2, "-0.01"},
    {"1234.5678:10:2", stored(1234.5678), R64, 10, 2, "   1234.57"},
    {"-3.14159:8:2", stored(-3.14159), R64, 8, 2, "   -3.14"},
    {"12345.678:3:1", stored(12345.678), R64, 3, 1, "12345.7"},
    {"99.95:6:1", stored(99.95), R64, 6, 1, " 100.0"},
    {"0.4:5:0", stored(0.4), R64, 5, 0, "    0"},
    {"0:8:4", stored(0), R64, 8, 4, "  0.0000"},
    {"123.456:0:15", stored(123.456), R64, 0, 15, "123.456000000000000"},
    {"1e20:0:2", stored(1e20), R64, 0, 2, "100000000000000000000.00"},
    {"20 digits:0:2", stored(12345678901234567890.0), R64, 0, 2, "12345678901234570000.00"},
    {"1e36:6:2", stored(1e36), R64, 6, 2, " 1.000000000000000E+036"},
    // negative decimals: p stays below 0, so nothing rounds, and no decimals show
    {"2.7:0:-1", stored(2.7), R64, 0, -1, "2"},
    {"-0.7:4:-1", stored(-0.7), R64, 4, -1, "  -0"},
    // special values: the width (or the field) and nothing else
    {"+Inf", stored(INFINITY), R64, kNone, kNone, "                   +Inf"},
    {"-Inf:6:2", stored(-INFINITY), R64, 6, 2, "  -Inf"},
    {"NaN in 4", stored(NAN), R64, 4, kNone, " Nan"},
};

class WriteExamples : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteExamples, GivesDocumentedText) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(rt::real_to_text(c.value, c.kind, c.width, c.decimals), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Documented, WriteExamples, ::testing::ValuesIn(kWriteCases));

// ---------------------------------------------------------------------------
// Documented examples of reading reals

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

class RealReadExamples : public ::testing::TestWithParam<RealReadCase> {};

TEST_P(RealReadExamples, ValueOrFailurePosition) {
  const RealReadCase& c = GetParam();
  long double value = 7;
  EXPECT_EQ(rt::text_to_real(c.text, value), c.failure) << "[" << c.text << "]";
  EXPECT_EQ(static_cast<double>(value), c.expected) << "[" << c.text << "]";
}

INSTANTIATE_TEST_SUITE_P(Documented, RealReadExamples, ::testing::ValuesIn(kRealReadCases));

// ---------------------------------------------------------------------------
// Whole numbers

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

class WholeExamples : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeExamples, Int32) {
  const WholeCase& c = GetParam();
  int32_t value = 7;
  EXPECT_EQ(rt::text_to_int32(c.text, value), c.failure) << "[" << c.text << "]";
  EXPECT_EQ(value, c.value32) << "[" << c.text << "]";
}

TEST_P(WholeExamples, Int16) {
  const WholeCase& c = GetParam();
  int32_t value = 7;
  EXPECT_EQ(rt::text_to_int16(c.text, value), c.failure) << "[" << c.text << "]";
  EXPECT_EQ(value, c.value16) << "[" << c.text << "]";
}

INSTANTIATE_TEST_SUITE_P(Documented, WholeExamples, ::testing::ValuesIn(kWholeCases));

}  // namespace
