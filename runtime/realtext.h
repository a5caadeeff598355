#pragma once
// Conversions between numbers and their text: the written form of a real and of a whole number,
// and the reading of reals and whole numbers from a text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

// Which stored size a written real has: decides field width, digits and exponent width.
enum class RealKind { R64, R80 };

// The longest text of a real before its blanks: a sign, 36 digits before the point (the fixed
// form stops below 10^36), the point and 17 decimals.
inline constexpr int kRealTextMax = 55;

// A written real: `blanks` blanks in front (filling out the width), then `length` characters.
struct RealText {
  int blanks = 0;
  int length = 0;
  char chars[kRealTextMax];
  std::string_view text() const { return {chars, static_cast<std::size_t>(length)}; }
};

// The text a real takes when written; width/decimals std::nullopt = not given. Without
// decimals, a width below the kind's minimum (negative ones included) counts as the minimum;
// a text longer than its width is never cut.
RealText real_to_text(long double value, RealKind kind, std::optional<int> width = std::nullopt,
                      std::optional<int> decimals = std::nullopt);

// The longest decimal text of a whole number: a sign and 19 digits.
inline constexpr int kDecimalMax = 20;

// Writes x in decimal, a "-" first when negative, and returns the count of characters. It
// allocates nothing and keeps no state, so that a signal handler may use it too.
int to_decimal(std::int64_t x, char out[kDecimalMax]);

// Text to real: returns 0 on success and sets value (80-bit result, before any store);
// on failure returns the 1-based position of the first character that does not fit
// (1 for empty text) and sets value to 0.
int text_to_real(std::string_view text, long double& value);

// Text to whole number, 32-bit target: 0 on success, else failure position; value 0 on failure.
int text_to_int32(std::string_view text, int32_t& value);

// Same, for a 16-bit target: a base-prefixed value without '-' is cut to its low 16 bits as
// signed ("$FFFF" gives -1). Any other value comes back whole in value32, so that the caller
// range-checks it into its variable (201).
int text_to_int16(std::string_view text, int32_t& value32);

}  // namespace rt
