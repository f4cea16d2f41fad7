// The bar mark's record: every filing path at version 1200, the older
// versions through every gate, newer records refused, and what the readers
// register while reading.
#include "barmarkfixture.h"
#include "barmarkrecords.h"

#include "db/binarydwgfiler.h"
#include "db/dbdim.h"
#include "db/memorydxffiler.h"
#include "vltrebar/spiraldata.h"

#include <cfloat>

namespace vlt::rebar::testing {
namespace {

// Checks the bar mark's readers and writers against records built by hand. A test fills an
// OldBarMark with a version and field values, barMarkRecord turns it into filing items, and the
// read helper files these through a DWG or DXF filer into a fresh bar mark whose getters are then
// compared. Other tests file marks that live in the fixture's database, or send the whole drawing
// through a save or a DXF export. Readers also leave traces outside the mark, such as the version
// number, stage names, notices and the stirrup set, so the order of reads within a test matters.
class BarMarkRecord : public BarMarkTest {
 protected:
  // The record read into a new bar mark from the format asked for.
  std::unique_ptr<VLT_CBarMark> read(const OldBarMark& m, bool dxf, Acad::ErrorStatus expected = Acad::eOk,
                                     AcDb::FilerType type = AcDb::kFileFiler) {
    // The mark is returned even when the read is refused, so callers can check what a refused
    // record left behind. It is never added to the database, and the caller owns it.
    auto mark = std::make_unique<VLT_CBarMark>();
    const RecordItems items = barMarkRecord(m);
    if (dxf) {
      vlt::host::MemoryDxfFiler filer(type, db.get());
      items.toDxf(&filer);
      // Writing leaves the filer at its end; without the rewind the reader would find no items.
      filer.rewindFiler();
      EXPECT_EQ(mark->dxfInFields(&filer), expected) << "DXF version " << m.version;
    } else {
      vlt::host::BinaryDwgFiler filer(type, db.get());
      items.toDwg(&filer);
      filer.rewind();
      EXPECT_EQ(mark->dwgInFields(&filer), expected) << "DWG version " << m.version;
      // A refused record may stop the reader early, so items left over count as an error just for
      // a read that succeeds. There an unread rest means that reader and record disagree on the
      // fields of this version.
      if (expected == Acad::eOk) {
        EXPECT_TRUE(filer.atEnd()) << "version " << m.version;
      }
    }
    return mark;
  }
};

TEST_F(BarMarkRecord, TheCurrentRecordGoesThroughEveryFilingPath) {
  VLT_CViewObject::setProtExt(&viewApp);
  vlt::kit::testing::ObjectCase<VLT_CBarMark> c;
  // Nearly every field gets a value of its own, so that one skipped or swapped on the way shows up
  // in the comparison below.
  c.make = [] {
    VLT_CBarEndDefAcad ends;
    ends.setStart(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookClockwise, 0.12));
    ends.setEnd(std::make_unique<VLT_CThreadBarEnd>(L"M16", L"long", L"", false, L"VLT_COUPLER_THREAD"));
    auto* mark = new VLT_CBarMark(VLT_CExGeoAdds(16.0, VLT_CNBEnums::kX3D), VLT_CExDimAdds(), ends, 0.4, L"B500B",
                                  L"note", 2, VLT_CNBEnums::kNoBlock, nullptr, 0.05, 0.04);
    mark->setLabel(L" 12 ");
    mark->setSMTypeDBX(L"Q188A-B");
    mark->setSMText(L"cut");
    mark->setSMLongDBX(1);
    mark->setSMLength(2.5);
    mark->set3DBarRotations(1.0, 2.0);
    mark->setIsLocked(1);
    mark->setVECurrentMeter(3.5);
    // The spiral data is a local that ends with the lambda, while the mark is compared later, so
    // the mark has to hold data of its own.
    VLT_CSpiralData spiral;
    spiral.setDist(1, 2.0);
    spiral.setPitch(1, 0.1);
    mark->setSpiralData(&spiral);
    return mark;
  };
  c.expectEqual = [](const VLT_CBarMark& want, const VLT_CBarMark& got) {
    EXPECT_EQ(got.getLabel(), want.getLabel());
    EXPECT_EQ(got.getShape(), want.getShape());
    EXPECT_EQ(got.getDiameter(), want.getDiameter());
    EXPECT_EQ(got.getMaterial(), want.getMaterial());
    EXPECT_EQ(got.getComment(), want.getComment());
    EXPECT_EQ(got.getAddNumber(), want.getAddNumber());
    EXPECT_EQ(got.getBendAngle(), want.getBendAngle());
    EXPECT_EQ(got.getVECurrentMeter(), want.getVECurrentMeter());
    EXPECT_EQ(got.getVE_LL(), want.getVE_LL());
    EXPECT_EQ(got.getBendingRadius(), want.getBendingRadius());
    EXPECT_EQ(got.getBendingRadiusHook(), want.getBendingRadiusHook());
    EXPECT_EQ(got.getSMType(), want.getSMType());
    EXPECT_EQ(got.getSMText(), want.getSMText());
    EXPECT_EQ(got.getSMLong(), want.getSMLong());
    EXPECT_EQ(got.getSMLength(), want.getSMLength());
    // Rotations and the lock are compared with the literals set above rather than with the other
    // mark: if the setters had no effect, both marks would agree and the loss would go unseen.
    EXPECT_EQ(got.get3DBarRotationX(), 1.0);
    EXPECT_EQ(got.get3DBarRotationY(), 2.0);
    EXPECT_EQ(got.isLocked(), 1);
    ASSERT_NE(got.getSpiralData(), nullptr);
    EXPECT_TRUE(*got.getSpiralData() == *want.getSpiralData());
    // The spiral data points back to its bar mark; after reading, that must be the mark just read,
    // not the one it was written from.
    EXPECT_EQ(got.getSpiralData()->getOwner(), &got);
    EXPECT_TRUE(got.barEndDef() == want.barEndDef());
    EXPECT_EQ(VLT_CBarEndDefAcad::getCouplerData(got.barEndDef(), false).m_description1, L"M16");
  };
  // Gives a mark that differs from the one made, label 13 instead of 12.
  c.change = [](VLT_CBarMark& mark) { mark.setLabel(L"13"); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(BarMarkRecord, OlderVersionsReadThroughEveryGate) {
  const AcDbObjectId view = addView(VLT_CViewObject::kOrig_BM);
  // One row is one record: a null set leaves the default values of OldBarMark with just version
  // and view filled in, and expect looks at the mark that was read.
  struct Case {
    int version;
    bool dxf;
    std::function<void(OldBarMark&)> set;
    std::function<void(const VLT_CBarMark&)> expect;
  };
  // Rows come in pairs around a gate where possible: the hook radius is 0.02 at 900 and 0.03 at
  // 901. DWG and DXF have rows of their own because the readers differ: shape text D3 at 650 stays
  // B2 in DWG but becomes D3 in DXF, and a length of 0.0 at 700 becomes kUnset in DWG but stays
  // 0.0 in DXF.
  const Case cases[] = {
      {1102, false, nullptr, [](const VLT_CBarMark& m) { EXPECT_TRUE(m.getAddLabelText().IsEmpty()); }},
      {1104, false, nullptr, [](const VLT_CBarMark& m) { EXPECT_EQ(m.getAddLabelText(), CString(L"extra")); }},
      {1104, true, nullptr, [](const VLT_CBarMark& m) { EXPECT_EQ(m.getAddLabelText(), CString(L"extra")); }},
      {850, false, nullptr, [](const VLT_CBarMark& m) { EXPECT_EQ(m.getBendingRadiusHook(), 0.02); }},
      {900, true, nullptr, [](const VLT_CBarMark& m) { EXPECT_EQ(m.getBendingRadiusHook(), 0.02) << "the gate is 901"; }},
      {901, false, nullptr, [](const VLT_CBarMark& m) { EXPECT_EQ(m.getBendingRadiusHook(), 0.03); }},
      {104, false, nullptr,
       [](const VLT_CBarMark& m) {
         EXPECT_EQ(m.getBendingRadius(), VLT_CBarMark::kUnset) << "a bar mark made for reading has no shape yet";
         EXPECT_EQ(m.getSpiralData(), nullptr);
       }},
      {106, false, [](OldBarMark& o) { o.shape = VLT_CNBEnums::kB4; o.shapeText = L"B4"; },
       [](const VLT_CBarMark& m) { EXPECT_EQ(m.getBendAngle(), 5.0) << "the fifth of the six"; }},
      {106, false, nullptr, [](const VLT_CBarMark& m) { EXPECT_EQ(m.getBendAngle(), 3.0) << "B2: the third"; }},
      {650, false, [](OldBarMark& o) { o.shapeText = L"D3"; },
       [](const VLT_CBarMark& m) { EXPECT_EQ(m.getShape(), VLT_CNBEnums::kB2) << "D3 keeps the stored form"; }},
      {650, false, [](OldBarMark& o) { o.shapeText = L"E1"; },
       [](const VLT_CBarMark& m) { EXPECT_EQ(m.getShape(), VLT_CNBEnums::kE1); }},
      {650, true, [](OldBarMark& o) { o.shapeText = L"D3"; },
       [](const VLT_CBarMark& m) { EXPECT_EQ(m.getShape(), VLT_CNBEnums::kD3) << "DXF takes D3 too"; }},
      {650, true, [](OldBarMark& o) { o.shapeText = L"zz"; },
       [](const VLT_CBarMark& m) { EXPECT_EQ(m.getShape(), VLT_CNBEnums::kNoCode); }},
      {700, false, [](OldBarMark& o) { o.smLength = 0.0; },
       [](const VLT_CBarMark& m) { EXPECT_EQ(m.getSMLength(), VLT_CBarMark::kUnset); }},
      {700, true, [](OldBarMark& o) { o.smLength = 0.0; }, [](const VLT_CBarMark& m) { EXPECT_EQ(m.getSMLength(), 0.0); }},
      {600, false, [](OldBarMark& o) { o.shape = VLT_CNBEnums::kX3D; o.shapeText = L""; },
       [](const VLT_CBarMark& m) { EXPECT_EQ(m.get3DBarRotationX(), 0.0) << "no rotations before 700"; }},
      {1200, false, [](OldBarMark& o) { o.shape = VLT_CNBEnums::kX3D; },
       [](const VLT_CBarMark& m) { EXPECT_EQ(m.get3DBarRotationY(), 0.25); }},
      {1101, false, [](OldBarMark& o) { o.barEnds.setStart(std::make_unique<VLT_C180HookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 1.0)); },
       [](const VLT_CBarMark& m) { EXPECT_TRUE(m.barEndDef().getStart().isFree()) << "ends from the hook values"; }},
      {1200, true, [](OldBarMark& o) { o.barEnds.setStart(std::make_unique<VLT_C180HookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 1.0)); },
       [](const VLT_CBarMark& m) { EXPECT_EQ(m.barEndDef().getStart().hookType(), VLT_CBarEnd::k180Hook); }},
      {150, false, nullptr, [](const VLT_CBarMark& m) { EXPECT_EQ(m.getLabel(), CString(L"7")); }},
  };
  // The hook values of the geometry additions give the ends of older
  // records.
  const auto hooked = [](OldBarMark& o) {
    // Start type 1 is to come back as a standard hook, end type 4 as a 180 degree hook. The flags
    // work in opposite senses: the start is counter-clockwise because its flag is set, the end
    // because its flag is not set here.
    o.hooks.m_StartType = 1;
    o.hooks.m_StartFlag = 1;
    o.hooks.m_EndType = 4;
    o.hooks.m_HookLength = 0.2;
    // Differs from the hook length so that a mix-up shows: both ends must report 0.2, never 0.3.
    o.hooks.m_Value2 = 0.3;
  };
  const auto expectHooks = [](const VLT_CBarMark& m) {
    // Starts with values other than those expected, so a start hook that fills in neither
    // direction nor length fails the checks.
    VLT_CBarEnd::HookDir dir = VLT_CBarEnd::kHookClockwise;
    double length = 0.0;
    // The hook type is asserted before its parameters are asked for; a failed assertion leaves
    // this lambda, and the loop goes on with the next version.
    ASSERT_EQ(m.barEndDef().getStart().hookType(), VLT_CBarEnd::kStandardHook);
    m.barEndDef().getStart().hookParameters(dir, length);
    EXPECT_EQ(dir, VLT_CBarEnd::kHookCounterClockwise) << "a set start flag";
    EXPECT_EQ(length, 0.2) << "the first length";
    ASSERT_EQ(m.barEndDef().getEnd().hookType(), VLT_CBarEnd::k180Hook);
    m.barEndDef().getEnd().hookParameters(dir, length);
    EXPECT_EQ(dir, VLT_CBarEnd::kHookCounterClockwise) << "a clear end flag";
    EXPECT_EQ(length, 0.2);
  };
  // Version 1101 still takes its ends from the hook values, while a record of 1200 brings its own
  // ends, as the last rows of the table show.
  for (const auto& [version, dxf] : {std::pair{650, false}, std::pair{650, true}, std::pair{1101, false}}) {
    OldBarMark old;
    old.version = version;
    old.view = view;
    hooked(old);
    auto mark = read(old, dxf);
    SCOPED_TRACE(version);
    expectHooks(*mark);
  }
  for (const Case& c : cases) {
    OldBarMark old;
    old.version = c.version;
    old.view = view;
    // Calling an empty std::function throws, hence the test for rows without changes.
    if (c.set) c.set(old);
    auto mark = read(old, c.dxf);
    SCOPED_TRACE(c.version);
    c.expect(*mark);
    // The version number is static and is replaced by the next read, so it has to be checked
    // within the same pass.
    EXPECT_EQ(VLT_CBarMark::getDWGVersionNumber(), c.version) << "the drawing's holder";
  }
}

TEST_F(BarMarkRecord, DimensionAdditionsOfOlderRecordsAndTheirRoundTrip) {
  const AcDbObjectId view = addView(VLT_CViewObject::kOrig_BM, {{0, 0}, {4, 0}, {4, 2}});
  const AcDbObjectId radial =
      vlt::kit::testing::addEntity(*db, new AcDbRadialDimension(AcGePoint3d(4, 1, 0), AcGePoint3d(5, 1, 0), 0.0));
  {
    Open<AcDbRadialDimension> dimension(radial, AcDb::kForWrite);
    // Builds the dimension's block of drawn geometry, since this entity is later saved and
    // exported with the drawing.
    ASSERT_EQ(dimension->recomputeDimensionBlock(), Acad::eOk);
  }
  // One shown and one hidden dimension with different offsets, so that swapped entries and lost
  // flags can be told apart.
  const std::vector<VLT_CDimValues> dims = {{AcGeVector3d(0.1, 0.2, 0), 1}, {AcGeVector3d(0, -0.3, 0), 0}};
  // Version 110 lies below the gate of 119 for the shown flags, the other two above it. With DXF
  // left out for 110, five records are read.
  for (const int version : {110, 700, 1101}) {
    for (const bool dxf : {false, true}) {
      if (dxf && version < 200) continue;  // DXF records of before 200 are refused
      SCOPED_TRACE(::testing::Message() << (dxf ? "DXF " : "DWG ") << version);
      OldBarMark old;
      old.version = version;
      old.view = view;
      old.dims = dims;
      old.radialDims = {radial};
      const auto mark = read(old, dxf);
      const std::vector<VLT_CDimValues>& got = mark->getDimData().getVecDimValues();
      ASSERT_EQ(got.size(), 2u);
      // The first entry can be compared whole in every version: its flag is 1, which is also what
      // a record without flags gives.
      EXPECT_EQ(got[0], dims[0]);
      // The second entry is compared by parts because its flag of 0 comes back as 1 from version
      // 110.
      EXPECT_EQ(got[1].m_PosLegDim, dims[1].m_PosLegDim);
      EXPECT_EQ(got[1].m_ShowDim, version >= 119 ? 0 : 1) << "shown flags from 119 on";
      EXPECT_EQ(mark->getDimData().getRadialDimIds(), std::vector<AcDbObjectId>{radial});
    }
  }

  // A bar mark with shown and hidden dimensions and a radial dimension
  // through the drawing file and DXF.
  const AcDbObjectId markId = addMark({view}, L"4", VLT_CNBEnums::kC1);
  // Object ids belong to one open database and mean nothing in the reopened one. Handles are kept
  // in the file, so they find the mark and the radial dimension again.
  AcDbHandle markHandle;
  AcDbHandle radialHandle;
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    mark->getDimDataNc().setVecDimValues(dims);
    mark->getDimDataNc().getRadialDimIdsNc().push_back(radial);
    markHandle = mark->objectId().handle();
    radialHandle = radial.handle();
  }
  const auto expectKept = [&](AcDbDatabase& back) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, vlt::kit::testing::idOfHandle(back, markHandle), AcDb::kForRead), Acad::eOk);
    const VLT_CBarMark* mark = VLT_CBarMark::cast(object);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getDimData().getVecDimValues(), dims);
    EXPECT_EQ(mark->getDimData().getRadialDimIds(),
              std::vector<AcDbObjectId>{vlt::kit::testing::idOfHandle(back, radialHandle)});
    EXPECT_EQ(mark->getShape(), VLT_CNBEnums::kC1);
    // Opened without the Open wrapper, so it is closed by hand, before the caller lets go of the
    // reopened database.
    object->close();
  };
  {
    SCOPED_TRACE("drawing file");
    expectKept(*vlt::kit::testing::saveAndReopen(*db));
  }
  SCOPED_TRACE("DXF");
  std::string dxf;
  const auto back = vlt::kit::testing::dxfOutAndIn(*db, &dxf);
  expectKept(*back);
  std::string again;
  // The second trip starts from the drawing that came from DXF, which shows that the imported data
  // can be written again and the handles still hold.
  expectKept(*vlt::kit::testing::dxfOutAndIn(*back, &again));
  EXPECT_TRUE(vlt::kit::testing::ezdxfAuditsClean(dxf));
}

TEST_F(BarMarkRecord, NewerAndTooOldRecordsAreRefused) {
  OldBarMark newer;
  // One above the current version 1200, the smallest step that must be refused.
  newer.version = 1201;
  // The empty label shows that the refused record left no label in the mark.
  EXPECT_EQ(read(newer, false, Acad::eMakeMeProxy)->getLabel(), CString());
  EXPECT_EQ(read(newer, true, Acad::eMakeMeProxy)->getLabel(), CString());
  OldBarMark old;
  // The same version is read from DWG in the table of older versions; DXF records start at 200, so
  // here it is refused. The expectation sits inside read, and the mark returned is not needed.
  old.version = 150;
  read(old, true, Acad::eMakeMeProxy);
}

TEST_F(BarMarkRecord, StagesAreFiledByNameAndUnknownNamesAddedAsTheFormatSays) {
  const AcDbObjectId view = addView(VLT_CViewObject::kOrig_BM);
  // The list is shared by all reads below and grows with them, so the ids follow from the order:
  // EG is 0, Keller 1 and Dach 2.
  VLT_CSoCList& stages = *params().getSoCListNc();
  stages.add(L"EG", 1);
  OldBarMark old;
  old.view = view;
  old.stage = L"EG";
  EXPECT_EQ(read(old, false)->getSoCId(), 0);
  old.stage = L"Keller";
  // Id 0 is EG, the stage in force, and the list must not have grown.
  EXPECT_EQ(read(old, false)->getSoCId(), 0) << "an unknown name with no running metre keeps the current stage";
  EXPECT_FALSE(stages.doesNameExist(L"Keller"));
  old.veCurrentMeter = 2.0;
  EXPECT_EQ(read(old, false)->getSoCId(), 1) << "with a running metre the name is added";
  old.stage = L"Dach";
  // Unset again, to show that the DXF reader adds a name without needing a running metre.
  old.veCurrentMeter = VLT_CBarMark::kUnset;
  // Read first and kept in a variable: the arguments of EXPECT_EQ have no fixed order, and getId
  // may look for Dach only after the reader has added it.
  const int added = read(old, true)->getSoCId();
  EXPECT_EQ(added, stages.getId(L"Dach")) << "DXF adds the name";
  EXPECT_EQ(added, 2);

  // The writer files the stage by its name in the bar mark's drawing.
  const AcDbObjectId markId = addMark({view});
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    mark->setSoCId(stages.getId(L"Dach"));
    mark->setLabel(L" 12 ");
    EXPECT_EQ(mark->getLabel(), CString(L"12")) << "labels are trimmed";
  }
  vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
  Open<VLT_CBarMark> mark(markId);
  ASSERT_EQ(mark->dxfOutFields(&filer), Acad::eOk);
  bool named = false;
  // Group code 1 is a text item. The search asks for the name anywhere in the output, not at a
  // fixed place.
  for (const auto& item : filer.items()) named = named || (item.code == 1 && item.text == L"Dach");
  EXPECT_TRUE(named);
}

TEST_F(BarMarkRecord, ReadersRegisterWhatTheDrawingKeepsOnce) {
  const AcDbObjectId view = addView(VLT_CViewObject::kOrig_BM);
  const AcDbObjectId table = vlt::kit::testing::addEntity(*db, new VLT_CRcBMStVar());
  // Two E2 bar marks with tables of version 700: one notice.
  OldBarMark e2;
  e2.version = 700;
  e2.view = view;
  e2.table = table;
  e2.shape = VLT_CNBEnums::kE2;
  // Counts all notices so far that mention E2, so the numbers add up over the reads: 1 after two
  // DWG reads, 2 after the DXF read.
  const auto e2Notices = [] {
    std::size_t n = 0;
    for (const auto& record : vlt::host::dialogRecords()) n += record.text.find(L"E2") != std::wstring::npos;
    return n;
  };
  read(e2, false);
  read(e2, false);
  EXPECT_EQ(e2Notices(), 1u);
  read(e2, true);
  EXPECT_EQ(e2Notices(), 2u) << "the DXF reader has its own notice";

  // Couplers of a current record, the diameter and grade met.
  OldBarMark coupled;
  coupled.view = view;
  coupled.barEnds.setEnd(std::make_unique<VLT_CCollarBarEnd>(L"C20", L"short", L"", false, L"VLT_COUPLER_COLLAR"));
  read(coupled, false);
  // The coupler is registered under its first two texts joined by a bar, C20 and short.
  EXPECT_TRUE(VLT_CouplerData::instance(db.get()).descriptionExists(VLT_CBarEnd::kCollar, L"C20|short"));
  // Diameter 10.0 and grade B500 are not set here; they come from the default record.
  EXPECT_EQ(VLT_CRcBase::getMissingDBR().count(VLT_CDblStr{10.0, L"B500"}), 1u);

  // Records older than 106 collect the bar mark for the stirrup correction.
  OldBarMark stirrup;
  // The last version below the gate of 106.
  stirrup.version = 105;
  stirrup.view = view;
  auto old = read(stirrup, false);
  // The set holds plain addresses and does not own the marks.
  EXPECT_EQ(VLT_CBarMark::getSetOfStirrup105().count(old.get()), 1u);
  // Destroying the mark must take its address out of the set, or the set would keep a pointer to
  // freed memory.
  old.reset();
  EXPECT_TRUE(VLT_CBarMark::getSetOfStirrup105().empty()) << "a bar mark that goes leaves the set";
}

TEST_F(BarMarkRecord, ABarMarkReadFromAFileWithoutViewsErasesItself) {
  VLT_CBarMark::setProtExt(&barMarkApp);
  const AcDbObjectId id = addMark({});
  // The undo filer has to come first: the file filer erases the mark, and an erased object could
  // not be opened for write in a second pass.
  for (AcDb::FilerType type : {AcDb::kUndoFiler, AcDb::kFileFiler}) {
    vlt::host::BinaryDwgFiler filer(type, db.get());
    barMarkRecord(OldBarMark{}).toDwg(&filer);
    filer.rewind();
    Open<VLT_CBarMark> mark(id, AcDb::kForWrite);
    EXPECT_EQ(mark->dwgInFields(&filer), Acad::eOk);
    // Both reads return eOk; the erasing shows in the mark's state, not in the status.
    EXPECT_EQ(mark->isErased(), type == AcDb::kFileFiler);
  }
  // Two reads but one count, so the file filer does not report a label change.
  EXPECT_EQ(barMarkApp.undoLabelChanges, 1) << "the undo filer changed the label";
}

TEST_F(BarMarkRecord, R12DxfHoldsNoBarMarkData) {
  const AcDbObjectId id = addMark({addView(VLT_CViewObject::kOrig_BM)});
  vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
  // Set before writing, since the writer decides by the filer's version what to file.
  filer.setDwgVersion(AcDb::kDHL_1009, AcDb::kMRelease0);
  Open<VLT_CBarMark> mark(id);
  EXPECT_EQ(mark->dxfOutFields(&filer), Acad::eOk);
  // Group code 100 is the subclass marker, which the R12 format does not have. Other items are not
  // ruled out here.
  for (const auto& item : filer.items()) EXPECT_NE(item.code, 100) << "no subclass of its own";
}

}  // namespace
}  // namespace vlt::rebar::testing
