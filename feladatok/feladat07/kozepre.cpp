// Writes a text of up to 40 characters centred on an 80-column line.
#include "rt.h"

using namespace rt;

Str<40> BUFF;
Int16 K;

void main_body() {
  writeln() << "Kérek egy max. 40 karakter hosszúságú szöveget!"_t;
  write() << "Szöveg: "_t;
  readln(BUFF);
  writeln();
  K = length(BUFF) + rt::div(80 - length(BUFF), 2);
  writeln() << w(BUFF, K);
  readln();
}
