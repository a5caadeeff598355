#include "komplexm.h"

using namespace rt;

// Any other sign leaves ERED as it was. A zero divisor is not tested for: 0/0 stops the program.
void SZAMOL(KOMPLEX X, KOMPLEX Y, Char MUV_JEL, KOMPLEX& ERED) {
  switch (MUV_JEL) {
    case '+':
      ERED.RE = X.RE + Y.RE;
      ERED.IM = X.IM + Y.IM;
      break;
    case '-':
      ERED.RE = X.RE - Y.RE;
      ERED.IM = X.IM - Y.IM;
      break;
    case '*':
      ERED.RE = X.RE * Y.RE - X.IM * Y.IM;
      ERED.IM = X.RE * Y.IM + X.IM * Y.RE;
      break;
    case '/':
      ERED.RE = (X.RE * Y.RE + X.IM * Y.IM) / (Y.RE * Y.RE + Y.IM * Y.IM);
      ERED.IM = (X.IM * Y.RE + (-X.RE) * Y.IM) / (Y.RE * Y.RE + Y.IM * Y.IM);
      break;
  }
}

void KIIR(KOMPLEX X, KOMPLEX Y, Char MUV_JEL, KOMPLEX ERED) {
  writeln();
  writeln() << '(' << w(X.RE, 6, 1) << '+' << w(X.IM, 6, 1) << "i)"_t << ' ' << MUV_JEL << ' '
            << '(' << w(Y.RE, 6, 1) << '+' << w(Y.IM, 6, 1) << "i) = "_t << '(' << w(ERED.RE, 6, 1)
            << '+' << w(ERED.IM, 6, 1) << "i)"_t;
}
