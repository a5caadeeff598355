#include "realtext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace rt {
namespace {

// ---------------------------------------------------------------------------
// Real to text
//
// All arithmetic is in long double (x87 80-bit, round to nearest even); the
// digits are drawn from the binary value by repeated division and
// multiplication by 10, so the output matches the course's console to the
// last digit, including its roundings (2.675 with 2 decimals gives 2.67).
//
// The steps, numbered as in the comments below:
//  1 width := field when none; Inf and NaN are written as words
//  2 p (significant digits) := 16 or 17; decimals are cut to p
//  3 no decimals: the width, at least the minimum, sets p
//  4 the digits start with a carry position; e := 0
//  5 integer digits from the chain d, d/10, d/100, ...
//  6 d := its fraction; p := min(p, decimals)
//  7 a value below 1 is scaled to its first significant digit
//  8 add half a unit of the last place, then draw the fraction digits
//  9 drop an unused carry position (a used one raises e)
// 10 scientific form, or 11 fixed form; 12 blanks in front up to the width

struct KindConstants {
  int field;            // width when none is given
  int minimum;          // smallest width of the scientific form
  int exponent_part;    // "E", the exponent's sign and its digits
  int exponent_digits;  // the exponent is zero-padded to this many digits
  long double c;        // absorbs the error of the repeated divisions
};

KindConstants constants_of(RealKind kind) {
  if (kind == RealKind::R64) return {23, 9, 5, 3, 1e-15L};
  return {25, 10, 6, 4, 1e-16L};
}

// Only the last 18 values of the divide-by-10 chain are accurate enough to
// give digits; when there are more, 17 give digits and the 18th rounds.
constexpr int kKeptValues = 18;

long double int_part(long double x) { return std::trunc(x); }
long double frac_part(long double x) { return x - std::trunc(x); }
int trunc_digit(long double x) { return static_cast<int>(std::trunc(x)); }

long double power_of_ten(long long n) {
  long double power = 1;
  // Once infinite it stays so: stopping early changes nothing.
  for (long long i = 0; i < n && !std::isinf(power); ++i) power *= 10;
  return power;
}

// The digits being formed: position 0 is the carry position, which catches a
// carry out of the first digit (9.96 rounding up to 10.0).
class Digits {
 public:
  // Digit k above 9 writes k - 10 and carries into the digit before it.
  void append(int k) {
    if (k > 9) {
      text_.push_back(static_cast<char>('0' + k - 10));
      add_one_at(text_.size() - 2);
    } else {
      text_.push_back(static_cast<char>('0' + k));
    }
  }
  // Adds one to the last digit, or to the carry position when there is none.
  void round_up_last() { add_one_at(text_.size() - 1); }
  bool carry_used() const { return text_[0] != '0'; }
  // The digits without the carry position when that stayed unused.
  std::string result() const { return carry_used() ? text_ : text_.substr(1); }

 private:
  void add_one_at(std::size_t pos) {
    while (text_[pos] == '9') {
      text_[pos] = '0';
      --pos;
    }
    ++text_[pos];
  }
  std::string text_ = "0";
};

class RealWriter {
 public:
  RealWriter(long double magnitude, RealKind kind, int width, std::optional<int> decimals)
      : k_(constants_of(kind)), d_(magnitude), width_(width), decimals_(decimals) {
    one_minus_c_ = 1.0L - k_.c;
    tenth_minus_c_ = 0.1L - k_.c;
  }

  int width() const { return width_; }

  // Steps 2 to 9 (4 is the members' start); afterwards digits_ and e_ describe the value.
  void form_digits() {
    choose_digit_count();
    integer_digits();
    fraction_start();
    normalise_small();
    round_and_fraction_digits();
    if (digits_.carry_used()) ++e_;
  }

  // Steps 10 and 11.
  std::string layout(bool negative) const {
    std::string sign = negative ? "-" : " ";
    if (!decimals_ || e_ > 35) return sign + scientific();
    return (negative ? sign : "") + fixed();
  }

 private:
  // Steps 2 and 3: how many significant digits p to produce.
  void choose_digit_count() {
    p_ = k_.field - k_.exponent_part - 2;
    if (decimals_) {
      decimals_ = std::min(*decimals_, p_);
    } else {
      // Any width below the minimum, negative ones included, becomes the minimum.
      if (width_ < k_.minimum) width_ = k_.minimum;
      if (width_ > 0 && width_ < k_.field) p_ = width_ - k_.exponent_part - 2;
    }
  }

  // Step 5: digits of the integer part, from the chain d, d/10, d/100, ...
  // Each digit is v - 10 int(previous v), which absorbs the chain's rounding.
  void integer_digits() {
    std::vector<long double> chain;
    for (long double v = d_; v > one_minus_c_; v /= 10) chain.push_back(v);
    const int formed = static_cast<int>(chain.size());
    if (formed == 0) return;
    e_ = formed - 1;
    const int kept = std::min(formed, kKeptValues);
    const int serving = formed > kKeptValues ? kKeptValues - 1 : kept;
    // Walk from the smallest value upwards; chain[formed - 1 - used] is the next.
    int used = 0;
    long double t = 0;
    while (p_ > 0 && used < serving) {
      const long double v = chain[formed - 1 - used];
      digits_.append(trunc_digit(v - t));
      integer_digit_written_ = true;
      --p_;
      t = 10 * int_part(v);
      ++used;
    }
    if ((p_ == 0 && used < kept) || formed > kKeptValues) {
      p_ = -1;
      if (trunc_digit(chain[formed - 1 - used] - t) >= 5) digits_.round_up_last();
    }
  }

  // Step 6.
  void fraction_start() {
    if (d_ > one_minus_c_) d_ = frac_part(d_);
    if (decimals_) p_ = std::min(p_, *decimals_);
  }

  // Step 7: a value below 1 is scaled up to its first significant digit.
  void normalise_small() {
    if (integer_digit_written_ || d_ == 0) return;
    while (d_ < tenth_minus_c_) {
      d_ *= 10;
      --e_;
      if (decimals_) --p_;
    }
    --e_;
  }

  // Step 8: add half a unit of the last place, then draw p digits.
  void round_and_fraction_digits() {
    if (p_ < 0) return;
    const long double half_unit = 0.5L / power_of_ten(p_);
    if (d_ >= half_unit) d_ += half_unit;
    if (int_part(d_) == 1) {
      digits_.round_up_last();
      d_ = frac_part(d_);
    }
    for (int i = 0; i < p_; ++i) {
      d_ = d_ > one_minus_c_ ? 10 * frac_part(d_) : 10 * d_;
      digits_.append(trunc_digit(d_));
    }
  }

  // Step 10, without the sign position.
  std::string scientific() const {
    const std::string digits = digits_.result();
    std::string text = digits.substr(0, 1) + "." + digits.substr(1) + "E";
    text += e_ < 0 ? '-' : '+';
    std::string exponent = std::to_string(e_ < 0 ? -e_ : e_);
    if (static_cast<int>(exponent.size()) < k_.exponent_digits)
      exponent.insert(0, k_.exponent_digits - exponent.size(), '0');
    return text + exponent;
  }

  // Step 11, without the sign position.
  std::string fixed() const {
    // Negative decimals leave p below 0 (no rounding) and show no decimals.
    const int shown = std::max(*decimals_, 0);
    std::string digits = digits_.result();
    std::size_t before_point = 1;
    if (e_ >= 0) {
      before_point = static_cast<std::size_t>(e_) + 1;
      const std::size_t needed = before_point + static_cast<std::size_t>(shown);
      if (digits.size() < needed) digits.append(needed - digits.size(), '0');
    } else {
      digits.insert(0, static_cast<std::size_t>(-e_), '0');
    }
    std::string text = digits.substr(0, before_point);
    if (shown > 0) text += "." + digits.substr(before_point, shown);
    return text;
  }

  KindConstants k_;
  long double one_minus_c_;
  long double tenth_minus_c_;
  long double d_;
  int width_;
  std::optional<int> decimals_;
  int p_ = 0;
  int e_ = 0;
  Digits digits_;
  bool integer_digit_written_ = false;
};

// Step 12: right-aligned in the width, never cut.
std::string pad_left(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// ---------------------------------------------------------------------------
// Text to number

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

std::size_t skip_blanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i;
}

// Failure result: the 1-based position of index i.
int position_of(std::size_t i) { return static_cast<int>(i) + 1; }

int digit_value(char ch) {
  if (is_digit(ch)) return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return 99;  // fits no base
}

struct WholeNumber {
  bool negative = false;
  bool prefixed = false;  // written in base 2, 8 or 16
  uint64_t magnitude = 0;
};

// Reads the base prefix at text[i], if any; returns the base.
int read_base(std::string_view text, std::size_t& i) {
  if (i >= text.size()) return 10;
  switch (text[i]) {
    case '$':
      ++i;
      return 16;
    case '%':
      ++i;
      return 2;
    case '&':
      ++i;
      return 8;
    case '0':
      if (i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        i += 2;
        return 16;
      }
      return 10;
    default:
      return 10;
  }
}

// Whole-number syntax and limits; returns 0 or the failure position.
int parse_whole(std::string_view text, WholeNumber& number) {
  std::size_t i = skip_blanks(text);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  const int base = read_base(text, i);
  number.prefixed = base != 10;
  // A prefixed value may use all 32 bits; "-" lets a decimal one reach 2^31.
  const uint64_t limit = base != 10 ? 4294967295u : number.negative ? 2147483648u : 2147483647u;
  if (i >= text.size()) return position_of(i);
  for (; i < text.size(); ++i) {
    const int digit = digit_value(text[i]);
    if (digit >= base) return position_of(i);
    number.magnitude = number.magnitude * base + digit;
    if (number.magnitude > limit) return position_of(i);
  }
  return 0;
}

// The 32 bits of the number taken as signed, negated after a "-".
int32_t as_int32(const WholeNumber& number) {
  uint32_t bits = static_cast<uint32_t>(number.magnitude);
  if (number.negative) bits = 0u - bits;
  return static_cast<int32_t>(bits);
}

// Digits of a real's mantissa or exponent, starting at text[i].
struct DigitRun {
  long double value = 0;  // the digits as one whole number
  int count = 0;
};

void read_digits(std::string_view text, std::size_t& i, DigitRun& run) {
  for (; i < text.size() && is_digit(text[i]); ++i) {
    run.value = run.value * 10 + (text[i] - '0');
    ++run.count;
  }
}

// The exponent as a count of multiplications; far past any finite power of
// ten it is held at a bound, which gives the same infinite power.
long long read_exponent_digits(std::string_view text, std::size_t& i, int& count) {
  constexpr long long kBound = 100000;
  long long exponent = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    exponent = std::min(exponent * 10 + (text[i] - '0'), kBound);
    ++count;
  }
  return exponent;
}

}  // namespace

std::string real_to_text(long double value, RealKind kind, std::optional<int> width,
                         std::optional<int> decimals) {
  // Step 1.
  const int field = constants_of(kind).field;
  const int w = width.value_or(field);
  if (std::isinf(value)) return pad_left(value < 0 ? "-Inf" : "+Inf", w);
  if (std::isnan(value)) return pad_left("Nan", w);
  const bool negative = std::signbit(value);
  RealWriter writer(std::fabs(value), kind, w, decimals);
  writer.form_digits();
  return pad_left(writer.layout(negative), writer.width());
}

int text_to_real(std::string_view text, long double& value) {
  value = 0;
  std::size_t i = skip_blanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  DigitRun mantissa;
  read_digits(text, i, mantissa);
  int after_point = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    const int before = mantissa.count;
    read_digits(text, i, mantissa);
    after_point = mantissa.count - before;
  }
  if (mantissa.count == 0) return position_of(i);

  long long exponent = 0;
  bool exponent_negative = false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    int count = 0;
    exponent = read_exponent_digits(text, i, count);
    if (count == 0) return position_of(i);
  }
  if (i < text.size()) return position_of(i);

  long double result = mantissa.value / power_of_ten(after_point);
  if (exponent_negative)
    result /= power_of_ten(exponent);
  else
    result *= power_of_ten(exponent);
  value = negative ? -result : result;
  return 0;
}

int text_to_int32(std::string_view text, int32_t& value) {
  value = 0;
  WholeNumber number;
  if (const int failure = parse_whole(text, number)) return failure;
  value = as_int32(number);
  return 0;
}

int text_to_int16(std::string_view text, int32_t& value32) {
  value32 = 0;
  WholeNumber number;
  if (const int failure = parse_whole(text, number)) return failure;
  if (number.prefixed && !number.negative)
    value32 = static_cast<int16_t>(static_cast<uint16_t>(number.magnitude & 0xFFFFu));
  else
    value32 = as_int32(number);
  return 0;
}

}  // namespace rt
