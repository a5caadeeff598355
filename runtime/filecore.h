// The layer beneath text and typed files, the runtime's own and never included by a program: the
// way into a file's state, the pending result code, the one check a file passes before use, the
// one bind, open and close that every kind of file goes through, the handles' reads and writes,
// and the one write that keeps a disk file in complete lines or records. It knows nothing of the
// kinds of file above it.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>

#include "errors.h"
#include "filestate.h"
#include "text.h"

namespace rt {

// ---- A file's state ----
// The runtime's way into a file's state, of either kind: its own part and the FileCore it builds
// on. Each kind of file names it a friend; a program, which never includes this header, finds it
// declared but not defined, and cannot call it.
template <class File>
auto& state(File& f) {
  return f.s_;
}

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
// While the program stops: a write that fails is given up quietly, so that nothing can change
// the stop's exit code.
void writes_fail_quietly();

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

// ---- Binding, opening and closing ----
// Binds a file to a name, which its next open takes.
void bind_core(FileCore& f, TextView name);
// Opens the file f is bound to with the open(2) flags, in `mode`: its named file, or when bound
// to no name the handle `unnamed` (a standard one; -1: none, refused with 104, since standard
// output holds nothing to read back). The tally starts on a handle open for writing. Returns
// whether it opened; when not, the failure is noted and f stays closed.
bool open_handle(FileCore& f, int flags, FileMode mode, int unnamed);
// How every file opens: nothing happens while a failure is pending; a file still open is closed
// first by its own kind's close, whose write-out may fail and leave it closed; then its handle is
// opened.
template <class File>
bool open_core(File& f, int flags, FileMode mode, int unnamed) {
  if (io_pending()) return false;
  if (state(f).mode != FileMode::closed) close(f);
  return !io_pending() && open_handle(state(f), flags, mode, unnamed);
}
// Gives the handle back (a standard one stays open) and marks the file closed.
void close_core(FileCore& f);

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
// file takes only part of them it is cut back to its last complete line or record, and its
// position and counts stand there, so the next write follows on with no gap. Returns whether all
// went out. Safe in a signal handler.
bool write_units(int fd, DiskTally& t, const void* bytes, std::size_t n, Unit unit);
// Cuts a regular file back to its last complete line or record and sets the position there.
// Safe in a signal handler.
void cut_back(int fd, DiskTally& t);

}  // namespace rt
