// The kept cast answers as dynamic_cast does, the first time and from its
// memo, for every kind of class layout and while an object is being built.
#include "vltbase/memocast.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Root {
  virtual ~Root() = default;
  int root = 0;
};
struct Mixin {
  virtual ~Mixin() = default;
  int mixin = 1;
};
struct Leaf : Root, Mixin {};
struct Other : Root {};
struct TwoRoots : Leaf, Other {};

struct Shared {
  virtual ~Shared() = default;
  int shared = 2;
};
struct Left : virtual Shared, Root {};
struct Right : virtual Shared, Mixin {};
struct Diamond : Left, Right {};

template <int N>
struct Many : Root {
  int many = N;
};

// A base that casts itself while it is built: dynamic_cast then sees the
// base's class only, whatever the object becomes.
struct Probe : Root {
  Probe();
  bool sawMixin = true;
  bool sawMixinByDynamicCast = true;
};
struct Built : Probe, Mixin {};
Probe::Probe() {
  Root* self = this;
  sawMixin = vlt::memoCast<Mixin>(self) != nullptr;
  sawMixinByDynamicCast = dynamic_cast<Mixin*>(self) != nullptr;
}

template <class To, class From>
void expectAsDynamicCast(From* from, const std::string& what) {
  To* expected = dynamic_cast<To*>(from);
  for (int round = 0; round < 3; ++round) EXPECT_EQ(vlt::memoCast<To>(from), expected) << what << ", round " << round;
}

TEST(MemoCast, AnswersAsDynamicCastForEveryLayout) {
  Leaf leaf;
  Other other;
  TwoRoots two;
  Diamond diamond;
  Left left;
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"cross-cast of a second base", [&] { expectAsDynamicCast<Mixin>(static_cast<Root*>(&leaf), "leaf"); }},
      {"down-cast", [&] { expectAsDynamicCast<Leaf>(static_cast<Root*>(&leaf), "leaf down"); }},
      {"no such base", [&] { expectAsDynamicCast<Mixin>(static_cast<Root*>(&other), "other"); }},
      {"const source and target",
       [&] { expectAsDynamicCast<const Mixin>(static_cast<const Root*>(&leaf), "const leaf"); }},
      {"first of two like bases",
       [&] { expectAsDynamicCast<Mixin>(static_cast<Root*>(static_cast<Leaf*>(&two)), "two via leaf"); }},
      {"second of two like bases",
       [&] { expectAsDynamicCast<Mixin>(static_cast<Root*>(static_cast<Other*>(&two)), "two via other"); }},
      {"across a diamond", [&] { expectAsDynamicCast<Mixin>(static_cast<Root*>(&diamond), "diamond"); }},
      {"to a virtual base", [&] { expectAsDynamicCast<Shared>(static_cast<Root*>(&diamond), "diamond shared"); }},
      {"to a virtual base elsewhere placed", [&] { expectAsDynamicCast<Shared>(static_cast<Root*>(&left), "left"); }},
      {"null", [&] { EXPECT_EQ(vlt::memoCast<Mixin>(static_cast<Root*>(nullptr)), nullptr); }},
  };
  // Twice over, so that the second pass answers from the memo throughout.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& [name, check] : cases) {
      SCOPED_TRACE(name);
      check();
    }
}

TEST(MemoCast, AnObjectBeingBuiltAndTheObjectBuiltAnswerApart) {
  for (int k = 0; k < 2; ++k) {
    Built built;
    EXPECT_FALSE(built.sawMixinByDynamicCast);
    EXPECT_EQ(built.sawMixin, built.sawMixinByDynamicCast);
    Root* done = static_cast<Probe*>(&built);
    EXPECT_EQ(vlt::memoCast<Mixin>(done), static_cast<Mixin*>(&built));
  }
}

TEST(MemoCast, MoreClassesThanTheMemoHoldsStillAnswerRight) {
  Many<0> m0;
  Many<1> m1;
  Many<2> m2;
  Many<3> m3;
  Many<4> m4;
  Many<5> m5;
  Many<6> m6;
  Many<7> m7;
  Many<8> m8;
  Many<9> m9;
  Many<10> m10;
  Leaf leaf;
  std::vector<Root*> roots = {&m0, &m1, &m2, &m3, &m4, &leaf, &m5, &m6, &m7, &m8, &m9, &m10};
  for (int round = 0; round < 3; ++round)
    for (Root* r : roots) {
      EXPECT_EQ(vlt::memoCast<Mixin>(r), dynamic_cast<Mixin*>(r));
      EXPECT_EQ(vlt::memoCast<Many<3>>(r), dynamic_cast<Many<3>*>(r));
    }
}

}  // namespace
