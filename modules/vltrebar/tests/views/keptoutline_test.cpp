// The outline a bar-mark view's drawing makes from the view's own polyline
// (the corrected line handed back and both faces) is kept per view between
// draws, and made again after every way the view, or what the outline is
// made from, changes: the drawing with the kept outline is the one made
// afresh, to the bit.
#include "views/viewfixture.h"

#include "display/display.h"
#include "views/keptviewvalues.h"
#include "vltrebar/rcparam.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vlt::rebar::testing {
namespace {

bool outlineSameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool outlineSamePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return outlineSameBits(a.x, b.x) && outlineSameBits(a.y, b.y) && outlineSameBits(a.z, b.z);
}
bool outlineSameVector(const AcGeVector3d& a, const AcGeVector3d& b) {
  return outlineSameBits(a.x, b.x) && outlineSameBits(a.y, b.y) && outlineSameBits(a.z, b.z);
}

::testing::AssertionResult sameDrawnPrimitives(const std::vector<vlt::display::Primitive>& got,
                                          const std::vector<vlt::display::Primitive>& want) {
  if (got.size() != want.size())
    return ::testing::AssertionFailure() << got.size() << " primitives, not " << want.size();
  for (std::size_t i = 0; i < got.size(); ++i) {
    const vlt::display::Primitive& a = got[i];
    const vlt::display::Primitive& b = want[i];
    bool same = a.kind == b.kind && a.traits.marker == b.traits.marker &&
                a.traits.colorIndex == b.traits.colorIndex && a.traits.lineWeight == b.traits.lineWeight &&
                a.traits.linetypeId == b.traits.linetypeId && a.traits.layerId == b.traits.layerId &&
                a.traits.fillType == b.traits.fillType && a.points.size() == b.points.size() &&
                a.hasCurve() == b.hasCurve();
    for (std::size_t j = 0; same && j < a.points.size(); ++j) same = outlineSamePoint(a.points[j], b.points[j]);
    if (same && a.hasCurve())
      same = outlineSamePoint(a.curve().center, b.curve().center) && outlineSameVector(a.curve().normal, b.curve().normal) &&
             outlineSameVector(a.curve().startVector, b.curve().startVector) &&
             outlineSameBits(a.curve().radius, b.curve().radius) && outlineSameBits(a.curve().sweep, b.curve().sweep);
    if (!same) return ::testing::AssertionFailure() << "primitive " << i << " differs";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult sameHandedBackLine(const AcDbPolyline& got, const AcDbPolyline& want) {
  if (got.numVerts() != want.numVerts() || got.isClosed() != want.isClosed() ||
      got.isPlinegen() != want.isPlinegen() || !outlineSameVector(got.normal(), want.normal()) ||
      !outlineSameBits(got.elevation(), want.elevation()) || !outlineSameBits(got.thickness(), want.thickness()))
    return ::testing::AssertionFailure() << "another frame or " << got.numVerts() << " vertices, not "
                                         << want.numVerts();
  for (unsigned int i = 0; i < got.numVerts(); ++i) {
    AcGePoint2d p, q;
    double a = 0.0, b = 0.0, s = 0.0, t = 0.0, u = 0.0, v = 0.0;
    Adesk::Int32 m = 0, n = 0;
    got.getPointAt(i, p);
    want.getPointAt(i, q);
    got.getBulgeAt(i, a);
    want.getBulgeAt(i, b);
    got.getWidthsAt(i, s, t);
    want.getWidthsAt(i, u, v);
    got.getVertexIdentifierAt(i, m);
    want.getVertexIdentifierAt(i, n);
    if (!outlineSameBits(p.x, q.x) || !outlineSameBits(p.y, q.y) || !outlineSameBits(a, b) || !outlineSameBits(s, u) || !outlineSameBits(t, v) || m != n)
      return ::testing::AssertionFailure() << "vertex " << i << " differs";
  }
  // The width a vertex added afterwards takes.
  AcDbPolyline g, w;
  vlt_copyPoly(got, g);
  vlt_copyPoly(want, w);
  double x = 0.0, y = 0.0;
  g.reset(Adesk::kFalse, 0);
  w.reset(Adesk::kFalse, 0);
  g.getConstantWidth(x);
  w.getConstantWidth(y);
  if (!outlineSameBits(x, y)) return ::testing::AssertionFailure() << "constant width " << x << ", not " << y;
  return ::testing::AssertionSuccess();
}

class KeptOutline : public ViewTest {
 protected:
  // A bar-mark view bent once at (2, 0), with a 12 mm bar mark.
  AcDbObjectId bentBar() {
    auto* v = new VLT_CRcBMView(nullptr, VLT_CViewObject::kOrig_BM);
    v->reset(Adesk::kFalse, 0);
    v->addVertexAt(0, AcGePoint2d(0, 0));
    v->addVertexAt(1, AcGePoint2d(2, 0));
    v->addVertexAt(2, AcGePoint2d(2, 2));
    const AcDbObjectId id = add(v);
    markOf[id] = addMark({id}, L"1", VLT_CNBEnums::kB2, 12.0);
    Open<VLT_CRcBMView>(id, AcDb::kForWrite)->setBarMarkId(markOf[id]);
    Open<VLT_CBarMark>(markOf[id], AcDb::kForWrite)->setBendingRadius(0.1);
    return id;
  }
  // The outline of the view drawn into an empty polyline: its primitives
  // and the line handed back.
  static std::vector<vlt::display::Primitive> drawOutline(VLT_CRcBMView& view, AcDbDatabase* db,
                                                         AcDbPolyline& line) {
    vlt::display::Display display(db);
    std::vector<AcGePoint3d> points;
    EXPECT_EQ(view.commonDrawRealPoly(&display.viewportDraw(), line, VLT_CNBEnums::kOutline, nullptr, points, nullptr,
                                      nullptr, 1),
              1);
    return display.scene().primitives();
  }
  // Whether the drawing of the view (`view`, else the view closed and
  // opened for read, as a display draws it) is the one made afresh, and
  // whether its outline was made for this draw.
  std::pair<bool, bool> look(const AcDbObjectId& id, VLT_CRcBMView* view = nullptr) {
    std::unique_ptr<Open<VLT_CRcBMView>> opened;
    if (view == nullptr) {
      opened = std::make_unique<Open<VLT_CRcBMView>>(id);
      view = opened->ptr;
    }
    const std::size_t before = VLT_CRcBMView::drawnOutlinesMade();
    AcDbPolyline line;
    const auto drawn = drawOutline(*view, db.get(), line);
    const bool made = VLT_CRcBMView::drawnOutlinesMade() != before;
    AcDbPolyline freshLine;
    std::vector<vlt::display::Primitive> fresh;
    {
      const vlt::rebar::viewdraw::KeepNothing afresh;
      fresh = drawOutline(*view, db.get(), freshLine);
    }
    EXPECT_FALSE(drawn.empty());
    return {sameDrawnPrimitives(drawn, fresh) && sameHandedBackLine(line, freshLine), made};
  }
  static void moveBar(VLT_CViewObject& bar) {
    for (unsigned int i = 0; i < bar.numVerts(); ++i) {
      AcGePoint2d p;
      bar.getPointAt(i, p);
      bar.setPointAt(i, p + AcGeVector2d(0.5, 0.25));
    }
  }
  std::map<AcDbObjectId, AcDbObjectId> markOf;
};

// Each way of change is made after a first look (which makes the outline
// and keeps only that the view was seen), a second (which makes it again
// and keeps it) and a third (which takes the kept one). The first outline
// of a bar of its diameter in a drawing adds the diameter to the drawing's
// steel list, a change of the parameters: a bar drawn first takes that
// change.
TEST_F(KeptOutline, AKeptOutlineFollowsEveryWayOfChange) {
  look(bentBar());
  const struct {
    const char* way;
    std::function<void(const AcDbObjectId&)> change;
  } ways[] = {
      {"the view moved, drawn while open for write",
       [&](const AcDbObjectId& id) {
         Open<VLT_CRcBMView> view(id, AcDb::kForWrite);
         moveBar(*view);
         EXPECT_EQ(look(id, view.ptr), std::make_pair(true, true));
         EXPECT_EQ(look(id, view.ptr), std::make_pair(true, true)) << "nothing kept while open for write";
       }},
      {"the view moved and closed", [&](const AcDbObjectId& id) { moveBar(*Open<VLT_CRcBMView>(id, AcDb::kForWrite)); }},
      {"the view moved, undone",
       [&](const AcDbObjectId& id) {
         db->beginUndoStep();
         moveBar(*Open<VLT_CRcBMView>(id, AcDb::kForWrite));
         db->endUndoStep();
         EXPECT_EQ(look(id), std::make_pair(true, true));
         EXPECT_EQ(db->undo(), Acad::eOk);
       }},
      {"the view's size correction set (a setter without a write check)",
       [&](const AcDbObjectId& id) { Open<VLT_CRcBMView>(id)->setNmCorrect(2.0); }},
      {"the view's scale set for a while (no write)",
       [&](const AcDbObjectId& id) {
         Open<VLT_CRcBMView> view(id);
         view->setScaleFactor(2.0);
         EXPECT_EQ(look(id, view.ptr), std::make_pair(true, true));
         EXPECT_EQ(look(id, view.ptr), std::make_pair(true, true)) << "kept at that scale";
         EXPECT_EQ(look(id, view.ptr), std::make_pair(true, false)) << "taken at that scale";
         view->setScaleFactor(1.0);
       }},
      {"the bar mark bends tighter (a setter without a write check)",
       [&](const AcDbObjectId& id) { Open<VLT_CBarMark>(markOf[id], AcDb::kForWrite)->setBendingRadius(0.05); }},
      {"the bar mark's edit undone",
       [&](const AcDbObjectId& id) {
         db->beginUndoStep();
         Open<VLT_CBarMark>(markOf[id], AcDb::kForWrite)->setBendingRadius(0.3);
         db->endUndoStep();
         EXPECT_EQ(look(id), std::make_pair(true, true));
         EXPECT_EQ(db->undo(), Acad::eOk);
       }},
      {"the reinforcement parameters handed out for a change",
       [&](const AcDbObjectId&) {
         VLT_CRcParam* params = VLT_CRcParam::instanceNc(db.get());
         params->setHookAngle(params->getHookAngle() + 0.5);
       }},
      {"a like view in another drawing, changed there",
       [&](const AcDbObjectId& id) {
         auto other = std::make_unique<AcDbDatabase>(true, true);
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         look(bentBar());
         const AcDbObjectId there = bentBar();
         EXPECT_EQ(look(there), std::make_pair(true, true));
         EXPECT_EQ(look(there), std::make_pair(true, true)) << "kept there";
         EXPECT_EQ(look(there), std::make_pair(true, false)) << "taken there";
         Open<VLT_CBarMark>(markOf[there], AcDb::kForWrite)->setBendingRadius(0.05);
         EXPECT_EQ(look(there), std::make_pair(true, true)) << "its own, changed";
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         EXPECT_TRUE(look(id).first) << "this drawing's";
         moveBar(*Open<VLT_CRcBMView>(id, AcDb::kForWrite));
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    const AcDbObjectId id = bentBar();
    EXPECT_EQ(look(id), std::make_pair(true, true)) << "made, seen";
    EXPECT_EQ(look(id), std::make_pair(true, true)) << "made, kept";
    EXPECT_EQ(look(id), std::make_pair(true, false)) << "taken";
    w.change(id);
    EXPECT_EQ(look(id), std::make_pair(true, true)) << "made again, seen";
    EXPECT_EQ(look(id), std::make_pair(true, true)) << "made again, kept";
    EXPECT_EQ(look(id), std::make_pair(true, false)) << "taken again";
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
