// What every file keeps, text or typed: the part of its state the file layer beneath works on
// (filecore.h), which each kind of file builds its own on, and the pending result code of file
// and text operations as a program reads it.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>

namespace rt {

enum class FileMode : std::uint8_t { closed, input, output, inout };

// What a file the program named holds of what it wrote: where the handle stands, how long the
// file is, and where its last complete line or record ends. A signal handler reads it, so each
// count is atomic. Only a regular file is kept so: a pipe or a terminal under a file's name is
// written as it comes, and no ending signal waits for it.
struct DiskTally {
  bool regular = false;
  std::atomic<long long> at{0}, size{0}, complete{0};
};

// The state every file keeps: its handle, its mode, the name it is bound to (code page 852 bytes;
// none stands for standard input or output) and the tally of what it wrote. A text file adds its
// buffer, a typed file its record size. The runtime's own: a program holds it only inside a file.
struct FileCore {
  int fd = -1;
  FileMode mode = FileMode::closed;
  std::string name;
  DiskTally disk;
};

// ---- The pending result code of file and text operations ----
// Turns the automatic check after each operation on or off.
void io_checks(bool on);
// The pending result code; reading it sets it back to 0.
int io_result();

}  // namespace rt
