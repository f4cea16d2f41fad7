// What the readers of the module's three curve records answer: the
// segment, the segmented curve and the axis, for their records whole, with
// their version word patched to every older version, cut at every length or
// DXF group, a newer version, another end word and a curve kind out of
// range (the wrong class of the wrapped curve); in DXF another subclass
// marker, none at all and a record without the part. The statuses, the
// assertions raised (expression and values) and, for a whole record, the
// values read are compared with those kept in recordreports.txt.
// VLT_WRITE_RECORD_REPORTS=1 writes the file anew.
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbspline.h"
#include "geometry_fixture.h"
#include "vltgeometry/geomaxis.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifndef VLTGEOMETRY_SOURCE_DIR
#error "VLTGEOMETRY_SOURCE_DIR names the module's folder"
#endif

namespace vlt::geom::test::recordreports_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using vlt::kit::testing::raisedText;

// Each curve object is written once through a filer, its record is altered in many ways, and every
// altered copy is read back into a fresh object. binaryRows and dxfRows do the writing and
// altering and hand the record kit a read callback, which answers with the status, the assertions
// and, for a whole record, the text of a valuesOf overload. The single test joins all answers in
// one string and compares it with the kept file at the very end. The order of the rows and the
// exact wording of the texts are therefore part of what is compared.
std::string pointText(const AcGePoint3d& p) {
  std::ostringstream out;
  out << p.x << "," << p.y << "," << p.z;
  return out.str();
}

// The class name and end points follow only when a curve is wrapped, so an empty segment gives its
// kind alone. The line built by curveOf ends in "from 1,2,3 to 4,6,3".
std::string curveText(const VLT_GeomCurve& c) {
  std::ostringstream out;
  out << "kind " << static_cast<int>(c.getCurveType());
  if (const AcDbCurve* curve = c.getCurve()) {
    AcGePoint3d start, end;
    curve->getStartPoint(start);
    curve->getEndPoint(end);
    out << " " << vlt::host::wideToUtf8(curve->isA()->name()) << " from " << pointText(start) << " to "
        << pointText(end);
  }
  return out.str();
}

// binaryRows and dxfRows pick the overload by their template type. Each value starts with a line
// break and an indent, so it stands below the status of its record.
std::string valuesOf(VLT_GeomCurve& c) { return "\n  " + curveText(c); }

// A chain without segments gives an empty text, and its answer is then only the status and the
// assertions.
std::string valuesOf(VLT_SegmentedCurve& c) {
  std::ostringstream out;
  for (unsigned i = 0; i < c.getSegmentCount(); ++i) out << "\n  segment " << curveText(*c.getSegmentAt(i));
  return out.str();
}

std::string valuesOf(VLT_GeomAxis& a) {
  std::ostringstream out;
  const auto common = a.common();
  out << "\n  name '" << common.getName() << "' s " << common.getMinS() << " to " << common.getMaxS() << " length "
      << common.getArcLength() << " secondary " << common.getSecondaryAxisId();
  out << "\n  blobs:";
  // Blobs are told by their size alone: the five bytes added in the test show as " 5", and a
  // change of their content would not show here.
  for (const vlt::Blob& b : a.getBlobs()) out << " " << b.size();
  out << "\n  points:";
  for (const auto& p : a.getGeomPoints()) out << " " << pointText(p.point);
  out << "\n  curve " << curveText(a.visualisationCurve());
  return out.str();
}

// Writing through the filer gives the word exactly the length and byte order it has in a record,
// so it can be laid over the bytes of one.
std::vector<std::uint8_t> int32Word(std::int32_t value) {
  BinaryDwgFiler f;
  f.writeInt32(value);
  return f.data();
}

class CurveRecordReportsTest : public GeometryTest {
 protected:
  void SetUp() override {
    GeometryTest::SetUp();
    VLT_SegmentedCurve::rxInit();
    VLT_GeomAxis::rxInit();
    // The hierarchy is built after the classes are registered, since the runtime takes up new
    // classes only with this call.
    acrxBuildClassHierarchy();
  }

  // The rows of T's binary record `bytes` (version word after the base
  // part of `baseBytes` bytes), and those of the record with its version
  // word patched to each older version and, at `kindAt` when given, a kind
  // word out of range.
  template <class T>
  std::string binaryRows(const std::string& name, const T& object, int version, int magic, std::size_t kindAt = 0) {
    BinaryDwgFiler record(AcDb::kFileFiler, db.get());
    EXPECT_EQ(object.dwgOutFields(&record), Acad::eOk) << name;
    BinaryDwgFiler base(AcDb::kFileFiler, db.get());
    // The qualified call skips the override and writes only the base part. Its length is where the
    // version word begins, provided the record itself starts with that same base part.
    object.AcDbEntity::dwgOutFields(&base);
    const std::size_t versionAt = base.data().size();
    // Each read has its own filer, object and recorder, so nothing of one damaged record reaches
    // the next. The references go in beside the bytes because the filer keeps them apart.
    auto read = [&](std::vector<std::uint8_t> bytes, bool whole) {
      BinaryDwgFiler in(std::move(bytes), record.references(), AcDb::kFileFiler, db.get());
      T got;
      // The recorder stands before the read to catch what it raises. Its text is taken before
      // valuesOf runs, so assertions from reading the values are not part of the answer.
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&in);
      std::string answer = std::to_string(static_cast<int>(es)) + raisedText(raised);
      if (whole) answer += valuesOf(got);
      return answer;
    };
    auto rows = [&](const std::string& title, std::vector<std::uint8_t> bytes, int stored) {
      vlt::kit::testing::KeptRecord kept;
      kept.name = title;
      kept.bytes = std::move(bytes);
      kept.read = read;
      kept.versionAt = versionAt;
      kept.version = int32Word(stored);
      // Only the unpatched record asks for the newer version; otherwise the same row would come
      // back for each older version.
      if (stored == version) kept.newer = int32Word(version + 1);
      kept.endWord = int32Word(magic);
      // Flipping one bit gives a word that differs from the end word whatever its value.
      kept.otherEndWord = int32Word(magic ^ 0x10);
      return vlt::kit::testing::reportsOf(kept);
    };
    const std::vector<std::uint8_t>& bytes = record.data();
    std::string all = rows(name + " " + std::to_string(version), bytes, version);
    // A version of 3 gives rows for 2 and 1, a version of 1 gives none.
    for (int older = version - 1; older >= 1; --older) {
      std::vector<std::uint8_t> patched = bytes;
      const std::vector<std::uint8_t> word = int32Word(older);
      // The word is replaced in place, so the record keeps its length and everything behind the
      // version keeps its offset.
      std::copy(word.begin(), word.end(), patched.begin() + static_cast<std::ptrdiff_t>(versionAt));
      all += rows(name + " " + std::to_string(older) + " (the current layout)", patched, older);
    }
    // Zero can mean "no kind" because offset 0 from the version is the version word itself.
    if (kindAt != 0) {
      std::vector<std::uint8_t> odd = bytes;
      // With kindAt 4 this is the first byte behind the four-byte version word. Only that byte
      // changes, and 9 lies beyond the six kinds the test names.
      odd[versionAt + kindAt] = 9;
      all += "== " + name + " of an unknown kind\nwhole: " + read(odd, true) + "\n";
    }
    return all;
  }

  // The DXF counterpart of binaryRows: the kit finds the object's own part by the marker and does
  // the cutting and renaming, while the kind is altered here.
  template <class T>
  std::string dxfRows(const std::string& name, const T& object, const wchar_t* marker, bool kindAfterVersion = false) {
    MemoryDxfFiler out(AcDb::kFileFiler, db.get());
    EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk) << name;
    vlt::kit::testing::KeptDxfRecord kept;
    kept.name = name;
    kept.items = out.items();
    kept.marker = marker;
    kept.read = [&](const std::vector<DxfItem>& items, bool whole, bool withoutMarkers) {
      return vlt::kit::testing::dxfAnswerOf<T>(db.get(), items, whole, withoutMarkers,
                                                  [&](T& o) { return valuesOf(o); });
    };
    std::string all = vlt::kit::testing::dxfReportsOf(kept);
    // The curve kind (the group after the version) out of range.
    std::vector<DxfItem> odd = kept.items;
    // Without the flag the loop ends at once. Writing the bound as i + 2 < size keeps the access
    // in range and also holds for a list shorter than two, where size - 2 would wrap around.
    for (std::size_t i = 0; kindAfterVersion && i + 2 < odd.size(); ++i) {
      // The marker is group 100, the version follows it and the kind comes third: with the marker
      // at item 4, the kind is item 6.
      if (odd[i].code == 100 && odd[i].text == marker && odd[i + 2].code == 70) {
        odd[i + 2] = DxfItem::makeInteger(70, 9);
        all += "== " + name + " of an unknown kind (DXF)\nwhole: " + kept.read(odd, true, false) + "\n";
      }
    }
    return all;
  }

  // Gives a curve of the class that belongs to the kind, and null for a kind without one.
  static std::shared_ptr<AcDbCurve> curveOf(CurveType type) {
    switch (type) {
      case CT_LINE: return std::make_shared<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 6, 3));
      case CT_SPLINE: {
        AcGePoint3dArray fit;
        for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(2, 1, 0), AcGePoint3d(4, 0, 1)}) fit.append(p);
        return std::make_shared<AcDbSpline>(fit);
      }
      // The angles are in radians, so the arc starts at about 2.93782,1.49481,0, which is the
      // centre plus 2 times the cosine and sine of 0.25.
      case CT_ARC: return std::make_shared<AcDbArc>(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 0, 1), 2.0, 0.25, 2.5);
      case CT_CIRCLE: return std::make_shared<AcDbCircle>(AcGePoint3d(-3, 2, 1), AcGeVector3d(0, 0, 1), 1.5);
      case CT_POLYLINE: {
        auto pl = std::make_shared<AcDbPolyline>();
        pl->addVertexAt(0, AcGePoint2d(0, 0));
        // The bulge belongs to the segment that starts at this vertex: from (3,0) to (3,3) the
        // polyline runs as an arc, the first segment stays straight.
        pl->addVertexAt(1, AcGePoint2d(3, 0), 0.5);
        pl->addVertexAt(2, AcGePoint2d(3, 3));
        return pl;
      }
      default: return nullptr;
    }
  }
};

TEST_F(CurveRecordReportsTest, ReadersAnswerAsKept) {
  std::string all;
  // Indexed by the curve kind, so the names must stand in the order of the enumeration and reach
  // up to CT_LAST.
  const char* const kinds[] = {"line", "spline", "arc", "circle", "polyline", "empty"};
  for (int kind = CT_LINE; kind <= CT_LAST; ++kind) {
    VLT_GeomCurve segment(curveOf(static_cast<CurveType>(kind)));
    const std::string name = std::string("VLT_GeomCurve ") + kinds[kind];
    // The kind is looked for 4 bytes after the start of the version, directly behind that word.
    all += binaryRows(name, segment, VLT_GeomCurve::kVersion, VLT_GeomCurve::kMagic, 4);
    all += dxfRows(name, segment, L"VLT_GeomCurve", true);
  }
  VLT_SegmentedCurve chain;
  chain.appendSegment(std::make_shared<VLT_GeomCurve>(
      std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0))));
  // With centre (3,1) and radius 1, the angle of minus a quarter turn starts the arc at (3,0),
  // where the line ends; it runs on to (4,1).
  chain.appendSegment(std::make_shared<VLT_GeomCurve>(
      std::make_shared<AcDbArc>(AcGePoint3d(3, 1, 0), AcGeVector3d(0, 0, 1), 1.0, -kPi / 2, 0.0)));
  all += binaryRows("VLT_SegmentedCurve", chain, VLT_SegmentedCurve::kVersion, VLT_SegmentedCurve::kMagic);
  all += dxfRows("VLT_SegmentedCurve", chain, L"VLT_SegmentedCurve");
  VLT_SegmentedCurve none;
  all += binaryRows("VLT_SegmentedCurve without segments", none, VLT_SegmentedCurve::kVersion,
                    VLT_SegmentedCurve::kMagic);
  std::unique_ptr<VLT_GeomAxis> axis(VLT_GeomAxis::create());
  axis->setGeomPoints({{AcGePoint3d(0, 0, 0)}, {AcGePoint3d(50, 10, 1)}, {AcGePoint3d(100, 0, 2)}});
  // The two escaped bytes are the UTF-8 form of one letter, so the name takes more bytes than it
  // has characters.
  axis->common().setData("A\xc3\xa4", 0.0, 100.0, 102.5, AcGeVector3d::kZAxis, 3);
  const unsigned char blob[] = {1, 2, 3, 4, 5};
  axis->addBlob(vlt::Blob(blob, sizeof blob));
  all += binaryRows("VLT_GeomAxis", *axis, VLT_GeomAxis::kVersion, VLT_GeomAxis::kMagic);
  all += dxfRows("VLT_GeomAxis", *axis, L"VLT_GeomAxis");
  // The comparison comes last because it needs the complete text; the checks before it are EXPECTs
  // and let the run reach this line.
  vlt::kit::testing::expectAsKept(std::string(VLTGEOMETRY_SOURCE_DIR) + "/tests/curve/recordreports.txt", all,
                                  "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::geom::test::recordreports_test
