#include "typedfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "filecore.h"
#include "signals.h"
#include "textfile_internal.h"

namespace rt {

void bind(FileOfRecords& f, TextView name) { bind_core(state(f), name); }

namespace {
void open_file(FileOfRecords& f, int flags) {
  // Standard output holds nothing to read back: under an empty name a typed file only opens to
  // be written, on output's handle.
  if (!open_core(f, flags, FileMode::inout, (flags & O_CREAT) ? 1 : -1)) return;
  if (state(f).name.empty())
    flush(output);  // what was written to output before comes first
  else
    catch_ending_signals();  // so that a signal never ends the program inside a record
}

bool usable(FileOfRecords& f) { return may_use(state(f).mode, FileMode::inout); }
}  // namespace

void create(FileOfRecords& f) { open_file(f, O_RDWR | O_CREAT | O_TRUNC); }
void open_existing(FileOfRecords& f) { open_file(f, O_RDWR); }

void close(FileOfRecords& f) {
  if (usable(f)) close_core(state(f));
}

void read_record(FileOfRecords& f, void* rec) {
  if (!usable(f)) return;
  auto& s = state(f);
  auto* p = static_cast<char*>(rec);
  int got = 0;
  while (got < s.record_size) {
    ssize_t k = read_some(s.fd, p + got, static_cast<size_t>(s.record_size - got));
    if (k < 0) return io_fail(file_error_number(errno));
    if (k == 0) return io_fail(err_read_past_end);
    got += static_cast<int>(k);
    s.disk.at += k;
  }
}

void write_record(FileOfRecords& f, const void* rec) {
  if (!usable(f)) return;
  auto& s = state(f);
  if (s.fd == 1) flush(output);
  if (!write_units(s.fd, s.disk, rec, static_cast<std::size_t>(s.record_size), Unit::record))
    io_fail(file_error_number(errno));
}

void seek(FileOfRecords& f, UncheckedInt64 n) {
  if (!usable(f)) return;
  auto& s = state(f);
  off_t at = static_cast<off_t>(n) * s.record_size;
  if (::lseek(s.fd, at, SEEK_SET) < 0)
    io_fail(n < 0 ? err_negative_seek : file_error_number(errno));
  else
    s.disk.at = at;
}

UncheckedInt64 file_size(FileOfRecords& f) {
  if (!usable(f)) return 0;
  auto& s = state(f);
  struct stat st;
  if (::fstat(s.fd, &st) < 0) {
    io_fail(file_error_number(errno));
    return 0;
  }
  return static_cast<UncheckedInt64>(st.st_size) / s.record_size;
}

// Counted in complete records, so that a trailing part shorter than a record is never read.
bool eof(FileOfRecords& f) {
  if (!usable(f)) return true;
  auto& s = state(f);
  off_t at = ::lseek(s.fd, 0, SEEK_CUR);
  struct stat st;
  if (at < 0 || ::fstat(s.fd, &st) < 0) return true;
  return at / s.record_size >= st.st_size / s.record_size;
}

}  // namespace rt
