// Tells whether a typed line begins with a vowel or a consonant, then gives its length.
#include "rt.h"

using namespace rt;

using ABC = Set;  // over 'a'..'z'

ABC MAGAN, MASSALHANGZO;
Str<255> SZ;
Int16 HOSSZA;

void main_body() {
  MAGAN = ABC{'a', 'e', 'i', 'o', 'u'};
  MASSALHANGZO = ABC::range('a', 'z') - MAGAN;
  write() << "Szöveg: "_t;
  readln(SZ);
  HOSSZA = length(SZ);
  if (in(SZ[1], MAGAN)) writeln() << SZ << " magánhangzóval kezdődik: "_t << SZ[1];
  if (in(SZ[1], MASSALHANGZO)) writeln() << SZ << " mássalhangzóval kezdődik: "_t << SZ[1];
  write() << "A beolvasott szöveg hossza: "_t << HOSSZA << " karakter"_t;
  readln();
}
