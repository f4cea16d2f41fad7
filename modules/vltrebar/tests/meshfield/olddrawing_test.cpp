// A drawing written when single-bars fields were still saved: opened, it
// holds a bar mark with its views in the field's place, and saved again it
// holds no such field any more.
#include "fieldfixture.h"
#include "oldrecords.h"

#include "db/testing/drawings.h"
#include "vltrebar/bmview.h"
#include "vltrebar/loadreactor.h"
#include "vltrebar/shapeadds.h"

#include <memory>
#include <vector>

namespace vlt::rebar::testing {
namespace {

// A field that writes a record of an older version to a drawing file in
// place of its own.
class OldRecordField : public VLT_CAcMeshField {
 public:
  explicit OldRecordField(RecordItems items) : m_Items(std::move(items)) {}
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    if (filer->filerType() != AcDb::kFileFiler) return VLT_CAcMeshField::dwgOutFields(filer);
    VLT_ASSERT_STATUS(AcDbPolyline::dwgOutFields(filer));
    m_Items.toDwg(filer);
    return filer->filerStatus();
  }

 private:
  RecordItems m_Items;
};

// One row of one sheet "M7" of 5 x 2.15, its label placed at 0.5, as an
// owner of version 112 filed it.
void rowOfOneSheet(RecordItems& items) {
  items.int32(1);
  items.vector(0, 0, 0);
  items.int32(VLT_CNBEnums::kOnlyPos).real(0.5).real(0.0).real(0.0).real(0.6);
  items.int32(1);
  items.real(0.0).real(5.0).real(2.15).text(L"M7").int32(1).text(L"");
  items.int32(VLT_CNBEnums::kOnlyPos).flag(1, 90).real(0.5).real(0.0).real(0.5).real(0.6);
  items.real(0.0).int16(0).real(5.0).flag(0, 90).chunk({0}).int32(VLT_CMeshPlaced::kEndMarker);
  items.chunk({0}).int32(kOldRecordMarker);
}

// The drawing the host works on while this lives.
class WorkingDrawing {
 public:
  explicit WorkingDrawing(AcDbDatabase* drawing) : m_Previous(acdbHostApplicationServices()->workingDatabase()) {
    acdbHostApplicationServices()->setWorkingDatabase(drawing);
  }
  ~WorkingDrawing() { acdbHostApplicationServices()->setWorkingDatabase(m_Previous); }
  WorkingDrawing(const WorkingDrawing&) = delete;
  WorkingDrawing& operator=(const WorkingDrawing&) = delete;

 private:
  AcDbDatabase* m_Previous;
};

class OldSingleBarsDrawing : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    VLT_CBarMark::rxInit();
    VLT_CRcBMView::rxInit();
    acrxBuildClassHierarchy();
    init_MeshStyle(db.get());
  }

  // The live entities of model space of `drawing` that are of `cls`.
  static std::vector<AcDbObjectId> entitiesOf(AcDbDatabase& drawing, const AcRxClass* cls) {
    std::vector<AcDbObjectId> found;
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, drawing.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbEntity* entity = nullptr;
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
      if (entity->isKindOf(cls)) found.push_back(entity->objectId());
      entity->close();
    }
    delete it;
    space->close();
    return found;
  }
};

TEST_F(OldSingleBarsDrawing, OpensWithABarMarkInTheFieldsPlaceAndSavesNoField) {
  Stored s;
  s.version = 112;
  s.meshView = VLT_CNBEnums::kSingleBars;
  s.stirrup = 1;
  s.rows = rowOfOneSheet;
  auto* field = new OldRecordField(fieldItems(s));
  field->addVertexAt(0, AcGePoint2d(1, 2));
  field->addVertexAt(1, AcGePoint2d(4, 2));
  field->addVertexAt(2, AcGePoint2d(4, 3));
  while (field->numVerts() > 3) field->removeVertexAt(3);
  vlt::kit::testing::addEntity(*db, field);

  std::unique_ptr<AcDbDatabase> opened = vlt::host::testing::saveAndReopen(*db);
  ASSERT_NE(opened, nullptr);
  ASSERT_EQ(entitiesOf(*opened, VLT_CAcMeshField::desc()).size(), 1u) << "read as a field first";
  WorkingDrawing working(opened.get());
  onDrawingLoaded();

  EXPECT_TRUE(entitiesOf(*opened, VLT_CAcMeshField::desc()).empty());
  const std::vector<AcDbObjectId> marks = entitiesOf(*opened, VLT_CBarMark::desc());
  ASSERT_EQ(marks.size(), 1u);
  {
    Opened<VLT_CBarMark> mark(marks.front(), AcDb::kForRead);
    EXPECT_EQ(mark->getLabel(), CString(L"M7"));
    EXPECT_EQ(mark->getMaterial(), CString(L"B500A"));
    EXPECT_DOUBLE_EQ(mark->getDiameter(), 0.012);
    EXPECT_DOUBLE_EQ(mark->getSMLength(), 2.15) << "a long bar is as long as its sheet is wide";
    ASSERT_EQ(mark->getViewIds().length(), 2) << "the record shows the extract in the formwork too";
    Opened<VLT_CRcBMView> main(mark->getViewIds()[0], AcDb::kForRead);
    AcGePoint3d start;
    ASSERT_EQ(main->getStartPoint(start), Acad::eOk);
    EXPECT_TRUE(start.isEqualTo(AcGePoint3d(1, 2, 0))) << "on the field's outline";
    EXPECT_DOUBLE_EQ(main->getAngle(), 0.5);
    EXPECT_EQ(main->getSMMBView(), VLT_CNBEnums::kOnlyPos);
  }
  EXPECT_EQ(entitiesOf(*opened, VLT_CRcBMView::desc()).size(), 2u);

  std::unique_ptr<AcDbDatabase> again = vlt::host::testing::saveAndReopen(*opened);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(entitiesOf(*again, VLT_CAcMeshField::desc()).empty()) << "no mesh field of view 4 is saved";
  EXPECT_EQ(entitiesOf(*again, VLT_CBarMark::desc()).size(), 1u);
  EXPECT_EQ(entitiesOf(*again, VLT_CRcBMView::desc()).size(), 2u);
  EXPECT_TRUE(VLT_CAcMeshField::takeSingleBars2Convert(again.get()).empty()) << "nothing left to convert";
}

}  // namespace
}  // namespace vlt::rebar::testing
