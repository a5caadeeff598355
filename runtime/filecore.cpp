#include "filecore.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "signals.h"
#include "terminal.h"

namespace rt {

namespace {
bool stopping = false;
}  // namespace

// ---- The pending result code ----
void io_fail(int n) {
  if (stopping) return;
  if (!io_state::pending) io_state::pending = n;
  io_check();
}
void writes_fail_quietly() { stopping = true; }

bool refuse_use(FileMode mode, FileMode use) {
  if (mode == FileMode::closed)
    io_fail(err_not_open);
  else if (use == FileMode::input)
    io_fail(err_not_open_for_input);
  else
    io_fail(err_not_open_for_output);
  return false;
}

// ---- Handles ----
int file_error_number(int e) {
  switch (e) {
    case ENOENT:
      return err_file_not_found;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return err_path_not_found;
    case EMFILE:
    case ENFILE:
      return err_too_many_open_files;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
      return err_access_denied;
    case ENOSPC:
    case EIO:
    case EFBIG:  // past the file-size limit
    case EPIPE:  // the reader has gone
      return err_write_failed;
    default:
      return err_file_system_refused;
  }
}

namespace {
// A missing folder on the way is "path not found", a missing file in an existing one "file not
// found".
int open_error_number(int e, const std::string& path) {
  if (e == ENOENT) {
    auto slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
      struct stat st;
      std::string folder = path.substr(0, slash);
      if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return err_path_not_found;
    }
  }
  return file_error_number(e);
}

// The program's code page 852 bytes of a name, in UTF-8.
std::string file_system_name(const std::string& name) {
  std::string path;
  for (char c : name) {
    char u[4];
    path.append(u, static_cast<size_t>(utf8_encode(static_cast<Char>(c), u)));
  }
  return path;
}
}  // namespace

int open_named(const std::string& name, int flags) {
  // A name holding byte 0 cannot reach the file system whole.
  if (name.find('\0') != std::string::npos) {
    io_fail(err_file_not_found);
    return -1;
  }
  std::string path = file_system_name(name);
  int fd;
  do fd = ::open(path.c_str(), flags, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    io_fail(open_error_number(errno, path));
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 &&
      S_ISDIR(st.st_mode)) {  // a folder opens for reading, but holds no data
    ::close(fd);
    io_fail(file_error_number(EISDIR));
    return -1;
  }
  return fd;
}

std::size_t write_all(int fd, const void* bytes, std::size_t n, bool wait) {
  auto* p = static_cast<const char*>(bytes);
  std::size_t done = 0;
  while (done < n) {
    ssize_t k = ::write(fd, p + done, n - done);
    if (k > 0) {
      done += static_cast<std::size_t>(k);
      continue;
    }
    if (k == 0) {
      errno = EIO;  // nothing taken and no reason given: the write failed
      break;
    }
    if (errno == EINTR) continue;
    if ((errno != EAGAIN && errno != EWOULDBLOCK) || !wait) break;
    pollfd w{fd, POLLOUT, 0};  // a non-blocking handle without room: wait for some
    while (::poll(&w, 1, -1) < 0 && errno == EINTR) {
    }
  }
  return done;
}

ssize_t read_some(int fd, void* bytes, std::size_t n) {
  for (;;) {
    ssize_t k = ::read(fd, bytes, n);
    if (k >= 0 || errno == EINTR) {
      if (k >= 0) return k;
      continue;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    pollfd r{fd, POLLIN, 0};
    while (::poll(&r, 1, -1) < 0 && errno == EINTR) {
    }
  }
}

// ---- Binding, opening and closing ----
void bind_core(FileCore& f, TextView name) {
  f.name.assign(reinterpret_cast<const char*>(name.p), static_cast<size_t>(name.len));
}

namespace {
// The tally of a handle just opened for writing, at its start. The standard handles are never cut
// back, whatever they lead to: only a file the program named.
void start_tally(DiskTally& t, int fd) {
  struct stat st;
  t.regular = fd > 2 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  long long length = t.regular ? static_cast<long long>(st.st_size) : 0;
  t.at = 0;
  t.size = length;
  t.complete = length;
}
}  // namespace

bool open_handle(FileCore& f, int flags, FileMode mode, int unnamed) {
  int fd = unnamed;
  if (!f.name.empty()) {
    fd = open_named(f.name, flags);
    if (fd < 0) return false;
  } else if (fd < 0) {
    io_fail(err_not_open_for_input);
    return false;
  }
  f.fd = fd;
  f.mode = mode;
  if ((flags & O_ACCMODE) != O_RDONLY) start_tally(f.disk, fd);
  return true;
}

void close_core(FileCore& f) {
  if (f.fd > 2) ::close(f.fd);
  f.fd = -1;
  f.mode = FileMode::closed;
}

// ---- Disk files the program writes ----
bool write_units(int fd, DiskTally& t, const void* bytes, std::size_t n, Unit unit) {
  BoundedWrite held(t.regular);
  auto* b = static_cast<const unsigned char*>(bytes);
  std::size_t taken = write_all(fd, b, n);
  if (!t.regular) return taken == n;
  int e = errno;
  long long from = t.at, to = from + static_cast<long long>(taken);
  t.at = to;
  if (to > t.size) t.size = to;
  if (unit == Unit::line) {
    for (std::size_t i = taken; i-- > 0;)
      if (b[i] == '\n') {
        t.complete = from + static_cast<long long>(i) + 1;
        break;
      }
  } else if (taken == n && to > t.complete) {
    t.complete = to;
  }
  if (taken == n) return true;
  if (unit == Unit::record) t.at = from;  // a record rewritten in place: back to its start
  cut_back(fd, t);
  errno = e;
  return false;
}

void cut_back(int fd, DiskTally& t) {
  if (!t.regular) return;
  long long complete = t.complete;
  if (t.size > complete && ::ftruncate(fd, complete) == 0) t.size = complete;
  long long at = std::min<long long>(t.at, complete);
  if (::lseek(fd, at, SEEK_SET) == at) t.at = at;
}

}  // namespace rt
