// Typed files: files of fixed-size records, each stored as its memory image.
#pragma once
#include <cstdint>

#include "filestate.h"
#include "text.h"
#include "whole.h"

namespace rt {

// The state every file keeps, and its record size. It is the runtime's own, as a text file's is
// (textfile.h); a program makes one as a FileOf.
class FileOfRecords {
 protected:
  explicit FileOfRecords(int record_size) { s_.record_size = record_size; }

 private:
  struct State : FileCore {
    int record_size = 0;
  };
  State s_;

  // Defined in the runtime's file layer (filecore.h).
  template <class File>
  friend auto& state(File& f);
};

void bind(FileOfRecords& f, TextView name);
void create(FileOfRecords& f);         // created or emptied, for reading and writing
void open_existing(FileOfRecords& f);  // an existing file, for reading and writing
void close(FileOfRecords& f);
void read_record(FileOfRecords& f, void* rec);
void write_record(FileOfRecords& f, const void* rec);
void seek(FileOfRecords& f, UncheckedInt64 n);  // to record n (0-based)
UncheckedInt64 file_size(FileOfRecords& f);     // in complete records
bool eof(FileOfRecords& f);

// A typed file of T records.
template <class T>
struct FileOf : FileOfRecords {
  FileOf() : FileOfRecords(static_cast<int>(sizeof(T))) {}
};

template <class T>
void read(FileOf<T>& f, T& rec) {
  read_record(f, &rec);
}
template <class T>
void write(FileOf<T>& f, const T& rec) {
  write_record(f, &rec);
}

}  // namespace rt
