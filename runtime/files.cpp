#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fileio.h"
#include "signals.h"

namespace rt {

void bind(FileOfRecords& f, TextView name) {
  f.name.assign(reinterpret_cast<const char*>(name.p), static_cast<size_t>(name.len));
}

namespace {
void open_file(FileOfRecords& f, int flags) {
  if (io_pending()) return;
  if (f.mode != FileMode::closed) close(f);
  // Standard output holds nothing to read back: reading a file under an empty name is refused
  // rather than read from output's handle.
  if (f.name.empty() && !(flags & O_CREAT)) return io_fail(err_not_open_for_input);
  if (f.name.empty()) {  // no disk file: bound to standard output
    flush(output);
    f.fd = 1;
  } else {
    f.fd = open_named(f.name, flags);
    if (f.fd < 0) return;
    catch_ending_signals();  // so that a signal never ends the program inside a record
  }
  f.mode = FileMode::inout;
  f.disk.open(f.fd);
}

bool usable(const FileOfRecords& f) { return may_use(f.mode, FileMode::inout); }
}  // namespace

void create(FileOfRecords& f) { open_file(f, O_RDWR | O_CREAT | O_TRUNC); }
void open_existing(FileOfRecords& f) { open_file(f, O_RDWR); }

void close(FileOfRecords& f) {
  if (!usable(f)) return;
  if (f.fd > 2) ::close(f.fd);
  f.fd = -1;
  f.mode = FileMode::closed;
}

void read_record(FileOfRecords& f, void* rec) {
  if (!usable(f)) return;
  auto* p = static_cast<char*>(rec);
  int got = 0;
  while (got < f.record_size) {
    ssize_t k = ::read(f.fd, p + got, static_cast<size_t>(f.record_size - got));
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) return io_fail(file_error_number(errno));
    if (k == 0) return io_fail(err_read_past_end);
    got += static_cast<int>(k);
    f.disk.at += k;
  }
}

void write_record(FileOfRecords& f, const void* rec) {
  if (!usable(f)) return;
  if (f.fd == 1) flush(output);
  if (!write_whole(f.fd, f.disk, rec, static_cast<std::size_t>(f.record_size), Unit::record))
    io_fail(file_error_number(errno));
}

void seek(FileOfRecords& f, UncheckedInt64 n) {
  if (!usable(f)) return;
  off_t at = static_cast<off_t>(n) * f.record_size;
  if (::lseek(f.fd, at, SEEK_SET) < 0)
    io_fail(n < 0 ? err_negative_seek : file_error_number(errno));
  else
    f.disk.at = at;
}

UncheckedInt64 file_size(FileOfRecords& f) {
  if (!usable(f)) return 0;
  struct stat st;
  if (::fstat(f.fd, &st) < 0) {
    io_fail(file_error_number(errno));
    return 0;
  }
  return static_cast<UncheckedInt64>(st.st_size) / f.record_size;
}

// Counted in whole records, so that a trailing part shorter than a record is never read.
bool eof(FileOfRecords& f) {
  if (!usable(f)) return true;
  off_t at = ::lseek(f.fd, 0, SEEK_CUR);
  struct stat st;
  if (at < 0 || ::fstat(f.fd, &st) < 0) return true;
  return at / f.record_size >= st.st_size / f.record_size;
}

}  // namespace rt
