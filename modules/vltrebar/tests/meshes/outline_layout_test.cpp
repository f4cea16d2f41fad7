// The outline data of polygonal fields, the label-block layout, the
// drawing-mesh dimension record and the per-viewport maps of the mesh
// records.
#include "meshfixture.h"

#include "db/dbpl.h"
#include "recorditems.h"
#include "vltrebar/polymesh.h"
#include "vltrebar/textblockvecs.h"

#include <memory>

namespace vlt::rebar::testing {
namespace {

using Outline = MeshTest;
using Layout = MeshTest;
using VpMaps = MeshTest;

// Three vertices only, (0, 0), (size, 0) and (size, size), so the closed outline is a triangle.
// The tests count on 3 vertices and on vertex 1 lying at (size, 0), which tells the holes apart by
// size.
std::unique_ptr<AcDbPolyline> square(double size, bool closed = true) {
  auto hole = std::make_unique<AcDbPolyline>();
  hole->addVertexAt(0, AcGePoint2d(0, 0));
  hole->addVertexAt(1, AcGePoint2d(size, 0));
  hole->addVertexAt(2, AcGePoint2d(size, size));
  hole->setClosed(closed);
  return hole;
}

// Gives each value something other than what fresh data hold, so a value that a reader skips shows
// up. Hole i has size 1 + i. Holes are added to those already held, not put in their place.
void fill(VLT_CPolyMesh& data, int holes) {
  for (int i = 0; i < holes; ++i) data.addHole(square(1.0 + i));
  data.setDrawExcess(0);
  data.setMinimalSize(AcGePoint2d(0.5, 0.75));
  data.setMinSizeRaster(VLT_CNBEnums::kLOnlyThird);
}

TEST_F(Outline, FreshAndFilledDataRoundTrip) {
  VLT_CPolyMesh fresh;
  VLT_CPolyMesh back;
  // The reader starts out filled, so the defaults expected below can only come from the record.
  fill(back, 1);
  ASSERT_EQ(throughDwg([&](AcDbDwgFiler* f) { fresh.dwgOutFields(f); }, [&](AcDbDwgFiler* f) { return back.dwgInFields(f, 1200); }),
            Acad::eOk);
  EXPECT_EQ(back.getNrOfHoles(), 0u);
  EXPECT_EQ(back.getDrawExcess(), 1);
  EXPECT_EQ(back.getMinimalSize(), AcGePoint2d(-1, -1));
  EXPECT_EQ(back.getMinSizeRaster(), VLT_CNBEnums::kAnySize);
  // The -1 of fresh data is an allowed minimal size and must not be reported.
  back.check();
  EXPECT_EQ(asserts.count(), 0);

  VLT_CPolyMesh data;
  fill(data, 2);
  for (bool dxf : {false, true}) {
    VLT_CPolyMesh read;
    // Three holes held against two written: a reader that appends would end with five.
    fill(read, 3);
    const Acad::ErrorStatus es =
        dxf ? throughDxf([&](AcDbDxfFiler* f) { data.dxfOutFields(f); }, [&](AcDbDxfFiler* f) { return read.dxfInFields(f, 1200); })
            : throughDwg([&](AcDbDwgFiler* f) { data.dwgOutFields(f); }, [&](AcDbDwgFiler* f) { return read.dwgInFields(f, 1200); });
    ASSERT_EQ(es, Acad::eOk) << dxf;
    ASSERT_EQ(read.getNrOfHoles(), 2u) << "the held three holes were replaced";
    EXPECT_EQ(read.getaHole(1).numVerts(), 3u);
    AcGePoint2d corner;
    read.getaHole(1).getPointAt(1, corner);
    // The second hole has size 2, so its vertex 1 lies at (2, 0).
    EXPECT_EQ(corner, AcGePoint2d(2, 0));
    EXPECT_TRUE(read.getaHole(0).isClosed());
    EXPECT_EQ(read.getMinimalSize(), AcGePoint2d(0.5, 0.75));
    EXPECT_EQ(read.getMinSizeRaster(), VLT_CNBEnums::kLOnlyThird);
    EXPECT_EQ(read.getDrawExcess(), 0);
  }
}

// Three layouts in turn: the DWG record for id translation, a DXF record of version 899 written by
// hand, and the current DXF record.
TEST_F(Outline, IdTranslationFilesNoHolesAndDxfLayoutsFollowTheVersion) {
  VLT_CPolyMesh data;
  fill(data, 2);
  VLT_CPolyMesh kept;
  fill(kept, 3);
  vlt::host::BinaryDwgFiler xlate(AcDb::kIdXlateFiler);
  data.dwgOutFields(&xlate);
  vlt::host::BinaryDwgFiler plain(AcDb::kFileFiler);
  VLT_CPolyMesh().dwgOutFields(&plain);
  // The plain record comes from data without holes, so the 4 bytes it has more are the hole count
  // alone, although the data translated hold two holes.
  EXPECT_EQ(xlate.data().size() + 4, plain.data().size()) << "no count and no holes";
  xlate.rewind();
  ASSERT_EQ(kept.dwgInFields(&xlate, 1200), Acad::eOk);
  // With no count in the record the reader must leave its own holes alone instead of clearing
  // them.
  EXPECT_EQ(kept.getNrOfHoles(), 3u);

  // Below 900 the holes follow the flag, without embedded-object markers.
  vlt::host::MemoryDxfFiler old;
  // The items must stand in just this order: flag, hole count, holes, minimal size, raster, chunk
  // and end marker.
  old.writeInt16(290, 1);
  old.writeInt32(90, 1);
  square(4.0)->dxfOutFields(&old);
  old.writePoint3d(10, AcGePoint3d(0.2, 0.3, 0));
  old.writeInt16(70, 3);
  old.writeBChunk(310, ads_binary{1, const_cast<char*>("\0")});
  old.writeInt32(90, 12345663);
  old.rewindFiler();
  VLT_CPolyMesh read;
  // 899 is the last version with this order.
  ASSERT_EQ(read.dxfInFields(&old, 899), Acad::eOk);
  ASSERT_EQ(read.getNrOfHoles(), 1u);
  EXPECT_EQ(read.getMinimalSize(), AcGePoint2d(0.2, 0.3));
  EXPECT_EQ(read.getMinSizeRaster(), VLT_CNBEnums::kLOnlyHalf);

  vlt::host::MemoryDxfFiler now;
  data.dxfOutFields(&now);
  // Four items stand before the marker, so it has index 4, the hole count index 5 and the start of
  // the first hole index 6. An item added to the fields shifts all three.
  EXPECT_EQ(now.items()[4].integer, 12345663);
  EXPECT_EQ(now.items()[5].integer, 2) << "from 900 the holes follow the end marker";
  EXPECT_EQ(now.items()[6].code, 101);
}

// The first hole is open but has three vertices; the second is open and empty. That makes two
// reports for not being closed and one for missing vertices.
TEST_F(Outline, CheckReportsBadHolesAndSizes) {
  VLT_CPolyMesh data;
  data.addHole(square(1.0, false));
  data.addHole(std::make_unique<AcDbPolyline>());
  // Within the tolerance of -1, so it still counts as the allowed value; -0.5 further down is
  // neither -1 nor at least 0.
  data.setMinimalSize(AcGePoint2d(-1.0 + 1e-12, 0.0));
  data.check();
  EXPECT_EQ(asserts.count("pPoly && pPoly->isClosed()"), 2);
  EXPECT_EQ(asserts.count("pPoly && pPoly->numVerts() >= 1"), 1);
  EXPECT_EQ(asserts.count("m_MinimalSize[X] >= 0. || EQUAL ( m_MinimalSize[X],-1., GL_EPS )"), 0);
  data.setMinimalSize(AcGePoint2d(-0.5, 0.0));
  // Reports add up over both checks, which is why the holes' reports are counted before this one.
  data.check();
  EXPECT_EQ(asserts.count("m_MinimalSize[X] >= 0. || EQUAL ( m_MinimalSize[X],-1., GL_EPS )"), 1);
  EXPECT_EQ(data.getNrOfHoles(), 2u) << "the data stay";
}

TEST_F(Layout, OlderRecordsReadTheirParts) {
  // 399: five flags, a vector only after a set flag, no normal.
  RecordItems v399;
  // Parts 0 and 2 are set, which gives the 2 needed parts and the vector (4, 5, 6) of part 2 in
  // the table below.
  v399.flag(1, 90).vector(1, 2, 3).flag(0, 90).flag(1, 90).vector(4, 5, 6).flag(0, 90).flag(0, 90);
  // 601: six parts, part 2 unset without a vector.
  RecordItems v601;
  // Parts 0, 1, 3 and 5 are set. A reader that took a vector for the unset part 2 would be out of
  // step from there on.
  v601.flag(1, 90).vector(1, 0, 0).flag(1, 90).vector(0, 1, 0).flag(0, 90).flag(1, 90).vector(0, 0, 1).flag(0, 90)
      .flag(1, 90).vector(2, 2, 2);
  // 700: six parts with every vector, no normal.
  RecordItems v700;
  // No flag is set, yet each vector must be read and kept.
  v700.repeat(6, [](RecordItems& r) { r.flag(0, 90).vector(0, 0, 7); });
  struct Case {
    long version;
    RecordItems* items;
    int needed;
    int part;
    AcGeVector3d vector;
  };
  for (const Case& c : {Case{399, &v399, 2, 2, AcGeVector3d(4, 5, 6)}, Case{601, &v601, 4, 5, AcGeVector3d(2, 2, 2)},
                        Case{700, &v700, 0, 5, AcGeVector3d(0, 0, 7)}}) {
    vlt::host::BinaryDwgFiler filer;
    c.items->toDwg(&filer);
    // A number behind the record: reading it back as 99 proves that the reader took exactly the
    // items of its version, no more and no fewer.
    filer.writeInt32(99);
    filer.rewind();
    VLT_CTextBlockVecs layout;
    // Set to other than what a reader might fill in, so that an untouched normal can be
    // recognised.
    layout.getNormalNc().set(0, 0, -1);
    ASSERT_EQ(layout.dwgInFields(&filer, c.version), Acad::eOk) << c.version;
    Adesk::Int32 next = 0;
    filer.readInt32(&next);
    EXPECT_EQ(next, 99) << c.version;
    EXPECT_EQ(layout.numberOfNeededVecs(), c.needed) << c.version;
    EXPECT_TRUE(layout.getVector(c.part).isEqualTo(c.vector)) << c.version;
    EXPECT_TRUE(layout.getNormal().isEqualTo(AcGeVector3d(0, 0, -1))) << "no normal below 800";
  }
}

TEST_F(Layout, CurrentRecordsAndIndexesOutOfRange) {
  VLT_CTextBlockVecs layout;
  EXPECT_EQ(layout.numberOfNeededVecs(), 0);
  layout.setNeeded(0, 1);
  layout.setNeeded(1, 1);
  layout.setVector(3, AcGeVector3d(1, 1, 0));
  // Adds to the vector set before: (1, 1, 0) and (1, 0, 0) give (2, 1, 0). Part 3 is not marked as
  // needed, so the count stays 2, but its vector is filed all the same.
  layout.addVector(3, AcGeVector3d(1, 0, 0));
  layout.getNormalNc().set(0, 1, 0);
  EXPECT_EQ(layout.numberOfNeededVecs(), 2);
  for (bool dxf : {false, true}) {
    VLT_CTextBlockVecs back;
    vlt::host::BinaryDwgFiler dwg;
    vlt::host::MemoryDxfFiler dxfFiler;
    if (dxf) {
      layout.dxfOutFields(&dxfFiler);
      // Six parts of a flag and a vector each make 12 items, and the normal is the 13th.
      EXPECT_EQ(dxfFiler.items().size(), 13u) << "six pairs and the normal";
      dxfFiler.rewindFiler();
      ASSERT_EQ(back.dxfInFields(&dxfFiler, 1200), Acad::eOk);
    } else {
      layout.dwgOutFields(&dwg);
      dwg.rewind();
      ASSERT_EQ(back.dwgInFields(&dwg, 1200), Acad::eOk);
    }
    EXPECT_EQ(back.numberOfNeededVecs(), 2);
    EXPECT_TRUE(back.getVector(3).isEqualTo(AcGeVector3d(2, 1, 0)));
    EXPECT_TRUE(back.getNormal().isEqualTo(AcGeVector3d(0, 1, 0)));
  }
  // Kept for comparison, since the four calls below must leave each part as it was.
  const VLT_CTextBlockVecs before = layout;
  layout.setNeeded(6, 1);
  layout.setVector(-1, AcGeVector3d(9, 9, 9));
  layout.addVector(7, AcGeVector3d(9, 9, 9));
  // Even a bad index yields a reference that can be written to, and the write must not reach any
  // of the six parts.
  layout.getVectorNc(6) = AcGeVector3d(9, 9, 9);
  EXPECT_EQ(asserts.count(), 4u) << "each index outside 0 to 5 is reported";
  EXPECT_EQ(layout.numberOfNeededVecs(), 2) << "and changes nothing";
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(layout.getVector(i).isEqualTo(before.getVector(i)));
  // A normal of length 2 is stored as it is; only the check reports it.
  layout.getNormalNc().set(0, 0, 2);
  layout.check();
  EXPECT_EQ(asserts.count("EQUAL ( m_Normal.length(), 1., 0.0011920928955078125 )"), 1);
}

// The kind is not part of a stored drawing: it comes back as 0 from a file, while distance and
// text offset survive every filer.
TEST_F(Layout, DimensionKindsStayOnlyInCopiesAndUndo) {
  VLT_CPosZMDim dim;
  dim.m_Dist = 0.4;
  dim.m_TextOffset.set(1, 2, 0);
  dim.m_Kind = 3;
  for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kUndoFiler, AcDb::kCopyFiler}) {
    VLT_CPosZMDim back;
    // Writer and reader get the same filer type, because both must agree on whether the kind is in
    // the record.
    throughDwg([&](AcDbDwgFiler* f) { dim.dwgOutFields(f); }, [&](AcDbDwgFiler* f) { return back.dwgInFields(f, 1200); },
               type, type);
    EXPECT_EQ(back.m_Dist, 0.4);
    EXPECT_TRUE(back.m_TextOffset.isEqualTo(AcGeVector3d(1, 2, 0)));
    EXPECT_EQ(back.m_Kind, type == AcDb::kFileFiler ? 0 : 3) << type;
  }
  VLT_CPosZMDim dxfBack;
  throughDxf([&](AcDbDxfFiler* f) { dim.dxfOutFields(f); }, [&](AcDbDxfFiler* f) { return dxfBack.dxfInFields(f, 1200); });
  EXPECT_EQ(dxfBack.m_Dist, 0.4);
  EXPECT_EQ(dxfBack.m_Kind, 0);
}

// Polylines serve as viewports here, as the map needs only their ids. The entries are added step
// by step: first the erased id alone, then null and two live ids beside it.
TEST_F(VpMaps, OnlyNullAndValidIdsAreFiledAndReadersReplaceTheMap) {
  const AcDbObjectId a = vlt::kit::testing::addEntity(*db, new AcDbPolyline());
  const AcDbObjectId b = vlt::kit::testing::addEntity(*db, new AcDbPolyline());
  // A viewport that is gone: erased (an id of a database that no longer
  // exists cannot be asked anything).
  const AcDbObjectId stale = vlt::kit::testing::addEntity(*db, new AcDbPolyline());
  {
    AcDbEntity* gone = nullptr;
    ASSERT_EQ(acdbOpenObject(gone, stale, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(gone->erase(), Acad::eOk);
    gone->close();
  }
  VLT_CVpDepData<VLT_CMeshRwPlData> map;
  // Asking for an id that is not held adds an entry for it, so this alone puts the erased id into
  // the map.
  map.get(stale).setLocationMB(0.1);
  vlt::host::BinaryDwgFiler onlyStale;
  map.dwgOutFields(&onlyStale, nullptr);
  onlyStale.rewind();
  // Starts at -1 so that a failed read cannot pass for a count of 0.
  Adesk::Int32 count = -1;
  onlyStale.readInt32(&count);
  EXPECT_EQ(count, 0);
  vlt::host::MemoryDxfFiler staleDxf;
  map.dxfOutFields(&staleDxf);
  EXPECT_EQ(staleDxf.items()[0].integer, 0);

  // The null id is filed like a live one, though it refers to no object.
  map.get(AcDbObjectId::kNull).setLocationMB(0.2);
  map.get(a).setLocationMB(0.3);
  map.get(b).setLocationMB(0.4);
  vlt::host::MemoryDxfFiler dxf;
  map.dxfOutFields(&dxf);
  // Null, a and b make 3 of the four entries held.
  EXPECT_EQ(dxf.items()[0].integer, 3) << "the stale id between the others is left out";

  // Written for a field going into another drawing: only the first record.
  AcDbDatabase target(true, true);
  const AcDbObjectId foreign = vlt::kit::testing::addEntity(target, new AcDbPolyline());
  AcDbEntity* owner = nullptr;
  ASSERT_EQ(acdbOpenObject(owner, foreign, AcDb::kForRead), Acad::eOk);
  vlt::host::BinaryDwgFiler out;
  // The owner lies in the other database, and this is what limits the record to one entry; with a
  // null owner, as above, no such limit is asked for.
  map.dwgOutFields(&out, owner);
  owner->close();
  VLT_CVpDepData<VLT_CMeshRwPlData> back;
  // An entry under an id that the record does not contain: it must be gone after the read, or the
  // size would be 2.
  back.get(b).setLocationMB(0.9);
  out.rewind();
  ASSERT_EQ(back.dwgInFields(&out, 1200), Acad::eOk);
  ASSERT_EQ(back.size(), 1u) << "the map read replaces what was held";
  // The null id's entry is the first one filed, so its 0.2 is the value that goes along.
  EXPECT_EQ(back.get(AcDbObjectId::kNull).getLocationMB(), 0.2);

  dxf.rewindFiler();
  VLT_CVpDepData<VLT_CMeshRwPlData> fromDxf;
  ASSERT_EQ(fromDxf.dxfInFields(&dxf, 1200), Acad::eOk);
  // The size is checked before an entry is asked for, since asking could itself add one.
  EXPECT_EQ(fromDxf.size(), 3u);
  EXPECT_EQ(fromDxf.get(b).getLocationMB(), 0.4);
}

// The map is given an entry first, so the failure is tested on a reader that already holds data.
// Only the status is checked, not what remains in the map.
TEST_F(VpMaps, ADxfMapOfWrongGroupsFailsTheRead) {
  VLT_CVpDepData<VLT_CMeshRwPlData> back;
  back.get(AcDbObjectId::kNull).setLocationMB(0.2);
  vlt::host::MemoryDxfFiler wrong;
  wrong.writeInt16(70, 1);
  wrong.rewindFiler();
  EXPECT_NE(back.dxfInFields(&wrong, 1200), Acad::eOk) << "a count under another code fails";
}

}  // namespace
}  // namespace vlt::rebar::testing
