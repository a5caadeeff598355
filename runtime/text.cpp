/*
 * Text operations that read their arguments through views and return new texts or numbers.
 * Concatenation, erasing and inserting all build their result in join, so one place cuts it at
 * 255. Positions count from 1, and one out of range is adjusted or gives an empty or unchanged
 * text before a pointer is formed from it.
 */
#include "text.h"

#include <string_view>

#include "realtext.h"

namespace rt {

Whole32 length(TextView t) { return t.len; }

namespace {
// The result is cut at 255: only what fits is copied.
String join(TextView a, TextView b) {
  Char buf[255];
  int na = a.len < 255 ? a.len : 255;
  // b gets only the room a leaves: lengths 200 and 100 give na = 200 and nb = 55.
  int nb = b.len < 255 - na ? b.len : 255 - na;
  std::memcpy(buf, a.p, static_cast<size_t>(na));
  std::memcpy(buf + na, b.p, static_cast<size_t>(nb));
  return String(TextView(buf, na + nb));
}
std::string_view as_chars(TextView t) {
  return {reinterpret_cast<const char*>(t.p), static_cast<size_t>(t.len)};
}
}  // namespace

String operator+(TextView a, TextView b) { return join(a, b); }

int compare(TextView a, TextView b) {
  int n = a.len < b.len ? a.len : b.len;
  for (int i = 0; i < n; ++i)
    if (a.p[i] != b.p[i]) return a.p[i] < b.p[i] ? -1 : 1;
  return a.len == b.len ? 0 : (a.len < b.len ? -1 : 1);
}

String copy(TextView s, UncheckedInt64 index, UncheckedInt64 count) {
  // Moving the index up does not shorten count: index -2 with count 3 gives the first three
  // characters.
  if (index < 1) index = 1;
  if (index > s.len || count <= 0) return String();
  UncheckedInt64 n = s.len - index + 1;
  if (count < n) n = count;
  return String(TextView(s.p + index - 1, static_cast<int>(n)));
}

Whole32 pos(TextView sub, TextView s) {
  // find would report an empty sub at offset 0, which would become position 1.
  if (sub.len == 0) return 0;
  auto i = as_chars(s).find(as_chars(sub));
  return i == std::string_view::npos ? 0 : static_cast<std::int32_t>(i) + 1;
}

String erase_chars(TextView s, UncheckedInt64 index, UncheckedInt64 count) {
  if (index < 1 || index > s.len || count <= 0) return String(s);
  // A count past the end erases to the end; compared with what is left, it never overflows.
  const UncheckedInt64 tail = count < s.len - (index - 1) ? index - 1 + count : s.len;
  // For "ABCDEF", index 3 and count 2, tail is 4, so "AB" and "EF" are joined.
  return TextView(s.p, static_cast<int>(index - 1)) +
         TextView(s.p + tail, static_cast<int>(s.len - tail));
}

String insert_chars(TextView src, TextView s, UncheckedInt64 index) {
  if (index < 1) index = 1;
  if (index > s.len + 1) index = s.len + 1;
  // src goes in before the rest of s, so an overlong result loses the end of s first.
  String head = TextView(s.p, static_cast<int>(index - 1)) + src;
  return head + TextView(s.p + index - 1, static_cast<int>(s.len - index + 1));
}

String int_to_text(UncheckedInt64 x) {
  char digits[kDecimalMax];
  int n = to_decimal(x, digits);
  return String(TextView(reinterpret_cast<const Char*>(digits), n));
}

int text_to_number_code(TextView t, long double& value) { return text_to_real(as_chars(t), value); }

int text_to_number_code(TextView t, std::int32_t& value, bool to_16_bits) {
  return to_16_bits ? text_to_int16(as_chars(t), value) : text_to_int32(as_chars(t), value);
}

}  // namespace rt
