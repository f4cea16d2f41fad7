// The segment records, described once: the interface's header (its version,
// the kind's version and class id), the kind's points from kind version 1 on
// and its end marker, compared; and the curve block, a counted list of
// segments by class id.
#include "segments/segmentkinds.h"

#include "vltloads/freeload.h"
#include "vltloads/segments.h"
#include "vltmodulekit/fields.h"

namespace vlt::seg {
namespace {

using vlt::kit::Item;

// Rows 1 to 3 of a segment record.
template <class K>
void header(vlt::kit::Fields<K>& f) {
  f.version(Item::Int32, ISegment::kVersion, {90, Item::Int32}, VLT_CFreeLoad::kAppName);
  f.version(Item::Int32, K::kVersion, {90, Item::Int32}, VLT_CFreeLoad::kAppName);
  f.mark(L"class id", K::getClassId(), {"this->isA() == vlt::string(t)", "class name mismatch"});
}

template <class K>
void endMarker(vlt::kit::Fields<K>& f) {
  f.word(L"end marker", vlt::kit::EndWord{static_cast<std::uint32_t>(K::kMagic), Item::Int32, vlt::kit::EndCheck::Compare}
                            .reported({"magicno == DerivedType::kMagic"}));
}

// The arc's centre, start and end; the minor arc through them, a half turn
// refused (301).
struct ArcPoints {
  void dwgOut(const ArcSegment& a, AcDbDwgFiler& f) const {
    f.writePoint3d(a.center());
    f.writePoint3d(a.startPoint());
    f.writePoint3d(a.endPoint());
  }
  void dwgIn(ArcSegment& a, AcDbDwgFiler& f, int) const {
    AcGePoint3d center, start, end;
    f.readPoint3d(&center);
    f.readPoint3d(&start);
    f.readPoint3d(&end);
    if (f.filerStatus() == Acad::eOk && !a.fromCenterAndTwoPoints(center, start, end))
      f.setFilerStatus(vlt::kit::kNewerRecord);
  }
  void dxfOut(const ArcSegment& a, AcDbDxfFiler& f) const {
    f.writePoint3d(10, a.center());
    f.writePoint3d(11, a.startPoint());
    f.writePoint3d(12, a.endPoint());
  }
  bool dxfIn(ArcSegment& a, AcDbDxfFiler& f, int) const {
    AcGePoint3d center, start, end;
    if (!vlt::kit::takeGroup(f, 10, center) || !vlt::kit::takeGroup(f, 11, start) ||
        !vlt::kit::takeGroup(f, 12, end))
      return false;
    if (a.fromCenterAndTwoPoints(center, start, end)) return true;
    f.setFilerStatus(vlt::kit::kNewerRecord);
    return false;
  }
};

// The curve block on its own (dwgOutSegmentedCurve, dwgInSegmentedCurve).
struct CurveBlock {
  SegmentedCurve* curve = nullptr;
  static void describe(vlt::kit::Fields<CurveBlock>& f) {
    f.kindList(L"segments", [](CurveBlock& b) -> SegmentedCurve& { return *b.curve; }, kCurveCount, segmentKinds());
  }
};

}  // namespace

vlt::kit::Kinds<SegmentedCurve, ISegment> segmentKinds() {
  vlt::kit::Kinds<SegmentedCurve, ISegment> k;
  k.make = [](const std::wstring& id) { return createSegment(id); };
  k.idOf = [](const ISegment& s) { return s.isA(); };
  k.add = [](SegmentedCurve& c, std::unique_ptr<ISegment> s) { c.append(std::move(s)); };
  k.each = [](const SegmentedCurve& c, const std::function<void(const ISegment&)>& fn) {
    for (const SegmentedCurve::SegmentPtr& s : c.segments()) {
      if (s) fn(*s);
    }
  };
  k.refused = vlt::kit::kNewerRecord;
  k.unknown = {"seg", "failed to create segment instance. is type registered?"};
  k.kind<LineSegment>().kind<ArcSegment>();
  return k;
}

void LineSegment::describe(vlt::kit::Fields<LineSegment>& f) {
  header(f);
  f.field(L"start", &LineSegment::start_, Item::Point3d, 10).since(1);
  f.field(L"end", &LineSegment::end_, Item::Point3d, 11).since(1);
  endMarker(f);
}

void ArcSegment::describe(vlt::kit::Fields<ArcSegment>& f) {
  header(f);
  f.custom(L"centre, start and end", ArcPoints{}, 1);
  endMarker(f);
}

Acad::ErrorStatus SegmentedCurve::ISegment::dwgIn(AcDbDwgFiler& filer) {
  const Acad::ErrorStatus es = onDwgIn(filer);
  VLT_ASSERT_STATUS(es);
  return es;
}

Acad::ErrorStatus SegmentedCurve::ISegment::dwgOut(AcDbDwgFiler& filer) const {
  const Acad::ErrorStatus es = onDwgOut(filer);
  VLT_ASSERT_STATUS(es);
  return es;
}

Acad::ErrorStatus LineSegment::onDwgOut(AcDbDwgFiler& filer) const { return vlt::kit::writePart(*this, filer); }
Acad::ErrorStatus LineSegment::onDwgIn(AcDbDwgFiler& filer) { return vlt::kit::readPart(*this, filer); }
Acad::ErrorStatus ArcSegment::onDwgOut(AcDbDwgFiler& filer) const { return vlt::kit::writePart(*this, filer); }
Acad::ErrorStatus ArcSegment::onDwgIn(AcDbDwgFiler& filer) { return vlt::kit::readPart(*this, filer); }

Acad::ErrorStatus dwgOutSegmentedCurve(AcDbDwgFiler& filer, const SegmentedCurve& curve) {
  return vlt::kit::writePart(CurveBlock{const_cast<SegmentedCurve*>(&curve)}, filer);
}

Acad::ErrorStatus dwgInSegmentedCurve(AcDbDwgFiler& filer, SegmentedCurve& curve) {
  CurveBlock block{&curve};
  return vlt::kit::readPart(block, filer);
}

}  // namespace vlt::seg
