// Multiline texts: filing in both formats, layout measured with the host's
// font metric, format codes, attachment, transformation, grips, snaps and
// explosion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "core/textcodec.h"
#include "db/dbmtext.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "entities/text/dbmtext_layout.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "dbfixture.h"
#include "nearpoint.h"

namespace vlt::db::test {
namespace {

namespace drawings = vlt::host::testing;
using drawings::Format;

// The tests that need a drawing, for handles or a text style, use this fixture; the others work on
// an AcDbMText on the stack that belongs to no database. Most are tables of cases: contents with
// format codes go in, and measured sizes, plain text or box corners computed by hand come out. The
// layout test instead watches the running count of mtext::layoutsMade before and after a step. The
// transformation test carries one text through its steps, so each expected position there builds
// on the moves before it.
class MTextTest : public DbTest {};

TEST_F(MTextTest, KeepsEveryFieldThroughBothFormats) {
  auto* m = new AcDbMText();
  // A stack, a paragraph break, a letter outside ASCII and a %% code, padded past 600 characters.
  // DXF files such long contents in chunks of 250 characters, so the reader has to join several
  // groups in the right order.
  std::wstring contents = L"{\\H0.75x;\\S2^3;}\\PL\u00e4nge %%c12";
  while (contents.size() < 600) contents += L" more words";
  m->setContents(contents.c_str());
  m->setLocation(AcGePoint3d(1, 2, 3));
  m->setNormal(AcGeVector3d(0, 0, -1));
  // The direction lies at a right angle to the normal set above; one along the normal would be
  // refused.
  m->setDirection(AcGeVector3d(0, 1, 0));
  m->setWidth(12.5);
  m->setHeight(4.0);
  m->setTextHeight(0.35);
  m->setAttachment(AcDbMText::kMiddleRight);
  m->setFlowDirection(AcDbMText::kByStyle);
  m->setTextStyle(db->textstyle());
  m->setLineSpacingStyle(AcDb::kExactly);
  m->setLineSpacingFactor(1.5);
  m->setBackgroundFill(true);
  AcCmColor fill;
  // Three different channels, so that red and blue swapped on the way show up.
  fill.setRGB(10, 20, 30);
  m->setBackgroundFillColor(fill);
  m->setBackgroundScaleFactor(1.25);
  const AcDbObjectId id = drawings::addEntity(*db, m);
  for (Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(drawings::nameOf(format));
    auto back = drawings::reopened(*db, format);
    AcDbObjectId backId;
    // An object id belongs to one database only; the handle is what finds the same text in the
    // reopened one.
    ASSERT_EQ(back->getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbMText* t = nullptr;
    ASSERT_EQ(acdbOpenObject(t, backId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(std::wstring(t->contentsConst()), contents);
    EXPECT_TRUE(near(t->location(), AcGePoint3d(1, 2, 3)));
    EXPECT_TRUE(t->normal().isEqualTo(AcGeVector3d(0, 0, -1)));
    EXPECT_TRUE(t->direction().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_DOUBLE_EQ(t->width(), 12.5);
    EXPECT_DOUBLE_EQ(t->height(), 4.0);
    EXPECT_DOUBLE_EQ(t->textHeight(), 0.35);
    EXPECT_EQ(t->attachment(), AcDbMText::kMiddleRight);
    EXPECT_EQ(t->flowDirection(), AcDbMText::kByStyle);
    // The style's id in the reopened drawing is another one than in db, so only its presence is
    // compared.
    EXPECT_FALSE(t->textStyle().isNull());
    EXPECT_EQ(t->lineSpacingStyle(), AcDb::kExactly);
    EXPECT_DOUBLE_EQ(t->lineSpacingFactor(), 1.5);
    EXPECT_TRUE(t->backgroundFillOn());
    AcCmColor c;
    t->getBackgroundFillColor(c);
    EXPECT_TRUE(c.isByColor());
    EXPECT_EQ(c.red(), 10);
    EXPECT_EQ(c.blue(), 30);
    double scale = 0.0;
    t->getBackgroundScaleFactor(scale);
    EXPECT_DOUBLE_EQ(scale, 1.25);
    t->close();
  }
}

// Advances of the metric: 0.8 a usual glyph, 0.4 narrow, 0.6 a blank, all
// times the height; the baseline distance is 5/3 x factor x line height.
TEST(MText, LayoutMeasuresWithTheHostMetric) {
  // Some rows worked out: "{\H2x;A}B" is 2 x 0.8 + 0.8 = 2.4 wide and as high as its tallest
  // glyph, 2. In "ab cd" the break at width 2.0 leaves the blank out of the line, so 1.6 remains
  // of "ab"; unbroken it is 4 x 0.8 + 0.6 = 3.8. "toolongword" stays on one line though it is
  // wider than its width of 1.0, since a word is not split. "A\P" counts the empty line after the
  // break.
  struct Case {
    const wchar_t* contents;
    // Zero means no limit, so lines end only at explicit breaks.
    double width;  // defined width
    // Cast to AcDb::LineSpacingStyle: 1 is at least, 2 is exactly. With "A\P{\H2x;B}" the first
    // lets the tall second line push its baseline down by 2 x 5/3, the second keeps the distance
    // of the text's own height, 5/3.
    int spacing;
    double factor;
    double actualWidth, actualHeight;
    int lines;
  } cases[] = {
      {L"", 0, 1, 1, 0, 0, 0},
      {L"ABC", 0, 1, 1, 2.4, 1, 1},
      {L"AB\\PC", 0, 1, 1, 1.6, 1 + 5.0 / 3.0, 2},
      {L"AB\nC", 0, 1, 1, 1.6, 1 + 5.0 / 3.0, 2},
      {L"{\\H2x;A}B", 0, 1, 1, 2.4, 2, 1},
      {L"{\\H2;A}\\PB", 0, 1, 1, 1.6, 2 + 5.0 / 3.0, 2},
      {L"A\\P{\\H2x;B}", 0, 1, 1, 1.6, 1 + 2 * 5.0 / 3.0, 2},
      {L"A\\P{\\H2x;B}", 0, 2, 1, 1.6, 1 + 5.0 / 3.0, 2},
      {L"A\\PB", 0, 1, 2, 0.8, 1 + 10.0 / 3.0, 2},
      {L"ab cd", 2.0, 1, 1, 1.6, 1 + 5.0 / 3.0, 2},
      {L"ab cd", 0, 1, 1, 3.8, 1, 1},
      {L"ab cd ef", 4.0, 1, 1, 3.8, 1 + 5.0 / 3.0, 2},
      {L"toolongword", 1.0, 1, 1, 8.6, 1, 1},
      {L"\\S1/2;", 0, 1, 1, 0.56, 1, 1},
      {L"%%c12", 0, 1, 1, 2.0, 1, 1},
      {L"{\\W2;A}\\~B", 0, 1, 1, 1.6 + 0.6 + 0.8, 1, 1},
      {L"\\\\{}", 0, 1, 1, 0.8, 1, 1},
      {L"A\\P", 0, 1, 1, 0.8, 1 + 5.0 / 3.0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vlt::host::wideToUtf8(c.contents));
    AcDbMText m;
    m.setTextHeight(1.0);
    m.setContents(c.contents);
    m.setWidth(c.width);
    m.setLineSpacingStyle(static_cast<AcDb::LineSpacingStyle>(c.spacing));
    m.setLineSpacingFactor(c.factor);
    // The sums of advances and of thirds are not exact in binary, hence a tolerance and not
    // equality.
    EXPECT_NEAR(m.actualWidth(), c.actualWidth, 1e-9);
    EXPECT_NEAR(m.actualHeight(), c.actualHeight, 1e-9);
    EXPECT_EQ(m.numLines(), c.lines);
  }
}

// A text measured and drawn is laid out once; any change of what the
// layout depends on (contents, height, width, attachment, spacing, the text
// style's width factor) lays it out again, and another text of the same
// contents and look takes the same layout while it is one of the last
// sixteen.
TEST_F(MTextTest, MeasuringAndDrawingLayATextOutOnceUntilItChanges) {
  AcDbTextStyleTable* styles = nullptr;
  ASSERT_EQ(db->getTextStyleTable(styles, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbTextStyleTableRecord();
  record->setName(L"WIDE");
  record->setXScale(1.5);
  AcDbObjectId wide;
  ASSERT_EQ(styles->add(wide, record), Acad::eOk);
  // Both are closed before any text is measured, because the layout has to open the style record
  // itself to read its width factor.
  record->close();
  styles->close();

  AcDbMText m;
  m.setTextHeight(1.0);
  m.setContents(L"AB CD");
  // The count runs on through the whole program, so only differences from a value taken just
  // before a step mean anything.
  std::size_t made = mtext::layoutsMade();
  // Asks for width, height and box, three questions that one layout has to answer.
  auto measureAndDraw = [&](const AcDbMText& text) {
    const double w = text.actualWidth();
    const double h = text.actualHeight();
    AcGePoint3dArray box;
    text.getBoundingPoints(box);
    EXPECT_EQ(box.length(), 4);
    return std::make_pair(w, h);
  };
  const auto first = measureAndDraw(m);
  EXPECT_EQ(mtext::layoutsMade() - made, 1u);
  // The changes add up on the same text: by the last one it holds "AB CDE" at height 2.0, width
  // 1.0, middle centre, spacing factor 2.0 and style WIDE. Each one alone must cost exactly one
  // new layout.
  const std::function<void(AcDbMText&)> changes[] = {
      [](AcDbMText& t) { t.setContents(L"AB CDE"); },
      [](AcDbMText& t) { t.setTextHeight(2.0); },
      [](AcDbMText& t) { t.setWidth(1.0); },
      [](AcDbMText& t) { t.setAttachment(AcDbMText::kMiddleCenter); },
      [](AcDbMText& t) { t.setLineSpacingFactor(2.0); },
      [&](AcDbMText& t) { t.setTextStyle(wide); },
  };
  int step = 0;
  for (const auto& change : changes) {
    // The trace shows the index from 0 and then counts up, so step is 6 inside the pass of the
    // last change, the one that set the style.
    SCOPED_TRACE(step++);
    change(m);
    made = mtext::layoutsMade();
    const auto now = measureAndDraw(m);
    EXPECT_EQ(mtext::layoutsMade() - made, 1u);
    if (step == 6) {
      // The style's width factor changed after the text was last laid out.
      AcDbTextStyleTableRecord* style = nullptr;
      ASSERT_EQ(acdbOpenObject(style, wide, AcDb::kForWrite), Acad::eOk);
      style->setXScale(3.0);
      // The text itself is not touched here; only the style record differs, so a layout remembered
      // without the width factor would be taken for current.
      style->close();
      made = mtext::layoutsMade();
      // The factor goes from 1.5 to 3.0. At width 1.0 each word already has a line of its own, so
      // the breaks stay and the widest line doubles: "CDE" goes from 3 x 0.8 x 2.0 x 1.5 = 7.2 to
      // 14.4.
      EXPECT_NEAR(m.actualWidth(), 2.0 * now.first, 1e-9);
      EXPECT_EQ(mtext::layoutsMade() - made, 1u);
    }
  }
  // A separate object equal to the state m had at first. Eight layouts have been made by now (the
  // first, six changes, one style change), so the first is still among the last sixteen.
  AcDbMText same;
  same.setTextHeight(1.0);
  same.setContents(L"AB CD");
  made = mtext::layoutsMade();
  EXPECT_EQ(measureAndDraw(same), first);
  EXPECT_EQ(mtext::layoutsMade() - made, 0u) << "the first text's layout is kept";
  // Sixteen other layouts later it has made room.
  for (int i = 0; i < 16; ++i) {
    // Contents "0" to "15" give sixteen different layouts, enough to push out all that came
    // before.
    AcDbMText other;
    other.setContents(std::to_wstring(i).c_str());
    measureAndDraw(other);
  }
  made = mtext::layoutsMade();
  EXPECT_EQ(measureAndDraw(same), first);
  // The same object, unchanged, is laid out again: what it once measured is not held by the text
  // beyond the shared sixteen.
  EXPECT_EQ(mtext::layoutsMade() - made, 1u);

  // Labels measured by one text each: the measuring text is laid out once.
  AcDbMText measure;
  measure.setTextHeight(1.0);
  measure.setContents(L"MMM");
  made = mtext::layoutsMade();
  for (const wchar_t* label : {L"A", L"B", L"C", L"D", L"E", L"F"}) {
    // Asked again before each label, this must find its layout still there although other texts
    // were laid out in between.
    EXPECT_NEAR(measure.actualWidth(), 3.0, 1e-9);
    AcDbMText shown;
    shown.setTextHeight(1.0);
    shown.setContents(label);
    measureAndDraw(shown);
  }
  // One for "MMM" and one for each of the six labels; measuring anew in each pass would give
  // twelve.
  EXPECT_EQ(mtext::layoutsMade() - made, 7u);
}

TEST(MText, PlainTextDropsFormatCodes) {
  // \P becomes a carriage return and line feed, \~ a blank, and a doubled backslash a single one.
  // A stack keeps its own characters, "2^3". Codes with an argument vanish up to their semicolon,
  // so "\pxqc;B" leaves "B", and the on and off switches vanish alone. %%c12 is no backslash code
  // and stays, as does the unknown \Z.
  struct Case {
    const wchar_t* contents;
    const wchar_t* plain;
  } cases[] = {
      {L"{\\H0.75x;\\S2^3;}\\Pab\\~c\\\\", L"2^3\r\nab c\\"},
      {L"\\C1;red\\c255; \\LU\\l\\OO\\o\\KK\\k", L"red UOK"},
      {L"{\\fArial|b1|i0;A}\\pxqc;B", L"AB"},
      {L"%%c12 \\Q15;x", L"%%c12 x"},
      {L"unknown \\Z code", L"unknown \\Z code"},
  };
  for (const Case& c : cases) {
    AcDbMText m;
    m.setContents(c.contents);
    AcString plain;
    m.text(plain);
    EXPECT_STREQ(plain.kwszPtr(), c.plain) << vlt::host::wideToUtf8(c.contents);
    // This overload returns a new array that the caller must free with delete[]; both overloads
    // must give the same text.
    ACHAR* copy = m.text();
    EXPECT_STREQ(copy, c.plain);
    delete[] copy;
  }
}

TEST(MText, AttachmentPlacesTheBox) {
  // The box of "ABC" is 2.4 wide and 1 high, and the location (10, 10) is the attachment point on
  // it. For the middle centre the top left corner is therefore (10 - 1.2, 10 + 0.5) = (8.8, 10.5),
  // for the bottom right (10 - 2.4, 10 + 1) = (7.6, 11).
  struct Case {
    AcDbMText::AttachmentPoint attachment;
    AcGePoint3d topLeft;
  } cases[] = {
      {AcDbMText::kTopLeft, {10, 10, 0}},        {AcDbMText::kTopCenter, {8.8, 10, 0}},
      {AcDbMText::kTopRight, {7.6, 10, 0}},      {AcDbMText::kMiddleLeft, {10, 10.5, 0}},
      {AcDbMText::kMiddleCenter, {8.8, 10.5, 0}}, {AcDbMText::kBottomRight, {7.6, 11, 0}},
  };
  for (const Case& c : cases) {
    AcDbMText m;
    m.setTextHeight(1.0);
    m.setContents(L"ABC");
    m.setLocation(AcGePoint3d(10, 10, 0));
    m.setAttachment(c.attachment);
    AcGePoint3dArray box;
    m.getBoundingPoints(box);
    ASSERT_EQ(box.length(), 4);
    // The first point is the top left corner and the last the bottom right, which lies 2.4 to the
    // right and 1 below.
    EXPECT_TRUE(near(box[0], c.topLeft)) << c.attachment;
    EXPECT_TRUE(near(box[3], c.topLeft + AcGeVector3d(2.4, -1, 0))) << c.attachment;
    AcDbExtents ext;
    ASSERT_EQ(m.getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(near(ext.minPoint(), c.topLeft + AcGeVector3d(0, -1, 0)));
  }
  // A defined width is the box width; a turned text turns its box.
  AcDbMText m;
  m.setTextHeight(1.0);
  m.setContents(L"ABC");
  m.setWidth(5.0);
  m.setAttachment(AcDbMText::kMiddleCenter);
  m.setLocation(AcGePoint3d(10, 10, 0));
  m.setRotation(std::numbers::pi / 2);
  EXPECT_TRUE(m.direction().isEqualTo(AcGeVector3d(0, 1, 0)));
  AcGePoint3dArray box;
  m.getBoundingPoints(box);
  // Unturned, the top left corner lies (-2.5, 0.5) from the centre: half the defined width of 5,
  // not of the 2.4 the glyphs take. A quarter turn makes that (-0.5, -2.5), so (10, 10) gives
  // (9.5, 7.5).
  EXPECT_TRUE(near(box[0], AcGePoint3d(9.5, 7.5, 0)));
  EXPECT_TRUE(near(box[3], AcGePoint3d(10.5, 12.5, 0)));
  // Changing the attachment while keeping the box.
  m.setAttachmentMovingLocation(AcDbMText::kTopLeft);
  // The box stays, so the location moves to the corner that the new attachment names, the top left
  // one found above.
  EXPECT_TRUE(near(m.location(), AcGePoint3d(9.5, 7.5, 0)));
}

TEST(MText, TransformGripsSnapsAndExplode) {
  AcDbMText m;
  m.setTextHeight(1.0);
  m.setContents(L"AB {\\C1;CD}\\PE");
  m.setLocation(AcGePoint3d(1, 1, 0));
  m.setWidth(10);
  // Scaling by 2 about the origin and turning a quarter.
  AcGeMatrix3d xf = AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(2.0);
  // The scaling applies first: (1, 1) becomes (2, 2), and the quarter turn takes that to (-2, 2).
  ASSERT_EQ(m.transformBy(xf), Acad::eOk);
  EXPECT_TRUE(near(m.location(), AcGePoint3d(-2, 2, 0)));
  EXPECT_DOUBLE_EQ(m.textHeight(), 2.0);
  EXPECT_DOUBLE_EQ(m.width(), 20.0);
  EXPECT_NEAR(m.rotation(), std::numbers::pi / 2, 1e-12);
  // Mirrored about the y axis: still readable, the direction kept.
  AcDbMText r;
  r.setContents(L"AB");
  r.setLocation(AcGePoint3d(3, 0, 0));
  // The mirror plane has the x axis as its normal, so x changes sign. Carried over plainly, the
  // direction would point to -x and the text would read backwards; only the location follows.
  ASSERT_EQ(r.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))), Acad::eOk);
  EXPECT_TRUE(near(r.location(), AcGePoint3d(-3, 0, 0)));
  EXPECT_TRUE(r.direction().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(r.normal().isEqualTo(AcGeVector3d::kZAxis));

  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  ASSERT_EQ(m.getGripPoints(grips, modes, ids), Acad::eOk);
  ASSERT_EQ(grips.length(), 1);
  EXPECT_TRUE(near(grips[0], AcGePoint3d(-2, 2, 0)));
  AcDbIntArray which;
  which.append(0);
  // The older grip interface names grips by index; this moves the single grip, and with it the
  // text, by (1, 1).
  ASSERT_EQ(m.moveGripPointsAt(which, AcGeVector3d(1, 1, 0)), Acad::eOk);
  EXPECT_TRUE(near(m.location(), AcGePoint3d(-1, 3, 0)));
  AcDbGripDataPtrArray data;
  ASSERT_EQ(m.getGripPoints(data, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(data.length(), 1);
  EXPECT_TRUE(near(data[0]->gripPoint(), AcGePoint3d(-1, 3, 0)));
  AcDbVoidPtrArray appData;
  appData.append(data[0]->appData());
  // The newer interface names grips by their application data. The move undoes the one before, and
  // the snap and explosion checks below count on the location being back at (-2, 2).
  ASSERT_EQ(m.moveGripPointsAt(appData, AcGeVector3d(-1, -1, 0), 0), Acad::eOk);
  EXPECT_TRUE(near(m.location(), AcGePoint3d(-2, 2, 0)));
  // The caller owns the grip data and frees it only after the application data has been used.
  for (int i = 0; i < data.length(); ++i) delete data[i];

  AcGePoint3dArray snaps;
  ASSERT_EQ(m.getOsnapPoints(AcDb::kOsModeIns, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids), Acad::eOk);
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_TRUE(near(snaps[0], AcGePoint3d(-2, 2, 0)));

  // Explode: one text per piece of one look: "AB ", "CD" (red), "E".
  AcDbVoidPtrArray parts;
  ASSERT_EQ(m.explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 3);
  auto* first = AcDbText::cast(static_cast<AcRxObject*>(parts[0]));
  auto* second = AcDbText::cast(static_cast<AcRxObject*>(parts[1]));
  auto* third = AcDbText::cast(static_cast<AcRxObject*>(parts[2]));
  ASSERT_TRUE(first != nullptr && second != nullptr && third != nullptr);
  // The blank before the colour change stays with the piece it follows; it counts in the start of
  // "CD".
  EXPECT_STREQ(first->textStringConst(), L"AB ");
  EXPECT_STREQ(second->textStringConst(), L"CD");
  EXPECT_EQ(second->colorIndex(), 1);
  EXPECT_STREQ(third->textStringConst(), L"E");
  EXPECT_DOUBLE_EQ(first->height(), 2.0);
  EXPECT_NEAR(first->rotation(), std::numbers::pi / 2, 1e-12);
  // Baselines: the first 2 below the top, the second 5/3 x 2 further;
  // "CD" starts after "AB " (2 x (0.8 + 0.8 + 0.6)).
  EXPECT_TRUE(near(first->position(), AcGePoint3d(-2 + 2, 2, 0)));
  EXPECT_TRUE(near(second->position(), AcGePoint3d(0, 2 + 4.4, 0)));
  // After the quarter turn the text runs along +y and its lines follow each other along +x, so the
  // next baseline adds 2 x 5/3 to x while y returns to the start of the line.
  EXPECT_TRUE(near(third->position(), AcGePoint3d(-2 + 2 + 2 * 5.0 / 3.0, 2, 0)));
  // The exploded pieces belong to the caller and were never added to a database.
  vlt::db::deleteEntities(parts);
}

TEST(MText, BadValuesAreRefused) {
  AcDbMText m;
  EXPECT_EQ(m.setTextHeight(0.0), Acad::eInvalidInput);
  EXPECT_EQ(m.setWidth(-1.0), Acad::eInvalidInput);
  EXPECT_EQ(m.setNormal(AcGeVector3d()), Acad::eInvalidInput);
  // A new text has the normal (0, 0, 1), and a direction along it leaves nothing in the text's
  // plane to read along.
  EXPECT_EQ(m.setDirection(AcGeVector3d(0, 0, 1)), Acad::eInvalidInput);
  EXPECT_EQ(m.setLineSpacingFactor(5.0), Acad::eInvalidInput);
  EXPECT_EQ(m.setBackgroundScaleFactor(0.5), Acad::eInvalidInput);
  EXPECT_EQ(m.setAttachment(static_cast<AcDbMText::AttachmentPoint>(12)), Acad::eInvalidInput);
  EXPECT_EQ(m.setContents(nullptr), 0);
  // The refused height of zero has left the default in place.
  EXPECT_DOUBLE_EQ(m.textHeight(), 0.2);
  EXPECT_STREQ(AcDbMText::desc()->dxfName(), L"MTEXT");
}

// Peers give the direction as a rotation in degrees (group 50); a direction
// vector (11) wins over it wherever it stands.
TEST(MText, DxfRotationIsInDegreesAndTheDirectionWins) {
  using vlt::host::DxfItem;
  // The last two rows hold the same two groups in both orders: whichever comes second, the vector
  // must decide.
  struct Case {
    std::vector<DxfItem> groups;
    AcGeVector3d direction;
  };
  const Case cases[] = {
      {{DxfItem::makeReal(50, 90.0)}, AcGeVector3d(0, 1, 0)},
      {{DxfItem::makeReal(50, 180.0)}, AcGeVector3d(-1, 0, 0)},
      {{DxfItem::makePoint(11, 0, -1, 0), DxfItem::makeReal(50, 90.0)}, AcGeVector3d(0, -1, 0)},
      {{DxfItem::makeReal(50, 90.0), DxfItem::makePoint(11, 0, -1, 0)}, AcGeVector3d(0, -1, 0)},
  };
  for (const Case& c : cases) {
    vlt::host::MemoryDxfFiler filer;
    // The least a text needs to be read: its subclass markers, layer, location, height and
    // contents. The groups of the case follow inside the AcDbMText part.
    std::vector<DxfItem> items = {DxfItem::makeText(100, L"AcDbEntity"), DxfItem::makeText(8, L"0"),
                                  DxfItem::makeText(100, L"AcDbMText"), DxfItem::makePoint(10, 1, 2, 0),
                                  DxfItem::makeReal(40, 0.5), DxfItem::makeText(1, L"Wall")};
    items.insert(items.end(), c.groups.begin(), c.groups.end());
    filer.setItems(items);
    AcDbMText m;
    ASSERT_EQ(m.dxfInFields(&filer), Acad::eOk);
    // The cosine of 90 degrees turned into radians is not exactly zero, so the vectors are
    // compared by the length of their difference.
    EXPECT_LT((m.direction() - c.direction).length(), 1e-12);
  }
}

}  // namespace
}  // namespace vlt::db::test
