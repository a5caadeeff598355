// Object instances: construction, release, the object check (210) and virtual calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include "heap.h"
#include "program_run.h"
#include "textfile.h"
#include "textfile_internal.h"

namespace {

struct Thing {
  std::int32_t a, b;
  // Ties an instance to its type's table; the release check and virtual calls go by this link, not
  // by the pointer's static type.
  rt::ObjectLink link;
  static const rt::MethodTable table;
};
const rt::MethodTable Thing::table = rt::method_table<Thing>();

// A descendant with a field of its own: its instances need the larger block its table gives.
struct BigThing : Thing {
  std::int64_t more[4];
  static const rt::MethodTable table;
};
const rt::MethodTable BigThing::table = rt::method_table<BigThing>(&Thing::table);

// Death tests show the runtime's report on standard error, where they can match it.
void report_on_stderr() {
  // Output still pending goes to the old standard output first; after dup2, descriptor 1 leads to
  // standard error, the only stream EXPECT_EXIT matches.
  rt::write_out_and_close_all();
  dup2(2, 1);
}
// The anchor requires the report to come first, with nothing written before it.
const std::string report_210 = "^" + program_run::report_pattern("210");

TEST(MethodTable, TakesItsSizeFromTheTypeAndEndsItsSlotsWithZero) {
  // Static storage makes the address of `ancestor` a constant expression, which the constexpr
  // table below needs for its parent.
  static constexpr rt::MethodTable ancestor = rt::method_table<Thing>();
  static constexpr rt::MethodTable table = rt::method_table<Thing>(&ancestor);
  EXPECT_EQ(table.size, static_cast<std::int32_t>(sizeof(Thing)));
  EXPECT_EQ(table.size + table.neg_size, 0);
  EXPECT_EQ(table.parent, &ancestor);
  EXPECT_EQ(ancestor.parent, nullptr);
  // Given no slots, a table still has a list to look at, one whose first entry is already the
  // ending null.
  EXPECT_EQ(table.slots[0], nullptr);
}

TEST(Construct, ZeroFillsAndLinksBeforeTheBodyRuns) {
  const std::size_t before = rt::heap_blocks_in_use();
  Thing* t = rt::construct<Thing>([](Thing* self) {
    EXPECT_EQ(self->a, 0);
    EXPECT_EQ(self->b, 0);
    EXPECT_EQ(self->link, &Thing::table);
    self->a = 7;
  });
  EXPECT_EQ(t->a, 7);
  EXPECT_EQ(rt::heap_blocks_in_use(), before + 1);
  rt::destroy(t, [](Thing*) {});
  EXPECT_EQ(rt::heap_blocks_in_use(), before);
}

// The block is the descendant's own size: every field of it can be filled.
TEST(Construct, TakesTheBlockSizeFromTheTypesOwnTable) {
  BigThing* t = rt::construct<BigThing>([](BigThing* self) {
    EXPECT_EQ(self->link, &BigThing::table);
    // The four fields take 32 bytes beyond Thing, so a block sized for the ancestor would be
    // overrun here.
    for (auto& m : self->more) m = -1;
  });
  EXPECT_EQ(t->more[3], -1);
  rt::destroy(t, [](BigThing*) {});
}

TEST(Destroy, RunsTheBodyWhileTheInstanceIsStillHeld) {
  const std::size_t before = rt::heap_blocks_in_use();
  Thing* t = rt::construct<Thing>([](Thing*) {});
  bool ran = false;
  rt::destroy(t, [&](Thing* self) {
    ran = true;
    EXPECT_EQ(self->link, &Thing::table);
    // The count is still one up inside the body, so the block goes back only after the body
    // returns and the body may use every field.
    EXPECT_EQ(rt::heap_blocks_in_use(), before + 1);
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(rt::heap_blocks_in_use(), before);
}

TEST(Destroy, KeepsTheBlockWhenTheBodyClearedTheLink) {
  Thing* t = rt::construct<Thing>([](Thing*) {});
  // Counted after construction, so this number includes the instance; an equal count after destroy
  // means its block was not released.
  const std::size_t held = rt::heap_blocks_in_use();
  rt::destroy(t, [](Thing* self) { self->link = nullptr; });
  EXPECT_EQ(rt::heap_blocks_in_use(), held);
  // With the link cleared, destroy left the block to its caller, so it is given back here by hand.
  rt::dispose(t);
}

using ObjectCheckDeathTest = ::testing::Test;

// Each broken instance stops the release with 210 before the destructor's body runs.
TEST(ObjectCheckDeathTest, ReleaseOfABrokenInstanceStopsWith210) {
  // Zero and zero do sum to 0, so only a check of the size itself can refuse this table.
  static const rt::MethodTable zero_size = {0, 0, nullptr, rt::no_virtual_methods};
  // The size is not zero, but 16 + -8 leaves 8, so only the check of the sum can refuse this one.
  static const rt::MethodTable unbalanced = {16, -8, nullptr, rt::no_virtual_methods};
  struct Case {
    const char* what;
    const rt::MethodTable* table;
    bool null_instance;
  };
  for (Case c : {Case{"no instance", nullptr, true}, Case{"empty link", nullptr, false},
                 Case{"table of size 0", &zero_size, false},
                 Case{"size and negated size do not sum to 0", &unbalanced, false}}) {
    SCOPED_TRACE(c.what);
    // The statement runs in a child process. The block comes from new_block, not construct, so
    // that the link can be given the case's table. If the destructor's body ran after all,
    // _exit(1) would give code 1 in place of 210.
    EXPECT_EXIT(
        {
          report_on_stderr();
          Thing* t = c.null_instance ? nullptr : rt::new_block<Thing>();
          if (t) t->link = c.table;
          rt::destroy(t, [](Thing*) { _exit(1); });
        },
        ::testing::ExitedWithCode(210), report_210);
  }
}

TEST(ObjectCheckDeathTest, ReleaseWithTheLinkClearedStopsWith210) {
  // Unlike the cases above, this instance was constructed properly and lost its link later, so the
  // check has to look at the link at release time.
  EXPECT_EXIT(
      {
        report_on_stderr();
        Thing* t = rt::construct<Thing>([](Thing*) {});
        t->link = nullptr;
        rt::destroy(t, [](Thing*) { _exit(1); });
      },
      ::testing::ExitedWithCode(210), report_210);
}

// Each method leaves its own number here, which tells the test which one was called.
int picked = 0;
void first(Thing*) { picked = 1; }
void second(Thing*) { picked = 2; }
// A slot list ends with a null entry; the one method stands at index 0, the index the calls below
// pass.
void* const first_slots[] = {rt::method_slot(&first), nullptr};
void* const second_slots[] = {rt::method_slot(&second), nullptr};
struct FirstThing : Thing {
  static const rt::MethodTable table;
};
struct SecondThing : FirstThing {
  static const rt::MethodTable table;
};
const rt::MethodTable FirstThing::table = rt::method_table<FirstThing>(nullptr, first_slots);
// The descendant puts its own method at the same index 0, so one index reaches `first` or `second`
// depending on the table.
const rt::MethodTable SecondThing::table =
    rt::method_table<SecondThing>(&FirstThing::table, second_slots);

// Reached through a pointer to the ancestor, the method is the one in the instance's own table.
TEST(VirtualMethod, IsTakenFromTheTableTheInstanceIsLinkedTo) {
  using Method = void (*)(Thing*);
  // Both pointers are kept as Thing*, so the static type no longer tells the two instances apart.
  Thing* things[] = {rt::construct<FirstThing>([](FirstThing*) {}),
                     rt::construct<SecondThing>([](SecondThing*) {})};
  for (int expected : {1, 2}) {
    Thing* t = things[expected - 1];
    // Reset each round, so that a call that stored nothing cannot pass on the earlier value.
    picked = 0;
    // The lookup only returns the method's address; the instance is passed again as the method's
    // own argument. For things[1] the link leads to second_slots, whose entry 0 stores 2.
    rt::virtual_method<Method>(t, 0)(t);
    EXPECT_EQ(picked, expected);
    rt::destroy(t, [](Thing*) {});
  }
}

TEST(ObjectCheckDeathTest, VirtualCallWithNoValidTableStopsWith210) {
  using Method = void (*)(Thing*);
  // The slots are usable, but 16 + 16 gives 32 and not 0, so the call must be refused because of
  // the sizes alone.
  static const rt::MethodTable unbalanced = {16, 16, nullptr, first_slots};
  for (const rt::MethodTable* table : {static_cast<const rt::MethodTable*>(nullptr), &unbalanced}) {
    EXPECT_EXIT(
        {
          report_on_stderr();
          Thing* t = rt::new_block<Thing>();
          t->link = table;
          rt::virtual_method<Method>(t, 0)(t);
          _exit(1);
        },
        ::testing::ExitedWithCode(210), report_210);
  }
  // The returned method is not called here: the lookup itself has to stop on a null instance,
  // before any link is read through it.
  EXPECT_EXIT(
      {
        report_on_stderr();
        rt::virtual_method<Method>(static_cast<Thing*>(nullptr), 0);
        _exit(1);
      },
      ::testing::ExitedWithCode(210), report_210);
}

#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer's allocator stops on its own instead
// 2^62 bytes is more than a process can address, so the request fails however much memory the
// machine has.
TEST(HeapDeathTest, AnExhaustedHeapStopsWith203) {
  EXPECT_EXIT(
      {
        report_on_stderr();
        rt::heap_take(std::size_t{1} << 62);
        _exit(1);
      },
      ::testing::ExitedWithCode(203), "^" + program_run::report_pattern("203"));
}
#endif

}  // namespace
