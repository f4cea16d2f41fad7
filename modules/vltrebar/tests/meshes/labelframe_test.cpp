// Label frames: the outline of every form with both settings of the old
// text-block alignment, their half extents, turned and moved frames, and
// forms without an outline.
#include "meshfixture.h"

#include "vltrebar/labelframe.h"
#include "vltrebar/rcparam.h"

#include <vector>

namespace vlt::rebar::testing {
namespace {

using LabelFrames = MeshTest;

// One expected vertex with the bulge of the segment that starts there: 0 is a straight piece, 1 a
// half circle run counter-clockwise.
struct V {
  double x;
  double y;
  double bulge;
};

std::vector<V> vertices(const AcDbPolyline& frame) {
  std::vector<V> out;
  for (unsigned i = 0; i < frame.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    frame.getPointAt(i, p);
    frame.getBulgeAt(i, bulge);
    out.push_back({p.x, p.y, bulge});
  }
  return out;
}

// The size check has to come first because the loop indexes got by the length of want. On a
// mismatch ASSERT leaves this helper but not the test that called it. Positions get a tolerance,
// bulges must match exactly.
void expectVertices(const AcDbPolyline& frame, const std::vector<V>& want) {
  const std::vector<V> got = vertices(frame);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-12) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-12) << i;
    EXPECT_EQ(got[i].bulge, want[i].bulge) << i;
  }
}

// With the origin and an identity turn the vertices stay in label coordinates, centred on zero.
// Taking the form as an int lets a test pass values outside the range of forms.
AcGePoint3d frameOf(int form, double w, double h, double margin, AcDbPolyline& frame) {
  const VLT_CMSEnums::FrameForm f = static_cast<VLT_CMSEnums::FrameForm>(form);
  return calcFrame(AcGeVector3d::kZAxis, AcGePoint3d::kOrigin, AcGePoint2d(w, h), margin, AcGeMatrix3d::kIdentity, f,
                   frame);
}

TEST_F(LabelFrames, EveryFormWithItsHalfExtents) {
  VLT_CRcParam::instanceNc(db.get())->setOldTBAlign(0);
  struct Case {
    int form;
    double w, h, m;
    std::vector<V> vertices;
    double hx, hy;
  };
  // Bulges are compared exactly, so the frame must carry this four-digit value and not the closer
  // tan(pi / 8) = 0.41421356 of a quarter arc.
  const double q = 0.4142;
  // Form 0 shows the plain sum: 4 / 2 + 1 = 3 and 2 / 2 + 1 = 2. For form 3 at 4 x 2 the arcs have
  // radius 2.5 about x = -1 and 1, so the outline reaches 3.5 while the returned half width is
  // 2.5. In the last row the sides differ by 1e-10: the outline still has two vertices, but their
  // offset of 5e-11 is kept.
  const std::vector<Case> cases = {
      {0, 4, 2, 1, {{-3, -2, 0}, {3, -2, 0}, {3, 2, 0}, {-3, 2, 0}}, 3, 2},
      {1, 4, 2, 1, {{-3, -1, 0}, {-2, -2, 0}, {2, -2, 0}, {3, -1, 0}, {3, 1, 0}, {2, 2, 0}, {-2, 2, 0}, {-3, 1, 0}}, 2, 1},
      {2, 4, 2, 1, {{-2, -2, 0}, {2, -2, 0}, {3.5, 0, 0}, {2, 2, 0}, {-2, 2, 0}, {-3.5, 0, 0}}, 2, 2},
      {4, 4, 2, 1, {{-2, -2, 0}, {2, -2, q}, {3, -1, 0}, {3, 1, q}, {2, 2, 0}, {-2, 2, q}, {-3, 1, 0}, {-3, -1, q}}, 2, 1},
      // Square content takes the wide branch: a circle of two half arcs.
      {3, 2, 2, 1, {{0, 2.5, 1}, {0, -2.5, 1}}, 2.5, 2.5},
      {3, 4, 2, 1, {{-1, 2.5, 1}, {-1, -2.5, 0}, {1, -2.5, 1}, {1, 2.5, 0}}, 2.5, 2.5},
      {5, 4, 2, 1, {{-1, 2.5, 1}, {-1, -2.5, 0}, {1, -2.5, 1}, {1, 2.5, 0}}, 2.5, 2.5},
      {3, 1, 2, 1, {{-0.5, -2, 0}, {0.5, -2, 1}, {0.5, 2, 0}, {-0.5, 2, 1}}, 0.5, 2},
      {3, 2.0000000001, 2, 1, {{-0.00000000005, 2.5, 1}, {0.00000000005, -2.5, 1}}, 2.5, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "form " << c.form << " size " << c.w << " x " << c.h);
    AcDbPolyline frame;
    const AcGePoint3d half = frameOf(c.form, c.w, c.h, c.m, frame);
    EXPECT_TRUE(frame.isClosed());
    expectVertices(frame, c.vertices);
    EXPECT_NEAR(half.x, c.hx, 1e-12);
    EXPECT_NEAR(half.y, c.hy, 1e-12);
    double start = 0.0;
    double end = 0.0;
    frame.getWidthsAt(0, start, end);
    EXPECT_EQ(start, 0.0) << "the default width";
  }
}

TEST_F(LabelFrames, TheOldAlignmentGrowsOblongsLess) {
  VLT_CRcParam::instanceNc(db.get())->setOldTBAlign(1);
  AcDbPolyline frame;
  // The arcs have radius 2 / 2 + 1 = 2 here, against 2.5 for the same content with the setting at
  // 0.
  EXPECT_EQ(frameOf(3, 4, 2, 1, frame), AcGePoint3d(2, 2, 0));
  expectVertices(frame, {{-1, 2, 1}, {-1, -2, 0}, {1, -2, 1}, {1, 2, 0}});
  // Tall content: e = a + m - sqrt(m (h + m)).
  const AcGePoint3d half = frameOf(5, 1, 2, 1, frame);
  // With a = 0.5, m = 1 and h = 2 this is about -0.232; the value is not clamped at zero.
  EXPECT_NEAR(half.x, 1.5 - std::sqrt(3.0), 1e-12);
  EXPECT_EQ(half.y, 2.0);
  EXPECT_EQ(frameOf(0, 4, 2, 1, frame), AcGePoint3d(3, 2, 0)) << "other forms do not depend on it";
}

TEST_F(LabelFrames, FramesAreTurnedThenMovedAndOtherFormsKeepThePolyline) {
  AcDbPolyline frame;
  AcGeMatrix3d turn;
  turn.setToRotation(1.5707963267948966, AcGeVector3d::kZAxis);
  const AcGePoint3d half = calcFrame(AcGeVector3d::kZAxis, AcGePoint3d(10, 5, 0), AcGePoint2d(4, 2), 1.0, turn,
                                     static_cast<VLT_CMSEnums::FrameForm>(0), frame);
  EXPECT_EQ(half, AcGePoint3d(3, 2, 0)) << "in label coordinates";
  AcGePoint3d first;
  frame.getPointAt(0, first);
  // The quarter turn takes (-3, -2) to (2, -3), and adding (10, 5) gives (12, 2). Moving before
  // turning would end elsewhere.
  EXPECT_TRUE(first.isEqualTo(AcGePoint3d(12, 2, 0))) << "(-3, -2) turned a quarter, then moved";
  for (int form : {6, -1}) {
    EXPECT_EQ(frameOf(form, 1, 1, 1, frame), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(frame.numVerts(), 4u) << "the polyline is left as it was";
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
