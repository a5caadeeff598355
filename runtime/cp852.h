// Code page 852: the one-byte character set of every text the programs read and write.
// Texts in the sources are UTF-8; `_t` and `_c` turn them into code page 852 bytes at compile
// time, so a character the code page lacks cannot reach a program.
#pragma once
#include <cstddef>
#include <cstdint>

namespace rt {

using Char = unsigned char;  // one byte of code page 852

// Unicode code points of the bytes 128..255.
inline constexpr char16_t cp852_upper[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7, 0x0142, 0x00EB, 0x0150, 0x0151,
    0x00EE, 0x0179, 0x00C4, 0x0106, 0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x0104, 0x0105, 0x017D, 0x017E, 0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A, 0x015E, 0x2563, 0x2551, 0x2557,
    0x255D, 0x017B, 0x017C, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x0111, 0x0110, 0x010E, 0x00CB,
    0x010F, 0x0147, 0x00CD, 0x00CE, 0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161, 0x0154, 0x00DA, 0x0155, 0x0170,
    0x00FD, 0x00DD, 0x0163, 0x00B4, 0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};

// The code point a byte stands for (bytes below 128 are ASCII).
constexpr char32_t cp852_to_unicode(Char c) { return c < 128 ? c : cp852_upper[c - 128]; }

// The byte of a code point, or -1 when code page 852 has none.
constexpr int unicode_to_cp852(char32_t u) {
  if (u < 128) return static_cast<int>(u);
  for (int i = 0; i < 128; ++i)
    if (cp852_upper[i] == u) return 128 + i;
  return -1;
}

namespace detail {
template <std::size_t N>
struct Utf8 {
  char s[N];
  consteval Utf8(const char (&a)[N]) {
    for (std::size_t i = 0; i < N; ++i) s[i] = a[i];
  }
};

// Not constexpr: a literal whose character code page 852 lacks calls it while it is decoded at
// compile time, which makes that literal a compile error.
inline void not_in_code_page_852() {}

template <std::size_t N>
struct Decoded {
  Char b[N > 1 ? N : 1]{};
  std::size_t len = 0;
};

// Decodes a UTF-8 literal into code page 852 bytes.
template <std::size_t N>
consteval Decoded<N> decode(const char (&s)[N]) {
  Decoded<N> d;
  for (std::size_t i = 0; i + 1 < N;) {
    auto c = static_cast<unsigned char>(s[i]);
    char32_t u;
    std::size_t n;
    if (c < 0x80)
      u = c, n = 1;
    else if ((c & 0xE0) == 0xC0)
      u = c & 0x1F, n = 2;
    else if ((c & 0xF0) == 0xE0)
      u = c & 0x0F, n = 3;
    else
      u = c & 0x07, n = 4;
    for (std::size_t k = 1; k < n; ++k)
      u = (u << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    int b = unicode_to_cp852(u);
    if (b < 0) not_in_code_page_852();
    d.b[d.len++] = static_cast<Char>(b);
  }
  return d;
}
}  // namespace detail

// A text literal in code page 852: at most 255 characters, as any text.
template <std::size_t N>
struct Lit {
  static_assert(N <= 255, "a text holds at most 255 characters");
  Char b[N > 0 ? N : 1]{};
  static constexpr int len = static_cast<int>(N);
  const Char* data() const { return b; }
};

template <detail::Utf8 S>
consteval auto operator""_t() {
  constexpr auto d = detail::decode(S.s);
  Lit<d.len> r;
  for (std::size_t i = 0; i < d.len; ++i) r.b[i] = d.b[i];
  return r;
}

// One character in code page 852.
template <detail::Utf8 S>
consteval Char operator""_c() {
  constexpr auto d = detail::decode(S.s);
  static_assert(d.len == 1, "a character literal holds one character");
  return d.b[0];
}

}  // namespace rt
