// The runtime's own part of text files, never included by a program: what the start, the end,
// an error stop and an ending signal do with them, and the hooks of the terminal layer.
#pragma once
#include "textfile.h"

namespace rt {

// Whether the file reads or writes a terminal: standard input or output, or a text file opened on
// one under an empty name.
bool on_terminal(const TextFile& f);
// Writes out the buffered bytes of a text file open for output.
void flush(TextFile& f);

// ---- The program's start and end ----
// At start: notes whether standard input and output are terminals, and whether standard output
// is a disk file, whose bytes an ending signal then writes out too.
void note_standard_files();
// At the program's end: writes out and closes every text file still open for output, then writes
// out standard output.
void write_out_and_close_all();
// At an error stop: the same, but a disk file keeps only its complete lines; the line the program
// had not finished is left out, as when a signal ends it.
void close_all_in_complete_lines();
// What an ending signal leaves of the open text files: their buffers' complete lines are written
// out and a half line already written is cut back; standard output, when it is a disk file, gets
// all that was written to it. Safe in a signal handler.
void write_out_complete_lines();

// ---- Hooks of the terminal layer ----
// Where standard input's bytes come from when it is a terminal: fills buf, returns the count,
// 0 at the end of input.
using InputSource = int (*)(unsigned char* buf, int max);
// Where standard output's bytes go when it is a terminal.
using OutputSink = void (*)(const unsigned char* buf, int n);
void set_console_input(InputSource src);
void set_console_output(OutputSink sink);

}  // namespace rt
