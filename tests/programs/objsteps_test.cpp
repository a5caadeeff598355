// The object series' modules: heap use of the constructor and destructor, and which SZAMOL
// objstep9's method table reaches.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "../../feladatok/feladat11/minta_05/minta5u.h"
#include "../../feladatok/feladat11/minta_06/minta6u2.h"
#include "../../feladatok/feladat11/minta_07/minta7u2.h"
#include "../../feladatok/feladat11/minta_08/minta8u2.h"
#include "../../feladatok/feladat11/minta_09/minta9u2.h"
#include "../program_run.h"
#include "rt.h"
#include "textfile_internal.h"

namespace {
using namespace rt;

template <std::size_t N>
std::string bytes(const Lit<N>& t) {
  return std::string(reinterpret_cast<const char*>(t.data()), Lit<N>::len);
}

template <class T>
T* made_by_INIT() {
  return construct<T>([](T* self) { self->INIT(1, 2); });
}

TEST(ObjectSeriesHeap, InitTakesThreeRealsReleaseReturnsThemFirst) {
  using minta5u::ADAT;
  const std::size_t before = heap_blocks_in_use();
  ADAT* PW = made_by_INIT<ADAT>();
  EXPECT_EQ(heap_blocks_in_use(), before + 4);
  destroy(PW, [&](ADAT* self) {
    self->DONE();
    EXPECT_EQ(heap_blocks_in_use(), before + 1) << "the instance is given back last";
  });
  EXPECT_EQ(heap_blocks_in_use(), before);
}

// objstep6 to objstep9: both instances, the descendant's made by the inherited INIT, leave nothing
// behind.
template <class A, class B>
void both_instances_given_back() {
  const std::size_t before = heap_blocks_in_use();
  A* PW = made_by_INIT<A>();
  B* PW1 = made_by_INIT<B>();
  EXPECT_EQ(PW1->link, &B::table);
  EXPECT_EQ(B::table.parent, &A::table);
  EXPECT_EQ(B::table.size, A::table.size);
  EXPECT_EQ(heap_blocks_in_use(), before + 8);
  destroy(PW, [](A* self) { self->DONE(); });
  destroy(PW1, [](B* self) { self->DONE(); });
  EXPECT_EQ(heap_blocks_in_use(), before);
}

TEST(ObjectSeriesHeap, EveryStepGivesBackInstancesAndTheirReals) {
  both_instances_given_back<minta6u1::ADAT, minta6u2::BADAT>();
  both_instances_given_back<minta7u1::ADAT, minta7u2::BADAT>();
  both_instances_given_back<minta8u1::ADAT, minta8u2::BADAT>();
  both_instances_given_back<minta9u1::ADAT, minta9u2::BADAT>();
}

// What VEGREHAJT prints on an instance of T, reached through a pointer to the ancestor A.
template <class A, class T>
std::string printed_by_VEGREHAJT() {
  A* p = made_by_INIT<T>();
  write_out_and_close_all();
  ::testing::internal::CaptureStdout();
  p->VEGREHAJT();
  write_out_and_close_all();
  std::string out = ::testing::internal::GetCapturedStdout();
  destroy(p, [](A* self) { self->DONE(); });
  return out;
}

TEST(ObjectSeriesBinding, StepNineFollowsInstanceNotPointerType) {
  using minta9u1::ADAT, minta9u2::BADAT;
  EXPECT_EQ((printed_by_VEGREHAJT<ADAT, ADAT>()), bytes("Mértani közép:  1.41\r\n"_t));
  EXPECT_EQ((printed_by_VEGREHAJT<ADAT, BADAT>()), bytes("Számtani közép:  1.50\r\n"_t));
}

TEST(ObjectSeriesBinding, StepEightStaysWithTheAncestorsSzamol) {
  using minta8u1::ADAT, minta8u2::BADAT;
  EXPECT_EQ((printed_by_VEGREHAJT<ADAT, BADAT>()), bytes("Mértani közép:  1.41\r\n"_t));
}

TEST(ObjectSeriesDeathTest, StepNineUnlinkedCallOnlyStopsWith210) {
  EXPECT_EXIT(
      {
        write_out_and_close_all();
        dup2(2, 1);  // the report, and anything SZAMOL printed, where the test can see it
        minta9u1::PADAT PW = new_block<minta9u1::ADAT>();  // never linked by a constructor
        PW->VEGREHAJT();
        _exit(1);
      },
      ::testing::ExitedWithCode(210), "^" + program_run::report_pattern("210"));
}

}  // namespace
