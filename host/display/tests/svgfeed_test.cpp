// Primitives put into a picture on a thread of its own while drawing.
#include "display/display.h"
#include "display/svg.h"
#include "display/svgfeed.h"
#include "testdrawable.h"

#include <gtest/gtest.h>

#include <functional>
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
    display.handPrimitivesTo([&feed](std::vector<Primitive>& drawn) { feed.take(drawn); });
    for (int round = 0; round < kRounds; ++round) display.draw(&drawables[(round * 3) % drawables.size()]);
    feed.finish();
    feed.finish();  // nothing more
  }
  EXPECT_GT(direct.size(), 3000u);
  EXPECT_EQ(fed.size(), direct.size());
  EXPECT_TRUE(text(fed) == text(direct)) << "the picture fed beside the draw differs";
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
    display.handPrimitivesTo([&feed](std::vector<Primitive>& drawn) { feed.take(drawn); });
    for (int i = 0; i < 1500; ++i) display.draw(&d);
  }
  EXPECT_EQ(fed.size(), 1500u);
}

}  // namespace
}  // namespace svgfeed_test
