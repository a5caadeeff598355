// Files as records and texts: what a memory image read from a file may hold, where a typed
// file ends, and what is no text file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "filecore.h"
#include "rt.h"

namespace {

// The view points into s and copies no characters, so s has to outlive every use of the view.
rt::TextView name_of(const std::string& s) {
  return {reinterpret_cast<const rt::Char*>(s.data()), static_cast<int>(s.size())};
}

// A scratch folder for one test, removed afterwards.
struct Scratch {
  std::string dir;
  Scratch() {
    dir = (std::filesystem::temp_directory_path() / "files_test-XXXXXX").string();
    // mkdtemp writes the folder's real name over the six X's in dir's own buffer, so dir is usable
    // as a path only after this call.
    if (!mkdtemp(dir.data())) ADD_FAILURE() << "no scratch folder";
  }
  ~Scratch() { std::filesystem::remove_all(dir); }
  std::string file(const std::string& name, std::size_t bytes) const {
    std::string path = dir + "/" + name;
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // its path is returned; a file already of that name is cut and refilled.
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
    return path;
  }
};

TEST(BoundedText, LengthByteAboveCapacityShowsOnlyItsCharacters) {
  struct Image {
    rt::Str<5> s;
    rt::Char after[3];
  } image;
  // The first byte, 200, lands in the length, a to e fill the capacity of 5, and X, Y, Z fall into
  // `after`, where a length taken at its word would reach them.
  const unsigned char bytes[9] = {200, 'a', 'b', 'c', 'd', 'e', 'X', 'Y', 'Z'};
  std::memcpy(&image, bytes, sizeof bytes);  // as a typed-file read stores it
  EXPECT_EQ(image.s.view().len, 5);
  EXPECT_EQ(image.s.length(), 5);
  rt::Str<10> copy = image.s;
  EXPECT_EQ(copy.length(), 5);
  EXPECT_EQ(std::memcmp(copy.data(), "abcde", 5), 0);
}

struct Rec52 {
  char b[52];
};

TEST(TypedFile, EndsAfterTheLastWholeRecord) {
  Scratch s;
  // With 52-byte records, 51 bytes hold none, 60 hold one with 8 left over, and 104 hold two.
  for (auto [bytes, records] : {std::pair{0, 0}, {51, 0}, {52, 1}, {60, 1}, {104, 2}}) {
    std::string path = s.file("r.dat", static_cast<std::size_t>(bytes));
    rt::FileOf<Rec52> f;
    rt::bind(f, name_of(path));
    rt::open_existing(f);
    EXPECT_EQ(rt::file_size(f), records) << bytes;
    int read = 0;
    Rec52 r;
    while (!rt::eof(f)) {
      rt::read(f, r);
      ++read;
    }
    EXPECT_EQ(read, records) << bytes;
    // A trailing part of a record must count as the end: had the loop tried to read the 8
    // left-over bytes, an error could show here.
    EXPECT_EQ(rt::io_result(), 0);
    rt::close(f);
  }
}

TEST(TextFile, AFolderIsNoTextFileToRead) {
  Scratch s;
  rt::TextFile f;
  rt::bind(f, name_of(s.dir));
  rt::io_checks(false);
  rt::open_read(f);
  rt::io_checks(true);
  EXPECT_EQ(rt::io_result(), rt::err_access_denied);
  EXPECT_EQ(rt::state(f).mode, rt::FileMode::closed);
}

TEST(TypedFile, AnEmptyNameCannotBeReadBack) {
  rt::FileOf<rt::Int16> f;
  rt::bind(f, rt::TextView());
  rt::io_checks(false);
  rt::open_existing(f);
  rt::io_checks(true);
  EXPECT_EQ(rt::io_result(), rt::err_not_open_for_input);
  EXPECT_EQ(rt::state(f).mode, rt::FileMode::closed);
  EXPECT_EQ(rt::state(f).fd, -1);
}

TEST(BoundedText, Storage0IsTheLengthAndSetLengthKeepsCharacters) {
  rt::Str<5> s = rt::TextView(reinterpret_cast<const rt::Char*>("abc"), 3);
  EXPECT_EQ(s.storage(0), 3);
  EXPECT_EQ(s.storage(3), 'c');
  // Position 5 is past the length of 3 but within the capacity, and reads as zero.
  EXPECT_EQ(s.storage(5), 0);
  s.set_length(1);
  EXPECT_EQ(s.length(), 1);
  EXPECT_EQ(s.storage(2), 'b');
}

}  // namespace
