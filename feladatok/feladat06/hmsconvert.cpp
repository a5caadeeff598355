// A number of seconds as hours, minutes and seconds.
#include "rt.h"

using namespace rt;

Int32 IDO, ORA, PERC, MPERC;

void main_body() {
  writeln() << "Kérek egy egész számot!"_t;
  write() << "Idő [mperc]: "_t;
  readln(IDO);
  ORA = rt::div(IDO, 3600);
  MPERC = mod(IDO, 60);
  PERC = rt::div(mod(IDO, 3600), 60);
  writeln() << ORA << " óra "_t << PERC << " perc "_t << MPERC << " mperc"_t;
  readln();
}
