// The additions of a bending shape: the hook values of older drawings, the
// geometry and the dimension additions read at every version gate and
// written in the current form in both formats, their comparisons and
// parts, the radial dimensions drawn, and counts the record cannot hold.
#include "barmarkrecords.h"
#include "rebarfixture.h"
#include "recorditems.h"

#include "db/binarydwgfiler.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/memorydxffiler.h"
#include "display/display.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "vltrebar/shapeadds.h"

#include <vector>

namespace vlt::rebar::testing {
namespace {

// The lowest finite float, written as a double. The tests compare it exactly, so it must be this
// very number and not a rounded one.
constexpr double kNoLength = -3.4028234663852886e38;
constexpr int kSentinel = 12345663;

// Status and position go together: a read can succeed and still leave items behind, so the tests
// also ask whether the record was used up.
struct ReadResult {
  Acad::ErrorStatus status;
  bool atEnd;
};

// The items read into `target` as an owner of `version` wrote them.
template <class T>
ReadResult readInto(T& target, const RecordItems& items, bool dxf, long version, AcDbDatabase* db) {
  // Both branches write the items to a filer in memory, rewind it and let the target read them.
  // The version is passed as an argument because the fields do not hold it themselves; it must be
  // the one the items were built for, or reader and record disagree on the layout.
  if (dxf) {
    vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db);
    items.toDxf(&filer);
    filer.rewindFiler();
    const Acad::ErrorStatus es = target.dxfInFields(&filer, version);
    return {es, filer.atEndOfObject()};
  }
  vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db);
  items.toDwg(&filer);
  filer.rewind();
  const Acad::ErrorStatus es = target.dwgInFields(&filer, version);
  return {es, filer.atEnd()};
}

// What an owner of `version` wrote for geometry additions.
RecordItems geoItems(long version, double diameter, int shape, const VLT_CHookValues& hooks) {
  RecordItems r;
  r.real(diameter);
  // The middle of the record depends on the version: one real below 33, a vector from 33 to 110,
  // the hook values from 111 to 1199, nothing from 1200. The real and the vector are filler that
  // the reader has to pass over to reach the shape.
  if (version < 33) {
    r.real(9.0);
  } else if (version <= 110) {
    r.vector(1, 2, 3);
  } else if (version < 1200) {
    r.int16(hooks.m_StartType).flag(hooks.m_StartFlag).int16(hooks.m_EndType).flag(hooks.m_EndFlag);
    r.real(hooks.m_HookLength);
    // From 111 to 699 a single length is stored, and the second one has to come from it on
    // reading.
    if (version >= 700) r.real(hooks.m_Value2);
  }
  r.int32(shape);
  // From 100 on a record closes with a chunk and this number. Older ones end with the shape.
  if (version >= 100) r.chunk({0}).int32(kSentinel);
  return r;
}

// The base fixture supplies the database and the assert recorder the tests use. Lines stand in for
// radial dimensions here, as the tests need only an id that opens and something that draws.
class ShapeAdds : public RebarTest {
 protected:
  // A line in model space, closed.
  AcDbObjectId addLine(double x) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db->getBlockTable(table, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite), Acad::eOk);
    // The table can be closed as soon as the model space record is open, since that record is held
    // by its own pointer.
    table->close();
    AcDbObjectId id;
    auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0));
    EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    // After the append the database owns the line, so it is closed and not deleted. A line left
    // open for write could not be opened by the drawing code later.
    line->close();
    space->close();
    return id;
  }
};

TEST_F(ShapeAdds, HookValuesOfOlderDrawings) {
  const VLT_CHookValues fresh;
  EXPECT_EQ(fresh.m_StartType, 0);
  EXPECT_EQ(fresh.m_EndType, 0);
  EXPECT_EQ(fresh.m_StartFlag, 0);
  EXPECT_EQ(fresh.m_EndFlag, 0);
  EXPECT_EQ(fresh.m_HookLength, kNoLength);
  EXPECT_EQ(fresh.m_Value2, kNoLength);
  const struct {
    bool dxf;
    int version;
    double second;  // written from 700 on
    // Below 700 the second length takes over the first, here 5.0. A DXF text may hold the unset
    // value with fewer digits: -3.40282e38 is read as kNoLength exactly. A plain 0.0 is a real
    // value and stays 0.0.
    double expectedSecond;
  } cases[] = {{false, 650, 0.0, 5.0}, {false, 700, 7.0, 7.0}, {true, 650, 0.0, 5.0},
               {true, 700, -3.40282e38, kNoLength}, {true, 700, 0.0, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.dxf ? "DXF " : "DWG ") << c.version << " " << c.second);
    RecordItems items;
    items.int16(1).flag(1).int16(4).flag(0).real(5.0);
    if (c.version >= 700) items.real(c.second);
    VLT_CHookValues values;
    const ReadResult read = readInto(values, items, c.dxf, c.version, db.get());
    EXPECT_EQ(read.status, Acad::eOk);
    EXPECT_TRUE(read.atEnd);
    EXPECT_EQ(values.m_StartType, 1);
    EXPECT_EQ(values.m_StartFlag, 1);
    EXPECT_EQ(values.m_EndType, 4);
    EXPECT_EQ(values.m_EndFlag, 0);
    EXPECT_EQ(values.m_HookLength, 5.0);
    EXPECT_EQ(values.m_Value2, c.expectedSecond);
  }
}

TEST_F(ShapeAdds, GeometryAdditionsReadAtEveryVersionGate) {
  VLT_CHookValues hooks;
  hooks.m_StartType = 2;
  hooks.m_EndFlag = 1;
  hooks.m_HookLength = 0.25;
  hooks.m_Value2 = 0.5;
  for (bool dxf : {false, true}) {
    // The versions stand on both sides of each change in layout: 32 and 33, 99 and 100, 110 and
    // 111, 1199 and 1200. 650 and 1199 lie below and above the second hook length's start at 700.
    for (long version : {32L, 33L, 99L, 100L, 110L, 111L, 650L, 1199L, 1200L}) {
      SCOPED_TRACE(::testing::Message() << (dxf ? "DXF " : "DWG ") << version);
      VLT_CExGeoAdds adds;
      const ReadResult read = readInto(adds, geoItems(version, 16.0, 37, hooks), dxf, version, db.get());
      EXPECT_EQ(read.status, Acad::eOk);
      // Reaching the end proves that the filler of the older layouts was passed over in full and
      // that the closing items were read.
      EXPECT_TRUE(read.atEnd);
      EXPECT_EQ(adds.getStDiam(), 16.0);
      EXPECT_EQ(adds.getShape(), VLT_CNBEnums::k67);
      const bool withHooks = version >= 111 && version < 1200;
      EXPECT_EQ(adds.getHookValues().m_StartType, withHooks ? 2 : 0);
      EXPECT_EQ(adds.getHookValues().m_EndFlag, withHooks ? 1 : 0);
      // At 111 and 650 only 0.25 is in the record and serves for both lengths. At 1199 the 0.5 is
      // read. Elsewhere the constructor's value stays.
      EXPECT_EQ(adds.getHookValues().m_Value2, withHooks ? (version >= 700 ? 0.5 : 0.25) : kNoLength);
    }
  }
  // The shape under another code than 70 is taken all the same; a value of
  // another kind ends the record.
  RecordItems otherCode;
  otherCode.real(12.0).int32(5, 95).chunk({0}).int32(kSentinel);
  VLT_CExGeoAdds adds;
  EXPECT_EQ(readInto(adds, otherCode, true, 1200, db.get()).status, Acad::eOk);
  EXPECT_EQ(adds.getShape(), VLT_CNBEnums::kC3);
  RecordItems wrongKind;
  wrongKind.real(12.0).text(L"B1").chunk({0}).int32(kSentinel);
  VLT_CExGeoAdds kept(1.0, VLT_CNBEnums::kE2);
  EXPECT_NE(readInto(kept, wrongKind, true, 1200, db.get()).status, Acad::eOk);
  // The shape set by the constructor survives, so a failed read does not overwrite it with a
  // default.
  EXPECT_EQ(kept.getShape(), VLT_CNBEnums::kE2);
}

TEST_F(ShapeAdds, GeometryAdditionsInTheCurrentFormAndTheirParts) {
  VLT_CExGeoAdds adds(14.0, VLT_CNBEnums::kD3a);
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    VLT_CExGeoAdds back;
    if (dxf) {
      vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
      ASSERT_EQ(adds.dxfOutFields(&filer), Acad::eOk);
      // Diameter, shape, chunk and closing number. No hook values are written, as the current form
      // has no place for them.
      ASSERT_EQ(filer.items().size(), 4u);
      EXPECT_EQ(filer.items()[1].code, 70);
      EXPECT_EQ(filer.items()[3].code, 90);
      filer.rewindFiler();
      ASSERT_EQ(back.dxfInFields(&filer, 1200), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
      ASSERT_EQ(adds.dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      ASSERT_EQ(back.dwgInFields(&filer, 1200), Acad::eOk);
      EXPECT_TRUE(filer.atEnd());
    }
    EXPECT_TRUE(back == adds);
  }
  VLT_CExGeoAdds hooked = adds;
  hooked.getHookValuesNc().m_StartType = 3;
  // Equality therefore says nothing about the hook values, and code that depends on them has to
  // compare them itself.
  EXPECT_TRUE(hooked == adds) << "hook values are not compared";
  hooked.setDiameter(14.0 + 1e-12);
  EXPECT_TRUE(hooked != adds) << "the diameter compares exactly";
  EXPECT_EQ(VLT_CExGeoAdds().getShape(), VLT_CNBEnums::kNoCode);

  EXPECT_EQ(adds.getExDimAdds(), nullptr);
  EXPECT_EQ(VLT_CExDimAdds().getExGeoAdds(), nullptr);
  VLT_CExtractAdds extract;
  VLT_CExGeoAdds& geo = extract;
  VLT_CExDimAdds& dim = extract;
  // Alone, each part answers null for its counterpart. As parts of one extract they find each
  // other, and the addresses show that it is the same object and not a copy.
  EXPECT_EQ(geo.getExDimAdds(), &dim);
  EXPECT_EQ(dim.getExGeoAddsNc(), &geo);
}

TEST_F(ShapeAdds, DimensionAdditionsReadAtEveryVersionGate) {
  const AcDbObjectId a = addLine(0);
  const AcDbObjectId b = addLine(1);
  // The first entry has its flag at 0, the opposite of the default 1. Only so can the test see
  // whether the flag was read or left alone.
  const std::vector<VLT_CDimValues> values = {{AcGeVector3d(1, 2, 0), 0}, {AcGeVector3d(0, -1, 0), 1}};
  for (bool dxf : {false, true}) {
    for (long version : {33L, 34L, 35L, 99L, 100L, 118L, 119L, 700L, 1200L}) {
      SCOPED_TRACE(::testing::Message() << (dxf ? "DXF " : "DWG ") << version);
      VLT_CExDimAdds adds;
      const ReadResult read = readInto(adds, dimItems(version, values, {a, b}, 2), dxf, version, db.get());
      EXPECT_EQ(read.status, Acad::eOk);
      EXPECT_TRUE(read.atEnd);
      // The parts came in one after the other: the ids at 34, the offsets at 35, the flags at 119.
      // At 34 the record thus has two ids and no offset.
      ASSERT_EQ(adds.getNumberDim(), version >= 35 ? 2 : 0);
      if (version >= 35) {
        EXPECT_EQ(adds.getVecDimValues()[0].m_PosLegDim, AcGeVector3d(1, 2, 0));
        EXPECT_EQ(adds.getVecDimValues()[0].m_ShowDim, version >= 119 ? 0 : 1) << "older records keep the default";
        EXPECT_EQ(adds.getVecDimValues()[1].m_ShowDim, 1);
      }
      EXPECT_EQ(adds.getRadialDimIds().size(), version >= 34 ? 2u : 0u);
    }
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    VLT_CExDimAdds withNull;
    readInto(withNull, dimItems(1200, {}, {a, AcDbObjectId::kNull, b}, 0), dxf, 1200, db.get());
    EXPECT_EQ(withNull.getRadialDimIds().size(), dxf ? 3u : 2u) << "a null id is kept from DXF only";
    VLT_CExDimAdds negative;
    // The three entries present beforehand must go: a count of -5 is read as zero, and the vector
    // is emptied to match.
    negative.getVecDimValuesNc().resize(3);
    const ReadResult read = readInto(negative, dimItems(1200, {}, {a}, -5), dxf, 1200, db.get());
    EXPECT_EQ(read.status, Acad::eOk);
    EXPECT_TRUE(read.atEnd);
    EXPECT_EQ(negative.getNumberDim(), 0) << "a negative count is none";
    // The same object is read a second time. It held id a from the read before, so one entry equal
    // to b shows that the list is replaced and not extended.
    readInto(negative, dimItems(1200, {}, {b}, 0), dxf, 1200, db.get());
    ASSERT_EQ(negative.getRadialDimIds().size(), 1u) << "reading again replaces the ids";
    EXPECT_EQ(negative.getRadialDimIds()[0], b);
  }
  // DXF: a count under another code is taken; a value of another kind ends
  // the record and keeps what stands.
  RecordItems otherCode;
  otherCode.int32(1, 95).vector(0, 2, 0).flag(0).int16(0).chunk({0}).int32(kSentinel);
  VLT_CExDimAdds taken;
  EXPECT_EQ(readInto(taken, otherCode, true, 1200, db.get()).status, Acad::eOk);
  ASSERT_EQ(taken.getNumberDim(), 1);
  EXPECT_EQ(taken.getVecDimValues()[0], (VLT_CDimValues{AcGeVector3d(0, 2, 0), 0}));
  RecordItems wrongKind;
  wrongKind.int16(1).vector(0, 2, 0).text(L"no").int16(1).chunk({0}).int32(kSentinel);
  VLT_CExDimAdds kept;
  // An id set before the read serves as a marker: the text stands where the flag belongs, so
  // reading stops before the ids and this one must remain.
  kept.getRadialDimIdsNc().push_back(a);
  EXPECT_NE(readInto(kept, wrongKind, true, 1200, db.get()).status, Acad::eOk);
  // The entry's offset came before the faulty item, so the entry exists although its flag was
  // never read.
  ASSERT_EQ(kept.getNumberDim(), 1);
  EXPECT_EQ(kept.getVecDimValues()[0].m_ShowDim, 1) << "the flag keeps its value";
  EXPECT_EQ(kept.getRadialDimIds(), std::vector<AcDbObjectId>{a}) << "the record ended before the ids";
}

TEST_F(ShapeAdds, DimensionAdditionsInTheCurrentFormAndTheirLimits) {
  VLT_CExDimAdds adds;
  adds.setVecDimValues({{AcGeVector3d(0.5, 0.25, 0), 1}, {AcGeVector3d(-1, 0, 0), 0}});
  adds.getRadialDimIdsNc().push_back(addLine(3));
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    VLT_CExDimAdds back;
    if (dxf) {
      vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
      ASSERT_EQ(adds.dxfOutFields(&filer), Acad::eOk);
      // The order for two offsets and one id: their count, both offsets, both flags, the count of
      // ids, the id, the chunk, the closing number. All offsets come before the first flag, so a
      // reader has to size its vector before it reads the flags.
      const int codes[] = {70, 210, 210, 70, 70, 70, 340, 310, 90};
      ASSERT_EQ(filer.items().size(), std::size(codes));
      for (std::size_t i = 0; i < std::size(codes); ++i) EXPECT_EQ(filer.items()[i].code, codes[i]) << i;
      filer.rewindFiler();
      ASSERT_EQ(back.dxfInFields(&filer, 1200), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
      ASSERT_EQ(adds.dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      ASSERT_EQ(back.dwgInFields(&filer, 1200), Acad::eOk);
      EXPECT_TRUE(filer.atEnd());
    }
    EXPECT_EQ(back.getVecDimValues(), adds.getVecDimValues());
    EXPECT_EQ(back.getRadialDimIds(), adds.getRadialDimIds());
  }

  VLT_CExDimAdds many;
  // One more than a signed 16 bit count can hold, whose largest value is 32767.
  many.getVecDimValuesNc().resize(32768);
  vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
  // Clears what was recorded earlier, so the count below belongs to this write alone.
  asserts.clear();
  ASSERT_EQ(many.dwgOutFields(&filer), Acad::eOk);
  EXPECT_EQ(asserts.count(), 1u) << "more records than the count holds are reported";
  filer.rewind();
  VLT_CExDimAdds back;
  ASSERT_EQ(back.dwgInFields(&filer, 1200), Acad::eOk);
  // The surplus entry is left out of the records as well as of the count. Were all 32768 written
  // under a count of 32767, the reader would take the rest for the next fields.
  EXPECT_TRUE(filer.atEnd()) << "count and records agree";
  EXPECT_EQ(back.getNumberDim(), 32767);

  VLT_CExDimAdds turned;
  turned.setVecDimValues({{AcGeVector3d(1, 0, 0), 1}});
  AcGeMatrix3d shift;
  shift.setToTranslation(AcGeVector3d(5, 5, 5));
  turned.transformBy(shift);
  EXPECT_EQ(turned.getVecDimValues()[0].m_PosLegDim, AcGeVector3d(1, 0, 0)) << "offsets are vectors";
  AcGeMatrix3d turn;
  turn.setToRotation(1.5707963267948966, AcGeVector3d::kZAxis, AcGePoint3d(3, 3, 0));
  // The centre (3, 3) has no effect on a vector, so (1, 0, 0) becomes (0, 1, 0). The check uses a
  // tolerance because the cosine of the rounded angle is not exactly zero.
  turned.transformBy(turn);
  EXPECT_TRUE(turned.getVecDimValues()[0].m_PosLegDim.isEqualTo(AcGeVector3d(0, 1, 0)));
}

TEST_F(ShapeAdds, RadialDimensionsThatDoNotOpenAreLeftOutAndKept) {
  const AcDbObjectId ids[] = {addLine(0), addLine(10), addLine(20)};
  {
    AcDbEntity* second = nullptr;
    ASSERT_EQ(acdbOpenObject(second, ids[1], AcDb::kForWrite), Acad::eOk);
    // The id stays in the list after the erase, but it no longer opens for reading.
    second->erase();
    second->close();
  }
  VLT_CExDimAdds adds;
  for (const AcDbObjectId& id : ids) adds.getRadialDimIdsNc().push_back(id);
  AcDbEntity* open = nullptr;
  // Held open for write across the first drawing, so this line fails to open for another reason
  // than the erased one, and only for a time.
  ASSERT_EQ(acdbOpenObject(open, ids[2], AcDb::kForWrite), Acad::eOk);
  vlt::display::Display display(db.get());
  adds.drawRadialDim(&display.worldDraw());
  EXPECT_EQ(display.scene().primitives().size(), 1u) << "the first line; the third is open for write";
  open->close();
  display.scene().clear();
  adds.drawRadialDim(&display.worldDraw());
  std::vector<double> xs;
  for (const auto& p : display.scene().primitives()) xs.push_back(p.points.front().x);
  // With the third line closed, the x values name the lines drawn: 0 and 20. The erased one at 10
  // is still missing.
  EXPECT_EQ(xs, (std::vector<double>{0, 20}));
  EXPECT_EQ(adds.getRadialDimIds().size(), 3u) << "no id is dropped while drawing";
  // Without a drawing target the call has to return quietly. There is no result to check.
  adds.drawRadialDim(nullptr);
}

// What a mesh field of `version` wrote for its extract: translation
// (1, 2, 3), flags 0, 1, 1, geometry of shape `shape`, two old offsets and
// one old pair before 35 and 34, the radial id `id`.
RecordItems extractItems(long version, int shape, const AcDbObjectId& id) {
  RecordItems r;
  r.vector(1, 2, 3);
  // Before 35 the offsets stand in the extract itself, with their count in front. Before 34 a
  // counted pair of vectors follows, whose values do not turn up in the offsets read.
  if (version < 35) {
    r.int16(2).vector(1, 0, 0).vector(0, 1, 0);
    if (version < 34) r.int16(1).vector(9, 9, 9).vector(8, 8, 8);
  }
  r.flag(0);
  if (version >= 32) r.flag(1);
  if (version >= 118) r.flag(1);
  const RecordItems geo = geoItems(version, 10.0, shape, VLT_CHookValues());
  // The items are captured by value: the functions run when the record is written to a filer,
  // after this local variable is gone.
  r.sub([geo](AcDbDwgFiler* f) { geo.toDwg(f); }, [geo](AcDbDxfFiler* f) { geo.toDxf(f); });
  // Only a record below 33 with shape 0 has these two extra items, so the reader must know the
  // shape before it can tell where the record goes on.
  if (version < 33 && shape == 0) r.flag(1).real(4.5);
  if (version >= 34) {
    std::vector<VLT_CDimValues> values;
    // At 34 the dimension part exists but holds just the id. From 35 it carries one offset, and
    // the two old ones are no longer written.
    if (version >= 35) values = {{AcGeVector3d(0, 0, 1), 1}};
    const RecordItems dim = dimItems(version, values, {id}, static_cast<int>(values.size()));
    r.sub([dim](AcDbDwgFiler* f) { dim.toDwg(f); }, [dim](AcDbDxfFiler* f) { dim.toDxf(f); });
  }
  if (version >= 100) r.chunk({0}).int32(kSentinel);
  return r;
}

TEST_F(ShapeAdds, ExtractAdditionsReadAtEveryVersionGate) {
  const AcDbObjectId id = addLine(0);
  const VLT_CExtractAdds fresh;
  // These defaults are the opposite of the flags extractItems writes (0, 1, 1), so after a read
  // each flag tells whether it came from the record.
  EXPECT_EQ(fresh.getIsLong(), 1);
  EXPECT_EQ(fresh.getShowExtrFW(), 0);
  EXPECT_EQ(fresh.getMirrorFlag(), 0);
  // Version 30 comes twice, as shape 0 brings the extra items and shape 3 does not. The offsets
  // drop from two to one at 35, where they move into the dimension part.
  const struct {
    long version;
    int shape;
    int offsets;  // 2 old ones, 1 of the dimension part
    bool show, mirror, ids;
  } cases[] = {{30, 0, 2, false, false, false}, {30, 3, 2, false, false, false}, {31, 3, 2, false, false, false},
               {32, 3, 2, true, false, false},  {34, 3, 2, true, false, true},   {35, 3, 1, true, false, true},
               {117, 3, 1, true, false, true},  {118, 3, 1, true, true, true},   {1200, 3, 1, true, true, true}};
  for (bool dxf : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << (dxf ? "DXF " : "DWG ") << c.version << " shape " << c.shape);
      VLT_CExtractAdds adds;
      const ReadResult read = readInto(adds, extractItems(c.version, c.shape, id), dxf, c.version, db.get());
      EXPECT_EQ(read.status, Acad::eOk);
      // An extra item missed, or one expected in vain, would shift everything after it, so this
      // check covers the items that have no getter of their own.
      EXPECT_TRUE(read.atEnd);
      EXPECT_EQ(adds.getTransVector(), AcGeVector3d(1, 2, 3));
      EXPECT_EQ(adds.getIsLong(), 0);
      EXPECT_EQ(adds.getShowExtrFW(), c.show ? 1 : 0);
      EXPECT_EQ(adds.getMirrorFlag(), c.mirror ? 1 : 0);
      EXPECT_EQ(adds.getShape(), c.shape);
      EXPECT_EQ(adds.getStDiam(), 10.0);
      EXPECT_EQ(adds.getNumberDim(), c.offsets);
      EXPECT_EQ(adds.getRadialDimIds().size(), c.ids ? 1u : 0u);
    }
  }
}

TEST_F(ShapeAdds, ExtractAdditionsInTheCurrentFormAndMirrored) {
  VLT_CExtractAdds adds;
  adds.setShape(VLT_CNBEnums::kB2);
  adds.setDiameter(8.0);
  adds.setVecDimValues({{AcGeVector3d(1, -2, 0), 0}});
  adds.setShowExtrFW(1);
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    VLT_CExtractAdds back;
    if (dxf) {
      vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
      ASSERT_EQ(adds.dxfOutFields(&filer), Acad::eOk);
      filer.rewindFiler();
      ASSERT_EQ(back.dxfInFields(&filer, 1200), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
      ASSERT_EQ(adds.dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      ASSERT_EQ(back.dwgInFields(&filer, 1200), Acad::eOk);
      EXPECT_TRUE(filer.atEnd());
    }
    EXPECT_TRUE(back == adds);
    EXPECT_EQ(back.getVecDimValues(), adds.getVecDimValues());
    EXPECT_EQ(back.getShowExtrFW(), 1);
    EXPECT_EQ(back.getIsLong(), 1);
  }

  AcGeMatrix3d turn;
  turn.setToRotation(1.5707963267948966, AcGeVector3d::kZAxis, AcGePoint3d(4, 4, 0));
  VLT_CExtractAdds moved = adds;
  // The second argument says whether the matrix mirrors. With 0 the offsets are left alone even by
  // a rotation, unlike in VLT_CExDimAdds::transformBy, which turns them.
  moved.transformBy(turn, 0);
  EXPECT_EQ(moved.getMirrorFlag(), 0);
  EXPECT_EQ(moved.getVecDimValues(), adds.getVecDimValues()) << "offsets stay without mirroring";
  AcGeMatrix3d mirror;
  mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
  moved.transformBy(mirror, 1);
  EXPECT_EQ(moved.getMirrorFlag(), 1);
  // The offset is reversed, not reflected: a mirror at the plane x = 0 alone would give (-1, -2,
  // 0) from (1, -2, 0).
  EXPECT_EQ(moved.getVecDimValues()[0].m_PosLegDim, AcGeVector3d(-1, 2, 0));
  moved.transformBy(mirror, 1);
  // The flag toggles with each mirroring and is not just set, and reversing the offset twice
  // restores it exactly.
  EXPECT_EQ(moved.getMirrorFlag(), 0);
  EXPECT_EQ(moved.getVecDimValues(), adds.getVecDimValues()) << "mirrored twice";
}

}  // namespace
}  // namespace vlt::rebar::testing
