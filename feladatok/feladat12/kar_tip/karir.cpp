/*
 * Copies typed characters to a new file, testing each only after writing it.
 */
#include "karir.h"

using namespace rt;

void IR(FV& F, String FILENEV) {
  Char CH;
  bind(F, FILENEV);
  create(F);
  writeln() << "A szöveg végét a . jelzi:"_t;
  CH = '*';
  while (CH != '.') {
    read(CH);
    write(F, CH);
  }
  close(F);
}
