// Tells the state of water from its temperature.
#include "rt.h"

using namespace rt;

Real FOK;

void main_body() {
  write() << "A víz hőmérséklete: "_t;
  readln(FOK);
  if (FOK <= 0)
    write() << "  szilárd (jég)"_t;
  else if (FOK > 0 && FOK < 100)
    write() << "  folyékony (víz)"_t;
  else if (FOK >= 100)
    write() << " légnemű (gőz)"_t;
  writeln();
  readln();
}
