// Explosion of grid axes into host entities (the line or arc, then per
// caption a circle and a text centred on it) and their listing in English
// and German.
#include "fixture.h"

#include "acad/commandline.h"
#include "core/language.h"
#include "core/settings.h"
#include "db/dbents.h"
#include "db/dbtext.h"
#include "display/display.h"

#include <cmath>
#include <string>

namespace vlt::gridaxis::test::explode_list_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Holds the entities of the latest explosion in `last`, which owns them as raw pointers. A test
// frees them before it assigns a new array and leaves the final batch to the destructor.
class ExplodeTest : public GridAxisTest {
 protected:
  void SetUp() override {
    GridAxisTest::SetUp();
    useMillimetres(1);
  }
  // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
  // The entities are new and in no drawing, so the caller must store the array in `last` or delete
  // them itself.
  AcDbVoidPtrArray exploded(const VLT_CAxis& axis) {
    AcDbVoidPtrArray entities;
    EXPECT_EQ(axis.explode(entities), Acad::eOk);
    return entities;
  }
  ~ExplodeTest() override { vlt::db::deleteEntities(last); }
  template <class T>
  T* entity(int i) {
    // The cast gives null when the entity at `i` is of another class, so a test checks the type by
    // comparing with nullptr. The index is not checked here: test the array's length first.
    return T::cast(static_cast<AcRxObject*>(last[i]));
  }
  AcDbVoidPtrArray last;
};

// The centre of a text's box (within the font metric's side bearings of
// the extents the explosion centres).
AcGePoint3d centreOf(const AcDbText& text) {
  AcGePoint3dArray box;
  text.getBoundingPoints(box);
  AcGePoint3d c(0, 0, 0);
  // Points cannot be added to each other, so each corner goes in as a vector with its share of the
  // sum. Corners (0,0), (4,0), (4,2) and (0,2) give a quarter each and end at (2,1).
  for (const AcGePoint3d& p : box) c += p.asVector() / box.length();
  return c;
}

TEST_F(ExplodeTest, AnAxisBecomesItsLineThenACircleAndATextPerCaption) {
  struct Case {
    const char* what;
    int symbol, captionStart, captionEnd;
    int entities;
  };
  // The count is one for the line plus two for each caption that is on: 1 + 2 = 3 for the start
  // alone, 1 + 2 + 2 = 5 for both. Without a symbol the captions add nothing although both are on,
  // which leaves 1.
  for (const Case& c : {Case{"symbol none", 0, 1, 1, 1}, Case{"start only", 1, 1, 0, 3}, Case{"both", 1, 1, 1, 5}}) {
    SCOPED_TRACE(c.what);
    auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), L"B");
    axis->setSymbolType(c.symbol);
    axis->setCaptionStart(c.captionStart);
    axis->setCaptionEnd(c.captionEnd);
    axis->setTextColorIndex(2);
    // The array holds bare pointers, so the entities of the pass before must go before it is
    // overwritten. On the first pass it is still empty.
    vlt::db::deleteEntities(last);
    last = exploded(*axis);
    ASSERT_EQ(last.length(), c.entities);
    ASSERT_NE(entity<AcDbLine>(0), nullptr);
    // The case without a symbol has no index 1 or 2 to look at.
    if (c.entities < 3) continue;
    const AcDbCircle* circle = entity<AcDbCircle>(1);
    const AcDbText* text = entity<AcDbText>(2);
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_NEAR(circle->radius(), axis->getCircleRadius(1.0), 1e-12);
    // The axis starts at the origin and runs to +x, so a bubble that touches the start from
    // outside has its centre one radius along -x.
    EXPECT_TRUE(circle->center().isEqualTo(AcGePoint3d(-circle->radius(), 0, 0)));
    EXPECT_EQ(text->colorIndex(), 2);
    EXPECT_STREQ(text->textStringConst(), L"B");
    // The height is 5 mm, and SetUp made the drawing one of millimetres at scale 1, so it comes
    // out as 5 drawing units.
    EXPECT_DOUBLE_EQ(text->height(), 5.0);
    // Reading up across the axis, the box on the bubble.
    EXPECT_NEAR(text->rotation(), kPi / 2, 1e-12);
    EXPECT_TRUE(centreOf(*text).isEqualTo(circle->center(), AcGeTol(1.0, 1.0)));
  }
}

TEST_F(ExplodeTest, TextsFollowTheTurnOfTheLastDisplayAndDirectionZero) {
  auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0), L"C");
  last = exploded(*axis);
  // This axis has never been drawn, so its rotation serves as the reference for the turned text
  // below.
  const double unturned = entity<AcDbText>(2)->rotation();
  const AcGePoint3d centre = entity<AcDbCircle>(1)->center();
  // The display finds the caption of a bottom-to-top axis turned.
  const AcDbObjectId id = append(straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0), L"C").release());
  vlt::display::Display display(db);
  AcDbEntity* drawn = nullptr;
  ASSERT_EQ(acdbOpenObject(drawn, id, AcDb::kForRead), Acad::eOk);
  display.draw(drawn, id);
  const VLT_CAxis* turned = VLT_CAxis::cast(drawn);
  // Drawing leaves the turn on the axis object itself, and the explosion reads it from there. That
  // is why the axis that was drawn has to be exploded, not the equal one made first.
  ASSERT_EQ(turned->bExplTurnText(), 1);
  vlt::db::deleteEntities(last);
  // Explode before close(): the pointer may not be used once the object is closed.
  last = exploded(*turned);
  drawn->close();
  const AcDbText* text = entity<AcDbText>(2);
  // The absolute value accepts a half turn in either sense.
  EXPECT_NEAR(std::fabs(text->rotation() - unturned), kPi, 1e-12);
  // The turn may only flip the text in its place, so the centre found before the display still
  // holds.
  EXPECT_TRUE(centreOf(*text).isEqualTo(centre, AcGeTol(1.0, 1.0)));

  // Back to the axis that was never drawn: with direction zero its text lies along +x although the
  // axis runs along +y.
  axis->setAngleZero(1);
  vlt::db::deleteEntities(last);
  last = exploded(*axis);
  EXPECT_NEAR(entity<AcDbText>(2)->rotation(), 0.0, 1e-12);
  EXPECT_TRUE(entity<AcDbText>(2)->normal().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_TRUE(centreOf(*entity<AcDbText>(2)).isEqualTo(entity<AcDbCircle>(1)->center(), AcGeTol(1.0, 1.0)));
}

TEST_F(ExplodeTest, AnArcsEndTextReadsAsItsOwnEndDoes) {
  // From 0 to 90 degrees: the start text reads towards the centre (turned
  // to +x), the end text along +y as the display draws it.
  auto axis = arcAxis(AcGePoint3d(0, 0, 0), 100.0, 0.0, kPi / 2, L"4");
  axis->setCaptionEnd(1);
  last = exploded(*axis);
  // The start caption is on without being set here, so the array holds the arc at 0, the start's
  // circle and text at 1 and 2, and the end's at 3 and 4.
  ASSERT_EQ(last.length(), 5);
  ASSERT_NE(entity<AcDbArc>(0), nullptr);
  const AcDbText* end = entity<AcDbText>(4);
  ASSERT_NE(end, nullptr);
  // At its 90 degree end the arc runs towards -x, so a text across it lies along +y, a rotation of
  // pi/2.
  EXPECT_NEAR(end->rotation(), kPi / 2, 1e-9);
  EXPECT_TRUE(centreOf(*end).isEqualTo(entity<AcDbCircle>(3)->center(), AcGeTol(1.0, 1.0)));
}

// What an entity's listing writes on the command line.
std::wstring listingOf(const AcDbEntity& entity) {
  // The capture must exist before list() writes, and its text is taken before it goes out of
  // scope.
  const vlt::host::CommandLineCapture capture;
  entity.list();
  return capture.text();
}

TEST_F(ExplodeTest, ListingsNameTheGeometryAndTheLabelSettings) {
  auto straight = straightAxis(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0), L"Q");
  straight->setAngleZero(1);
  auto arc = arcAxis(AcGePoint3d(5, 6, 0), 2.0, kPi / 2, kPi, L"R");
  arc->setSymbolType(0);
  arc->setCaptionEnd(1);
  {
    const std::wstring text = listingOf(*straight);
    EXPECT_NE(text.find(L"Startpoint    : X = 1.000000, Y = 2.000000, Z = 0.000000\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Endpoint      : X = 3.000000, Y = 4.000000, Z = 0.000000\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Textstyle      : Standard\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Textheight [mm] : 5.000000\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Label   : Q\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Symbol        : Circle\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Caption start        : Yes\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Caption end        : No\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Direction 0\u00b0        : Yes\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Minimum size of symbol        : None"), std::wstring::npos);
    // The radius belongs to the arc's listing alone; the Startpoint check below is the counterpart
    // for the arc.
    EXPECT_EQ(text.find(L"radius"), std::wstring::npos);
  }
  {
    const std::wstring text = listingOf(*arc);
    EXPECT_NE(text.find(L"center point      : X = 5.000000, Y = 6.000000, Z = 0.000000\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"radius        : 2.000000\n"), std::wstring::npos);
    // The axis is made with angles in radians and lists them in degrees: pi/2 shows as 90, pi as
    // 180.
    EXPECT_NE(text.find(L"start angle  : 90.000000\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"end angle   : 180.000000\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Symbol        : None\n"), std::wstring::npos);
    EXPECT_EQ(text.find(L"Startpoint"), std::wstring::npos);
  }
  {
    // The language is a setting of the host, not of the entity, so it is switched for this one
    // listing and cleared before the checks, and later tests do not inherit German.
    vlt::host::setSetting("LANG", std::string("de"));
    const std::wstring text = listingOf(*arc);
    vlt::host::setSetting("LANG", std::nullopt);
    EXPECT_NE(text.find(L"Zentrum Punkt      : X = 5.000000"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"Beschriftung Ende        : Ja\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Horizontal        : Ohne\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"Mindestgr\u00f6\u00dfe f\u00fcr Symbol        : Ohne"), std::wstring::npos);
  }
  // A raster lists nothing of its own.
  EXPECT_TRUE(listingOf(*rasterWith(1, 1)).empty());
}

}  // namespace
}  // namespace vlt::gridaxis::test::explode_list_test
