// A file's state belongs to the runtime: an ending signal's handler writes out and cuts back what
// it finds there, so a program reaches a file only through its operations. Built once as it
// stands, which must compile, and once for each of a file's parts with TOUCH naming it, which
// must not.
#include "rt.h"

using namespace rt;

struct Rec {
  Int16 a;
  Str<10> b;
};

TextFile text;
FileOf<Rec> records;

void uses() {
  bind(text, "t.txt"_t);
  create(text);
  writeln(text) << "line"_t << w(1, 3);
  close(text);
  open_read(text);
  Str<10> s;
  while (!eof(text)) readln(text, s);
  close(text);

  Rec r{};
  bind(records, "r.dat"_t);
  create(records);
  write(records, r);
  seek(records, 0);
  read(records, r);
  writeln() << file_size(records) << eof(records);
  close(records);

  io_checks(false);
  create(text);
  writeln() << io_result();
  io_checks(true);
#ifdef TOUCH
  (void)(TOUCH);
#endif
}
