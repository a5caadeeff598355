#include "realtext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace rt {
namespace {

// ---------------------------------------------------------------------------
// Real to text
//
// All arithmetic is in long double (x87 80-bit, round to nearest even); the
// digits are drawn from the binary value by repeated division and
// multiplication by 10, and every rounding of that arithmetic shows in the
// last digit (2.675 with 2 decimals gives 2.67: its nearest binary value is
// below 2.675).
//
// The phases, in order:
//  - the kind and the width (or its absence) decide p, the count of
//    significant digits; given decimals are cut to p;
//  - integer digits come from the chain d, d/10, d/100, ... and set the
//    exponent e; d keeps its fraction;
//  - a value below 1 is scaled up to its first significant digit;
//  - half a unit of the last place is added, then the fraction digits are drawn;
//  - a carry out of the first digit (9.96 rounding up to 10.0) raises e;
//  - the text is laid out in scientific or fixed form, and the blanks that
//    fill out the width are counted.
// Nothing is allocated: the digits and the text live in fixed buffers whose
// sizes follow from p's bound, 17.

struct KindConstants {
  int field;            // width when none is given
  int minimum;          // smallest width of the scientific form
  int exponent_part;    // "E", the exponent's sign and its digits
  int exponent_digits;  // the exponent is zero-padded to this many digits
  // c (1e-15, 1e-16) absorbs the error of the repeated divisions; the digits
  // compare with 1 - c and 0.1 - c, rounded to 80 bits as they would be at run time.
  long double one_minus_c;    // above it a value has an integer digit
  long double tenth_minus_c;  // below it a fraction's first digit is 0
};

constexpr KindConstants kR64{23, 9, 5, 3, 1.0L - 1e-15L, 0.1L - 1e-15L};
constexpr KindConstants kR80{25, 10, 6, 4, 1.0L - 1e-16L, 0.1L - 1e-16L};

const KindConstants& constants_of(RealKind kind) { return kind == RealKind::R64 ? kR64 : kR80; }

// The most significant digits a real is written with (an 80-bit one without width).
constexpr int kMostDigits = 17;

// Only the last 18 values of the divide-by-10 chain are accurate enough to
// give digits; when there are more, 17 give digits and the 18th rounds.
constexpr int kKeptValues = 18;

// int, frac and the digit's truncation. The compiler's own truncations switch the
// x87 control word to rounding toward zero and back each time, which costs more
// than all the rest of a conversion; these give the same exact results with no
// switch, under the 64-bit significand and round to nearest that the whole
// conversion assumes (the programs' state).
constexpr long double kTwoTo63 = 9223372036854775808.0L;

// trunc(x): from 2^63 up a 64-bit significand holds no fraction, and zeros,
// infinities and NaN stay as they are; below it, adding and taking away 2^63
// rounds to the nearest whole number, which is one too many when it rounded up.
long double int_part(long double x) {
  if (std::isless(x, 0)) return -int_part(-x);
  if (!std::isless(x, kTwoTo63) || x == 0) return x;
  long double whole = (x + kTwoTo63) - kTwoTo63;
  if (whole > x) whole -= 1;
  return whole;
}

long double frac_part(long double x) { return x - int_part(x); }

// The whole number int_part(x) as an int: whatever the rounding mode, storing a
// whole number keeps its value (outside the int range, an invalid operation as
// with a cast).
int trunc_digit(long double x) {
  int digit;
  asm("fistpl %0" : "=m"(digit) : "t"(int_part(x)) : "st");
  return digit;
}

// 10^n by repeated multiplication. Under the programs' floating-point state the
// multiplication that passes the largest 80-bit value (10^4933 does) faults:
// run-time error 205, so reading "1e-5000" stops a program. Where overflow is
// masked instead, the power turns infinite and stays so, and the loop ends there.
long double power_of_ten(long long n) {
  long double power = 1;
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
      chars_[count_++] = static_cast<char>('0' + k - 10);
      add_one_at(count_ - 2);
    } else {
      chars_[count_++] = static_cast<char>('0' + k);
    }
  }
  // Adds one to the last digit, or to the carry position when there is none.
  void round_up_last() { add_one_at(count_ - 1); }
  bool carry_used() const { return chars_[0] != '0'; }
  // The digits, without the carry position when that stayed unused.
  const char* data() const { return carry_used() ? chars_ : chars_ + 1; }
  int size() const { return carry_used() ? count_ : count_ - 1; }

 private:
  void add_one_at(int pos) {
    while (chars_[pos] == '9') {
      chars_[pos] = '0';
      --pos;
    }
    ++chars_[pos];
  }
  // At most kMostDigits digits are appended, after the carry position.
  char chars_[kMostDigits + 1] = {'0'};
  int count_ = 1;
};

// Appends characters to a RealText.
class TextOut {
 public:
  explicit TextOut(RealText& text) : text_(text) {}
  void put(char ch) { text_.chars[text_.length++] = ch; }
  void put(const char* p, int n) {
    for (int i = 0; i < n; ++i) put(p[i]);
  }
  void put_zeros(int n) {
    for (int i = 0; i < n; ++i) put('0');
  }

 private:
  RealText& text_;
};

class RealWriter {
 public:
  RealWriter(long double magnitude, RealKind kind, int width, std::optional<int> decimals)
      : k_(constants_of(kind)), d_(magnitude), width_(width), decimals_(decimals) {}

  int width() const { return width_; }

  // Afterwards digits_ and e_ describe the value.
  void form_digits() {
    choose_digit_count();
    integer_digits();
    keep_fraction();
    scale_small_value();
    round_and_draw_fraction();
    if (digits_.carry_used()) ++e_;
  }

  // The sign position holds "-" or a blank; the fixed form drops a blank one.
  void layout(bool negative, RealText& text) const {
    TextOut out(text);
    if (!decimals_ || e_ > 35) {
      out.put(negative ? '-' : ' ');
      scientific(out);
    } else {
      if (negative) out.put('-');
      fixed(out);
    }
  }

 private:
  // How many significant digits p to produce, and the decimals cut to it.
  void choose_digit_count() {
    p_ = k_.field - k_.exponent_part - 2;
    if (decimals_) {
      // Any negative count acts as -1: p only falls from there, so it stays below 0 (no
      // rounding, no decimals shown) without running past the int's range.
      decimals_ = std::clamp(*decimals_, -1, p_);
    } else {
      // Any width below the minimum, negative ones included, becomes the minimum.
      if (width_ < k_.minimum) width_ = k_.minimum;
      if (width_ > 0 && width_ < k_.field) p_ = width_ - k_.exponent_part - 2;
    }
  }

  // Digits of the integer part, from the chain d, d/10, d/100, ... Only its
  // last kKeptValues values can serve; the chain value number i is kept in
  // last[i % kKeptValues].
  // Each digit is v - 10 int(previous v), which absorbs the chain's rounding.
  void integer_digits() {
    long double last[kKeptValues];
    int formed = 0;
    for (long double v = d_; v > k_.one_minus_c; v /= 10) last[formed++ % kKeptValues] = v;
    if (formed == 0) return;
    e_ = formed - 1;
    const int kept = std::min(formed, kKeptValues);
    const int serving = formed > kKeptValues ? kKeptValues - 1 : kept;
    // Walk from the smallest value upwards; value formed - 1 - used is the next.
    const auto next = [&](int used) { return last[(formed - 1 - used) % kKeptValues]; };
    int used = 0;
    long double t = 0;
    while (p_ > 0 && used < serving) {
      const long double v = next(used);
      digits_.append(trunc_digit(v - t));
      integer_digit_written_ = true;
      --p_;
      t = 10 * int_part(v);
      ++used;
    }
    if ((p_ == 0 && used < kept) || formed > kKeptValues) {
      p_ = -1;
      if (trunc_digit(next(used) - t) >= 5) digits_.round_up_last();
    }
  }

  // d keeps its fraction; given decimals bound p.
  void keep_fraction() {
    if (d_ > k_.one_minus_c) d_ = frac_part(d_);
    if (decimals_) p_ = std::min(p_, *decimals_);
  }

  // A value below 1 is scaled up to its first significant digit.
  void scale_small_value() {
    if (integer_digit_written_ || d_ == 0) return;
    while (d_ < k_.tenth_minus_c) {
      d_ *= 10;
      --e_;
      if (decimals_) --p_;
    }
    --e_;
  }

  // Add half a unit of the last place, then draw p digits.
  void round_and_draw_fraction() {
    if (p_ < 0) return;
    const long double half_unit = 0.5L / power_of_ten(p_);
    if (d_ >= half_unit) d_ += half_unit;
    if (int_part(d_) == 1) {
      digits_.round_up_last();
      d_ = frac_part(d_);
    }
    for (int i = 0; i < p_; ++i) {
      d_ = d_ > k_.one_minus_c ? 10 * frac_part(d_) : 10 * d_;
      digits_.append(trunc_digit(d_));
    }
  }

  // One digit, ".", the other digits, "E", the exponent's sign and its
  // zero-padded digits.
  void scientific(TextOut& out) const {
    const char* digits = digits_.data();
    const int count = digits_.size();
    if (count > 0) out.put(digits[0]);
    out.put('.');
    if (count > 1) out.put(digits + 1, count - 1);
    out.put('E');
    out.put(e_ < 0 ? '-' : '+');
    char exponent[kDecimalMax];
    const int length = to_decimal(e_ < 0 ? -e_ : e_, exponent);
    out.put_zeros(k_.exponent_digits - length);
    out.put(exponent, length);
  }

  // The digits around a point, the given decimals after it.
  void fixed(TextOut& out) const {
    // Negative decimals leave p below 0 (no rounding) and show no decimals.
    const int shown = std::max(*decimals_, 0);
    const char* digits = digits_.data();
    const int count = digits_.size();
    if (e_ >= 0) {
      // e + 1 digits before the point; missing places are zeros.
      const int before_point = e_ + 1;
      const int integer_digits = std::min(count, before_point);
      out.put(digits, integer_digits);
      out.put_zeros(before_point - integer_digits);
      if (shown > 0) {
        out.put('.');
        const int decimal_digits = std::clamp(count - before_point, 0, shown);
        out.put(digits + before_point, decimal_digits);
        out.put_zeros(shown - decimal_digits);
      }
    } else {
      // |e| zeros go in front of the digits, the point after the first of
      // them; the text ends with the digits, even before the decimals do.
      const int leading_zeros = -e_;
      out.put('0');
      if (shown > 0) {
        out.put('.');
        const int zeros = std::min(leading_zeros - 1, shown);
        out.put_zeros(zeros);
        out.put(digits, std::min(count, shown - zeros));
      }
    }
  }

  const KindConstants& k_;
  long double d_;
  int width_;
  std::optional<int> decimals_;
  int p_ = 0;
  int e_ = 0;
  Digits digits_;
  bool integer_digit_written_ = false;
};

// The blanks in front that fill a text out to a width; a longer text is never cut.
int blanks_before(int length, int width) { return width > length ? width - length : 0; }

// A word in place of a number (an infinity, not-a-number).
RealText word_text(const char* word, int width) {
  RealText text;
  TextOut(text).put(word, static_cast<int>(std::strlen(word)));
  text.blanks = blanks_before(text.length, width);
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

// The exponent as a count of multiplications, held at a bound so that a long run
// of digits cannot overflow it: the multiplications overflow long before, at
// 10^4933 (run-time error 205 in a program).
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

int to_decimal(std::int64_t x, char out[kDecimalMax]) {
  auto magnitude = x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
  char reversed[kDecimalMax];
  int k = 0;
  do reversed[k++] = static_cast<char>('0' + magnitude % 10);
  while (magnitude /= 10);
  int n = 0;
  if (x < 0) out[n++] = '-';
  while (k > 0) out[n++] = reversed[--k];
  return n;
}

RealText real_to_text(long double value, RealKind kind, std::optional<int> width,
                      std::optional<int> decimals) {
  const int w = width.value_or(constants_of(kind).field);
  if (std::isinf(value)) return word_text(value < 0 ? "-Inf" : "+Inf", w);
  if (std::isnan(value)) return word_text("Nan", w);
  const bool negative = std::signbit(value);  // a negative zero too
  RealWriter writer(std::fabs(value), kind, w, decimals);
  writer.form_digits();
  RealText text;
  writer.layout(negative, text);
  text.blanks = blanks_before(text.length, writer.width());
  return text;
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
