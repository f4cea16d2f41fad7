// The bar-mark styles: defaults, entries, drawing attributes, the lookup by
// name, and the style through every filing path.
#include "rebarfixture.h"

#include "acad/commandline.h"
#include "db/dbdict.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gidraw.h"
#include "vltbase/setupaccess.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/resources.h"
#include "vltrebar/stylekeys.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace vlt::rebar::testing {
namespace {

class Styles : public RebarTest {
 protected:
  // Without an object a new style with the defaults is entered. It is made at the time of the
  // call, so an application registered before that takes part in it.
  AcDbObjectId addStyle(const wchar_t* name, AcDbObject* style = nullptr) {
    return addToStyles(name, style != nullptr ? style : new VLT_CRcStyle());
  }
};

TEST_F(Styles, ANewStyleHasTheDefaults) {
  VLT_CRcStyle style;
  EXPECT_TRUE(style.isUnitM());
  EXPECT_EQ(style.numCustomArrangements(), 5);
  EXPECT_EQ(style.getLayDistRound(), 0.5);
  EXPECT_EQ(style.getMinDiameter(), 0.6);
  EXPECT_EQ(style.getFromScale(), 25.0);
  EXPECT_EQ(style.getLayer(), CString(L"T__STST"));
  EXPECT_EQ(style.getIntersec(), 2);
  EXPECT_EQ(style.getFrameForm(), 3);
  EXPECT_EQ(style.getSimpleReal(), 1);
  EXPECT_EQ(style.getDiamSign(), CString(L"\u00f8"));
  EXPECT_EQ(style.getRcLine(0).m_Linetype, CString(L"CONTINUOUS"));
  // The last line and, below, the last text are looked at because they were added latest to the
  // record and have the highest valid index.
  EXPECT_EQ(style.getRcLine(30).m_Size, kVltNoWidth);
  EXPECT_EQ(style.getRcText(27).m_Height, 3.5);
  EXPECT_EQ(style.getVElfdmText(), CString(L"run"));
  EXPECT_EQ(style.getBM4SoCText(), CString(L"SoC:"));
  EXPECT_EQ(style.getSpiralWinding(), CString(L" Helices"));
  // The block is filed as raw bytes. Behind the 8 bytes of LayDistRound, the one member with a
  // default other than zero in this range, the bytes must be zero so that no random memory gets
  // into a drawing.
  for (int byte = 8; byte < 40; ++byte)
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&style.getExtBlock())[byte], 0) << byte;
}

TEST_F(Styles, GermanDefaultsAndTheUnitTest) {
  // The language has to be set before the style is made, because the constructor picks the default
  // texts and linetype names.
  german();
  VLT_CRcStyle style;
  EXPECT_EQ(style.getVElfdmText(), CString(L"lfd"));
  EXPECT_EQ(style.getBM4SoCText(), CString(L"BT:"));
  EXPECT_EQ(style.getRcLine(4).m_Linetype, CString(L"AUSGEZOGEN"));
  const struct {
    VLT_CNBEnums::Units unit;
    bool metres;
  } units[] = {{VLT_CNBEnums::kM, true}, {VLT_CNBEnums::kMM, false}, {VLT_CNBEnums::kInch, false},
               {VLT_CNBEnums::kCM, false}, {VLT_CNBEnums::kMeter, true}};
  // Two of the units count as metres, kM and kMeter; a comparison with just one of them would miss
  // the other.
  for (const auto& u : units) {
    style.setUnit(u.unit);
    EXPECT_EQ(style.isUnitM(), u.metres) << u.unit;
  }
  // The static form accepts a null style and answers with the same value a new style has.
  EXPECT_EQ(VLT_CRcStyle::getSimpleReal(nullptr), 1);
}

TEST_F(Styles, EntriesOutOfRangeAreReportedAndAnsweredWithDefaults) {
  VLT_CRcStyle style;
  EXPECT_EQ(style.getRcLine(31).m_Color, 2);
  EXPECT_EQ(style.getRcText(-1).m_Height, 3.5);
  EXPECT_EQ(style.isCustomArranged(5), 0);
  EXPECT_EQ(style.getCAVector(0, 5), AcGeVector3d::kIdentity);
  VLT_CStyleLine red;
  red.m_Color = 1;
  style.setRcLine(40, red);
  EXPECT_EQ(asserts.count(), 5);
}

TEST_F(Styles, SetRcLineCopiesTheEntryAndMarksTheStyleModified) {
  const AcDbObjectId id = addStyle(L"STANDARD");
  VLT_CRcStyle* style = nullptr;
  ASSERT_EQ(acdbOpenObject(style, id, AcDb::kForWrite), Acad::eOk);
  // Opening for write does not mark the style yet. A caller that uses a plain setter on a style in
  // a drawing has to call assertWriteEnabled itself, as the change in the filing test below does;
  // setRcLine takes care of it.
  EXPECT_FALSE(style->isModified());
  style->setLayer(L"X");
  EXPECT_FALSE(style->isModified()) << "plain setters record nothing";
  VLT_CStyleLine line;
  line.m_Linetype = L"DASHED";
  line.m_Color = 5;
  line.m_Size = 0.7;
  line.m_LineWeight = 35;
  style->setRcLine(7, line);
  EXPECT_TRUE(style->isModified());
  EXPECT_TRUE(style->getRcLine(7) == line);
  style->close();
}

TEST_F(Styles, TheEditorApplicationAnswersTheLayerAndFillsNewStyles) {
  FakeBarMarkApp app;
  app.onStyle = [](VLT_CRcStyle& s) { s.setMinDiameter(1.2); };
  // The application is asked from the style's constructor, so it has to be registered before the
  // style is made. Its hook runs after the defaults are set, or the 1.2 would be overwritten with
  // 0.6.
  VLT_CBarMark::setProtExt(&app);
  VLT_CRcStyle style;
  EXPECT_EQ(app.stylesMade, 1);
  EXPECT_EQ(style.getMinDiameter(), 1.2);
  EXPECT_EQ(style.getLayer(), CString(L"APP_LAYER"));
}

TEST_F(Styles, TextWipeOuts) {
  VLT_CRcStyle style;
  FakeMeshFieldApp app;
  const struct {
    int stored;
    bool registered;
    int off;
    bool wipeOut;
  } cases[] = {{0, false, 0, false}, {1, false, 0, true}, {2, false, 0, false}, {1, true, 0, true}, {1, true, 1, false}};
  // Only the stored value 1 asks for a wipe-out; 2 does not, although it is not zero. A registered
  // application can switch it off for all texts, but without one its switch has no say, and the
  // stored value decides alone.
  for (const auto& c : cases) {
    style.setWipeOut4Text(c.stored);
    app.wipeOutOff = c.off;
    VLT_CAcMeshField::setProtExt(c.registered ? &app : nullptr);
    EXPECT_EQ(style.getWipeOut4Text(), c.wipeOut) << c.stored << " " << c.registered << " " << c.off;
  }
}

TEST_F(Styles, LineWidthsAreStoredForTheScaleOneToFiftyAndSetTheTraits) {
  VLT_CRcStyle style;
  VLT_CStyleLine line;
  line.m_Size = 0.5;
  line.m_Color = 4;
  line.m_LineWeight = 25;
  line.m_Linetype = L"_byblock";
  style.setRcLine(3, line);
  VLT_CGiViewportDraw draw;
  ASSERT_EQ(vlt_setDwgScaleToSetup(50.0, db.get()), Acad::eOk);
  // The factor is the drawing scale over 50: 0.5 * 50 / 50 = 0.5 here and 0.5 * 100 / 50 = 1.0
  // further down.
  EXPECT_DOUBLE_EQ(style.set_RcLine(&draw, nullptr, static_cast<VLT_CRcEnums::LineName>(3)), 0.5);
  EXPECT_EQ(draw.subEntityTraits().color(), 4);
  EXPECT_EQ(draw.subEntityTraits().lineWeight(), 25);
  EXPECT_EQ(draw.subEntityTraits().lineTypeScale(), 1.0);
  EXPECT_EQ(draw.subEntityTraits().lineTypeId(), db->celtype()) << "no entity: the drawing's current linetype";
  ASSERT_EQ(vlt_setDwgScaleToSetup(100.0, db.get()), Acad::eOk);
  EXPECT_DOUBLE_EQ(style.set_RcLine(&draw, nullptr, static_cast<VLT_CRcEnums::LineName>(3)), 1.0);
  EXPECT_EQ(style.set_RcLine(&draw, nullptr, static_cast<VLT_CRcEnums::LineName>(2)), kVltNoWidth);
}

TEST_F(Styles, TextSizesFollowTheScaleAndTheAdjustSwitch) {
  VLT_CRcStyle style;
  ASSERT_EQ(vlt_setDwgScaleToSetup(50.0, db.get()), Acad::eOk);
  VLT_CGiViewportDraw draw;
  const auto t = static_cast<VLT_CRcEnums::TextName>(6);
  // The height 3.5 is in millimetres on paper and the drawing unit is the metre: 3.5 * 50 / 1000 =
  // 0.175.
  EXPECT_NEAR(style.set_RcText(&draw, t, 1.0).textSize(), 0.175, 1e-12);
  EXPECT_NEAR(style.set_RcText(&draw, t, 2.0).textSize(), 0.175, 1e-12) << "AdjSize clear: the factor is 1";
  style.setAdjSize(1);
  // With the switch set the factor counts: 0.175 * 2 = 0.35.
  EXPECT_NEAR(style.set_RcText(&draw, t, 2.0).textSize(), 0.35, 1e-12);
  EXPECT_EQ(draw.subEntityTraits().color(), 2);
  // Without a draw the traits are left alone and paper space sizes as model.
  db->setTilemode(false);
  // A null draw is allowed; the size is still worked out and returned.
  EXPECT_NEAR(style.set_RcText(nullptr, t, 1.0).textSize(), 0.175, 1e-12);
  // The grids' viewport correction divides the size.
  VLT_CBMGrid::setVPCorrect(2.0);
  EXPECT_NEAR(style.set_RcText(nullptr, t, 1.0).textSize(), 0.0875, 1e-12);
  // The correction is static and outlives this test, so it is set back to 1 before the next sizes
  // are taken: 0.175 / 2 = 0.0875 holds for the one call above.
  VLT_CBMGrid::setVPCorrect(1.0);

  int colour = 0;
  double height = 0;
  AcDb::LineWeight weight = AcDb::kLnWt000;
  // A null id does not mean that nothing was answered: colour, height and line weight are filled
  // in even when the drawing lacks the text style.
  EXPECT_EQ(style.getRcTextId(nullptr, t, 1.0, colour, height, weight), AcDbObjectId::kNull) << "no such text style";
  EXPECT_EQ(colour, 2);
  EXPECT_EQ(weight, -3);
  EXPECT_NEAR(height, 0.175, 1e-12);
}

// A draw that gathers lines and arcs to intersect them (a view drawn inside
// its own draw to find where its lines cross) lays its texts out with the
// style a picture gets, the working style loaded and sized alike whatever
// entry was loaded before; it gathers nothing of the style's empty text,
// and its traits are left as they were.
TEST_F(Styles, ADrawGatheringLinesGetsTheTextStyleAPictureGets) {
  VLT_CRcStyle style;
  ASSERT_EQ(vlt_setDwgScaleToSetup(50.0, db.get()), Acad::eOk);
  style.setAdjSize(1);
  // A copy of entry 6 with another height, colour and line weight becomes entry 7. The two thus
  // give different sizes at 1:50, 0.175 and 0.7 * 50 / 1000 = 0.035, and a leftover of one cannot
  // pass for the other.
  VLT_CStyleText big = style.getRcText(static_cast<VLT_CRcEnums::TextName>(6));
  big.m_Height = 0.7;
  big.m_Color = 5;
  big.m_LineWeight = 35;
  style.setRcText(7, big);
  const struct {
    int before;  // the entry loaded into the working style first
    int entry;
    double factor;
  } rows[] = {{6, 7, 1.0}, {7, 6, 1.0}, {6, 6, 2.0}, {7, 7, 0.5}};
  const auto text = [](int entry) { return static_cast<VLT_CRcEnums::TextName>(entry); };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.before << " then " << row.entry << " by " << row.factor);
    VLT_CGiViewportDraw picture;
    style.set_RcText(&picture, text(row.before), 1.0);
    // Taken as a copy, because set_RcText hands out the shared working style, which the calls
    // below load anew. With a reference the comparison would be of the object with itself.
    const AcGiTextStyle shown = style.set_RcText(&picture, text(row.entry), row.factor);
    EXPECT_EQ(picture.subEntityTraits().color(), style.getRcText(text(row.entry)).m_Color);

    // The regeneration type kVltRegenIntersect is what makes this draw gather geometry instead of
    // showing it.
    VLT_CGiViewportDraw lines(AcDbObjectId(), static_cast<AcGiRegenType>(kVltRegenIntersect), 1, kVltAllMarkers);
    // Colour 1 and this line weight belong to neither entry, so a trait set by mistake would be
    // noticed.
    lines.subEntityTraits().setColor(1);
    lines.subEntityTraits().setLineWeight(AcDb::kLnWt013);
    // Loads the earlier entry again. Otherwise the working style would still hold the result for
    // the picture, and a gathering draw that loaded nothing would pass.
    style.set_RcText(&picture, text(row.before), 1.0);
    const AcGiTextStyle& gathered = style.set_RcText(&lines, text(row.entry), row.factor);
    EXPECT_EQ(gathered.textSize(), shown.textSize());
    EXPECT_EQ(gathered.xScale(), shown.xScale());
    EXPECT_EQ(gathered.obliquingAngle(), shown.obliquingAngle());
    // One side is made a wstring so that the characters are compared and not the pointers.
    EXPECT_EQ(std::wstring(gathered.fileName()), shown.fileName());
    EXPECT_EQ(std::wstring(gathered.styleName()), shown.styleName());
    EXPECT_EQ(lines.subEntityTraits().color(), 1);
    EXPECT_EQ(lines.subEntityTraits().lineWeight(), AcDb::kLnWt013);
    EXPECT_TRUE(lines.myGeometry().getLineSegs().empty());
    EXPECT_TRUE(lines.myGeometry().getCircArcs().empty());
  }
}

TEST_F(Styles, StylesAreFoundByNameInTheDrawingsDictionary) {
  vlt::host::CommandLineCapture capture;
  // The drawing has no style dictionary yet: the lookup returns null and says so on the command
  // line, which the capture has to be in place for.
  EXPECT_EQ(get_RcStyleObj(L"STANDARD", db.get()), nullptr);
  EXPECT_NE(capture.text().find(L"Unable to access rcStyle dictionary"), std::wstring::npos);
  FakeBarMarkApp app;
  VLT_CBarMark::setProtExt(&app);
  const AcDbObjectId id = addStyle(GetDefaultRcName());
  const VLT_CRcStyle* style = get_RcStyleObj(L"STANDARD", db.get());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->objectId(), id);
  // The pointer is to a closed object, so a caller must not close it, and must open the style by
  // its id to change it.
  EXPECT_FALSE(style->isReadEnabled()) << "handed out closed";
  EXPECT_EQ(get_RcStyleObjNc(L"STANDARD", db.get()), style);
  EXPECT_EQ(get_RcStyleId(L"STANDARD", db.get()), id);
  // Three lookups were made since the application was registered, one each for the const object,
  // the other object and the id. The first lookup of the test came before that and is not counted.
  EXPECT_EQ(app.prepared, 3) << "asked before every lookup";
  EXPECT_EQ(get_RcStyleObj(L"MISSING", db.get()), nullptr);
  // The name exists but leads to a dictionary. The class has to be checked before the entry is
  // handed out as a style.
  addStyle(L"OTHER", new AcDbDictionary());
  EXPECT_EQ(get_RcStyleObj(L"OTHER", db.get()), nullptr) << "an entry of another class is no style";
  EXPECT_EQ(GetOldDefaultName(), CString(L"RC_STANDARD"));
}

TEST_F(Styles, AStyleGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CRcStyle> c;
  c.make = [] {
    auto* s = new VLT_CRcStyle();
    s->setLayer(L"BEWEHRUNG");
    s->setUnit(VLT_CNBEnums::kCM);
    s->setFrameForm(static_cast<VLT_CMSEnums::FrameForm>(5));
    // While Always is on, the scale value is left out of the record, so the copy has the default
    // 25.0 from its constructor. A style with another scale would not come back equal here.
    s->setAlways(1);
    s->setStVarPrecision(4);
    s->setLayDistRound(0.25);
    VLT_CStyleLine line;
    line.m_Color = 6;
    line.m_Size = 0.35;
    s->setRcLine(30, line);
    return s;
  };
  c.expectEqual = [](const VLT_CRcStyle& want, const VLT_CRcStyle& got) {
    EXPECT_EQ(got.getLayer(), want.getLayer());
    EXPECT_EQ(got.getUnit(), VLT_CNBEnums::kCM);
    EXPECT_EQ(got.getFrameForm(), 5);
    EXPECT_EQ(got.getAlways(), 1);
    EXPECT_EQ(got.getFromScale(), 25.0) << "not filed while Always is on";
    EXPECT_EQ(got.getStVarPrecision(), 4u);
    EXPECT_EQ(got.getLayDistRound(), 0.25);
    EXPECT_TRUE(got.getRcLine(30) == want.getRcLine(30));
    // Goes through all texts although none was changed: a text entry lost or shifted in the filing
    // would show here.
    for (int i = 0; i < VLT_CRcEnums::kTextCount; ++i) EXPECT_TRUE(got.getRcText(i) == want.getRcText(i)) << i;
  };
  c.change = [](VLT_CRcStyle& s) {
    // The plain setter records nothing for undo, so the object must be told of the change before
    // the member is written.
    s.assertWriteEnabled();
    s.setLayer(L"CHANGED");
  };
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::rebar::testing

namespace vlt::rebar::testing {
namespace {

// The record a linetype name gives is kept per drawing: looked up again it
// searches no table, and every way the drawing's linetypes change (a
// record added for a name that had none, renamed, erased, an undo, the
// same name in another drawing) gives the record of the drawing then.
TEST_F(Styles, AKeptLinetypeFollowsEveryWayOfChange) {
  const auto addLinetype = [](AcDbDatabase& drawing, const wchar_t* name) {
    AcDbLinetypeTable* table = nullptr;
    // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile in a
    // lambda that returns the id. `rename` below returns nothing and can use it.
    EXPECT_EQ(drawing.getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLinetypeTableRecord();
    record->setName(name);
    AcDbObjectId id;
    // From here on the table owns the record; both still have to be closed, or later opens would
    // fail.
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  };
  const auto rename = [](const AcDbObjectId& id, const wchar_t* name) {
    AcDbLinetypeTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForWrite), Acad::eOk);
    record->setName(name);
    record->close();
  };
  // The linetype "DASHED" gives in the drawing (for an entity outside
  // any, the drawing working), and the tables searched for it.
  const auto dashed = [&](AcDbDatabase& drawing) {
    // Without an entity the lookup uses the working drawing, so it is exchanged for the length of
    // the call and put back afterwards. The counter only grows, hence the difference of two
    // readings.
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    AcDbDatabase* working = services->workingDatabase();
    services->setWorkingDatabase(&drawing);
    const std::size_t before = vltLinetypeTableLookups();
    const AcDbObjectId id = vltGetLinetypeId(nullptr, L"DASHED");
    const std::size_t searched = vltLinetypeTableLookups() - before;
    services->setWorkingDatabase(working);
    return std::pair(id, searched);
  };
  const struct {
    const char* way;
    // Changes the drawing (holding "DASHED" when `held`) after two looks;
    // the id the name gives then (null: the current linetype).
    bool held;
    // Returns the id the name must give after the change. Null stands for the current linetype,
    // which is what a name without a record gives.
    std::function<AcDbObjectId(AcDbDatabase&, AcDbObjectId)> change;
  } ways[] = {
      {"a record added for the name", false, [&](AcDbDatabase& d, AcDbObjectId) { return addLinetype(d, L"DASHED"); }},
      {"the record renamed", true,
       [&](AcDbDatabase&, AcDbObjectId id) {
         rename(id, L"DOTTED");
         return AcDbObjectId::kNull;
       }},
      {"another record renamed to the name", false,
       [&](AcDbDatabase& d, AcDbObjectId) {
         const AcDbObjectId dotted = addLinetype(d, L"DOTTED");
         // Adding "DOTTED" has already changed the table. This look makes the lookup keep its
         // answer for the state after that, so it is the renaming alone that must put an end to
         // it.
         EXPECT_EQ(dashed(d).first, d.celtype());
         rename(dotted, L"DASHED");
         return dotted;
       }},
      {"the record erased", true,
       [&](AcDbDatabase&, AcDbObjectId id) {
         AcDbObject* record = nullptr;
         EXPECT_EQ(acdbOpenObject(record, id, AcDb::kForWrite), Acad::eOk);
         record->erase();
         record->close();
         return AcDbObjectId::kNull;
       }},
      {"the record's addition undone", false,
       [&](AcDbDatabase& d, AcDbObjectId) {
         d.beginUndoStep();
         const AcDbObjectId added = addLinetype(d, L"DASHED");
         d.endUndoStep();
         // Looking between the step and the undo has the added record kept. Without it the undo
         // would have no kept id to make outdated.
         EXPECT_EQ(dashed(d), std::pair(added, std::size_t{1}));
         EXPECT_EQ(d.undo(), Acad::eOk);
         return AcDbObjectId::kNull;
       }},
      {"the name in another drawing", true,
       [&](AcDbDatabase&, AcDbObjectId id) {
         AcDbDatabase other(true, true);
         const AcDbObjectId there = addLinetype(other, L"DASHED");
         EXPECT_EQ(dashed(other), std::pair(there, std::size_t{1}));
         // The second look finds the other drawing's own kept record; the first one had to search,
         // although the name was already kept for the first drawing.
         EXPECT_EQ(dashed(other), std::pair(there, std::size_t{0}));
         // The id in the first drawing is expected unchanged, even though `other` is gone by the
         // time it is looked up.
         return id;
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    AcDbDatabase d(true, true);
    const AcDbObjectId held = w.held ? addLinetype(d, L"DASHED") : AcDbObjectId::kNull;
    const AcDbObjectId first = w.held ? held : d.celtype();
    // The first look searches one table and the second none. That holds for a name without a
    // record as well: the failed search is kept too.
    EXPECT_EQ(dashed(d), std::pair(first, std::size_t{1}));
    EXPECT_EQ(dashed(d), std::pair(first, std::size_t{0})) << "kept";
    const AcDbObjectId then = w.change(d, held);
    // The current linetype is read after the change, so the expectation is that of the drawing as
    // it is now.
    const AcDbObjectId want = then.isNull() ? d.celtype() : then;
    // Another drawing's change leaves this one's kept.
    const std::size_t searched = w.way == std::string("the name in another drawing") ? 0 : 1;
    EXPECT_EQ(dashed(d), std::pair(want, searched));
    EXPECT_EQ(dashed(d), std::pair(want, std::size_t{0})) << "kept again";
  }
}

TEST_F(Styles, LinetypesOfEntriesAndMissingTexts) {
  auto* line = new AcDbLine();
  line->setDatabaseDefaults(db.get());
  const AcDbObjectId lineId = vlt::kit::testing::addEntity(*db, line);
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, lineId, AcDb::kForRead), Acad::eOk);
  AcDbLinetypeTable* table = nullptr;
  ASSERT_EQ(db->getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId continuous;
  ASSERT_EQ(table->getAt(L"Continuous", continuous), Acad::eOk);
  table->close();
  // The name is resolved through the entity to the linetype of its layer, not to the table's
  // record for ByLayer.
  EXPECT_EQ(vltGetLinetypeId(entity, L"_ByLayer"), continuous) << "the layer's linetype";
  // For this name the entity's own linetype id is the answer; with a null entity it would be the
  // drawing's current one.
  EXPECT_EQ(vltGetLinetypeId(entity, L"_byblock"), entity->linetypeId());
  EXPECT_EQ(vltGetLinetypeId(entity, L"Continuous"), continuous);
  EXPECT_EQ(vltGetLinetypeId(entity, L"NOWHERE"), db->celtype()) << "a name without a record";
  entity->close();

  vlt::host::CommandLineCapture capture;
  CString text;
  // An id without a text gives the fallback that was passed in, so the caller still has something
  // to show, and the notice goes to the command line.
  EXPECT_EQ(vlt_loadResString(text, 99999, L"Ersatz"), CString(L"Ersatz"));
  const auto writes = capture.writes();
  // The notice comes in several writes, so its parts are searched for in the joined text.
  ASSERT_GE(writes.size(), 3u);
  EXPECT_NE(capture.text().find(L"Achtung String \"Ersatz\" nicht gefunden"), std::wstring::npos);
  EXPECT_NE(capture.text().find(std::wstring(52, L'*')), std::wstring::npos);
  EXPECT_EQ(vlt_bmbuma(L"Q188-B"), 1);
  EXPECT_EQ(vlt_bmbuma(L"Q188-BT"), 1);
  // The ending is matched with its case: a small b does not count, while letters after the capital
  // B, as in "-BT", do no harm.
  EXPECT_EQ(vlt_bmbuma(L"Q188-b"), 0);
}

}  // namespace
}  // namespace vlt::rebar::testing
