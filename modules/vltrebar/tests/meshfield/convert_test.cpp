// Single-bars fields turned into bar marks: one and two views, the long
// flag, per-viewport records, fields that stay, a conversion that fails and
// takes back what it made, and the fields queued while a drawing is read.
#include "fieldfixture.h"

#include "db/dbviewport.h"
#include "acad/commandline.h"
#include "vltbase/gidraw.h"
#include "vltrebar/bmview.h"
#include "vltrebar/loadreactor.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/shapeadds.h"

#include <cfloat>
#include <stdexcept>

namespace vlt::rebar::testing {
namespace {

// The editor's current viewport.
struct CurrentViewport : VLT_CGiViewportDraw2ARX {
  // Hands out whatever id the test has put in, in place of asking an editor.
  AcDbObjectId getCurrentViewportId() override { return current; }
  // Null until a test sets it.
  AcDbObjectId current;
};

// A view extension that fails when a view takes its style.
struct FailingViewApp : FakeViewApp {
  // The exception comes when a view takes its style, at a time when the bar mark and a view exist
  // already, so the conversion has something to take back.
  void onRcStyleChanged(const AcDbObjectId&) override { throw std::runtime_error("editor failure"); }
};

// The defaults describe a field that can be converted and gives one view. A test names just the
// members in which its field differs.
struct FieldSpec {
  int isLong = 1;
  int showFW = 0;
  bool additions = true;
  bool placed = true;
};

// Adds to the field fixture what a conversion needs: the bar mark and view classes, a mesh style,
// and a layer by which the new objects can be seen to take over the field's.
class Conversion : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    VLT_CBarMark::rxInit();
    VLT_CRcBMView::rxInit();
    // Newly registered classes join the runtime class tree when it is rebuilt; isKindOf in
    // entitiesOf relies on that tree.
    acrxBuildClassHierarchy();
    // The styles have to be made before STANDARD can be looked up.
    init_MeshStyle(db.get());
    styleId = get_MeshStyleObj(L"STANDARD", db.get());
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    // A record needs its name before it is added to the table. Adding it also fills in layerId,
    // and record and table are then closed so that others can open them.
    layer->setName(L"MESHES");
    EXPECT_EQ(table->add(layerId, layer), Acad::eOk);
    layer->close();
    table->close();
  }
  void TearDown() override {
    // The extension is a local object of the test body and is gone by now, so the pointer to it
    // must not stay behind for the next test.
    VLT_CGiViewportDraw::setProtExt(nullptr);
    FieldTest::TearDown();
  }

  // A single-bars field of a bent stirrup mesh on an outline from (1, 2) in
  // `block` of `database` (model space when null): scale correction 2, its
  // first sheet "M7" of 5 x 2.15 placed at 0.5 in the null viewport's record.
  AcDbObjectId addField(const FieldSpec& spec, AcDbDatabase* database = nullptr,
                        AcDbObjectId block = AcDbObjectId::kNull) {
    AcDbDatabase& d = database != nullptr ? *database : *db;
    auto* field = new VLT_CAcMeshField();
    field->getMeshNc()->setType(L"BS12-B");
    field->getMeshNc()->setMaterial(L"B500A");
    field->setMeshView(VLT_CNBEnums::kSingleBars);
    // Each insertion pushes back the vertices the field may have already, and the loop below
    // removes whatever then lies behind the first three.
    field->addVertexAt(0, AcGePoint2d(1, 2));
    field->addVertexAt(1, AcGePoint2d(4, 2));
    field->addVertexAt(2, AcGePoint2d(4, 3));
    while (field->numVerts() > 3) field->removeVertexAt(3);
    // Measured from the outline's start at (1, 2) this is (0.5, 4), the vector from view to text
    // block that the tests expect.
    field->setPtInsert(AcGePoint3d(1.5, 6, 0));
    field->setNmCorrect(2.0);
    field->setBSdbr(0.035);
    // Style and layer ids belong to the fixture's drawing and cannot be used for a field in
    // another one.
    if (&d == db.get()) field->setMeshStyle(styleId);
    VLT_CMeshRow& row = field->rowNc(0);
    // Without `placed` the row stays empty, which is the case of a field that has no sheet to take
    // a label or length from.
    row.resize(0);
    if (spec.placed) {
      row.append(new VLT_CMeshPlaced(nullptr, CString(), 5.0, 2.15));
      row[0].setLabel(L"M7");
      row[0].getPlDataIdNc().setLocationAngle(0.5);
      row[0].getPlDataIdNc().setMBView(VLT_CNBEnums::kOnlyPos);
    }
    if (spec.additions) {
      auto* adds = new VLT_CExtractAdds();
      adds->setDiameter(0.01);
      adds->setIsLong(spec.isLong);
      adds->setShowExtrFW(spec.showFW);
      // Together with the scale correction of 2 this moves the second view by 1.5 x 2 = 3 in y.
      adds->setTransVector(AcGeVector3d(0, 1.5, 0));
      // The field takes over the additions; they are not deleted here.
      field->adoptExtractAdds(adds);
    }
    const AcDbObjectId id = vlt::kit::testing::addEntity(d, field, block);
    Opened<> open(id);
    if (&d == db.get()) {
      EXPECT_EQ(open->setLayer(layerId), Acad::eOk);
    }
    return id;
  }
  static void convert(const AcDbObjectId& id) {
    // Open for write during the conversion, which erases the field, and closed on return, so that
    // the caller can look at the outcome.
    Opened<> field(id);
    // A failed check leaves this helper and not the test that called it, which runs on.
    ASSERT_NE(field.ptr, nullptr);
    field->convertToSteelbar();
  }
  // The entities of a class in `block` (model space when null) of
  // `database`; erased ones too with `erased`.
  std::vector<AcDbObjectId> entitiesOf(const AcRxClass* cls, AcDbDatabase* database = nullptr,
                                       AcDbObjectId block = AcDbObjectId::kNull, bool erased = false) {
    AcDbDatabase& d = database != nullptr ? *database : *db;
    if (block.isNull()) block = d.modelSpaceId();
    std::vector<AcDbObjectId> found;
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    // The last argument says whether erased entities are skipped. The same flag goes to each step
    // below, since otherwise the iterator would start and continue by different rules.
    record->newIterator(it, true, !erased);
    for (; !it->done(); it->step(true, !erased)) {
      AcDbObjectId id;
      it->getEntityId(id);
      AcDbObject* object = nullptr;
      // The final true allows erased objects to be opened. Without it they would fail to open and
      // be passed over even when the caller asked for them.
      if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) continue;
      if (object->isKindOf(cls)) found.push_back(id);
      object->close();
    }
    // The iterator belongs to the caller, and the block record is closed once it is no longer
    // needed.
    delete it;
    record->close();
    return found;
  }
  std::vector<AcDbObjectId> barMarks(AcDbDatabase* database = nullptr, AcDbObjectId block = AcDbObjectId::kNull) {
    return entitiesOf(VLT_CBarMark::desc(), database, block);
  }

  AcDbObjectId styleId;
  AcDbObjectId layerId;
};

TEST_F(Conversion, AFieldBecomesABarMarkWithOneOrTwoViews) {
  struct Case {
    int isLong;
    int showFW;
    double length;
    int views;
  } cases[] = {{1, 0, 2.15, 1}, {0, 0, 5.0, 1}, {1, 1, 2.15, 2}};
  // With isLong the bar takes the sheet's width of 2.15 as its length, without it the sheet's
  // length of 5.0. Asking for showFW adds a second view.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isLong * 10 + c.showFW);
    const AcDbObjectId fieldId = addField({c.isLong, c.showFW});
    // The marks of the cases before stay in the drawing, so the count is compared with the one
    // before this conversion.
    const std::size_t marksBefore = barMarks().size();
    convert(fieldId);
    EXPECT_TRUE(fieldId.isErased()) << "the field goes";
    const std::vector<AcDbObjectId> marks = barMarks();
    ASSERT_EQ(marks.size(), marksBefore + 1);
    // The block lists its entities in the order in which they were added, so the last mark is the
    // one just made.
    Opened<VLT_CBarMark> mark(marks.back(), AcDb::kForRead);
    EXPECT_EQ(mark->getLabel(), CString(L"M7"));
    // The type is taken over from BS12-B without the hyphen and what follows it.
    EXPECT_EQ(mark->getSMType(), CString(L"BS12"));
    EXPECT_EQ(mark->getSMLong(), c.isLong);
    EXPECT_DOUBLE_EQ(mark->getSMLength(), c.length);
    EXPECT_EQ(mark->getMaterial(), CString(L"B500A"));
    // The diameter comes from the additions, the bending radius from the value set on the field
    // itself.
    EXPECT_DOUBLE_EQ(mark->getDiameter(), 0.01);
    EXPECT_DOUBLE_EQ(mark->getBendingRadius(), 0.035);
    EXPECT_EQ(mark->layerId(), layerId);
    EXPECT_EQ(vlt_getPM().contains(mark.ptr), 1) << "numbered in the working drawing";
    ASSERT_EQ(mark->getViewIds().length(), c.views);

    Opened<VLT_CRcBMView> main(mark->getViewIds()[0], AcDb::kForRead);
    EXPECT_EQ(main->getViewType(), VLT_CViewObject::kOrig_BM);
    EXPECT_EQ(main->getBarMarkId(), mark->objectId());
    ASSERT_EQ(main->numVerts(), 3u);
    AcGePoint3d start;
    ASSERT_EQ(main->getStartPoint(start), Acad::eOk);
    EXPECT_TRUE(start.isEqualTo(AcGePoint3d(1, 2, 0)));
    // The view is inserted at the start of its outline, not at the field's insertion point; that
    // point lives on in the vector to the text block below.
    EXPECT_TRUE(main->getPtInsert().isEqualTo(start));
    EXPECT_DOUBLE_EQ(main->getAngle(), 0.5);
    EXPECT_DOUBLE_EQ(main->getAnglePoly(), 0.5);
    EXPECT_DOUBLE_EQ(main->getNmCorrect(), 2.0);
    EXPECT_TRUE(main->getBMViewDataId(AcDbObjectId::kNull).getVecToBlock().isEqualTo(AcGeVector3d(0.5, 4, 0)));
    EXPECT_EQ(main->getSMMBView(), VLT_CNBEnums::kOnlyPos);
    EXPECT_EQ(main->layerId(), layerId);
    EXPECT_EQ(main->getRcStyleId(), styleId);
    if (c.views == 2) {
      Opened<VLT_CRcBMView> shifted(mark->getViewIds()[1], AcDb::kForRead);
      EXPECT_EQ(shifted->getViewType(), VLT_CViewObject::kFormwork_BM);
      ASSERT_EQ(shifted->getStartPoint(start), Acad::eOk);
      // From (1, 2) the view moves by 1.5 x 2 = 3 in y, which gives (1, 5). Its angle, correction,
      // layer and style are the same as the main view's.
      EXPECT_TRUE(start.isEqualTo(AcGePoint3d(1, 5, 0))) << "moved by the translation times the scale correction";
      EXPECT_TRUE(shifted->getPtInsert().isEqualTo(start));
      EXPECT_DOUBLE_EQ(shifted->getAngle(), 0.5);
      EXPECT_DOUBLE_EQ(shifted->getNmCorrect(), 2.0);
      EXPECT_EQ(shifted->layerId(), layerId);
      EXPECT_EQ(shifted->getRcStyleId(), styleId);
    }
  }
  // None of the three conversions may have raised an assertion report.
  EXPECT_TRUE(asserts.records().empty());
}

TEST_F(Conversion, TextBlocksPerViewportTakeTheCurrentViewportsRecords) {
  CurrentViewport viewports;
  VLT_CGiViewportDraw::setProtExt(&viewports);
  viewports.current = vlt::kit::testing::addEntity(*db, new AcDbViewport());
  // The switch makes text blocks keep a record per viewport; the current viewport's record is then
  // to be read in place of the null viewport's.
  VLT_CMeshParam::instanceNc(db.get())->setTbPerVp(1);
  const AcDbObjectId fieldId = addField({});
  {
    Opened<> field(fieldId);
    VLT_CMeshPlaced& sheet = field->rowNc(0)[0];
    // Differs from the 0.5 and kOnlyPos that addField wrote for the null viewport, so the values
    // found on the view tell which record was read.
    sheet.plDataMapNc().get(viewports.current).setLocationAngle(1.25);
    sheet.plDataMapNc().get(viewports.current).setMBView(VLT_CNBEnums::kPosType);
  }
  convert(fieldId);
  ASSERT_EQ(barMarks().size(), 1u);
  Opened<VLT_CBarMark> mark(barMarks().front(), AcDb::kForRead);
  Opened<VLT_CRcBMView> main(mark->getViewIds()[0], AcDb::kForRead);
  EXPECT_DOUBLE_EQ(main->getAngle(), 1.25);
  EXPECT_EQ(main->getSMMBView(), VLT_CNBEnums::kPosType);
  // The view has to file its data under the same viewport, or the text block's place would be lost
  // for it.
  EXPECT_TRUE(main->bmViewData().contains(viewports.current));
  EXPECT_TRUE(main->getBMViewDataId(viewports.current).getVecToBlock().isEqualTo(AcGeVector3d(0.5, 4, 0)));
}

TEST_F(Conversion, FieldsWithoutAShapeOrASheetStayAndAreToldOncePerDrawing) {
  // The message is searched for by its German wording, so the language is set before anything is
  // written.
  german();
  vlt::host::CommandLineCapture capture;
  // One field lacks the additions that describe the bent shape, the other has them but no sheet.
  // Either lack keeps the field as it is.
  const AcDbObjectId noAdditions = addField({.additions = false});
  const AcDbObjectId noSheet = addField({.placed = false});
  convert(noAdditions);
  convert(noSheet);
  EXPECT_FALSE(noAdditions.isErased());
  EXPECT_FALSE(noSheet.isErased());
  EXPECT_TRUE(barMarks().empty());
  const std::wstring told = capture.text();
  const std::wstring text = L"ohne Biegeform bleiben Mattenfelder";
  ASSERT_NE(told.find(text), std::wstring::npos) << told;
  // Two fields were refused, but the first and the last place where the text is found are the
  // same, so it was written once.
  EXPECT_EQ(told.find(text), told.rfind(text)) << "once per drawing";
}

TEST_F(Conversion, AFailureTakesBackWhatItMadeAndKeepsTheField) {
  german();
  FailingViewApp failing;
  VLT_CViewObject::setProtExt(&failing);
  vlt::host::CommandLineCapture capture;
  const AcDbObjectId first = addField({});
  // Of the two fields one would give a single view and the other two, so that taking back is tried
  // for both forms.
  const AcDbObjectId second = addField({.showFW = 1});
  convert(first);
  convert(second);
  EXPECT_FALSE(first.isErased());
  EXPECT_FALSE(second.isErased());
  EXPECT_TRUE(barMarks().empty()) << "the bar marks made are erased again";
  // Looking at erased entities as well finds one mark for each field. So the marks had been made
  // and were then erased, and did not just fail to appear.
  EXPECT_EQ(entitiesOf(VLT_CBarMark::desc(), nullptr, AcDbObjectId::kNull, true).size(), 2u);
  EXPECT_TRUE(entitiesOf(VLT_CRcBMView::desc()).empty()) << "and their views";
  EXPECT_FALSE(entitiesOf(VLT_CRcBMView::desc(), nullptr, AcDbObjectId::kNull, true).empty());
  // The numbering must be undone too, or M7 would stay taken by marks that no longer exist.
  EXPECT_TRUE(vlt_getPM().positions().empty());
  const std::wstring told = capture.text();
  const std::wstring text = L"konnte nicht in eine Stabstahlposition umgewandelt werden";
  ASSERT_NE(told.find(text), std::wstring::npos) << told;
  EXPECT_EQ(told.find(text), told.rfind(text)) << "once per drawing";
}

TEST_F(Conversion, ABarMarkOfAnotherDrawingIsNotNumberedAndStaysInTheFieldsBlock) {
  AcDbDatabase other(true, true);
  const AcDbObjectId block = addBlock(other, L"DETAIL");
  const AcDbObjectId fieldId = addField({}, &other, block);
  convert(fieldId);
  EXPECT_TRUE(fieldId.isErased());
  const std::vector<AcDbObjectId> marks = barMarks(&other, block);
  ASSERT_EQ(marks.size(), 1u);
  Opened<VLT_CBarMark> mark(marks.front(), AcDb::kForRead);
  // Neither manager knows the mark: not the working drawing's, as the mark is not in it, and not
  // the other drawing's own.
  EXPECT_EQ(vlt_getPM().contains(mark.ptr), 0);
  EXPECT_EQ(vlt_getPM(&other).contains(mark.ptr), 0);
  ASSERT_EQ(mark->getViewIds().length(), 1);
  // The view has to be made in the same database as its mark, not in the working one.
  EXPECT_EQ(mark->getViewIds()[0].database(), &other);
}

TEST_F(Conversion, FieldsQueuedWhileADrawingWasReadAreConvertedWhenItHasLoaded) {
  const AcDbObjectId queued = addField({});
  const AcDbObjectId erasedMeanwhile = addField({});
  const AcDbObjectId notQueued = addField({});
  VLT_CAcMeshField::addSingleBars2Convert(queued, db.get());
  // Queued a second time on purpose; the field must still give one bar mark.
  VLT_CAcMeshField::addSingleBars2Convert(queued, db.get());
  VLT_CAcMeshField::addSingleBars2Convert(erasedMeanwhile, db.get());
  {
    Opened<> field(erasedMeanwhile);
    // Erased after it was queued, so the queue holds an id whose field is gone by the time the
    // drawing has loaded. It must yield no mark.
    ASSERT_EQ(field->erase(true), Acad::eOk);
  }
  onDrawingLoaded();
  EXPECT_TRUE(queued.isErased());
  EXPECT_FALSE(notQueued.isErased());
  // Of three ids put in, two name the same field and one an erased field, which leaves one mark.
  // The third field was never queued and remains.
  EXPECT_EQ(barMarks().size(), 1u) << "each queued field once";
  EXPECT_TRUE(VLT_CAcMeshField::takeSingleBars2Convert(db.get()).empty()) << "the queue is worked off";
}

}  // namespace
}  // namespace vlt::rebar::testing
