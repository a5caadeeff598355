// Lists the divisors of a typed whole number from 2 up to its half with a counting loop, or says
// that it is prime.
#include "rt.h"

using namespace rt;

Int16 SZAM, OSZTO;
bool VAN;

void main_body() {
  VAN = false;
  writeln() << "Összes osztó keresése"_t;
  write() << "Szám: "_t;
  readln(SZAM);
  writeln() << "Osztók "_t;
  for_to(OSZTO, 2, rt::div(SZAM, 2), [&] {
    if (mod(SZAM, OSZTO) == 0) {
      write() << OSZTO << ' ';
      VAN = true;
    }
  });
  if (!VAN) writeln() << "   prím szám"_t;
  readln();
}
