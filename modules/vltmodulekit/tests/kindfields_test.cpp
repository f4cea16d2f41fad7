// The fields of a kind's class after a kinded object (KindedObject's
// fieldsAfter and madeAfter): each held from its own version, set on the
// object read or making the object held, every field in DXF; a record cut
// among them sets nothing.
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/kindedobjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

enum AfterShape : Adesk::Int32 { kAfterLine = 0, kAfterCircle = 1, kAfterNone = 2 };

struct AfterHolder {
  AfterShape kind = kAfterNone;
  std::shared_ptr<AcDbCurve> curve;
};

std::shared_ptr<AcDbCurve> makeAfterShape(AfterShape kind) {
  if (kind == kAfterLine) return std::make_shared<AcDbLine>();
  if (kind == kAfterCircle) return std::make_shared<AcDbCircle>();
  return nullptr;
}

// The line's start, set on the line read, from version 2.
struct AfterLineStart {
  AcGePoint3d start;
  static void describe(Fields<AfterLineStart>& f) {
    f.field(L"start", &AfterLineStart::start, Item::Point3d, {10, Item::Point3d}).since(2);
  }
  static AfterLineStart of(const AcDbCurve& c) { return {static_cast<const AcDbLine&>(c).startPoint()}; }
  static void setOn(const AfterLineStart& s, AcDbCurve& c) { static_cast<AcDbLine&>(c).setStartPoint(s.start); }
};

// The circle made from its centre and radius, from version 3.
struct AfterCircleShape {
  AcGePoint3d center;
  double radius = 0.0;
  static void describe(Fields<AfterCircleShape>& f) {
    f.field(L"center", &AfterCircleShape::center, Item::Point3d, {10, Item::Point3d}).since(3);
    f.field(L"radius", &AfterCircleShape::radius, Item::Double, {40, Item::Double}).since(3);
  }
  static AfterCircleShape of(const AcDbCurve& c) {
    const auto& circle = static_cast<const AcDbCircle&>(c);
    return {circle.center(), circle.radius()};
  }
  static std::shared_ptr<AcDbCurve> make(const AfterCircleShape& s) {
    return std::make_shared<AcDbCircle>(s.center, AcGeVector3d::kZAxis, s.radius);
  }
};

constexpr Adesk::Int32 kAfterSentinel = 0x5eed;

class KitKindFieldsAfter : public ::testing::Test {
 protected:
  KitKindFieldsAfter() {
    step.fieldsAfter<AfterLineStart>(kAfterLine, &AfterLineStart::of, &AfterLineStart::setOn);
    step.madeAfter<AfterCircleShape>(kAfterCircle, &AfterCircleShape::of, &AfterCircleShape::make,
                                     [this] { return &kept; });
  }
  // A record of `version`: the object's record as `inRecord`, then the
  // fields that version holds as `after` gives them, then a sentinel.
  std::vector<std::uint8_t> recordOf(AfterShape kind, int version, bool cut = false) {
    BinaryDwgFiler out(AcDb::kFileFiler, &db);
    out.writeInt16(static_cast<Adesk::Int16>(kind));
    out.writeBoolean(Adesk::kTrue);
    if (kind == kAfterLine) {
      AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)).dwgOutFields(&out);
      if (version >= 2) out.writePoint3d(AcGePoint3d(7, 8, 9));
    } else {
      AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2.0).dwgOutFields(&out);
      if (version >= 3) {
        out.writePoint3d(AcGePoint3d(3, 3, 0));
        if (!cut) out.writeDouble(5.0);
      }
    }
    if (!cut) out.writeInt32(kAfterSentinel);
    return out.data();
  }
  Acad::ErrorStatus read(std::vector<std::uint8_t> bytes, AfterHolder& h, int version) {
    BinaryDwgFiler in(std::move(bytes), {}, AcDb::kFileFiler, &db);
    if (!step.dwgIn(h, in, version)) return in.filerStatus() == Acad::eOk ? Acad::eInvalidInput : in.filerStatus();
    Adesk::Int32 sentinel = 0;
    in.readInt32(&sentinel);
    EXPECT_EQ(sentinel, kAfterSentinel) << "the record's end is misplaced, version " << version;
    return in.filerStatus();
  }
  AcDbDatabase db{true, true};
  AcDbCircle kept;
  KindedObject<AfterHolder, AfterShape, AcDbCurve> step{&AfterHolder::kind, &AfterHolder::curve, kAfterNone,
                                                        &makeAfterShape};
};

TEST_F(KitKindFieldsAfter, ReadsEachKindsFieldsFromTheirVersion) {
  struct Case {
    AfterShape kind;
    int version;
    AcGePoint3d point;  // the line's start or the circle's centre
    bool madeFromFields;
  };
  const Case cases[] = {
      {kAfterLine, 1, {1, 2, 3}, false},   {kAfterLine, 2, {7, 8, 9}, false},   {kAfterLine, 3, {7, 8, 9}, false},
      {kAfterCircle, 1, {1, 1, 0}, false}, {kAfterCircle, 2, {1, 1, 0}, false}, {kAfterCircle, 3, {3, 3, 0}, true},
  };
  for (const Case& c : cases) {
    kept.setRadius(1.0);
    AfterHolder h;
    ASSERT_EQ(read(recordOf(c.kind, c.version), h, c.version), Acad::eOk) << c.kind << " " << c.version;
    ASSERT_NE(h.curve, nullptr);
    EXPECT_EQ(h.kind, c.kind);
    AcGePoint3d point;
    if (const AcDbCircle* circle = AcDbCircle::cast(h.curve.get())) {
      point = circle->center();
      EXPECT_EQ(circle->radius(), c.madeFromFields ? 5.0 : 2.0) << c.version;
      // Records holding the fields are read into the kept circle.
      EXPECT_EQ(kept.radius(), c.madeFromFields ? 2.0 : 1.0) << c.version;
    } else {
      h.curve->getStartPoint(point);
    }
    EXPECT_EQ(point, c.point) << c.kind << " " << c.version;
  }
}

TEST_F(KitKindFieldsAfter, WritesAndReadsEveryFieldInBothFormatsAndSetsNothingWhenCut) {
  AfterHolder circle;
  circle.kind = kAfterCircle;
  circle.curve = std::make_shared<AcDbCircle>(AcGePoint3d(4, 4, 0), AcGeVector3d::kZAxis, 6.0);
  // Binary: written as the newest version reads it.
  BinaryDwgFiler out(AcDb::kFileFiler, &db);
  step.dwgOut(circle, out);
  out.writeInt32(kAfterSentinel);
  AfterHolder back;
  ASSERT_EQ(read(out.data(), back, 3), Acad::eOk);
  ASSERT_NE(AcDbCircle::cast(back.curve.get()), nullptr);
  EXPECT_EQ(AcDbCircle::cast(back.curve.get())->radius(), 6.0);
  // DXF: the fields after the nested record, read in any record.
  MemoryDxfFiler dxfOut(AcDb::kFileFiler, &db);
  step.dxfOut(circle, dxfOut);
  const std::vector<DxfItem> items = dxfOut.items();
  ASSERT_GE(items.size(), 2U);
  EXPECT_EQ(items[items.size() - 2].code, 10);
  EXPECT_EQ(items.back().code, 40);
  for (const bool cut : {false, true}) {
    MemoryDxfFiler in(AcDb::kFileFiler, &db);
    in.setItems(cut ? std::vector<DxfItem>(items.begin(), items.end() - 1) : items);
    AfterHolder dxfBack;
    EXPECT_EQ(step.dxfIn(dxfBack, in, 1), !cut);
    EXPECT_EQ(dxfBack.curve == nullptr, cut);
    if (!cut) {
      EXPECT_EQ(AcDbCircle::cast(dxfBack.curve.get())->center(), AcGePoint3d(4, 4, 0));
    }
  }
  // Binary, cut among the fields: nothing held.
  AfterHolder cutBack;
  EXPECT_NE(read(recordOf(kAfterCircle, 3, true), cutBack, 3), Acad::eOk);
  EXPECT_EQ(cutBack.curve, nullptr);
}

}  // namespace
}  // namespace vlt::kit::test
