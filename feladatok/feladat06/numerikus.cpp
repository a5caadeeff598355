// Lists the position of every digit in a typed line of up to 80 characters.
#include "console.h"
#include "rt.h"

using namespace rt;

Str<80> SOR;
Int16 I;
bool NUM;

void main_body() {
  console::clear_screen();
  writeln() << "Kérek egy max. 80 karakter hosszúságú karaktersorozatot!"_t;
  write() << "sor: "_t;
  readln(SOR);
  NUM = true;
  for_to(I, 1, length(SOR), [&] {
    if (SOR[I] >= '0' && SOR[I] <= '9') {
      NUM = false;
      writeln() << I << ". elem: "_t << w(SOR[I], 6);
    }
  });
  if (NUM) writeln() << "Nincsenek numerikus karakterek"_t;
  readln();
}
