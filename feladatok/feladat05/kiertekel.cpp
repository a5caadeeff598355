// The values of a few constant expressions; the last two would not compile, so they show no value.
#include "rt.h"

using namespace rt;

void main_body() {
  writeln() << "egész: 7-4      = "_t << 7 - 4;
  writeln() << "valós: 3.0*9    = "_t << w(Ext(3.0L * 9), 6, 2);
  writeln() << "egész: 17 mod 7 = "_t << mod(17, 7);
  // "/" divides as reals even between whole numbers.
  writeln() << "valos: 9/3      = "_t << w(Ext(9.0L / 3), 4, 1);
  writeln() << "egész: 29 div 5 = "_t << rt::div(29, 5);
  writeln() << "valós: 12.4/2   = "_t << w(Ext(12.4L / 2), 6, 2);
  writeln() << "hibás: 5.2 div 5"_t;
  writeln() << "hibás: 6 mod 3.0"_t;
  readln();
}
