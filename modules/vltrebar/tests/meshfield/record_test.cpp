// The mesh field's record in both formats: every filing path of a drawing,
// the parts each filer type writes, refused versions, single-bars fields and
// what the DXF reader does with items it cannot take.
#include "fieldfixture.h"

#include "db/binarydwgfiler.h"
#include "db/dbpl.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "vltrebar/barmark.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/viewobject.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace vlt::rebar::testing {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::MemoryDxfFiler;

// A field with a value of its own in every member the record files.
VLT_CAcMeshField* filledField() {
  // The caller owns the returned field: tests hold it in a unique_ptr or pass it to addEntity.
  auto* f = new VLT_CAcMeshField();
  // Tests rely on these coordinates literally. The bag record must start with a real of 1.5, and
  // the newer-record test searches the drawing's bytes for version 1200 followed by (1.5, 2.5, 0),
  // so a change here has to be made there too.
  f->setPtInsert(AcGePoint3d(1.5, 2.5, 0.0));
  f->setAngle(0.5);
  f->setWidth(2.5);
  f->setLength(4.0);
  f->setRadius(0.3);
  f->getMeshNc()->setType(L"Q188A");
  f->setMinLapLength(0, 0.4);
  f->setMinLapLength(1, 0.45);
  // The two directions get different values, here and in the lap lengths above, so a reader that
  // swaps them is noticed.
  f->setLayout(0, 3);
  f->setLayout(1, 5);
  f->setDisplace2nd(VLT_CNBEnums::kInY);
  f->setSideView(VLT_CNBEnums::kShowLength);
  f->setRectangular(0);
  f->setNmCorrect(1.25);
  f->setMFDT(2);
  // findInteger looks this item up as the first group-70 integer of this value after the subclass
  // marker. No group-70 item filed earlier may therefore hold 3; the 2 just before it keeps the
  // two apart.
  f->setNrMPOS(3);
  f->setBSdbr(0.012);
  // Two rows, the second without marks, so the comparison also covers an empty row: two rows have
  // to come back, not one.
  f->getCutMarksNc() = {{BV3CutMark{0, AcGePoint3d(1, 1, 0)}, BV3CutMark{1, AcGePoint3d(2, 2, 0)}}, {}};
  f->lapLengthVecAdd();
  f->setLapLengthVec(0, AcGeVector3d(0.1, 0.2, 0.0));
  f->setDistBothSides(0.15);
  f->setActualDistLabel(0);
  f->setSizeMBMPOS(0.7, 0.8);
  f->appendRow();
  f->setUseTotalLength(true);
  // The drawing mesh is made with its field. expectSameField later checks that the mesh read back
  // points at the field that read it, not at the one that wrote it.
  f->setDrawingMesh(new VLT_CDrawingMesh(f));
  f->getDrawingMeshNc()->setName(L"DM1");
  f->setDrawFrame(0);
  f->setDrawZMDim(1);
  VLT_CPosZMDim dim;
  dim.m_Dist = 0.35;
  dim.m_TextOffset.set(0.1, 0.0, 0.0);
  f->setDrawZMDim(std::vector<VLT_CPosZMDim>{dim, dim});
  f->getPolyMeshDataNc().setDrawExcess(1);
  f->getPolyMeshDataNc().setMinimalSize(AcGePoint2d(0.2, 0.3));
  f->getMeshFieldDataId().m_DistLabelMem[0] = 0.3;
  f->getMeshFieldDataId().m_DistLabelMem[1] = 0.6;
  f->setIsLocked(1);
  return f;
}

// Compares through the getters. A failed ASSERT leaves this function only, so the calling test
// goes on; EXPECT_DOUBLE_EQ allows a few units in the last place.
void expectSameField(const VLT_CAcMeshField& want, const VLT_CAcMeshField& got) {
  EXPECT_EQ(got.getPtInsert(), want.getPtInsert());
  EXPECT_DOUBLE_EQ(got.getAngle(), want.getAngle());
  EXPECT_DOUBLE_EQ(got.getWidth(), want.getWidth());
  EXPECT_DOUBLE_EQ(got.getLength(), want.getLength());
  EXPECT_DOUBLE_EQ(got.getRadius(), want.getRadius());
  EXPECT_EQ(got.getMesh()->getType(), want.getMesh()->getType());
  for (int i : {0, 1}) {
    EXPECT_DOUBLE_EQ(got.getMinLapLength(i), want.getMinLapLength(i));
    EXPECT_EQ(got.getLayout(i), want.getLayout(i));
  }
  EXPECT_EQ(got.getDisplace2nd(), want.getDisplace2nd());
  EXPECT_EQ(got.getMeshView(), want.getMeshView());
  EXPECT_EQ(got.getSideView(), want.getSideView());
  EXPECT_EQ(got.getRectangular(), want.getRectangular());
  EXPECT_EQ(got.getMultArea(), 1) << "no multiplied area holds the field";
  EXPECT_DOUBLE_EQ(got.getNmCorrect(), want.getNmCorrect());
  EXPECT_EQ(got.getMFDT(), want.getMFDT());
  EXPECT_EQ(got.getNrMPOS(), want.getNrMPOS());
  EXPECT_DOUBLE_EQ(got.getBSdbr(), want.getBSdbr());
  // The sizes have to agree before the loop, since it indexes `got` by the row count of `want`;
  // the ASSERTs on the later lists guard their loops in the same way.
  ASSERT_EQ(got.getCutMarks().size(), want.getCutMarks().size());
  for (std::size_t r = 0; r < want.getCutMarks().size(); ++r) {
    EXPECT_EQ(got.getCutMarks()[r], want.getCutMarks()[r]) << "row " << r;
  }
  ASSERT_EQ(got.getLapLengthSize(), want.getLapLengthSize());
  for (unsigned i = 0; i < want.getLapLengthSize(); ++i) EXPECT_EQ(got.getLapLengthVec(i), want.getLapLengthVec(i));
  EXPECT_DOUBLE_EQ(got.getDistBothSides(), want.getDistBothSides());
  EXPECT_EQ(got.getActualDistLabel(), want.getActualDistLabel());
  EXPECT_EQ(got.getSize(), want.getSize());
  EXPECT_EQ(got.isAStirrup(), want.isAStirrup());
  EXPECT_EQ(got.getUseTotalLength(), want.getUseTotalLength());
  // Presence is compared first: once both sides agree, the null check on `want` alone is enough to
  // dereference both.
  ASSERT_EQ(got.getDrawingMesh() != nullptr, want.getDrawingMesh() != nullptr);
  if (want.getDrawingMesh() != nullptr) {
    EXPECT_EQ(got.getDrawingMesh()->getName(), want.getDrawingMesh()->getName());
    EXPECT_EQ(got.getDrawingMesh()->getMeshField(), &got);
  }
  EXPECT_EQ(got.getDrawFrame(), want.getDrawFrame());
  EXPECT_EQ(got.getDrawZMDim(), want.getDrawZMDim());
  ASSERT_EQ(got.getVecPosZMDim().size(), want.getVecPosZMDim().size());
  for (std::size_t i = 0; i < want.getVecPosZMDim().size(); ++i)
    EXPECT_DOUBLE_EQ(got.getVecPosZMDim()[i].m_Dist, want.getVecPosZMDim()[i].m_Dist);
  EXPECT_EQ(got.getPolyMeshData().getDrawExcess(), want.getPolyMeshData().getDrawExcess());
  EXPECT_EQ(got.getPolyMeshData().getMinimalSize(), want.getPolyMeshData().getMinimalSize());
  EXPECT_EQ(got.getMPOSMeshlines().size(), want.getMPOSMeshlines().size());
  const VLT_CMeshFieldData& labels = got.getMeshFieldDataId();
  EXPECT_DOUBLE_EQ(labels.m_DistLabelMem[0], want.getMeshFieldDataId().m_DistLabelMem[0]);
  EXPECT_DOUBLE_EQ(labels.m_DistLabelMem[1], want.getMeshFieldDataId().m_DistLabelMem[1]);
  EXPECT_EQ(got.isLocked(), want.isLocked());
  EXPECT_DOUBLE_EQ(got.getOldDistBothSides(), want.getOldDistBothSides());
}

// Fixture for the record tests. Its helpers write a field into a filer in memory and read it back
// into another field, so a test needs no drawing unless it checks something the drawing holds.
class FieldRecord : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // Only the address is handed over, so the fake application is a member of the fixture and not
    // a local of this method.
    VLT_CViewObject::setProtExt(&views);
  }

  // A field written by `write` (of a filer type) and read back into a new
  // field; the reader's status.
  static Acad::ErrorStatus throughDwg(const VLT_CAcMeshField& from, VLT_CAcMeshField& into,
                                      AcDb::FilerType type = AcDb::kFileFiler) {
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. The
    // reading filer gets the same type as the writing one, as the type decides which parts a
    // record holds, and it takes the references separately from the bytes.
    BinaryDwgFiler out(type);
    EXPECT_EQ(from.dwgOutFields(&out), Acad::eOk);
    BinaryDwgFiler in(out.data(), out.references(), type);
    return into.dwgInFields(&in);
  }
  static Acad::ErrorStatus throughDxf(const VLT_CAcMeshField& from, VLT_CAcMeshField& into,
                                      AcDb::FilerType type = AcDb::kFileFiler) {
    // One filer serves both directions: it collects the items while writing, and rewindFiler sets
    // it back to the first item before the read.
    MemoryDxfFiler filer(type);
    EXPECT_EQ(from.dxfOutFields(&filer), Acad::eOk);
    filer.rewindFiler();
    return into.dxfInFields(&filer);
  }
  // The DXF items `field` writes.
  static std::vector<vlt::host::DxfItem> dxfItems(const VLT_CAcMeshField& field) {
    // The items are returned by value, so a test can change or cut its list and load it into a new
    // filer with setItems.
    MemoryDxfFiler filer;
    EXPECT_EQ(field.dxfOutFields(&filer), Acad::eOk);
    return filer.items();
  }
  // The index of the first item after the subclass marker holding `code`
  // with the integer `value`.
  static std::size_t findInteger(const std::vector<vlt::host::DxfItem>& items, int code, std::int64_t value) {
    // Group codes repeat across subclasses, and the polyline's base part may use the same ones.
    // Matches therefore count only from the field's own marker on; for code 90 and value 1200 that
    // is the version directly behind it.
    bool inRecord = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].code == 100 && items[i].text == L"VLT_CAcMeshField") inRecord = true;
      if (inRecord && items[i].code == code && items[i].kind == vlt::host::DxfValue::kInteger &&
          items[i].integer == value)
        return i;
    }
    // The failure is recorded without ending the test, and the caller goes on with index 0, the
    // first item of the list.
    ADD_FAILURE() << "no item " << code << " = " << value;
    return 0;
  }

  FakeViewApp views;
};

TEST_F(FieldRecord, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CAcMeshField> c;
  c.make = [] { return filledField(); };
  c.expectEqual = expectSameField;
  // Both values differ from those of filledField (width 2.5, locked 1). By ObjectARX's rule
  // assertWriteEnabled comes before the setters: undo state recorded after them would already hold
  // the 9.0.
  c.change = [](VLT_CAcMeshField& f) {
    f.assertWriteEnabled();
    f.setWidth(9.0);
    f.setIsLocked(0);
  };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(FieldRecord, EachFilerTypeReadsBackWhatItWrote) {
  const std::unique_ptr<VLT_CAcMeshField> want(filledField());
  // Writer and reader share the type in each pass. In DWG, undo and copy records carry an
  // additional count and id-translation records leave out the holes' count, so a reader of another
  // type could lose its place.
  for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kUndoFiler, AcDb::kIdXlateFiler, AcDb::kCopyFiler}) {
    SCOPED_TRACE(static_cast<int>(type));
    // New targets for each type and format, so no value left by an earlier read can hide a missing
    // one.
    VLT_CAcMeshField got;
    ASSERT_EQ(throughDwg(*want, got, type), Acad::eOk);
    expectSameField(*want, got);
    VLT_CAcMeshField fromDxf;
    ASSERT_EQ(throughDxf(*want, fromDxf, type), Acad::eOk);
    expectSameField(*want, fromDxf);
  }
}

// A bag filer's DXF record starts with the insertion point, before the base
// part; an R12 DXF gets nothing of the field's own.
TEST_F(FieldRecord, BagAndR12DxfForms) {
  const std::unique_ptr<VLT_CAcMeshField> want(filledField());
  MemoryDxfFiler bag(AcDb::kBagFiler);
  ASSERT_EQ(want->dxfOutFields(&bag), Acad::eOk);
  ASSERT_FALSE(bag.items().empty());
  EXPECT_EQ(bag.items().front().code, 10);
  EXPECT_EQ(bag.items().front().real[0], 1.5);
  bag.rewindFiler();
  VLT_CAcMeshField got;
  ASSERT_EQ(got.dxfInFields(&bag), Acad::eOk);
  expectSameField(*want, got);

  MemoryDxfFiler r12;
  r12.setDwgVersion(AcDb::kDHL_1012, AcDb::kMReleaseCurrent);
  EXPECT_EQ(want->dxfOutFields(&r12), Acad::eOk);
  // Leaving the field out is no error, so the status above is eOk. Only the two subclass markers
  // are excluded here; other entity items may be present.
  for (const vlt::host::DxfItem& item : r12.items()) {
    EXPECT_FALSE(item.code == 100 && (item.text == L"VLT_CAcMeshField" || item.text == L"AcDbPolyline"));
  }
}

// The undo record holds the entity's part, not the polyline's vertices.
TEST_F(FieldRecord, TheBasePartFollowsTheFilerType) {
  const std::unique_ptr<VLT_CAcMeshField> field(filledField());
  BinaryDwgFiler file(AcDb::kFileFiler);
  ASSERT_EQ(field->dwgOutFields(&file), Acad::eOk);
  BinaryDwgFiler polyline(AcDb::kFileFiler);
  // The qualified call bypasses the virtual override and writes the polyline's part alone, giving
  // the bytes a file record has to start with. The AcDbEntity call below does the same for the
  // undo record.
  ASSERT_EQ(field->AcDbPolyline::dwgOutFields(&polyline), Acad::eOk);
  BinaryDwgFiler undo(AcDb::kUndoFiler);
  ASSERT_EQ(field->dwgOutFields(&undo), Acad::eOk);
  BinaryDwgFiler entity(AcDb::kUndoFiler);
  ASSERT_EQ(field->AcDbEntity::dwgOutFields(&entity), Acad::eOk);

  // Each record: its base part, then the version and the insertion point.
  const auto expectHead = [&](const BinaryDwgFiler& record, const BinaryDwgFiler& base, AcDb::FilerType type) {
    const std::vector<std::uint8_t>& bytes = record.data();
    const std::size_t part = base.data().size();
    // std::equal gets no end for the second range, so the record has to be longer than its base
    // part before the two are compared and the rest is cut out.
    ASSERT_GT(bytes.size(), part);
    EXPECT_TRUE(std::equal(base.data().begin(), base.data().end(), bytes.begin()));
    // The rest is read by a filer without references, which is enough here as only an integer and
    // a point are taken from it.
    BinaryDwgFiler in(std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(part), bytes.end()), {},
                      type);
    Adesk::Int32 version = 0;
    AcGePoint3d at;
    ASSERT_EQ(in.readInt32(&version), Acad::eOk);
    ASSERT_EQ(in.readPoint3d(&at), Acad::eOk);
    EXPECT_EQ(version, 1200);
    EXPECT_EQ(at, field->getPtInsert());
  };
  // Shows that the two base parts differ in length. If they were the same, the two checks below
  // could not tell which one a record starts with.
  ASSERT_LT(entity.data().size(), polyline.data().size());
  expectHead(file, polyline, AcDb::kFileFiler);
  expectHead(undo, entity, AcDb::kUndoFiler);
  const std::vector<std::uint8_t>& fileBytes = file.data();
  // The last four bytes: the end marker.
  Adesk::Int32 marker = 0;
  // memcpy, because the last four bytes may stand at any alignment.
  std::memcpy(&marker, fileBytes.data() + fileBytes.size() - 4, 4);
  EXPECT_EQ(marker, 12345663);
}

TEST_F(FieldRecord, RefusedVersionsLeaveTheFieldAsItWas) {
  struct Case {
    bool dxf;
    Adesk::Int32 version;
    // For version 22, eOk means only that the version is accepted. Its read still has to fail,
    // because the record stops early; the check below therefore expects a status other than eOk.
    Acad::ErrorStatus status;
  };
  const std::unique_ptr<VLT_CAcMeshField> source(filledField());
  // The versions stand at the edges: for DWG 21 is refused and 22 taken, and 1201 is one above the
  // 1200 written now. DXF has a higher lower limit and refuses 699.
  for (const Case& c : {Case{false, 21, Acad::eMakeMeProxy}, Case{false, 1201, Acad::eMakeMeProxy},
                        Case{true, 699, Acad::eMakeMeProxy}, Case{true, 1201, Acad::eMakeMeProxy},
                        Case{false, 22, Acad::eOk}}) {
    // Version 22 is read; its record here ends after the width.
    SCOPED_TRACE(std::to_string(c.version) + (c.dxf ? " DXF" : " DWG"));
    VLT_CAcMeshField target;
    // 7.0 is neither the source's width (2.5) nor the one in the short record (3.0), so the final
    // value shows whether the reader reached the width.
    target.setWidth(7.0);
    if (c.dxf) {
      std::vector<vlt::host::DxfItem> items = dxfItems(*source);
      items[findInteger(items, 90, 1200)].integer = c.version;
      MemoryDxfFiler filer;
      filer.setItems(items);
      EXPECT_EQ(target.dxfInFields(&filer), c.status);
    } else {
      BinaryDwgFiler out;
      // A record made by hand in filing order: base part, version, insertion point, angle, width.
      // It stops there, so an accepted version runs out of data at the item after the width.
      source->AcDbPolyline::dwgOutFields(&out);
      out.writeInt32(c.version);
      out.writePoint3d(AcGePoint3d(9, 9, 9));
      out.writeDouble(0.0);
      out.writeDouble(3.0);
      BinaryDwgFiler in(out.data(), out.references());
      const Acad::ErrorStatus es = target.dwgInFields(&in);
      if (c.status == Acad::eOk) {
        EXPECT_NE(es, Acad::eOk);
      } else {
        EXPECT_EQ(es, c.status);
      }
    }
    if (c.status == Acad::eMakeMeProxy) {
      // The version is checked before any member is set, so the point is still the origin. The
      // base part stands ahead of the version, which is why the vertices have arrived all the
      // same.
      EXPECT_EQ(target.getPtInsert(), AcGePoint3d::kOrigin);
      EXPECT_DOUBLE_EQ(target.getWidth(), 7.0);
      EXPECT_EQ(target.numVerts(), source->numVerts()) << "the base part was read";
    } else {
      EXPECT_DOUBLE_EQ(target.getWidth(), 3.0) << "an early end keeps what was read";
    }
  }
}

TEST_F(FieldRecord, ADxfRecordWithoutItsSubclassAnswers52) {
  // Renaming the marker leaves every other item in place: the base part reads normally, and the
  // read fails where the field's own subclass is expected, before the width is touched.
  const std::unique_ptr<VLT_CAcMeshField> source(filledField());
  std::vector<vlt::host::DxfItem> items = dxfItems(*source);
  for (vlt::host::DxfItem& item : items)
    if (item.code == 100 && item.text == L"VLT_CAcMeshField") item.text = L"VLT_COther";
  MemoryDxfFiler filer;
  filer.setItems(items);
  VLT_CAcMeshField target;
  target.setWidth(7.0);
  EXPECT_EQ(target.dxfInFields(&filer), Acad::eBadDxfSequence);
  EXPECT_DOUBLE_EQ(target.getWidth(), 7.0);
  EXPECT_EQ(target.numVerts(), source->numVerts());
}

TEST_F(FieldRecord, DxfIsReadInContinuousAndKeepsAnUnsetBarRadius) {
  const std::unique_ptr<VLT_CAcMeshField> source(filledField());
  // -FLT_MAX is the value of a bar radius that is not set, and it has to survive the text form's
  // rounding.
  source->setBSdbr(-FLT_MAX);
  auto* field = new VLT_CAcMeshField();
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, field);
  {
    Opened<> open(id);
    std::string dxf;
    MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
    ASSERT_EQ(source->dxfOutFields(&filer), Acad::eOk);
    // The text form keeps about 16 digits.
    for (vlt::host::DxfItem& item : filer.items())
      if (item.kind == vlt::host::DxfValue::kReal && item.real[0] == -FLT_MAX) item.real[0] = -3.40282346638529e38;
    filer.rewindFiler();
    ASSERT_EQ(open->dxfInFields(&filer), Acad::eOk);
    // The changed item lies slightly below -FLT_MAX, which is about -3.4028234663852886e38.
    // EXPECT_EQ is exact, so the reader has to turn the rounded number back into -FLT_MAX itself.
    EXPECT_EQ(open->getBSdbr(), -FLT_MAX);
    // linetype() returns a buffer the caller has to free with acutDelBuffer. The CString works on
    // a copy, so upper-casing it leaves the buffer alone and the comparison ignores case.
    ACHAR* linetype = open->linetype();
    EXPECT_EQ(CString(linetype).MakeUpper(), L"CONTINUOUS");
    acutDelBuffer(linetype);
  }
}

// Group-90 items keep their 32-bit values.
TEST_F(FieldRecord, Group90ItemsAreTakenWhole) {
  const std::unique_ptr<VLT_CAcMeshField> source(filledField());
  // Neither value fits in 16 bits: cut to that size, 70000 would come back as 4464 and 70001 as
  // 4465.
  source->setSideView(70000);
  source->setLayout(0, 70001);
  VLT_CAcMeshField got;
  ASSERT_EQ(throughDxf(*source, got), Acad::eOk);
  EXPECT_EQ(got.getSideView(), 70000);
  EXPECT_EQ(got.getLayout(0), 70001);
}

// An item of another kind or a record ending early fails the read; the
// members from there on keep their values.
TEST_F(FieldRecord, ADxfRecordEndsAtAnItemItCannotTake) {
  const std::unique_ptr<VLT_CAcMeshField> source(filledField());
  std::vector<vlt::host::DxfItem> items = dxfItems(*source);
  const std::size_t nrMPOS = findInteger(items, 70, source->getNrMPOS());
  // The group code stays 70 and only the kind changes to text, so the read fails on the value and
  // not on an unexpected code.
  items[nrMPOS] = vlt::host::DxfItem::makeText(70, L"three");
  MemoryDxfFiler filer;
  filer.setItems(items);
  VLT_CAcMeshField target;
  // These three members are filed at or after the broken item. Their values differ from the
  // source's 3, 0.012 and 0.15, so any that was still read would show.
  target.setNrMPOS(9);
  target.setBSdbr(0.5);
  target.setDistBothSides(0.75);
  EXPECT_NE(target.dxfInFields(&filer), Acad::eOk);
  EXPECT_EQ(target.getNrMPOS(), 9);
  EXPECT_DOUBLE_EQ(target.getBSdbr(), 0.5);
  EXPECT_DOUBLE_EQ(target.getDistBothSides(), 0.75);
  EXPECT_EQ(target.getMFDT(), source->getMFDT()) << "what came before was read";

  std::vector<vlt::host::DxfItem> cut = dxfItems(*source);
  // Cutting at the index of this item removes it and all that follow; the record now ends right
  // after the MFDT value.
  cut.resize(findInteger(cut, 70, source->getNrMPOS()));
  MemoryDxfFiler shortFiler;
  shortFiler.setItems(cut);
  VLT_CAcMeshField shortTarget;
  shortTarget.setBSdbr(0.5);
  EXPECT_NE(shortTarget.dxfInFields(&shortFiler), Acad::eOk);
  EXPECT_DOUBLE_EQ(shortTarget.getBSdbr(), 0.5);
}

// A single-bars field's record carries extract additions where both readers
// take them: its own or, when it has none, empty ones.
TEST_F(FieldRecord, SingleBarsFieldsCarryTheirExtractAdditions) {
  // The additions outlive each source field made in the loop. The flag is set to 1 because empty
  // additions answer 0, which tells the field's own from those filed in their place.
  VLT_CExtractAdds adds;
  adds.setShowExtrFW(1);
  for (bool own : {true, false}) {
    SCOPED_TRACE(own ? "own additions" : "none");
    const std::unique_ptr<VLT_CAcMeshField> source(filledField());
    // The single-bars view is what makes a record of the current version carry extract additions,
    // so it is set in both passes, with and without additions of the field's own.
    source->setMeshView(VLT_CNBEnums::kSingleBars);
    if (own) source->setExtractAdds(&adds);
    for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kUndoFiler}) {
      VLT_CAcMeshField dwg;
      ASSERT_EQ(throughDwg(*source, dwg, type), Acad::eOk);
      expectSameField(*source, dwg);
      // Fields without additions must also come back with an object; the ASSERT stops the test
      // before a null one is dereferenced.
      ASSERT_NE(dwg.getExtractAdds(), nullptr);
      EXPECT_EQ(dwg.getExtractAdds()->getShowExtrFW(), own ? 1 : 0);
      VLT_CAcMeshField dxf;
      ASSERT_EQ(throughDxf(*source, dxf, type), Acad::eOk);
      expectSameField(*source, dxf);
      ASSERT_NE(dxf.getExtractAdds(), nullptr);
      EXPECT_EQ(dxf.getExtractAdds()->getShowExtrFW(), own ? 1 : 0);
    }
  }
}

// Only a file read queues a single-bars field for its conversion, in the
// field's drawing, once.
TEST_F(FieldRecord, AFileReadQueuesSingleBarsFieldsForConversion) {
  auto* field = filledField();
  field->setMeshView(VLT_CNBEnums::kSingleBars);
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, field);
  const std::unique_ptr<VLT_CAcMeshField> source(filledField());
  source->setMeshView(VLT_CNBEnums::kSingleBars);
  // Each of the five passes also reads a DXF record of file type, and two passes read a DWG one.
  // That makes seven file reads of one field, which still has to be queued a single time.
  for (AcDb::FilerType type : {AcDb::kUndoFiler, AcDb::kIdXlateFiler, AcDb::kCopyFiler, AcDb::kFileFiler,
                               AcDb::kFileFiler}) {
    // Opened anew in each pass and closed at its end, so the field is no longer open when the
    // queue is taken.
    Opened<> open(id);
    BinaryDwgFiler out(type, db.get());
    ASSERT_EQ(source->dwgOutFields(&out), Acad::eOk);
    BinaryDwgFiler in(out.data(), out.references(), type, db.get());
    ASSERT_EQ(open->dwgInFields(&in), Acad::eOk);
    MemoryDxfFiler dxf(AcDb::kFileFiler, db.get());
    ASSERT_EQ(source->dxfOutFields(&dxf), Acad::eOk);
    dxf.rewindFiler();
    ASSERT_EQ(open->dxfInFields(&dxf), Acad::eOk);
  }
  // Taking the queue also empties it, so the second call finds nothing.
  EXPECT_EQ(VLT_CAcMeshField::takeSingleBars2Convert(db.get()), std::vector<AcDbObjectId>{id});
  EXPECT_TRUE(VLT_CAcMeshField::takeSingleBars2Convert(db.get()).empty());

  // Read with the drawing: the field waits in the drawing read.
  auto back = vlt::host::testing::saveAndReopen(*db);
  // Object ids belong to one database, while the handle is kept on saving; it finds the same field
  // in the reopened drawing.
  const AcDbObjectId backId = vlt::kit::testing::idOfHandle(*back, id.handle());
  EXPECT_EQ(VLT_CAcMeshField::takeSingleBars2Convert(back.get()), std::vector<AcDbObjectId>{backId});
  // Each drawing has its own queue: reading the saved copy adds nothing to that of the first
  // drawing.
  EXPECT_TRUE(VLT_CAcMeshField::takeSingleBars2Convert(db.get()).empty());
}

// An exception inside a filer ends it with the filer's fixed status: the
// binary reader 301 (the field stays a proxy), the DXF reader 4, the writers
// 5. Here the editor application fails while the stage list of a drawing
// whose parameters are not made yet is reached.
TEST_F(FieldRecord, AnExceptionEndsTheFilingWithItsFixedStatus) {
  // Both records are written before the failing application is installed, so the readers below get
  // complete input and can fail only through the exception.
  const std::unique_ptr<VLT_CAcMeshField> source(filledField());
  BinaryDwgFiler dwg(AcDb::kFileFiler, db.get());
  ASSERT_EQ(source->dwgOutFields(&dwg), Acad::eOk);
  MemoryDxfFiler dxf(AcDb::kFileFiler, db.get());
  ASSERT_EQ(source->dxfOutFields(&dxf), Acad::eOk);

  AcDbDatabase other;
  VLT_CAcMeshField target;
  FakeBarMarkApp bars;
  bars.onParam = [](VLT_CRcParam&) { throw std::runtime_error("editor failure"); };
  // Up to the reset at the end only EXPECT is used. An ASSERT would leave the test early and skip
  // that reset.
  VLT_CBarMark::setProtExt(&bars);
  BinaryDwgFiler in(dwg.data(), dwg.references(), AcDb::kFileFiler, &other);
  EXPECT_EQ(target.dwgInFields(&in), Acad::eMakeMeProxy);
  MemoryDxfFiler dxfIn(AcDb::kFileFiler, &other);
  dxfIn.setItems(dxf.items());
  EXPECT_EQ(target.dxfInFields(&dxfIn), Acad::eReadFailed);
  BinaryDwgFiler out(AcDb::kFileFiler, &other);
  EXPECT_EQ(source->dwgOutFields(&out), Acad::eWriteFailed);
  MemoryDxfFiler dxfOut(AcDb::kFileFiler, &other);
  EXPECT_EQ(source->dxfOutFields(&dxfOut), Acad::eWriteFailed);
  // The application is registered globally while `bars` is a local, so a pointer left behind would
  // dangle in the tests that follow.
  VLT_CBarMark::setProtExt(nullptr);
}

// A record newer than the module keeps the field a proxy, written back as
// it was read, in both formats.
TEST_F(FieldRecord, NewerRecordsStayProxiesWrittenBackUnchanged) {
  auto* field = filledField();
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, field);
  // The handle identifies the field in the databases read below, where its object id does not
  // apply.
  const AcDbHandle handle = id.handle();

  std::vector<std::uint8_t> bytes = vlt::kit::testing::drawingBytes(*db);
  // The record's version stands before the insertion point (1.5, 2.5, 0),
  // as the drawing's compact encoding holds them.
  BinaryDwgFiler compact;
  compact.setEncoding(vlt::host::FilerEncoding::kCompact);
  compact.writeInt32(1200);
  compact.writePoint3d(AcGePoint3d(1.5, 2.5, 0.0));
  // A copy, because the filer is cleared and used again for the new version below.
  const std::vector<std::uint8_t> head = compact.data();
  auto found = std::search(bytes.begin(), bytes.end(), head.begin(), head.end());
  ASSERT_NE(found, bytes.end());
  compact.clear();
  compact.writeInt32(1201);
  // The new version overwrites the old one in place. A longer encoding would run into the
  // insertion point, a shorter one would leave a stray byte.
  ASSERT_EQ(compact.data().size(), 2u) << "as long as 1200";
  std::copy(compact.data().begin(), compact.data().end(), found);
  // The drawing's checksum over what comes before it.
  const std::uint32_t crc = vlt::host::crc32(std::span<const std::uint8_t>(bytes.data(), bytes.size() - 4));
  // Computed after the version is changed and stored in the last four bytes, lowest byte first: i
  // = 0 takes bits 0 to 7, i = 3 bits 24 to 31.
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
  // ObjectARX's arguments for a database without default contents and without a document, as a
  // drawing is about to be read into it.
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(back, bytes).ok());
  vlt::kit::testing::detail::expectProxyAt(back, handle);
  vlt::host::testing::expectSameBytes(bytes, vlt::kit::testing::drawingBytes(back));

  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(*db, dxf).ok());
  // The subclass name, the group code and the value are matched together, so no other 1200 in the
  // text can be taken for the field's version.
  const std::string marker = "VLT_CAcMeshField\n 90\n1200\n";
  const std::size_t version = dxf.find(marker);
  ASSERT_NE(version, std::string::npos);
  dxf.replace(version, marker.size(), "VLT_CAcMeshField\n 90\n1201\n");
  AcDbDatabase fromDxf(false, true);
  ASSERT_TRUE(vlt::host::readDxf(fromDxf, dxf).ok());
  vlt::kit::testing::detail::expectProxyAt(fromDxf, handle);
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(fromDxf, again).ok());
  // Only the field's own record is compared here, not the whole text as with the drawing's bytes
  // above.
  EXPECT_EQ(vlt::host::testing::dxfRecordOf(again, handle), vlt::host::testing::dxfRecordOf(dxf, handle));
}

}  // namespace
}  // namespace vlt::rebar::testing
