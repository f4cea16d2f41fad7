// Primitives put into a picture on a thread of its own while drawing.
#include "display/display.h"
#include "display/primitivebatch.h"
#include "display/svg.h"
#include "display/svgfeed.h"
#include "testdrawable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace svgfeed_test {
namespace {

using vlt::display::Display;
using vlt::display::Primitive;

using display_testing::TestDrawable;

std::string text(const vlt::display::SvgPicture& picture) {
  std::string out;
  picture.write([&out](std::string_view piece) {
    out.append(piece);
    return true;
  });
  return out;
}

// Drawables drawing every kind of primitive in turns (so that the room a
// primitive the picture is done with comes back with lands in a primitive
// of another kind), many more than a few batches of them: the picture fed
// on its own thread is the one made by adding each primitive as drawn.
TEST(SvgFeed, APictureFedBesideTheDrawIsTheOneAddedTo) {
  std::vector<TestDrawable> drawables(5);
  for (int k = 0; k < 5; ++k) {
    drawables[k].world = [k](AcGiWorldDraw* wd) {
      for (int i = 0; i < 3 + k; ++i) {
        wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(1 + (i + k) % 7));
        wd->subEntityTraits().setFillType((i + k) % 3 == 0 ? kAcGiFillAlways : kAcGiFillNever);
        display_testing::drawKindInTurn(wd, i, k, 5, L"a longer text than the <others>");
      }
      return true;
    };
  }
  constexpr int kRounds = 700;  // some 3 500 primitives
  vlt::display::SvgPicture direct;
  {
    Display display;
    display.handPrimitivesTo([&direct](std::vector<Primitive>& drawn) {
      for (const Primitive& p : drawn) direct.add(p);
    });
    for (int round = 0; round < kRounds; ++round) display.draw(&drawables[(round * 3) % drawables.size()]);
  }
  vlt::display::SvgPicture fed;
  {
    Display display;
    vlt::display::SvgFeed feed(fed);
    display.drawInto(&feed);
    for (int round = 0; round < kRounds; ++round) display.draw(&drawables[(round * 3) % drawables.size()]);
    feed.finish();
    feed.finish();  // nothing more
  }
  EXPECT_GT(direct.size(), 3000u);
  EXPECT_EQ(fed.size(), direct.size());
  EXPECT_TRUE(text(fed) == text(direct)) << "the picture fed beside the draw differs";
}

// Drawables of as many primitives as the counts say, each primitive in a
// place and colour of its own (so that any primitive left out, twice or
// out of turn shows in the picture), of every kind in turns.
struct CountedDraws {
  std::vector<int> counts;
  std::vector<TestDrawable> drawables;
  explicit CountedDraws(std::vector<int> n) : counts(std::move(n)), drawables(counts.size()) {
    for (std::size_t d = 0; d < counts.size(); ++d) {
      const int count = counts[d];
      const int k = static_cast<int>(d);
      drawables[d].world = [count, k](AcGiWorldDraw* wd) {
        for (int i = 0; i < count; ++i) {
          wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(1 + (i * 7 + k) % 250));
          const AcGePoint3d at[2] = {{1.0 * k, 0.5 * i, 0}, {1.0 * k + 0.25, 0.5 * i + 0.125 * (i % 3), 0}};
          if ((i + k) % 4 == 0) wd->geometry().polyline(2, at);
          else display_testing::drawKindInTurn(wd, i, k, 5, L"a text of its own");
        }
        return true;
      };
    }
  }
  int total() const {
    int n = 0;
    for (int c : counts) n += c;
    return n;
  }
  void drawWith(Display& display) {
    for (TestDrawable& d : drawables) display.draw(&d);
  }
};

// Counts of primitives that end the feed's batches of 512 (sent once a
// drawable brings one to 512 or more) at every place from exactly full to
// 40 past it, around drawables of none, of one, of more than a batch, and
// a last batch left partly full.
std::vector<int> countsAcrossBatchEnds() {
  std::vector<int> counts;
  for (int past = 0; past <= 40; ++past) {
    counts.push_back(511);
    counts.push_back(0);
    counts.push_back(1 + past);
    counts.push_back(past % 3 == 0 ? 0 : 1);
  }
  for (int n : {1, 512, 513, 1023, 1024, 1025, 2500, 0, 7}) counts.push_back(n);
  for (int i = 0; i < 300; ++i) counts.push_back(i % 11);
  return counts;
}

// The picture of the primitives kept in the scene, each drawn anew (no
// room drawn into again).
std::string addedAsDrawn(CountedDraws& draws) {
  vlt::display::SvgPicture direct;
  Display display;
  draws.drawWith(display);
  for (const Primitive& p : display.scene().primitives()) direct.add(p);
  EXPECT_EQ(direct.size(), static_cast<std::size_t>(draws.total()));
  return text(direct);
}

// Drawn straight into the feed's batches, across every batch end: the
// picture is the one made by adding each primitive as it is drawn, byte
// for byte (their order and every primitive's fields).
TEST(SvgFeed, APictureDrawnIntoBatchesIsTheOneAddedToAcrossEveryBatchEnd) {
  CountedDraws draws(countsAcrossBatchEnds());
  const std::string direct = addedAsDrawn(draws);
  vlt::display::SvgPicture fed;
  {
    Display display;
    vlt::display::SvgFeed feed(fed);
    display.drawInto(&feed);
    draws.drawWith(display);
    feed.finish();
    EXPECT_TRUE(display.scene().primitives().empty());
  }
  EXPECT_EQ(fed.size(), static_cast<std::size_t>(draws.total()));
  EXPECT_TRUE(text(fed) == direct) << "the picture drawn into batches differs";
}

// A taker of its own, told after each drawable, taking the batch then or
// later and giving another to draw into (one let go, its room kept, or a
// new one): the display draws on into the batch it gives after each
// drawable, and tells it only of drawables that drew.
class SwappingTaker final : public vlt::display::PrimitiveTaker {
 public:
  explicit SwappingTaker(std::size_t every) : every_(every) {}
  vlt::display::PrimitiveBatch& batch() override { return batches_[current_]; }
  void drawn() override {
    ++told_;
    if (batches_[current_].empty()) ++toldOfNone_;
    if (told_ % every_ == 0) take();
  }
  void take() {
    for (const Primitive& p : batches_[current_]) {
      picture.add(p);
      points.push_back(p.points.vector());
    }
    batches_[current_].letGo(told_ % 2 == 0 ? 0 : 64);
    current_ = (current_ + 1) % batches_.size();
  }
  vlt::display::SvgPicture picture;
  std::vector<std::vector<AcGePoint3d>> points;  // of each primitive taken, in turn
  std::size_t told() const { return told_; }
  std::size_t toldOfNone() const { return toldOfNone_; }

 private:
  std::size_t every_;
  std::size_t current_ = 0;
  std::size_t told_ = 0;
  std::size_t toldOfNone_ = 0;
  std::vector<vlt::display::PrimitiveBatch> batches_ = std::vector<vlt::display::PrimitiveBatch>(3);
};

TEST(PrimitiveTaker, EachDrawableIsDrawnIntoTheBatchGivenAfterTheOneBefore) {
  CountedDraws draws(countsAcrossBatchEnds());
  const std::string direct = addedAsDrawn(draws);
  // Every point, tessellations made, as the scene keeps them drawn anew.
  std::vector<std::vector<AcGePoint3d>> points;
  {
    Display display;
    draws.drawWith(display);
    for (const Primitive& p : display.scene().primitives()) points.push_back(p.points.vector());
  }
  std::size_t drew = 0;
  for (int c : draws.counts) drew += c > 0 ? 1 : 0;
  for (const std::size_t every : {1u, 2u, 3u, 7u, 64u}) {
    SwappingTaker taker(every);
    Display display;
    display.drawInto(&taker);
    draws.drawWith(display);
    taker.take();
    EXPECT_EQ(taker.told(), drew) << every;
    EXPECT_EQ(taker.toldOfNone(), 0u) << every;
    EXPECT_EQ(taker.picture.size(), static_cast<std::size_t>(draws.total())) << every;
    EXPECT_TRUE(text(taker.picture) == direct) << "taken every " << every << " drawables";
    EXPECT_TRUE(taker.points == points) << "the points of the primitives taken every " << every << " drawables";
  }
}

// A primitive drawn into the room of one let go is made as new: whatever
// kind the room held before, the next primitive drawn has none of it.
TEST(PrimitiveBatch, APrimitiveDrawnIntoRoomLetGoIsMadeAsNew) {
  vlt::display::PrimitiveBatch batch;
  const Primitive fresh;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 5; ++i) {
      Primitive& p = batch.next();
      EXPECT_EQ(p.kind, fresh.kind);
      EXPECT_FALSE(p.hasCurve());
      EXPECT_FALSE(p.hasLabel());
      EXPECT_TRUE(p.points.empty());
      EXPECT_TRUE(p.traits.dashes.empty());
      EXPECT_EQ(p.traits.colorIndex, fresh.traits.colorIndex);
      EXPECT_TRUE(p.entityId.isNull());
      EXPECT_TRUE(p.clip().empty());
      // Left as a text, an arc or a long chain for the next round.
      p.kind = vlt::display::Kind::kArc;
      p.traits.colorIndex = 3;
      p.traits.dashes = {1.0, -0.5};
      p.makeCurve().radius = 2.0;
      p.makeLabel().text = L"left";
      p.points = std::vector<AcGePoint3d>(static_cast<std::size_t>(i) * 200, AcGePoint3d(1, 2, 3));
      p.setClip(std::make_shared<const std::vector<AcGePoint3d>>(std::vector<AcGePoint3d>(3)));
    }
    EXPECT_EQ(batch.size(), 5u);
    batch.letGo(round == 1 ? 2 : 5);
    EXPECT_TRUE(batch.empty());
  }
}

// A taker keeping what each primitive drawn was (its kind and every trait)
// and letting the batch go after each drawable, so that every primitive
// after the first few is drawn into the room of one let go.
class TraitsTaker final : public vlt::display::PrimitiveTaker {
 public:
  vlt::display::PrimitiveBatch& batch() override { return batch_; }
  void drawn() override {
    for (const Primitive& p : batch_) kept.push_back({p.kind, p.traits, p.entityId});
    batch_.letGo(64);
  }
  struct Kept {
    vlt::display::Kind kind;
    vlt::display::Traits traits;
    AcDbObjectId entityId;
  };
  std::vector<Kept> kept;

 private:
  vlt::display::PrimitiveBatch batch_;
};

// The room of a primitive let go keeps its kind and traits until the next
// one drawn into it sets them: drawables that set every trait, then none,
// then some, each of every kind in turn, leave nothing behind in the
// primitive drawn after them (each field as the scene has it drawn anew).
TEST(PrimitiveTaker, APrimitiveDrawnIntoRoomLetGoHasNoTraitOfTheOneBefore) {
  enum class Set { kEvery, kNone, kSome };
  std::vector<TestDrawable> drawables;
  for (const Set set : {Set::kEvery, Set::kNone, Set::kSome, Set::kEvery, Set::kSome, Set::kNone}) {
    for (int k = 0; k < 5; ++k) {
      TestDrawable& d = drawables.emplace_back();
      d.world = [set, k](AcGiWorldDraw* wd) {
        AcGiSubEntityTraits& t = wd->subEntityTraits();
        for (int i = 0; i < 2; ++i) {
          if (set == Set::kEvery) {
            t.setTrueColor(AcCmEntityColor(10, static_cast<Adesk::UInt8>(20 + k), 30));
            t.setLineWeight(AcDb::kLnWt050);
            t.setFillType(kAcGiFillAlways);
            t.setSelectionMarker(7 + i);
            t.setThickness(2.5);
            t.setLineTypeScale(3.0);
          } else if (set == Set::kSome) {
            t.setColor(static_cast<Adesk::UInt16>(1 + k));
            t.setSelectionMarker(0);
          }
          display_testing::drawKindInTurn(wd, i, k, 5, L"a text");
        }
        return true;
      };
    }
  }
  Display anew;
  for (TestDrawable& d : drawables) anew.draw(&d);
  const std::vector<Primitive>& expected = anew.scene().primitives();

  TraitsTaker taker;
  Display display;
  display.drawInto(&taker);
  for (TestDrawable& d : drawables) display.draw(&d);
  ASSERT_EQ(taker.kept.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const vlt::display::Traits& a = taker.kept[i].traits;
    const vlt::display::Traits& b = expected[i].traits;
    EXPECT_EQ(taker.kept[i].kind, expected[i].kind) << i;
    EXPECT_EQ(taker.kept[i].entityId, expected[i].entityId) << i;
    EXPECT_EQ(a.colorIndex, b.colorIndex) << i;
    EXPECT_EQ(a.hasTrueColor, b.hasTrueColor) << i;
    EXPECT_EQ(a.rgb, b.rgb) << i;
    EXPECT_EQ(a.layerId, b.layerId) << i;
    EXPECT_EQ(a.linetypeId, b.linetypeId) << i;
    EXPECT_EQ(a.linetypeScale, b.linetypeScale) << i;
    EXPECT_EQ(a.dashes, b.dashes) << i;
    EXPECT_EQ(a.lineWeight, b.lineWeight) << i;
    EXPECT_EQ(a.fillType, b.fillType) << i;
    EXPECT_EQ(a.marker, b.marker) << i;
    EXPECT_EQ(a.thickness, b.thickness) << i;
    EXPECT_EQ(a.materialId, b.materialId) << i;
  }
}

// A feed let go with primitives still to add waits for them.
TEST(SvgFeed, AFeedLetGoAddsWhatItTook) {
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    wd->geometry().circle(AcGePoint3d(1, 2, 0), 3.0, AcGeVector3d::kZAxis);
    return true;
  };
  vlt::display::SvgPicture fed;
  {
    Display display;
    vlt::display::SvgFeed feed(fed);
    display.drawInto(&feed);
    for (int i = 0; i < 1500; ++i) display.draw(&d);
  }
  EXPECT_EQ(fed.size(), 1500u);
}

}  // namespace
}  // namespace svgfeed_test
