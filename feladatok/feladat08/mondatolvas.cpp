/*
 * Reads one prompted line and takes the count from the stored text.
 */
#include "mondatolvas.h"

using namespace rt;

void MONDATOLVAS(String& S, Int16& SDB) {
  write() << "szöveg: "_t;
  readln(S);
  SDB = length(S);
}
