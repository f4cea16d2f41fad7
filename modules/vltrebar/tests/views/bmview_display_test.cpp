// The bar-mark view shown on a recording display: what it draws in which
// order under every display switch, the draw suppression, the export and
// plot rules, the stirrup labels with their counts, the views without a
// drawable bar mark going onto the erase list, the visibility test of
// incomplete viewport drawing; its editing handed to a fake view extension
// with the statuses, and the geometric services of its grips.
#include "views/viewfixture.h"

#include "views/drawnparts.h"

#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "display/display.h"
#include "ge/polyline3d.h"
#include "vltbase/doclock.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gripappdata.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/barendadddraw.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/spiraldata.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <string>
#include <stdexcept>
#include <vector>

namespace vlt::rebar::testing {
namespace {


// A primitive as the order tests compare it: its kind, points, text and
// text height.
struct Mark {
  vlt::display::Kind kind;
  std::vector<AcGePoint3d> points;
  std::wstring text;
  double height;
  bool operator==(const Mark& other) const {
    if (kind != other.kind || text != other.text || points.size() != other.points.size()) return false;
    if (std::fabs(height - other.height) > 1e-9) return false;
    for (std::size_t i = 0; i < points.size(); ++i)
      if (!points[i].isEqualTo(other.points[i], AcGeTol(1e-9, 1e-9))) return false;
    return true;
  }
};
using Marks = std::vector<Mark>;
using Steps = std::vector<std::string>;

Marks marksOf(const vlt::display::Display& display) {
  Marks marks;
  for (const vlt::display::Primitive& p : display.scene().primitives())
    marks.push_back({p.kind, p.points.vector(), p.hasLabel() ? p.text() : std::wstring(), p.hasLabel() ? p.height() : 0.0});
  return marks;
}

// Where `part` runs unbroken in `all` outside the runs already taken;
// npos when it does not (or is empty).
std::size_t runOf(const Marks& all, const Marks& part, const std::vector<std::pair<std::size_t, std::size_t>>& taken) {
  if (part.empty() || part.size() > all.size()) return std::string::npos;
  for (std::size_t at = 0; at + part.size() <= all.size(); ++at) {
    const bool free = std::none_of(taken.begin(), taken.end(), [&](const auto& run) {
      return at < run.first + run.second && run.first < at + part.size();
    });
    if (free && std::equal(part.begin(), part.end(), all.begin() + static_cast<std::ptrdiff_t>(at))) return at;
  }
  return std::string::npos;
}

// The view extension counting what the view hands it.
struct EditingApp : FakeViewApp {
  bool isDrawSuppressed() override {
    ++suppressionQueries;
    if (throwing) throw std::runtime_error("suppression");
    return suppress != 0;
  }
  Acad::ErrorStatus moveGripPointsAtBMView(VLT_CRcBMView* view, const AcDbIntArray& indices,
                                           const AcGeVector3d& offset, int bitflags) override {
    if (throwing) throw std::runtime_error("grips");
    grips.push_back({view, indices, offset, bitflags});
    return answer;
  }
  Acad::ErrorStatus moveStretchPointsAtBMView(VLT_CRcBMView* view, const AcDbIntArray& indices,
                                              const AcGeVector3d& offset) override {
    if (throwing) throw std::runtime_error("stretch");
    stretches.push_back({view, indices, offset, -1});
    return answer;
  }
  Acad::ErrorStatus eraseBMView(VLT_CRcBMView*, Adesk::Boolean) override { return eraseAnswer; }
  double calcDBR(double diameter, const CString& material, int hookFlag, int flag) override {
    if (onBendingRoll) onBendingRoll();
    return FakeViewApp::calcDBR(diameter, material, hookFlag, flag);
  }
  std::function<void()> onBendingRoll;
  Acad::ErrorStatus transformByBMView(VLT_CRcBMView* view, const AcGeMatrix3d& xform) override {
    if (throwing) throw std::runtime_error("transform");
    transforms.emplace_back(view, xform);
    return answer;
  }
  struct Move {
    VLT_CRcBMView* view;
    AcDbIntArray indices;
    AcGeVector3d offset;
    int bitflags;
  };
  std::vector<Move> grips;
  std::vector<Move> stretches;
  std::vector<std::pair<VLT_CRcBMView*, AcGeMatrix3d>> transforms;
  Acad::ErrorStatus answer = Acad::eOk;
  Acad::ErrorStatus eraseAnswer = Acad::eOk;
  int suppressionQueries = 0;
  bool throwing = false;
};

// The bar-mark extension hearing of main views drawn.
struct DrawnApp : FakeBarMarkApp {
  void origViewDrawn(const VLT_CBarMark* mark) override { drawn.push_back(mark); }
  std::vector<const VLT_CBarMark*> drawn;
};

// The document extension of viewport tests: no viewport is maximized.
struct DocumentApp : VLT_CSimpleDocLock2ARX {
  void lockDocument(AcDbDatabase*) override {}
  void unlockDocument() override {}
  int getVpMaximizedState(int, int) override { return 0; }
  double unitsPerMeter() override { return 1.0; }
  int isPointInsideRegion(const AcDbRegion*, const AcGePoint3d&) override { return 0; }
};

class BMViewDisplay : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    VLT_CMeshStyle::rxInit();
    acrxBuildClassHierarchy();
    VLT_CViewObject::setProtExt(&app);
    VLT_CBarMark::setProtExt(&marks);
    VLT_CAcMeshField::setProtExt(&fields);
    vlt::base::setRegionProtExt(&commands);
  }
  void TearDown() override {
    VLT_CAcMeshField::getCollected2Erase(db.get()).clear();
    VLT_CAcMeshField::getStaticVisibleLabels().clear();
    VLT_CBarMark::setNotCompleteVPDrawActive(false);
    VLT_CProtExtBase::setProtExt(nullptr);
    vlt::base::setRegionProtExt(nullptr);
    ViewTest::TearDown();
  }
  // A view of the type through the points with a bar mark of the shape
  // (with three dimension values) in a bar-mark style, or a stirrup mark
  // in a mesh style.
  AcDbObjectId view(VLT_CViewObject::ViewType type, std::initializer_list<AcGePoint2d> points = {{0, 0}, {4, 0}},
                    VLT_CNBEnums::ShapeForm shape = VLT_CNBEnums::kB1, bool stirrup = false) {
    auto* v = withVertices(new VLT_CRcBMView(nullptr, type), points);
    v->setViewType(type);
    const CString name = CString(stirrup ? L"M" : L"S") + CString(std::to_wstring(++styles).c_str());
    if (stirrup)
      v->setRcStyleId(addToStyles(name, new VLT_CMeshStyle()));
    else
      v->setRcStyleId(addToStyles(name, new VLT_CRcStyle()));
    const AcDbObjectId id = add(v);
    markId = addMark({id}, L"7", shape, 12.0);
    {
      Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
      mark->getDimDataNc().getVecDimValuesNc().resize(3);
      if (stirrup) mark->setSMTypeDBX(L"Q188A");
    }
    Open<VLT_CRcBMView> open(id, AcDb::kForWrite);
    open->setBarMarkId(markId);
    return id;
  }
  // A toggled E1 main view of a spiral without pitches.
  AcDbObjectId spiralView() {
    const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {4, 0}}, VLT_CNBEnums::kE1);
    {
      Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
      const VLT_CSpiralData spiral(mark.ptr);
      mark->setSpiralData(&spiral);
    }
    Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
    v->setE1ViewToggled(1);
    EXPECT_TRUE(v->isE1ViewToggled());
    return id;
  }
  // Draws the view as the display does; the number of primitives. The
  // parts found in the drawing go to `steps`.
  std::size_t draw(const AcDbObjectId& id, vlt::display::Display& display) {
    display.scene().clear();
    Open<VLT_CRcBMView> v(id);
    display.draw(v.ptr, id);
    steps = partsIn(*v, marksOf(display));
    return display.scene().primitives().size();
  }
  // The parts of the view in what it drew, in their order: each part drawn
  // on its own as the view draws it, then looked for as one unbroken run.
  Steps partsIn(VLT_CRcBMView& v, const Marks& all) {
    std::vector<std::pair<Marks, std::string>> parts;
    const auto look = [&](const char* name, const std::function<void(AcGiCommonDraw*)>& drawPart) {
      vlt::display::Display alone(db.get());
      {
        // At the drawing's scale, as the view's viewport drawing.
        const VLT_CDrawScaler scaler(&alone.viewportDraw());
        drawPart(&alone.viewportDraw());
      }
      parts.emplace_back(marksOf(alone), name);
    };
    look("dimensions", [&](AcGiCommonDraw* d) { dimensionsOf(v, d); });
    look("text block", [&](AcGiCommonDraw* d) {
      AcDbPolyline frame;
      v.drawBlock(d, frame);
    });
    look("start marker", [&](AcGiCommonDraw* d) { v.cDrawEndMarker(d, 0, v); });
    look("end marker", [&](AcGiCommonDraw* d) { v.cDrawEndMarker(d, 1, v); });
    look("E1 changed", [&](AcGiCommonDraw* d) {
      AcDbPolyline e1;
      v.commonDrawE1Changed(d, e1);
    });
    // The views here have no bending symbols: this part is not found (BendingSymbols tests draw them).
    look("symbols", [&](AcGiCommonDraw* d) { v.cDrawBendingSymbols(d); });
    // The longer parts first: a short part is not found inside a longer one.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    std::vector<std::pair<std::size_t, std::size_t>> taken;
    std::vector<std::pair<std::size_t, std::string>> found;
    partsSize = 0;
    for (const auto& [marks, name] : parts) {
      const std::size_t at = runOf(all, marks, taken);
      if (at == std::string::npos) continue;
      taken.emplace_back(at, marks.size());
      found.emplace_back(at, name);
      partsSize += marks.size();
    }
    std::sort(found.begin(), found.end());
    Steps names;
    for (const auto& [at, name] : found) names.push_back(name);
    return names;
  }
  // The dimensions of the bar as the view draws them.
  void dimensionsOf(VLT_CRcBMView& v, AcGiCommonDraw* draw) {
    vlt::display::Display scratch(db.get());
    AcGiCommonDraw* bars = &scratch.viewportDraw();
    const VLT_CNBEnums::ExtractDisplay mode = v.isToDrawOutline(bars, 0);
    VLT_CBarEndAddDraw ends(bars, v.getInitialRcStyleObj(), nullptr, static_cast<int>(v.getViewType()),
                            v.getNmCorrect());
    AcDbPolyline bar;
    std::vector<AcGePoint3d> points;
    v.commonDrawRealPoly(bars, bar, mode, &ends, points, nullptr, nullptr, 1);
    AcGePolyline3d bar3d = v.get3DBarData();
    v.correct4ScaleFactor(bar, bar3d);
    v.cDrawDimension(draw, bar, points, mode);
  }
  std::size_t draw(const AcDbObjectId& id) {
    vlt::display::Display display(db.get());
    return draw(id, display);
  }
  double scaleOf(const AcDbObjectId& id) {
    Open<VLT_CRcBMView> v(id);
    return v->getScaleFactorRaw();
  }

  EditingApp app;
  DrawnApp marks;
  FakeMeshFieldApp fields;
  CommandApp commands;
  AcDbObjectId markId;
  int styles = 0;
  std::vector<std::string> steps;
  std::size_t partsSize = 0;  // primitives of the parts found
};

// The status of an override that caught an exception.
constexpr Acad::ErrorStatus kCaught = Acad::eNotApplicable;

TEST_F(BMViewDisplay, AMainViewDrawsItsPartsInOrder) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM);
  {
    Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
    VLT_CEndMarker markers;
    markers.setEntry(0, 1);
    markers.setEntry(1, 1);
    v->setEndMarker(markers);
  }
  EXPECT_GT(draw(id), 0u) << "the bar";
  EXPECT_EQ(steps, (Steps{"dimensions", "text block", "start marker", "end marker"}));
  ASSERT_EQ(marks.drawn.size(), 1u) << "the editor hears of the main view";
  EXPECT_EQ(app.suppressionQueries, 1);

  // A copy: dimensions, no notice; the formwork view: no dimensions and no
  // text block.
  const AcDbObjectId copy = view(VLT_CViewObject::kCopy_BM);
  marks.drawn.clear();
  const std::size_t drawnCopy = draw(copy);
  // Its dimensions and text block leave only measuring texts, alike, so
  // their order is not told apart here (the main view's is).
  std::sort(steps.begin(), steps.end());
  EXPECT_EQ(steps, (Steps{"dimensions", "text block"}));
  EXPECT_EQ(drawnCopy, partsSize + 1) << "and the bar";
  EXPECT_TRUE(marks.drawn.empty());
  const AcDbObjectId formwork = view(VLT_CViewObject::kFormwork_BM);
  EXPECT_GT(draw(formwork), 0u);
  EXPECT_EQ(steps, (Steps{}));
  // A distribution-bar view draws no bar here.
  const AcDbObjectId distribution = view(VLT_CViewObject::kVE_BM);
  EXPECT_EQ(draw(distribution), partsSize) << "nothing but the text block";
  EXPECT_EQ(steps, (Steps{"text block"}));
}

// A drawing asks for the view's bar mark, its main view and its style once
// and answers them from then on; the view asks again after the drawing,
// and at once when it is given another bar mark while it draws.
TEST_F(BMViewDisplay, TheBarMarkIsOpenedOnceForADrawing) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM);
  const AcDbObjectId firstMark = markId;
  EXPECT_LE(objectsAskedToDraw(id), 12u) << "9: the bar mark, its main view and the style once each (73 asking each time)";
  {
    // The main view found first answers again while the drawing holds the
    // bar mark (and is of a main type), without asking.
    Open<VLT_CRcBMView> r(id);
    const DrawnViewScope drawing(*r, r->getBarMark());
    const VLT_CBarMark* mark = r->getBarMark();
    EXPECT_EQ(mark->getBMOrig(), r.ptr);
    const std::size_t asked = VLT_DOZTransactionManager::objectsAsked();
    EXPECT_EQ(mark->getBMOrig(), r.ptr);
    EXPECT_EQ(VLT_DOZTransactionManager::objectsAsked(), asked);
  }
  Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
  const std::size_t outside = VLT_DOZTransactionManager::objectsAsked();
  EXPECT_EQ(v->getBarMark()->objectId(), firstMark);
  EXPECT_EQ(VLT_DOZTransactionManager::objectsAsked(), outside + 1) << "nothing is held between drawings";
  // Given another bar mark, the view answers that one.
  view(VLT_CViewObject::kCopy_BM);
  const AcDbObjectId otherMark = markId;
  {
    const DrawnViewScope drawing(*v, v->getBarMark());
    EXPECT_NE(v->getRcStyle(), nullptr);
    EXPECT_EQ(v->getBarMark()->objectId(), firstMark);
    v->setBarMarkId(otherMark);
    EXPECT_EQ(v->getBarMark()->objectId(), otherMark);
  }
  EXPECT_EQ(v->getBarMark()->objectId(), otherMark);
}

TEST_F(BMViewDisplay, TheMainViewNoticeNeedsAQuietStandardDrawing) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM);
  vlt::display::Display display(db.get());
  draw(id, display);
  EXPECT_EQ(marks.drawn.size(), 1u);
  display.setDragging(true);
  draw(id, display);
  display.setDragging(false);
  EXPECT_EQ(marks.drawn.size(), 1u) << "not while dragging";
  commands.command = L"REGEN";
  draw(id, display);
  EXPECT_EQ(marks.drawn.size(), 1u) << "not while regenerating";
  commands.command = L"regen";
  draw(id, display);
  EXPECT_EQ(marks.drawn.size(), 2u) << "the command compared exactly";
  commands.command = L"";
  VLT_CAcMeshField::setProtExt(nullptr);
  draw(id, display);
  EXPECT_EQ(marks.drawn.size(), 2u) << "not without the mesh-field extension";
  VLT_CAcMeshField::setProtExt(&fields);
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  draw(id, display);
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
  EXPECT_EQ(marks.drawn.size(), 2u) << "not during undo";
  {
    Open<VLT_CRcBMView> v(id);
    v->nextWdNoBlock();
    display.draw(v.ptr, id);
    v->nextWdReset();
  }
  EXPECT_EQ(marks.drawn.size(), 2u) << "not without the text block";
}

TEST_F(BMViewDisplay, SuppressionExportAndPlotDrawNothing) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM);
  app.suppress = 1;
  EXPECT_EQ(draw(id), 0u);
  EXPECT_TRUE(steps.empty());
  app.suppress = 0;
  VLT_CViewObject::setExportLayoutIsActive(true);
  EXPECT_EQ(draw(id), 0u);
  VLT_CViewObject::setExportLayoutIsActive(false);
  EXPECT_TRUE(steps.empty());

  // Extracts are not plotted when the parameters say so; formwork views are.
  VLT_CRcParam::instanceNc(db.get())->setNoExtractPlot(1);
  vlt::display::Display display(db.get());
  display.setPlotGeneration(true);
  EXPECT_EQ(draw(id, display), 0u);
  const AcDbObjectId formwork = view(VLT_CViewObject::kFormwork_BM);
  EXPECT_GT(draw(formwork, display), 0u);
  display.setPlotGeneration(false);
  EXPECT_GT(draw(id, display), 0u);

  // An exception in the drawing is caught: nothing more is drawn.
  app.throwing = true;
  EXPECT_EQ(draw(id), 0u);
  app.throwing = false;
}

TEST_F(BMViewDisplay, DisplaySwitches) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM);
  vlt::display::Display display(db.get());
  const auto drawWith = [&](auto&& set) {
    steps.clear();
    display.scene().clear();
    Open<VLT_CRcBMView> v(id);
    set(*v);
    display.draw(v.ptr, id);
    steps = partsIn(*v, marksOf(display));
    v->nextWdReset();
    return display.scene().primitives().size();
  };
  // Only the text block: no bar, no markers, no symbols.
  EXPECT_EQ(drawWith([](const VLT_CRcBMView& v) { v.nextWdOnlyTextBlock(); }), partsSize);
  EXPECT_EQ(steps, (Steps{"text block"}));
  // No text block.
  EXPECT_GT(drawWith([](const VLT_CRcBMView& v) { v.nextWdNoBlock(); }), 0u);
  EXPECT_EQ(steps, (Steps{"dimensions"}));
  // The no-dimension switch alone keeps the dimensions.
  drawWith([](const VLT_CRcBMView& v) { v.nextWdNoDim(); });
  EXPECT_EQ(steps, (Steps{"dimensions", "text block"}));
  // With no text block too they go.
  EXPECT_GT(drawWith([](const VLT_CRcBMView& v) {
              v.nextWdNoDim();
              v.nextWdNoBlock();
            }),
            0u);
  EXPECT_EQ(steps, (Steps{}));
  // The outline switch: the bar as outline, no markers and symbols.
  const std::size_t outline = drawWith([](const VLT_CRcBMView& v) { v.nextWdOutLine(); });
  EXPECT_GT(outline, 1u);
  EXPECT_EQ(steps, (Steps{"dimensions", "text block"}));
}

TEST_F(BMViewDisplay, AToggledE1ViewDrawsItsE1Form) {
  const AcDbObjectId id = spiralView();
  draw(id);
  EXPECT_EQ(steps, (Steps{"E1 changed", "text block"})) << "no dimensions";
}

TEST_F(BMViewDisplay, AViewOfScaleZeroIsDrawnAtOneWithoutBlockAndDimensions) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM);
  {
    Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
    v->setScaleFactor(0.0);
  }
  EXPECT_EQ(draw(id), partsSize) << "at scale 0 only the text block";
  EXPECT_EQ(steps, (Steps{"text block"}));
  vlt::display::Display display(db.get());
  {
    Open<VLT_CRcBMView> v(id);
    v->nextWdNoBlock();
    v->nextWdNoDim();
    display.draw(v.ptr, id);
    v->nextWdReset();
    EXPECT_EQ(v->getScaleFactorRaw(), 0.0) << "left at 0";
  }
  EXPECT_GT(display.scene().primitives().size(), 0u) << "the bar at scale 1";
  // An exception while the bar is drawn leaves the scale as it was.
  const AcDbObjectId bent = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {4, 0}, {4, 3}}, VLT_CNBEnums::kB2);
  {
    Open<VLT_CRcBMView> v(bent, AcDb::kForWrite);
    v->setScaleFactor(0.0);
    Open<VLT_CBarMark>(markId, AcDb::kForWrite)->deleteBendingRadius();
  }
  Open<VLT_CRcBMView> v(bent);
  int asked = 0;
  app.onBendingRoll = [&] {
    ++asked;
    EXPECT_EQ(v->getScaleFactorRaw(), 1.0) << "drawn at 1";
    throw std::runtime_error("bending roll");
  };
  v->nextWdNoBlock();
  v->nextWdNoDim();
  display.scene().clear();
  display.draw(v.ptr, bent);
  v->nextWdReset();
  app.onBendingRoll = nullptr;
  EXPECT_GT(asked, 0) << "the bar's bends asked for the bending roll";
  EXPECT_EQ(v->getScaleFactorRaw(), 0.0) << "restored after the exception";
}

TEST_F(BMViewDisplay, AViewWithoutDrawableBarMarkIsErasedWhenTheListIsWorkedOff) {
  // A formwork view of scale 0.
  const AcDbObjectId id = view(VLT_CViewObject::kFormwork_BM);
  {
    Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
    v->setScaleFactor(0.0);
  }
  VLT_CViewObject::setProtExt(nullptr);
  EXPECT_EQ(draw(id), 0u);
  EXPECT_TRUE(VLT_CAcMeshField::getCollected2Erase(db.get()).empty()) << "without the extension only not drawn";
  VLT_CViewObject::setProtExt(&app);
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  EXPECT_EQ(draw(id), 0u);
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
  EXPECT_TRUE(VLT_CAcMeshField::getCollected2Erase(db.get()).empty()) << "not during undo";
  EXPECT_EQ(draw(id), 0u);
  EXPECT_EQ(VLT_CAcMeshField::getCollected2Erase(db.get()).count(id), 1u) << "listed, not erased from its own drawing";
  EXPECT_FALSE(Open<VLT_CRcBMView>(id)->isErased());
  EXPECT_EQ(vlt_eraseCollectedMeshFields(db.get()), 1);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead, true), Acad::eOk);
  EXPECT_TRUE(object->isErased());
  object->close();

  // A view whose bar mark has no views, or is gone.
  const AcDbObjectId orphan = view(VLT_CViewObject::kCopy_BM);
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    mark->getViewIdsNc().setLogicalLength(0);
  }
  EXPECT_EQ(draw(orphan), 0u);
  EXPECT_EQ(VLT_CAcMeshField::getCollected2Erase(db.get()).count(orphan), 1u);
  VLT_CAcMeshField::getCollected2Erase(db.get()).clear();
  {
    Open<VLT_CRcBMView> v(orphan, AcDb::kForWrite);
    v->setBarMarkId(AcDbObjectId::kNull);
  }
  EXPECT_EQ(draw(orphan), 0u);
  EXPECT_EQ(VLT_CAcMeshField::getCollected2Erase(db.get()).count(orphan), 1u);
  // A view the editor does not let go stays, without a report.
  app.eraseAnswer = Acad::eCannotBeErasedByCaller;
  EXPECT_EQ(vlt_eraseCollectedMeshFields(db.get()), 0);
  EXPECT_FALSE(Open<VLT_CRcBMView>(orphan)->isErased());
}

TEST_F(BMViewDisplay, StirrupViewsAndTheirLabels) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, VLT_CNBEnums::kX1, true);
  EXPECT_GT(draw(id), 0u) << "the bar and the label block";
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "text block"), 0) << "the label block, not the text block";
  VLT_CAcMeshField::getStaticVisibleLabels().insert(L"99");
  EXPECT_EQ(draw(id), 0u) << "its label is not among those shown";
  VLT_CAcMeshField::getStaticVisibleLabels().insert(L"7");
  EXPECT_GT(draw(id), 0u);

  // The count of the label block: the meshes registered under the label.
  Open<VLT_CRcBMView> v(id);
  VLT_CPM<VLT_CMeshBarBase>& manager = vlt_getPM(db.get());
  EXPECT_EQ(v->stirrupLabelCount(), 0.0) << "a label not registered";
  VLT_CMeshPlaced first(nullptr, L"Q188A", 5.0, 2.0);
  VLT_CMeshPlaced second(nullptr, L"Q188A", 5.0, 2.0);
  first.setLabel(L"7");
  second.setLabel(L"7");
  first.setMulti(2);
  second.setMulti(3);
  manager.add(&first);
  manager.add(&second);
  EXPECT_EQ(v->stirrupLabelCount(), 5.0);
  manager.remove(&first);
  manager.remove(&second);
}

TEST_F(BMViewDisplay, EndMarkersAndTheBarMarkGrid) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM);
  {
    Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
    VLT_CEndMarker markers;
    markers.setEntry(1, 1);
    v->setEndMarker(markers);
  }
  draw(id);
  EXPECT_EQ(steps, (Steps{"dimensions", "text block", "end marker"}));
  // A 3D bar has none.
  {
    Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(4, 0, 2)}) points.append(p);
    v->get3DBarDataNc() = AcGePolyline3d(points);
  }
  draw(id);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "end marker"), 0);
}

TEST_F(BMViewDisplay, VisibilityInAViewportOfIncompleteDrawing) {
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  auto* vp = new AcDbViewport();
  vp->setCenterPoint(AcGePoint3d(0, 0, 0));
  vp->setWidth(20);
  vp->setHeight(20);
  vp->setViewHeight(20);
  vp->setViewTarget(AcGePoint3d(0, 0, 0));
  vp->setViewCenter(AcGePoint2d(0, 0));
  vp->setViewDirection(AcGeVector3d(0, 0, 1));
  const AcDbObjectId viewport = vlt::kit::testing::addEntity(*db, vp, db->paperSpaceId());
  DocumentApp document;
  VLT_CProtExtBase::setProtExt(&document);
  VLT_CBarMark::setNotCompleteVPDrawActive(true);
  VLT_CAcMeshField::setLoadComplete(1);
  vlt::display::Display display(db.get());
  display.setViewportObjectId(viewport);

  const AcDbObjectId near = view(VLT_CViewObject::kFormwork_BM, {{0, 0}, {4, 0}});
  const AcDbObjectId far = view(VLT_CViewObject::kFormwork_BM, {{100, 100}, {104, 100}});
  EXPECT_GT(draw(near, display), 0u);
  EXPECT_EQ(draw(far, display), 0u) << "outside the viewport";
  {
    Open<VLT_CRcBMView> v(far);
    EXPECT_EQ(v->isVisibleInVP(&display.viewportDraw(), v->getBarMark()), 0);
    EXPECT_EQ(v->isVisibleInVP(&display.worldDraw(), v->getBarMark()), 1) << "no test needed";
  }
  // A main view without grid collects no points.
  const AcDbObjectId main = view(VLT_CViewObject::kOrig_BM, {{100, 100}, {104, 100}});
  EXPECT_GT(draw(main, display), 0u);
  // A view of an external-reference drawing always counts as visible.
  db->vltSetXrefBlockId(viewport);
  EXPECT_GT(draw(far, display), 0u);
  db->vltSetXrefBlockId(AcDbObjectId::kNull);
  VLT_CAcMeshField::setLoadComplete(0);
}

TEST_F(BMViewDisplay, EditingIsHandedToTheExtension) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM);
  AcDbIntArray indices;
  indices.append(2);
  indices.append(5);
  VLT_CGripAppDataHull hull;
  vltCopyIntArray2AppData(indices, hull);
  Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
  // A zero offset on an existing view: nothing to do.
  EXPECT_EQ(v->moveGripPointsAt(hull.getGripAddData(), AcGeVector3d(0, 0, 0), 0), Acad::eOk);
  EXPECT_TRUE(app.grips.empty());
  app.answer = Acad::eInvalidInput;
  EXPECT_EQ(v->moveGripPointsAt(hull.getGripAddData(), AcGeVector3d(0, 1, 0), 4), Acad::eInvalidInput);
  ASSERT_EQ(app.grips.size(), 1u);
  EXPECT_EQ(app.grips[0].view, v.ptr);
  ASSERT_EQ(app.grips[0].indices.length(), 2) << "the grips' application data as indices";
  EXPECT_EQ(app.grips[0].indices[0], 2);
  EXPECT_EQ(app.grips[0].indices[1], 5);
  EXPECT_TRUE(app.grips[0].offset.isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_EQ(app.grips[0].bitflags, 4);
  EXPECT_EQ(v->moveStretchPointsAt(indices, AcGeVector3d(1, 0, 0)), Acad::eInvalidInput);
  ASSERT_EQ(app.stretches.size(), 1u);
  EXPECT_EQ(app.stretches[0].indices.length(), 2);
  const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0));
  EXPECT_EQ(v->transformBy(shift), Acad::eInvalidInput);
  ASSERT_EQ(app.transforms.size(), 1u);
  EXPECT_EQ(app.transforms[0].second, shift);

  // A new view hands even a zero offset on.
  auto* fresh = withVertices(new VLT_CRcBMView(nullptr, VLT_CViewObject::kCopy_BM), {{0, 0}, {1, 0}});
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId freshId;
  ASSERT_EQ(space->appendAcDbEntity(freshId, fresh), Acad::eOk);
  space->close();
  EXPECT_TRUE(fresh->isNewObject());
  EXPECT_EQ(fresh->moveGripPointsAt(hull.getGripAddData(), AcGeVector3d(0, 0, 0), 0), Acad::eInvalidInput);
  fresh->close();
  EXPECT_EQ(app.grips.size(), 2u);

  // Exceptions give status 2.
  app.throwing = true;
  EXPECT_EQ(v->moveGripPointsAt(hull.getGripAddData(), AcGeVector3d(0, 1, 0), 0), kCaught);
  EXPECT_EQ(v->moveStretchPointsAt(indices, AcGeVector3d(1, 0, 0)), kCaught);
  EXPECT_EQ(v->transformBy(shift), kCaught);
  app.throwing = false;

  // Without the extension: eOk and nothing changes.
  VLT_CViewObject::setProtExt(nullptr);
  EXPECT_EQ(v->moveGripPointsAt(hull.getGripAddData(), AcGeVector3d(0, 1, 0), 0), Acad::eOk);
  EXPECT_EQ(v->moveStretchPointsAt(indices, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_EQ(v->transformBy(shift), Acad::eOk);
  AcGePoint3d start;
  ASSERT_EQ(v->getPointAt(0, start), Acad::eOk);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_EQ(app.grips.size(), 2u);
}

TEST_F(BMViewDisplay, ProxyGraphicsAreDrawnAtTheDrawingsScaleAlsoBeforeAnyDisplay) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM);
  // A millimetre drawing no one has displayed yet: its views are saved as
  // they would be displayed, 1000 units to the metre.
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsMillimeters), Acad::eOk);
  vlt::display::Display display(db.get());
  {
    Open<VLT_CRcBMView> v(id);
    v->saveAs(&display.worldDraw(), AcDb::kR13Save);
  }
  const auto reaches = [&](const AcGePoint3d& end) {
    return std::any_of(display.scene().primitives().begin(), display.scene().primitives().end(),
                       [&](const vlt::display::Primitive& p) {
                         return p.kind == vlt::display::Kind::kPolyline && p.points.size() == 2 &&
                                p.points[1].isEqualTo(end, AcGeTol(1e-6, 1e-6));
                       });
  };
  EXPECT_TRUE(reaches(AcGePoint3d(4000, 0, 0))) << "the bar's end at 4 m";
  EXPECT_FALSE(reaches(AcGePoint3d(4, 0, 0)));
  AcGeMatrix3d now;
  display.worldDraw().geometry().getModelToWorldTransform(now);
  EXPECT_EQ(now, AcGeMatrix3d()) << "the scale popped again";
}

TEST_F(BMViewDisplay, ObliqueSidesByShapeForm) {
  struct Case {
    VLT_CNBEnums::ShapeForm form;
    std::vector<int> oblique;
  };
  for (const Case& c : {Case{VLT_CNBEnums::kB1, {0}}, Case{VLT_CNBEnums::kB4, {0}}, Case{VLT_CNBEnums::k31B2, {0}},
                        Case{VLT_CNBEnums::kB3, {0, 2}}, Case{VLT_CNBEnums::kC2, {1, 3}},
                        Case{VLT_CNBEnums::k46, {1, 3}}, Case{VLT_CNBEnums::kD2, {2, 4}},
                        Case{VLT_CNBEnums::kD3, {2, 4}}, Case{VLT_CNBEnums::kB2, {}}, Case{VLT_CNBEnums::kE3, {}}}) {
    const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {4, 0}}, c.form);
    Open<VLT_CRcBMView> v(id);
    for (int side = 0; side < 6; ++side) {
      const bool expected = std::find(c.oblique.begin(), c.oblique.end(), side) != c.oblique.end();
      EXPECT_EQ(v->isObliqueSide(side), expected) << "form " << c.form << " side " << side;
    }
  }
  VLT_CRcBMView alone(nullptr, VLT_CViewObject::kCopy_BM);
  EXPECT_FALSE(alone.isObliqueSide(0)) << "no bar mark";
}

TEST_F(BMViewDisplay, OffsetsParallelToASegment) {
  const AcDbObjectId id = view(VLT_CViewObject::kOrig_BM, {{0, 0}, {4, 0}, {4, 3}}, VLT_CNBEnums::kB2);
  Open<VLT_CRcBMView> v(id);
  EXPECT_EQ(v->offsetParallel2Vertex(0, AcGeVector3d(2, 0, 0)), TRUE);
  EXPECT_EQ(v->offsetParallel2Vertex(0, AcGeVector3d(-1, 0, 0)), TRUE) << "opposite";
  EXPECT_EQ(v->offsetParallel2Vertex(0, AcGeVector3d(0, 1, 0)), FALSE);
  EXPECT_EQ(v->offsetParallel2Vertex(0, AcGeVector3d(1, 1e-6, 0)), FALSE);
  EXPECT_EQ(v->offsetParallel2Vertex(1, AcGeVector3d(0, -5, 0)), TRUE);
  EXPECT_EQ(v->offsetParallel2Vertex(1, AcGeVector3d(1, 0, 0)), FALSE);
  EXPECT_EQ(v->offsetParallel2Vertex(7, AcGeVector3d(1, 0, 0)), FALSE) << "no such segment";
}

TEST_F(BMViewDisplay, ADimensionOffsetTurnsWithItsLeg) {
  // A square bar: legs along +X, +Y, -X; the offset points along +X.
  AcDbPolyline square;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1)})
    square.addVertexAt(square.numVerts(), p);
  constexpr double kQuarter = 1.5707963267948966;
  struct Case {
    VLT_CNBEnums::ShapeForm form;
    int dimIndex;
    double oldAngle;
    AcGeVector3d turned;
    const char* why;
  };
  for (const Case& c : {
           Case{VLT_CNBEnums::kB1, 0, 0.0, {0, -1, 0}, "dimension 0 of the shape stands on the leg along +Y"},
           Case{VLT_CNBEnums::kB1, 0, kQuarter, {1, 0, 0}, "the leg has not turned"},
           Case{VLT_CNBEnums::kNoCode, 0, kQuarter, {0, 1, 0}, "without a code the dimension's own leg, +X"},
           Case{VLT_CNBEnums::kD3a, 2, 3.141592653589793, {0, -1, 0}, "a right angle added to the leg along -X"},
           Case{VLT_CNBEnums::kNoCode, 5, 0.0, {1, 0, 0}, "a leg the bar lacks leaves the offset"},
           Case{VLT_CNBEnums::kE3, 0, 0.0, {1, 0, 0}, "an upbending needs a bar-mark view"},
       }) {
    AcGeVector3d offset(1, 0, 0);
    vltMgpDimTurnOffset(c.dimIndex, 0, offset, VLT_CExGeoAdds(0.012, c.form), square, {}, c.oldAngle, 0.0, 0.0, 0.0, 0,
                        0.0);
    EXPECT_TRUE(offset.isEqualTo(c.turned)) << c.why << ": " << offset.x << " " << offset.y;
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
