#pragma once
// What the tests of the tendon curves and entities share: segments and
// curves written out and read, a curve described by its segments' dumps,
// the editor application's length hook set for a scope, and a recording
// display.
#include "loads_fixture.h"

#include "com/guid.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "display/scene.h"
#include "vltloads/segments.h"

#include <sstream>
#include <string>

namespace vlt::loads::test {

constexpr Acad::ErrorStatus k301 = Acad::eMakeMeProxy;

// The curve's segments as their dumps, one per line.
inline std::wstring describe(const vlt::seg::SegmentedCurve& curve) {
  std::wostringstream out;
  for (const auto& seg : curve.segments()) seg->dump(out) << L"\n";
  return out.str();
}

// The same kinds with the same end points (and centres), within 1e-9.
inline void expectSameCurve(const vlt::seg::SegmentedCurve& want, const vlt::seg::SegmentedCurve& got) {
  ASSERT_EQ(got.size(), want.size());
  const AcGeTol tol = [] {
    AcGeTol t;
    t.setEqualPoint(1e-9);
    return t;
  }();
  for (unsigned i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got.at(i)->isA(), want.at(i)->isA());
    EXPECT_TRUE(got.at(i)->startPoint().isEqualTo(want.at(i)->startPoint(), tol));
    EXPECT_TRUE(got.at(i)->endPoint().isEqualTo(want.at(i)->endPoint(), tol));
    if (auto* arc = dynamic_cast<const vlt::seg::ArcSegment*>(want.at(i))) {
      EXPECT_TRUE(dynamic_cast<const vlt::seg::ArcSegment*>(got.at(i))->center().isEqualTo(arc->center(), tol));
    }
  }
}

inline std::unique_ptr<vlt::seg::LineSegment> line(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::make_unique<vlt::seg::LineSegment>(a, b);
}

// The minor arc about the centre from a to b.
inline std::unique_ptr<vlt::seg::ArcSegment> arc(const AcGePoint3d& c, const AcGePoint3d& a, const AcGePoint3d& b) {
  auto seg = std::make_unique<vlt::seg::ArcSegment>();
  seg->fromCenterAndTwoPoints(c, a, b);
  return seg;
}

// Sets g_scaleAdbToDwg to multiply by `factor` for the scope.
class ScopedLengthScale {
 public:
  explicit ScopedLengthScale(double factor);
  ~ScopedLengthScale();
  ScopedLengthScale(const ScopedLengthScale&) = delete;
  ScopedLengthScale& operator=(const ScopedLengthScale&) = delete;
};

// What a drawing's entities draw into a recording display.
struct Drawn {
  vlt::host::testing::TestDrawing drawing;
  vlt::display::Display display{&drawing.db()};
  std::size_t count(vlt::display::Kind kind) const {
    std::size_t n = 0;
    for (const auto& p : display.scene().primitives()) n += p.kind == kind ? 1 : 0;
    return n;
  }
};

}  // namespace vlt::loads::test
