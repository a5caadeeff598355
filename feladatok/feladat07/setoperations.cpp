// Builds sets over an enumeration of eight letters and prints the members of their union,
// intersection and difference.
#include "rt.h"

using namespace rt;

enum ABC : std::uint8_t { A, B, C, D, E, F, G, H };
using HALMAZ = Set;

HALMAZ H1, H2, H3, H4;
HALMAZ HMUV1, HMUV2, HMUV3, HMUV4;
ABC I;

void main_body() {
  H1 = {A, B, D, E};
  H2 = {A, D, E, G};
  H3 = {B, D, E};
  H4 = {F, G};
  HMUV1 = H1 + H2;
  HMUV2 = H1 * H2;
  HMUV3 = (H3 + H4) * H2;
  HMUV4 = H1 - H3;
  // A member is shown as its enumerator's own letter.
  write() << "hmuv1 halmaz elemei: "_t;
  for_to(I, A, H, [&] {
    if (in(I, HMUV1)) write() << static_cast<Char>("A"_c + I);
  });
  writeln();
  write() << "hmuv2 halmaz elemei: "_t;
  for_to(I, A, H, [&] {
    if (in(I, HMUV2)) write() << static_cast<Char>("A"_c + I);
  });
  writeln();
  write() << "hmuv3 halmaz elemei: "_t;
  for_to(I, A, H, [&] {
    if (in(I, HMUV3)) write() << static_cast<Char>("A"_c + I);
  });
  writeln();
  write() << "hmuv4 halmaz elemei: "_t;
  for_to(I, A, H, [&] {
    if (in(I, HMUV4)) write() << static_cast<Char>("A"_c + I);
  });
  writeln();
  readln();
}
