// The view additions' base: its part of the records, the old additions of
// a drawing, editing through the application, the queries, the check and
// the listing. A test addition stands for the concrete ones.
#include "additionrecords.h"
#include "barmarkfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltbase/ostream.h"

#include <array>

namespace vlt::rebar::testing {
namespace {

// The editor application's extension of additions, counting its calls.
struct AdditionApp : VLT_CAddition2ARX {
  Acad::ErrorStatus audit(VLT_CAdditions*, AcDbAuditInfo*) override { return count(); }
  Acad::ErrorStatus decomposeForSave(VLT_CAdditions*, AcDb::AcDbDwgVersion, AcDbObject*&, AcDbObjectId&,
                                     Adesk::Boolean&) override {
    return count();
  }
  Acad::ErrorStatus subErase(VLT_CAdditions*, Adesk::Boolean) override { return count(); }
  Acad::ErrorStatus getStretchPoints(VLT_CAdditions*, AcGePoint3dArray&) override { return count(); }
  Acad::ErrorStatus moveStretchPointsAt(VLT_CAdditions*, const AcDbIntArray&, const AcGeVector3d&) override {
    return count();
  }
  Acad::ErrorStatus transformBy(VLT_CAdditions*, const AcGeMatrix3d&) override { return count(); }
  Acad::ErrorStatus getGripPoints(VLT_CAdditions*, AcDbGripDataPtrArray&, double, int, const AcGeVector3d&,
                                  int) override {
    return count();
  }
  Acad::ErrorStatus moveGripPointsAt(VLT_CAdditions*, const AcDbIntArray&, const AcGeVector3d&, int) override {
    return count();
  }
  // Every override above ends here, so the caller gets eOk whatever it asked, and one number tells
  // how many requests reached the application. No geometry is changed on the way.
  Acad::ErrorStatus count() {
    ++calls;
    return Acad::eOk;
  }
  // Not reset between calls, so the expectations below are running totals: 1 after the first
  // transform, 2 after the grip move that is passed on.
  int calls = 0;
};

class Additions : public BarMarkTest {
 protected:
};

TEST_F(Additions, TheBasePartRoundTripsAndGatesTheLeaderLine) {
  const AcDbObjectId view = addView(VLT_CViewObject::kOrig_BM);
  TestAddition addition(view, 3, AcGePoint3d(1, 2, 0), 0.5, L"M16", L"S355", 0);
  addition.addVertexAt(0, AcGePoint2d(0, 0));
  addition.addVertexAt(1, AcGePoint2d(1, 0));
  // Two different factors, so that a swap of the pair would show. Index 0 gives the first, 2.0;
  // the indices -1 and 1 used below both give the second, 3.0.
  addition.setScaleXY(2.0, 3.0);
  {
    vlt::host::BinaryDwgFiler filer(AcDb::kCopyFiler);
    ASSERT_EQ(addition.dwgOutFields(&filer), Acad::eOk);
    // Writing leaves the filer at its end; without the rewind the read would find nothing of the
    // record.
    filer.rewind();
    TestAddition back;
    // Set on the reading addition, not on the written one. After the set the getter gives 0, and
    // the same 0 after the read shows that the record carries no value for the flag that would
    // overwrite it.
    back.setTransYourselfFlag();
    ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.getViewObjId(), view);
    EXPECT_EQ(back.getVertex(), 3);
    EXPECT_TRUE(back.getPtInsert().isEqualTo(AcGePoint3d(1, 2, 0)));
    EXPECT_EQ(back.getText(), CString(L"M16"));
    EXPECT_EQ(back.getMaterial(), CString(L"S355"));
    // A fresh TestAddition has 1 here, as the record of version 102 below shows, so this 0 can
    // only have come out of the filer.
    EXPECT_EQ(back.getShowLine(), 0);
    EXPECT_EQ(back.getScaleXY(0), 2.0);
    EXPECT_EQ(back.getScaleXY(-1), 3.0);
    EXPECT_EQ(back.getTransYourselfFlag(), 0) << "not filed";
    // The read must take exactly what was written. A value too few would be left for the next
    // object in a drawing and shift everything read after it.
    EXPECT_TRUE(filer.atEnd());
  }
  {
    vlt::host::MemoryDxfFiler filer;
    ASSERT_EQ(addition.dxfOutFields(&filer), Acad::eOk);
    filer.rewindFiler();
    TestAddition back;
    ASSERT_EQ(back.dxfInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.getViewObjId(), view);
    EXPECT_EQ(back.getShowLine(), 0);
    EXPECT_EQ(back.getScaleXY(1), 3.0);
  }
  // A record of version 102 keeps the leader line of the addition read
  // into; 1201 is refused with the version handed over.
  for (int version : {102, 1201}) {
    vlt::host::BinaryDwgFiler filer;
    // The qualified call files the polyline's part alone. The addition's own part follows by hand,
    // value by value in the order in which dwgInFields takes them, with nothing written for the
    // leader line.
    addition.AcDbPolyline::dwgOutFields(&filer);
    filer.writeInt32(version);
    filer.writeSoftPointerId(view);
    filer.writeInt16(1);
    filer.writePoint3d(AcGePoint3d::kOrigin);
    filer.writeDouble(0.0);
    filer.writeString(L"t");
    filer.writeString(L"m");
    std::array<double, 2> pair{4.0, 5.0};
    ads_binary scale;
    // Two doubles of 8 bytes each. The chunk only points into the array, so the array has to live
    // until the chunk is written.
    scale.clen = 16;
    scale.buf = reinterpret_cast<char*>(pair.data());
    filer.writeBChunk(scale);
    filer.writeInt32(VLT_CAdditions::kEndMarker);
    filer.rewind();
    TestAddition back;
    // The two records differ in nothing but the version number, so the different status comes from
    // that number alone: 1201 lies above 1200 and becomes a proxy, 102 is read.
    EXPECT_EQ(back.dwgInFields(&filer), version > 1200 ? Acad::eMakeMeProxy : Acad::eOk);
    EXPECT_EQ(back.getShowLine(), 1);
    if (version == 102) {
      EXPECT_EQ(back.getScaleXY(0), 4.0);
    }
  }
  // A missing subclass marker, and R12 output.
  vlt::host::MemoryDxfFiler filer;
  addition.AcDbPolyline::dxfOutFields(&filer);
  // The version follows the polyline's groups directly, without the marker that should open the
  // addition's part. It is 1200, not 1201, so the refusal is about the order and not about the
  // version.
  filer.writeInt32(90, 1200);
  filer.rewindFiler();
  TestAddition back;
  EXPECT_EQ(back.dxfInFields(&filer), Acad::eBadDxfSequence);
  vlt::host::MemoryDxfFiler r12;
  r12.setDwgVersion(AcDb::kDHL_1009, AcDb::kMRelease0);
  EXPECT_EQ(addition.dxfOutFields(&r12), Acad::eOk);
}

TEST_F(Additions, CouplingsReadFromADrawingAreOldAdditions) {
  EXPECT_EQ(VLT_CAdditions::getNrOfOldAdditions(db.get()), 0);
  auto* nut = new VLT_CRcNut();
  const AcDbObjectId nutId = vlt::kit::testing::addEntity(*db, nut);
  auto* bending = new VLT_CRcBending();
  vlt::kit::testing::addEntity(*db, bending);
  // Stays open for write to the end of the test, because both reads below go into this object and
  // the last line looks it up by its pointer.
  Open<VLT_CRcNut> open(nutId, AcDb::kForWrite);
  EXPECT_TRUE(open->isACouplingElement());
  EXPECT_FALSE(bending->isACouplingElement());
  // A new nut is written and read back through one filer, so the filer's type is the only thing
  // that differs between the two calls.
  const auto readInto = [](VLT_CAdditions& addition, AcDb::FilerType type) {
    VLT_CRcNut source;
    vlt::host::BinaryDwgFiler filer(type);
    source.dwgOutFields(&filer);
    filer.rewind();
    EXPECT_EQ(addition.dwgInFields(&filer), Acad::eOk);
  };
  readInto(*open.ptr, AcDb::kUndoFiler);
  EXPECT_EQ(VLT_CAdditions::getNrOfOldAdditions(db.get()), 0) << "an undo filer";
  // The same object and the same kind of record as before. Only the file filer makes it count as
  // an old addition.
  readInto(*open.ptr, AcDb::kFileFiler);
  EXPECT_EQ(VLT_CAdditions::getNrOfOldAdditions(db.get()), 1);
  EXPECT_EQ(VLT_CAdditions::getOldAdditions(db.get()).count(open.ptr), 1u);
}

TEST_F(Additions, EditingWaitsForTheApplicationAndQueriesGuardAgainstCommands) {
  TestAddition addition(addView(VLT_CViewObject::kOrig_BM), 3);
  addition.addVertexAt(0, AcGePoint2d(2, 0));
  addition.addVertexAt(1, AcGePoint2d(4, 0));
  EXPECT_EQ(addition.audit(nullptr), Acad::eOk);
  EXPECT_EQ(addition.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eNotApplicable)
      << "refused without the application, as regions refuse it";
  AcGePoint3d start;
  addition.getStartPoint(start);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(2, 0, 0)));
  // An address that is no object: the null found afterwards proves that deepClone has set the
  // result, and nothing may follow the pointer before that.
  AcDbObject* clone = reinterpret_cast<AcDbObject*>(1);
  AcDbIdMapping map;
  EXPECT_EQ(addition.deepClone(nullptr, clone, map), Acad::eOk);
  EXPECT_EQ(clone, nullptr);

  AdditionApp app;
  // From here edits are answered by the application. It moves nothing, so the line still runs from
  // (2, 0) to (4, 0) when the queries below use it.
  VLT_CAdditions::setProtExt(&app);
  EXPECT_EQ(addition.transformBy(AcGeMatrix3d::kIdentity), Acad::eOk);
  AcDbVoidPtrArray grips;
  EXPECT_EQ(addition.moveGripPointsAt(grips, AcGeVector3d(0, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(app.calls, 1) << "a zero offset moves nothing";
  // The grip list is as empty as before; it is the offset that decides whether the application is
  // asked.
  EXPECT_EQ(addition.moveGripPointsAt(grips, AcGeVector3d(1, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(app.calls, 2);

  double dist = -1.0;
  // The distance at the start is a tiny positive number instead of 0, compared exactly. The -1.0
  // put in before shows that the value was written.
  EXPECT_EQ(addition.getDistAtParam(0.0, dist), Acad::eOk);
  EXPECT_EQ(dist, 0.00001);
  double param = 3.0;
  addition.getStartParam(param);
  EXPECT_EQ(param, 0.0);

  CommandApp commands;
  vlt::base::setRegionProtExt(&commands);
  commands.command = L"BREAK";
  AcGePoint3d closest;
  // The point of the line nearest to (3, 5) would be (3, 0), so (2, 0) can only be the start
  // point. The output is filled although the status is a refusal.
  EXPECT_EQ(addition.getClosestPointTo(AcGePoint3d(3, 5, 0), closest), Acad::eNotApplicable);
  EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(2, 0, 0))) << "BREAK gives the start point";
  commands.command = L"3DORBIT";
  AcDbExtents extents;
  // The status is eOk although the extents stay unfilled, so a caller can't tell from the status
  // alone that it got nothing.
  EXPECT_EQ(addition.getGeomExtents(extents), Acad::eOk);
  EXPECT_FALSE(extents.minPoint().isEqualTo(AcGePoint3d(2, 0, 0))) << "no extents during 3DORBIT";
}

TEST_F(Additions, AccessorsTheCheckAndTheListing) {
  TestAddition addition(AcDbObjectId::kNull, 3, AcGePoint3d(1, 2, 0), 0.25, L"T", L"M");
  EXPECT_EQ(addition.getViewObj(), nullptr);
  EXPECT_EQ(addition.getDiameter(), 0.0);
  // A relative move: the index 3 given to the constructor and -1 make 2.
  addition.moveVertexPos(-1);
  EXPECT_EQ(addition.getVertex(), 2);
  // The getter runs against the names: 0 after the set, 1 after the delete.
  addition.setTransYourselfFlag();
  EXPECT_EQ(addition.getTransYourselfFlag(), 0);
  addition.deleteTransYourselfFlag();
  EXPECT_EQ(addition.getTransYourselfFlag(), 1);
  // Angle 0.25, index 2 and the default leader line must pass first, so that the asserts counted
  // later come from the three setters below.
  addition.check();
  EXPECT_EQ(asserts.count(), 0);
  // A full turn is just outside the range, whose lower end 0 belongs to it and whose upper end
  // does not.
  addition.setAngle(6.283185307179586);
  addition.setShowLine(2);
  addition.setVertex(-1);
  addition.check();
  EXPECT_EQ(asserts.count("m_Angle >= 0 && m_Angle < M_2PI"), 1);
  EXPECT_EQ(asserts.count("m_ShowLine == Adesk::kTrue || m_ShowLine == Adesk::kFalse"), 1);
  EXPECT_EQ(asserts.count("m_Vertex >= 0."), 1);
  german();
  VLT_COStream stream;
  stream << addition;
  const std::wstring text = stream.getStr();
  // The index that failed the check is listed as it stands. The label is filled up to 28
  // characters: "Text:" has 5 and gets 23 blanks.
  EXPECT_NE(text.find(L"Index der Ecke:             -1\n"), std::wstring::npos) << "values from column 29";
  EXPECT_NE(text.find(L"Text:                       T\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"Material:                   M"), std::wstring::npos);
  stream.del();

  // The diameter of the view: a laying's own, a bar-mark view's bar mark's.
  auto* laying = new VLT_CRcSLView();
  laying->setDiameter(14.0);
  TestAddition onLaying(vlt::kit::testing::addEntity(*db, laying));
  EXPECT_EQ(onLaying.getDiameter(), 14.0);
  const AcDbObjectId viewId = addView(VLT_CViewObject::kOrig_BM);
  const AcDbObjectId markId = addMark({viewId}, L"1", VLT_CNBEnums::kB1, 20.0);
  {
    // The diameter is found from the view over its bar mark id, so the view has to know the mark
    // as well as the mark the view. The block closes the view before the addition opens it.
    Open<VLT_CRcBMView> view(viewId, AcDb::kForWrite);
    view->setBarMarkId(markId);
  }
  TestAddition onView(viewId);
  EXPECT_EQ(onView.getDiameter(), 20.0);
}

}  // namespace
}  // namespace vlt::rebar::testing
