// The region: its construction, records of every version, brackets and
// name on the display, and the editing it hands to the editor application.
#include "fixture.h"
#include "samples.h"

#include <cfloat>

namespace vlt::roadway::test {
namespace {

using vlt::display::Kind;
using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;

// Regions built by the three constructors, filled by hand or taken from sampleRegion go through
// the binary and DXF readers, the display and the editing calls, and the tests check what state
// each leaves behind. Binary records are written field by field or taken from a filled region,
// then read into a region that may already hold other data. Drawing is not passive: it writes the
// name point and text size back into the region. Erase, list and transform depend on an extension
// object, so they are tested once without one and once with one that logs its calls and can be
// told to fail or throw.
TEST_F(RoadwayTest, RegionsAreMadeWithTheirAxisAndStandardSection) {
  const VLT_CVRegion plain;
  // A default region has no ends yet, which shows as z = -DBL_MAX. The constructor taking ids
  // starts at the origin instead, so the two states can be told apart.
  EXPECT_EQ(plain.getStartPoint().z, -DBL_MAX);
  EXPECT_EQ(plain.getEndPoint().z, -DBL_MAX);
  EXPECT_EQ(plain.getRegionTyp(), 0);
  EXPECT_DOUBLE_EQ(plain.filedReal(), 1.0);
  EXPECT_EQ(plain.regionModified(), 0);
  const AcDbObjectId stcs = db->namedObjectsDictionaryId();
  const VLT_CVRegion byIds(AcDbSoftPointerId(db->modelSpaceId()), stcs);
  EXPECT_EQ(byIds.getRegionTyp(), 1);
  // The constructors that take an id or a name leave the region marked as modified, while the
  // default one leaves the mark at 0.
  EXPECT_EQ(byIds.regionModified(), 1);
  EXPECT_EQ(byIds.getStcsId(), stcs);
  EXPECT_EQ(byIds.getAssAxisId(), db->modelSpaceId());
  EXPECT_TRUE(byIds.getStartPoint().isEqualTo(AcGePoint3d::kOrigin));
  const VLT_CVRegion named(L"R1", AcDbSoftPointerId(db->modelSpaceId()));
  EXPECT_EQ(named.getRegionName(), L"R1");
  EXPECT_TRUE(named.getStcsId().isNull());
  EXPECT_EQ(named.regionModified(), 1);
}

TEST_F(RoadwayTest, AVersionOneRegionRecordHasOnlyItsFirstFields) {
  // Binary fields carry no tags, so the writes must follow the reader's order exactly, beginning
  // with the part of the base entity. The version number 1 comes next and decides which fields the
  // reader expects.
  BinaryDwgFiler in = record([](BinaryDwgFiler& f) {
    VLT_CVRegion().AcDbEntity::dwgOutFields(&f);
    f.writeInt32(1);
    f.writeString(L"old");
    f.writePoint3d(AcGePoint3d(1, 1, 0));
    f.writeDouble(4.0);
    f.writeVector3d(AcGeVector3d(0, 0, 1));
    f.writePoint3d(AcGePoint3d(2, 0, 0));
    f.writePoint3d(AcGePoint3d(9, 0, 0));
    f.writeSoftPointerId(AcDbSoftPointerId());
    f.writeString(L"RQ");
  });
  VLT_CVRegion r;
  ASSERT_EQ(r.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(r.getRegionName(), L"old");
  EXPECT_TRUE(r.getStartPoint().isEqualTo(AcGePoint3d(2, 0, 0)));
  EXPECT_TRUE(r.getEndPoint().isEqualTo(AcGePoint3d(9, 0, 0)));
  // Tangents and text size are not in this record. After the read the tangents stand at the origin
  // and the text size is 3.5.
  EXPECT_TRUE(r.getPtRiwiTangenteStart().isEqualTo(AcGePoint3d::kOrigin));
  EXPECT_EQ(r.getStCrSectName(), L"RQ");
  EXPECT_DOUBLE_EQ(r.getTextSize(), 3.5);
  EXPECT_TRUE(r.getAssHorAxesMap().empty());
  // Reaching the end shows that the reader took neither fewer nor more fields than version 1
  // holds.
  EXPECT_TRUE(in.atEnd());
  // A newer record is refused.
  BinaryDwgFiler newer = record([](BinaryDwgFiler& f) {
    VLT_CVRegion().AcDbEntity::dwgOutFields(&f);
    // Nothing follows the number, so the refusal has to come from the version alone, before
    // further fields are read.
    f.writeInt32(106);
  });
  EXPECT_EQ(r.dwgInFields(&newer), Acad::eMakeMeProxy);
}

TEST_F(RoadwayTest, RegionReadersReplaceSolidsAndAxesAndListThemByName) {
  std::unique_ptr<VLT_CVRegion> want(sampleRegion());
  want->set3dSolidIdVec({db->modelSpaceId(), db->paperSpaceId()});
  want->assHorAxes()[L"H2"] = AcDbSoftPointerId(db->modelSpaceId());
  want->assHorAxes()[L"H1"] = AcDbSoftPointerId(db->paperSpaceId());
  want->assVertAxes()[L"V"] = AcDbSoftPointerId();
  std::unique_ptr<VLT_CVRegion> got(sampleRegion());
  // The target starts with a solid and an axis H9 that the record lacks. A reader that added to
  // the containers instead of replacing them would leave H9 behind.
  got->set3dSolidIdVec({db->modelSpaceId()});
  got->assHorAxes()[L"H9"] = AcDbSoftPointerId();
  BinaryDwgFiler in = dwgOf(*want);
  ASSERT_EQ(got->dwgInFields(&in), Acad::eOk);
  expectSameRegion(*want, *got);
  // expectSameRegion compares just the sizes of these containers, so the ids and names are checked
  // here. H2 was entered before H1, yet H1 must come first.
  EXPECT_EQ(got->get3dSolidIdVec(), want->get3dSolidIdVec());
  EXPECT_EQ(got->getAssHorAxesMap().begin()->first, L"H1");
  EXPECT_EQ(got->getAssHorAxesMap().count(L"H9"), 0U);
  // The same through DXF, whose normal (0, 0, 1) is left out.
  want->setNormal(AcGeVector3d::kZAxis);
  const std::vector<DxfItem> items = dxfOf(*want);
  for (const DxfItem& item : items) EXPECT_NE(item.code, 210);
  // The target gets a different normal first. With code 210 missing from the items, the reader
  // must set the z axis itself and not keep the old value.
  got->setNormal(AcGeVector3d(1, 0, 0));
  got->assVertAxes()[L"W"] = AcDbSoftPointerId();
  ASSERT_EQ(readDxf(*got, items), Acad::eOk);
  expectSameRegion(*want, *got);
  EXPECT_TRUE(got->normal().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_EQ(got->getAssVertAxesMap().count(L"W"), 0U);
}

// The brackets run across the axis, five units each side, their hooks
// pointing into the region; the name stands at the start hook's end.
TEST_F(RoadwayTest, TheRegionMarksItsEndsWithBracketsAndItsName) {
  std::unique_ptr<VLT_CVRegion> r(sampleRegion());
  const std::vector<vlt::display::Primitive> p = drawn(*r);
  std::vector<std::vector<AcGePoint3d>> brackets;
  for (const auto& primitive : p) {
    if (primitive.kind == Kind::kPolyline) brackets.push_back(primitive.points);
  }
  ASSERT_EQ(brackets.size(), 2U);
  // This is 5 / sqrt(2): a hook five units long at 45 degrees reaches that far along the axis and
  // as far across it. The start hook therefore ends at (3.54, 8.54).
  const double h = 3.5355339059327378;
  const std::vector<AcGePoint3d> start = {{h, 5 + h, 0}, {0, 5, 0}, {0, -5, 0}, {h, -5 - h, 0}};
  const std::vector<AcGePoint3d> end = {{100 - h, 5 + h, 0}, {100, 5, 0}, {100, -5, 0}, {100 - h, -5 - h, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(brackets[0][i].isEqualTo(start[i])) << i;
    EXPECT_TRUE(brackets[1][i].isEqualTo(end[i])) << i;
  }
  EXPECT_EQ(textsOf(p), (std::vector<std::wstring>{L"Region 1", L"Region 1"}));
  // sampleRegion put the name at (1, 2, 0) with text size 2.0, so both values checked here were
  // written by the drawing.
  EXPECT_TRUE(r->namePoint().isEqualTo(start[0]));
  EXPECT_DOUBLE_EQ(r->getTextSize(), 0.0) << "the drawing's current text style";

  // A tangent with a height: the text direction lies flat; no tangent: the
  // bracket stands as for the x direction.
  r->setPtRiwiTangenteStart(AcGePoint3d(0, 1, 1));
  r->setPtRiwiTangenteEnd(AcGePoint3d(0, 0, 0));
  const std::vector<vlt::display::Primitive> turned = drawn(*r);
  const auto* name = textNamed(turned, L"Region 1");
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->direction().isEqualTo(AcGeVector3d(0, 1, 0)));
  // The bracket has turned by 90 degrees with the tangent, which takes (x, y) to (-y, x): the
  // former hook end (h, 5 + h) becomes (-5 - h, h).
  EXPECT_TRUE(r->namePoint().isEqualTo(AcGePoint3d(-5 - h, h, 0)));
}

TEST_F(RoadwayTest, WithoutTheEditorApplicationTheRegionStaysAsItIs) {
  std::unique_ptr<VLT_CVRegion> r(sampleRegion());
  EXPECT_EQ(r->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eNotApplicable);
  EXPECT_TRUE(r->getStartPoint().isEqualTo(AcGePoint3d::kOrigin));
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  EXPECT_EQ(r->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids),
            Acad::eOk);
  ASSERT_EQ(snaps.length(), 2);
  EXPECT_TRUE(snaps[1].isEqualTo(AcGePoint3d(100, 0, 0)));
  // For these modes the call must report an error and leave the array untouched, hence a fresh
  // array in each pass.
  for (const AcDb::OsnapMode mode : {AcDb::kOsModeMid, AcDb::kOsModeIns}) {
    AcGePoint3dArray none;
    EXPECT_EQ(r->getOsnapPoints(mode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), none, ids),
              Acad::eInvalidInput);
    EXPECT_TRUE(none.isEmpty());
  }
  // The database takes over the region here, so the unique_ptr has to let go of it. From now on it
  // is reached through its id.
  const AcDbObjectId id = append(r.release());
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(object->erase(true), Acad::eCannotBeErasedByCaller);
  EXPECT_FALSE(object->isErased());
  AcDbEntity::cast(object)->list();
  object->close();
  EXPECT_TRUE(printed().empty());
}

TEST_F(RoadwayTest, TheEditorApplicationErasesListsAndTransformsTheRegion) {
  // Declared before the extension, the log outlives it, because locals are destroyed in reverse
  // order.
  Calls calls;
  const TestRegionExtension extension(calls);
  const AcDbObjectId id = append(sampleRegion());
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  auto* region = VLT_CVRegion::cast(object);
  EXPECT_EQ(region->erase(true), Acad::eOk);
  region->list();
  // The status the extension returns must reach the caller of transformBy unchanged.
  calls.answer = Acad::eInvalidInput;
  EXPECT_EQ(region->transformBy(AcGeMatrix3d::kIdentity), Acad::eInvalidInput);
  // An extension that throws: the critical-error message once per
  // operation, and the operation's fixed answer.
  calls.throws = true;
  EXPECT_EQ(region->transformBy(AcGeMatrix3d::kIdentity), Acad::eNotApplicable);
  EXPECT_EQ(region->transformBy(AcGeMatrix3d::kIdentity), Acad::eNotApplicable);
  object->close();
  // Three transforms are logged: the one answered with eInvalidInput and the two that threw. The
  // second throw still reaches the extension although its message is held back.
  EXPECT_EQ(calls.log, (std::vector<std::string>{"eraseRegion 1", "listRegion", "transformRegionBy",
                                                 "transformRegionBy", "transformRegionBy"}));
  const std::wstring text = printed();
  // This check must stand beside the next one: with no message at all, find and rfind would both
  // give npos and compare equal.
  EXPECT_NE(text.find(L"Kritischer Fehler in VeltCAD"), std::wstring::npos);
  EXPECT_EQ(text.find(L"Kritischer Fehler"), text.rfind(L"Kritischer Fehler")) << "told once";
}

}  // namespace
}  // namespace vlt::roadway::test
