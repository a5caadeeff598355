// The layer beneath text and typed files, shared by the runtime's own parts and never included
// by a program: a file's state, the pending result code, the one check a file passes before use,
// the one way a named file is opened, the one loop that writes bytes out, and the hooks of the
// terminal layer.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>

#include "textfile.h"
#include "typedfile.h"

namespace rt {

// ---- A file's state ----
// The runtime's own way into a text file's or a typed file's state.
inline auto& state(TextFile& f) { return f.s_; }
inline const auto& state(const TextFile& f) { return f.s_; }
inline auto& state(FileOfRecords& f) { return f.s_; }

// ---- The pending result code ----
// Kept here, so that the checks every read and write makes cost no call.
namespace io_state {
inline int pending = 0;
inline bool checks_on = true;
}  // namespace io_state

// Sets the pending result code (the first failure wins) and makes the automatic check.
void io_fail(int n);
// Makes the automatic check of the pending result code.
inline void io_check() {
  if (io_state::checks_on && io_state::pending) run_error(io_result());
}
// True while an earlier failure is pending: the operation does nothing.
inline bool io_pending() { return io_state::pending != 0; }

// Notes why a file in `mode` may not be used for `use`; returns false.
bool refuse_use(FileMode mode, FileMode use);
// Whether a file in `mode` may be used for `use` (input, output, or inout for any open file):
// false while a failure is pending, or after noting 103 (closed), 104 (not open for input) or
// 105 (not open for output).
inline bool may_use(FileMode mode, FileMode use) {
  if (io_state::pending) return false;
  if (mode == use || (use == FileMode::inout && mode != FileMode::closed)) return true;
  return refuse_use(mode, use);
}

// ---- Handles ----
// Opens the named file with the open(2) flags; a new file gets the usual permissions. The name
// reaches the file system in UTF-8, so that every other program on the machine shows it as
// typed. Returns the handle, or -1 after noting the failure's number. A folder is refused.
int open_named(const std::string& name, int flags);
// Writes n bytes whole, trying again after an interruption and waiting while a non-blocking
// handle is full (unless told not to wait: then it takes what the handle takes at once).
// Returns how many bytes were taken; errno says why when that is fewer than n.
std::size_t write_all(int fd, const void* bytes, std::size_t n, bool wait = true);
// Reads what the handle has, up to n bytes, waiting for some: an interruption is tried again,
// and a handle left non-blocking (by whatever ran before) is waited on as a blocking one would
// be. Returns the count, 0 at the end of the data, -1 on a failure (errno says why).
ssize_t read_some(int fd, void* bytes, std::size_t n);
// The error number of a failed system call on a file (errno).
int file_error_number(int sys_errno);

// ---- Disk files the program writes ----
enum class Unit { line, record };
// Writes n bytes at the handle's position: text whose lines end in LF, or one record. When the
// file takes only part of them it is cut back to its last whole line or record, and its position
// and counts stand there, so the next write follows on with no gap. Returns whether all went
// out. Safe in a signal handler.
bool write_whole(int fd, Written& w, const void* bytes, std::size_t n, Unit unit);
// Cuts a regular file back to its last whole line or record and sets the position there.
// Safe in a signal handler.
void cut_back(int fd, Written& w);

// ---- Text files open for output ----
// Writes out the buffered bytes of a text file open for output.
void flush(TextFile& f);
// At the program's end: writes out and closes every text file still open for output, then writes
// out standard output.
void write_out_and_close_all();
// At an error stop: the same, but a disk file keeps only its whole lines; the line the program
// had not finished is left out, as when a signal ends it.
void close_all_in_whole_lines();
// While the program stops: a write that fails is given up quietly, so that nothing can change
// the stop's exit code.
void writes_fail_quietly();
// At start: notes whether standard output is a disk file, whose bytes an ending signal then
// writes out too.
void note_standard_output();
// What an ending signal leaves of the open text files: their buffers' whole lines are written out
// and a half line already written is cut back; standard output, when it is a disk file, gets all
// that was written to it. Safe in a signal handler.
void write_out_whole_lines();

// ---- Hooks of the terminal layer ----
// Where standard input's bytes come from when it is a terminal: fills buf, returns the count,
// 0 at the end of input.
using InputSource = int (*)(unsigned char* buf, int max);
// Where standard output's bytes go when it is a terminal.
using OutputSink = void (*)(const unsigned char* buf, int n);
void set_console_input(InputSource src);
void set_console_output(OutputSink sink);

}  // namespace rt
