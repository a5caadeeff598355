// The heap object programs give back every block they take: numstats2's vector and elements,
// pupilsort2's class and pupils. Each program's source is compiled here in a namespace of its
// own, and its main body runs on typed input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "rt.h"

namespace numstats2 {
#include "../../feladatok/feladat11/vektor/numstats2.cpp"
}
namespace pupilsort2 {
#include "../../feladatok/feladat11/rendez/pupilsort2.cpp"
}

namespace {
using namespace rt;

// Standard input holds `typed` from here on; what the programs write goes nowhere.
void type(const std::string& typed) {
  int in[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(::write(in[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  close(in[1]);
  dup2(in[0], 0);
  close(in[0]);
  input.pos = input.end = 0;
  input.ended = false;
  output.end = 0;
  output.fd = ::open("/dev/null", O_WRONLY);
}

TEST(HeapObjects, NumStats2TakesTheVectorAndOneBlockPerElement) {
  using namespace numstats2;
  type("3\r\n1.5\r\n-2\r\n4\r\n");
  const std::size_t before = heap_blocks_in_use();
  PVECTOR V = construct<VECTOR>(VECTOR::table, [](VECTOR* self) { self->INIT(); });
  EXPECT_EQ(heap_blocks_in_use(), before + 4);
  destroy(V, [](VECTOR* self) { self->DONE(); });
  EXPECT_EQ(heap_blocks_in_use(), before);
}

TEST(HeapObjects, NumStats2EndsWithTheBlockCountItStartedWith) {
  type("25\r\n2\r\n7\r\n8\r\n\r\n");
  const std::size_t before = heap_blocks_in_use();
  numstats2::main_body();
  EXPECT_EQ(heap_blocks_in_use(), before);
}

TEST(HeapObjects, PupilSort2TakesTheClassAndOneBlockPerPupil) {
  using namespace pupilsort2;
  type("2\r\nKiss Anna\r\n1990\r\nNagy Péter\r\n1991\r\n");
  const std::size_t before = heap_blocks_in_use();
  POSZTALY C = construct<OSZTALY>(OSZTALY::table, [](OSZTALY* self) { self->INIT(); });
  EXPECT_EQ(heap_blocks_in_use(), before + 3);
  C->ABC_RENDEZ();
  C->KORA_RENDEZ();
  EXPECT_EQ(heap_blocks_in_use(), before + 3) << "the sorts move names and years, not pupils";
  destroy(C, [](OSZTALY* self) { self->DONE(); });
  EXPECT_EQ(heap_blocks_in_use(), before);
}

TEST(HeapObjects, PupilSort2EndsWithTheBlockCountItStartedWith) {
  type("3\r\nB\r\n1\r\nC\r\n2\r\nA\r\n3\r\n\r\n");
  const std::size_t before = heap_blocks_in_use();
  pupilsort2::main_body();
  EXPECT_EQ(heap_blocks_in_use(), before);
}

}  // namespace
