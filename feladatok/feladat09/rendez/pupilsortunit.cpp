// Reads a class of pupils and lists it as typed, by name and by year of birth; the types and
// routines come from the module rendezm.
#include "rendezm.h"

using namespace rt;

TANULOK EVF;
Int16 N;

void main_body() {
  OLVAS(N, EVF);
  writeln();
  writeln() << "Alapadatok"_t;
  KIIR(N, EVF);
  ABCRENDEZ(N, EVF);
  writeln();
  writeln() << "Név szerint rendezett adatok"_t;
  KIIR(N, EVF);
  writeln();
  ABCKORA(N, EVF);
  writeln() << "Születési év szerint rendezett adatok"_t;
  KIIR(N, EVF);
  readln();
}
