// A table of Celsius temperatures from -30 to 50 in steps of 5, with their Fahrenheit and
// Reaumur values.
#include "rt.h"

using namespace rt;

Int16 CELSIUS;
Real FAHRENHEIT, REAUMUR;

void main_body() {
  writeln() << w("Celsius"_t, 15) << w("Fahrenheit"_t, 20) << w("Reaumur"_t, 20);
  writeln();
  CELSIUS = -30;
  while (CELSIUS <= 50) {
    FAHRENHEIT = CELSIUS * 1.8L + 32;
    REAUMUR = CELSIUS * 0.8L;
    writeln() << w(CELSIUS, 13) << w(FAHRENHEIT, 20, 2) << w(REAUMUR, 20, 2);
    CELSIUS = CELSIUS + 5;
  }
  readln();
}
