// Reads a word into a heap text and counts the places where a consonant is followed by a vowel.
#include "rt.h"

using namespace rt;

using PSTRING = String*;

PSTRING PS;

Int16 MGHMSH(PSTRING X) {
  using ABC = Set;  // of the lower-case letters a to z
  ABC T, MGH, MSH;
  Int16 I, M, K, VAN;
  T = Set::range('a', 'z');
  MGH = {'a', 'e', 'i', 'o', 'u'};
  MSH = T - MGH;
  M = length(*X);
  VAN = 0;
  K = 0;
  // Bytes in neither class (capitals, accented letters, blanks) leave the flag as it is.
  for_to(I, 1, M, [&] {
    if (in((*X)[I], MSH)) VAN = 1;
    if (in((*X)[I], MGH) && VAN == 1) {
      K = K + 1;
      VAN = 0;
    }
  });
  return K;
}

void main_body() {
  PS = new_block<String>();
  write() << "A szó: "_t;
  readln(*PS);
  writeln() << "msh-mgh párok száma: "_t << MGHMSH(PS);
  dispose(PS);
  readln();
}
