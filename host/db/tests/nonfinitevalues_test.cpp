// Entity records holding a coordinate or length that is no number (NaN,
// infinite): both readers refuse them, as the setters do, so that such a
// value never reaches drawing, extents or a DXF file that does not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/dbblockref.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbface.h"
#include "db/dbmesh.h"
#include "db/dbpl.h"
#include "db/dbspline.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "db/dbviewport.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "dbfixture.h"

namespace vlt::db::test {
namespace {

namespace drawings = vlt::host::testing;
using vlt::host::BinaryDwgFiler;

// A value of no shorter form, found in a record where it is filed (a text's
// position also as its alignment point) and changed there.
constexpr double kMarker = 123.2500000001;

// The fixed-encoding record of `entity` with the marker's eight bytes made `value`.
std::vector<std::uint8_t> dwgRecordWith(const AcDbEntity& entity, double value) {
  // No database is given: the record is filed alone, outside any drawing.
  BinaryDwgFiler out(AcDb::kFileFiler, nullptr);
  EXPECT_EQ(entity.dwgOutFields(&out), Acad::eOk);
  std::vector<std::uint8_t> bytes(out.data().begin(), out.data().end());
  // The marker is looked for as the eight bytes a double has in memory, and the new value goes in
  // the same way, so a NaN or an infinity enters the record without passing any setter that would
  // refuse it.
  std::uint8_t from[8], to[8];
  std::memcpy(from, &kMarker, 8);
  std::memcpy(to, &value, 8);
  int found = 0;
  // The search goes on behind the bytes just written. When value is the marker itself, starting
  // again at the same place would find it for ever.
  for (auto at = std::search(bytes.begin(), bytes.end(), from, from + 8); at != bytes.end();
       at = std::search(at + 8, bytes.end(), from, from + 8)) {
    std::copy(to, to + 8, at);
    ++found;
  }
  // Filed in some other form, the marker would be missed and the record returned unchanged; this
  // says so instead of leaving a puzzling result to the caller.
  EXPECT_GT(found, 0) << "no marker";
  return bytes;
}

// The DXF items of `entity` with the marker (a real or a coordinate) made `value`.
void dxfItemsWith(const AcDbEntity& entity, double value, vlt::host::MemoryDxfFiler& filer) {
  // ASSERT macros return from the function without a value, so this helper returns void and hands
  // its result back in the filer.
  ASSERT_EQ(entity.dxfOutFields(&filer), Acad::eOk);
  int found = 0;
  for (vlt::host::DxfItem& item : filer.items()) {
    // How many doubles the item holds: one for a real, three for a point, none for other kinds,
    // whose reals are not looked at.
    const int n = item.kind == vlt::host::DxfValue::kReal ? 1 : item.kind == vlt::host::DxfValue::kPoint ? 3 : 0;
    for (int i = 0; i < n; ++i)
      if (item.real[i] == kMarker) {
        // An exact comparison is enough for the match, since the items keep the double itself and
        // not its digits.
        item.real[i] = value;
        ++found;
      }
  }
  EXPECT_EQ(found, 1) << "the marker is not found once";
  // Points the filer at all the items it has just taken in, from the first on, so that the same
  // object now serves for reading.
  filer.setReadWindow(0, filer.items().size());
}

// One field of one kind of entity to be spoilt.
struct EntityCase {
  const char* what;
  // Returns a new entity that the caller owns.
  std::function<AcDbEntity*()> make;  // holding the marker once
};

std::vector<EntityCase> entityCases() {
  const double m = kMarker;
  // Builds a maker for polylines that differ in one property. The change is captured by copy,
  // because the maker runs after entityCases has returned.
  auto shape = [](std::function<void(AcDbPolyline&)> change) {
    return [change] {
      auto* pl = new AcDbPolyline();
      // Two vertices come first, since the changes address vertex 0 or vertex 1.
      pl->addVertexAt(0, AcGePoint2d(0, 0));
      pl->addVertexAt(1, AcGePoint2d(4, 1));
      change(*pl);
      return static_cast<AcDbEntity*>(pl);
    };
  };
  return {
      {"line start", [m] { return new AcDbLine(AcGePoint3d(m, 0, 0), AcGePoint3d(1, 1, 0)); }},
      {"line end", [m] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, m)); }},
      {"line thickness",
       [m] {
         // The constructor takes no thickness, so the marker goes in through the setter.
         auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
         line->setThickness(m);
         return line;
       }},
      {"point position", [m] { return new AcDbPoint(AcGePoint3d(0, m, 0)); }},
      {"circle centre", [m] { return new AcDbCircle(AcGePoint3d(m, 0, 0), AcGeVector3d::kZAxis, 2.0); }},
      {"circle radius", [m] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, m); }},
      {"arc centre", [m] { return new AcDbArc(AcGePoint3d(0, m, 0), 2.0, 0.0, 1.0); }},
      {"arc radius", [m] { return new AcDbArc(AcGePoint3d(0, 0, 0), m, 0.0, 1.0); }},
      {"face corner",
       [m] { return new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, m, 0)); }},
      {"solid corner",
       [m] { return new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(m, 1, 0), AcGePoint3d(0, 1, 0)); }},
      {"solid thickness",
       [m] {
         auto* solid = new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 1, 0));
         solid->setThickness(m);
         return solid;
       }},
      {"light-weight polyline vertex", shape([m](AcDbPolyline& pl) { pl.setPointAt(1, AcGePoint2d(4, m)); })},
      {"light-weight polyline bulge", shape([m](AcDbPolyline& pl) { pl.setBulgeAt(0, m); })},
      {"light-weight polyline width", shape([m](AcDbPolyline& pl) { pl.setWidthsAt(0, m, 0.5); })},
      {"light-weight polyline elevation", shape([m](AcDbPolyline& pl) { pl.setElevation(m); })},
      {"ellipse centre",
       [m] { return new AcDbEllipse(AcGePoint3d(m, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 0, 0), 0.5); }},
      {"ellipse axis",
       [m] { return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(m, 0, 0), 0.5); }},
      {"ray base",
       [m] {
         auto* ray = new AcDbRay();
         // Only the base point is spoilt; the direction keeps its default, so a refusal can come
         // from the point alone.
         ray->setBasePoint(AcGePoint3d(0, m, 0));
         return ray;
       }},
      {"construction line base",
       [m] {
         auto* xline = new AcDbXline();
         xline->setBasePoint(AcGePoint3d(m, 0, 0));
         return xline;
       }},
      {"text position", [m] { return new AcDbText(AcGePoint3d(m, 0, 0), L"A1", AcDbObjectId::kNull, 2.5); }},
      {"text height", [m] { return new AcDbText(AcGePoint3d(0, 0, 0), L"A1", AcDbObjectId::kNull, m); }},
      {"insert position", [m] { return new AcDbBlockReference(AcGePoint3d(0, m, 0), AcDbObjectId::kNull); }},
      {"insert scale",
       [m] {
         auto* insert = new AcDbBlockReference(AcGePoint3d(0, 0, 0), AcDbObjectId::kNull);
         // Only the x factor is the marker; y and z stay at 1.
         insert->setScaleFactors(AcGeScale3d(m, 1, 1));
         return insert;
       }},
      {"spline fit point",
       [m] {
         // The marker is the y of the second of four points.
         AcGePoint3dArray fit;
         for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(3, m, 0), AcGePoint3d(6, -1, 0), AcGePoint3d(9, 1, 0)})
           fit.append(p);
         return new AcDbSpline(fit);
       }},
      {"viewport centre",
       [m] {
         auto* viewport = new AcDbViewport();
         viewport->setCenterPoint(AcGePoint3d(m, 5, 0));
         return viewport;
       }},
      {"viewport view centre",
       [m] {
         auto* viewport = new AcDbViewport();
         // The view centre is a point of two coordinates, unlike the viewport's own centre in the
         // case above.
         viewport->setViewCenter(AcGePoint2d(2, m));
         return viewport;
       }},
      {"mesh vertex",
       [m] {
         auto* mesh = new AcDbSubDMesh();
         mesh->setBox(2, 4, 6, 1, 1, 1, 0);
         // The box gives the mesh valid faces; then one of its corners is moved to the marker.
         mesh->setVertexAt(3, AcGePoint3d(m, 2, 3));
         return mesh;
       }},
  };
}

class NonFiniteValues : public DbTest {};

// Each value read back unchanged when it is a number, and the record
// refused, by either reader, when it is NaN or infinite.
TEST_F(NonFiniteValues, EntityReadersRefuseThem) {
  // The plain number is the control: it shows that the altered record reads well otherwise, so
  // that a refusal of the other three is due to the value. Both infinities stand here because a
  // check against an upper bound alone would let the negative one pass.
  const struct {
    const char* what;
    double value;
  } values[] = {{"the number", kMarker}, {"NaN", std::nan("")}, {"infinity", HUGE_VAL}, {"minus infinity", -HUGE_VAL}};
  for (const EntityCase& c : entityCases()) {
    // Made once and filed anew for each value; the helpers change the filed copy, never the
    // entity.
    const std::unique_ptr<AcDbEntity> entity(c.make());
    for (const auto& v : values) {
      SCOPED_TRACE(std::string(c.what) + ", " + v.what);
      const bool finite = std::isfinite(v.value);
      {
        const std::vector<std::uint8_t> bytes = dwgRecordWith(*entity, v.value);
        BinaryDwgFiler in(bytes, {}, AcDb::kFileFiler, nullptr);
        // An empty object of the entity's own class, so that the reader under test is the one that
        // belongs to the record.
        const std::unique_ptr<AcDbEntity> back(static_cast<AcDbEntity*>(entity->isA()->create()));
        // Tests both ways at once: success is required for the finite number and failure for the
        // others.
        EXPECT_EQ(back->dwgInFields(&in) == Acad::eOk, finite) << "binary";
        if (finite) {
          // Replacing the marker by itself changes nothing, so this compares the two records byte
          // for byte, and also requires that the marker is still in the one that was read back.
          EXPECT_EQ(dwgRecordWith(*back, kMarker), dwgRecordWith(*entity, kMarker)) << "binary";
        }
      }
      {
        // The filer is filled by dxfItemsWith and then read from, so no text form of the number
        // comes between.
        vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
        dxfItemsWith(*entity, v.value, filer);
        const std::unique_ptr<AcDbEntity> back(static_cast<AcDbEntity*>(entity->isA()->create()));
        EXPECT_EQ(back->dxfInFields(&filer) == Acad::eOk, finite) << "DXF";
        if (!finite) {
          // Failing is not enough for DXF: the message must name the range, so a refusal for some
          // unrelated reason does not pass.
          EXPECT_NE(std::wstring(filer.errorMessage()).find(L"out of range"), std::wstring::npos) << "DXF";
        }
      }
    }
  }
}

// An angle of a binary record is refused when it is no number in degrees
// either (the form DXF files it in): beyond some 3e306 radians the degrees
// overflow.
TEST_F(NonFiniteValues, BinaryAnglesMustBeNumbersInDegreesToo) {
  const double m = kMarker;
  // The marker serves as an angle in radians here, some twenty turns. It must be filed as given:
  // brought into a single turn, its bytes would not be found in the record.
  const EntityCase cases[] = {
      {"text rotation", [m] { return new AcDbText(AcGePoint3d(0, 0, 0), L"A1", AcDbObjectId::kNull, 2.5, m); }},
      {"text oblique angle",
       [m] {
         auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"A1", AcDbObjectId::kNull, 2.5);
         text->setOblique(m);
         return text;
       }},
      {"point angle",
       [m] {
         auto* point = new AcDbPoint(AcGePoint3d(0, 0, 0));
         point->setEcsRotation(m);
         return point;
       }},
      {"insert rotation",
       [m] {
         auto* insert = new AcDbBlockReference(AcGePoint3d(0, 0, 0), AcDbObjectId::kNull);
         insert->setRotation(m);
         return insert;
       }},
  };
  const struct {
    const char* what;
    double value;
    // Given by hand, since a finite value can be refused too.
    bool refused;
  } values[] = {{"a number", kMarker, false},
                {"-1e300", -1e300, false},
                {"1e307", 1e307, true},
                {"-1e308", -1e308, true},
                {"NaN", std::nan(""), true}};
  // A double ends near 1.8e308 and a radian is about 57.3 degrees. So -1e300 becomes -5.7e301 and
  // is accepted, while 1e307 would become 5.7e308, which is infinite, and is refused although the
  // radians themselves are finite.
  for (const EntityCase& c : cases) {
    const std::unique_ptr<AcDbEntity> entity(c.make());
    for (const auto& v : values) {
      SCOPED_TRACE(std::string(c.what) + ", " + v.what);
      const std::vector<std::uint8_t> bytes = dwgRecordWith(*entity, v.value);
      BinaryDwgFiler in(bytes, {}, AcDb::kFileFiler, nullptr);
      const std::unique_ptr<AcDbEntity> back(static_cast<AcDbEntity*>(entity->isA()->create()));
      EXPECT_EQ(back->dwgInFields(&in) != Acad::eOk, v.refused);
    }
  }
}

// A line of a DXF file that ends at "nan" is left out of the drawing,
// named with the reason; before, it opened and drew a picture of no size.
TEST_F(NonFiniteValues, ALineAtNoNumberIsLeftOutOfADxfDrawing) {
  // The marker is the x of the end point, to be found again in the text of the file.
  drawings::addEntityAsIs(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(kMarker, 1, 0)));
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());
  const std::string marker = "123.2500000001";
  // With the line breaks on both sides only a whole line matches, not the same digits within a
  // longer number.
  std::string line = "\n";
  line.append(marker).append("\n");
  const std::size_t at = text.find(line);
  ASSERT_NE(at, std::string::npos);
  // One past the match, to keep the line break before the value; only the digits are replaced, so
  // the pairs of group code and value stay in step.
  text.replace(at + 1, marker.size(), "nan");
  // Built without the default contents, since the file brings them.
  AcDbDatabase read(false, true);
  const vlt::host::DrawingFileResult result = vlt::host::readDxf(read, text);
  // One bad entity must not fail the whole file: the read succeeds and the loss is told in a
  // warning.
  ASSERT_TRUE(result.ok()) << vlt::host::wideToUtf8(result.message);
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_NE(result.warnings[0].find(L"a LINE has a point or thickness out of range"), std::wstring::npos)
      << vlt::host::wideToUtf8(result.warnings[0]);
  EXPECT_NE(result.warnings[0].find(L"left out of the drawing"), std::wstring::npos);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, read.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  // The list may be empty or still name the line as erased; both count as left out.
  for (const AcDbObjectId& id : space->entityIds()) EXPECT_TRUE(id.isErased());
  space->close();
}

}  // namespace
}  // namespace vlt::db::test

namespace vlt::db::test {
namespace {

// An ellipse's parameters are read as they are filed, of any size. Its sweep
// still ends: far from each other, the end is a whole turn past the start.
TEST_F(NonFiniteValues, AnEllipseOfFarParametersEndsItsSweep) {
  constexpr double kTurn = 6.28318530717958647692;
  // Start and end go in as they stand; the sweep is what the reader must make of them. In the
  // third row the end lies a turn below 1.0 + kTurn / 4, and adding the turn back gives the
  // quarter again.
  const struct {
    const char* what;
    double start, end;
    double sweep;  // expected end less start; < 0 for "any, not more than a turn"
  } cases[] = {
      {"a whole ellipse", 0.0, kTurn, kTurn},
      {"a quarter", 1.0, 1.0 + kTurn / 4, kTurn / 4},
      {"an end a turn below the start", 1.0, 1.0 + kTurn / 4 - kTurn, kTurn / 4},
      {"an end a thousand turns below", 0.0, -1000 * kTurn + 1.0, -1},
      {"a start of 1e17", 1e17, 0.0, -1},
      {"a start of 1e308", 1e308, kTurn, -1},
      {"an end of -1e308", 0.0, -1e308, -1},
      {"from -1e308 to 1e308", -1e308, 1e308, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A whole ellipse, used only for a valid set of groups in which the two parameters are then
    // replaced.
    const AcDbEllipse made(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 0, 0), 0.5);
    vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
    ASSERT_EQ(made.dxfOutFields(&filer), Acad::eOk);
    for (vlt::host::DxfItem& item : filer.items()) {
      // Groups 41 and 42 of a DXF ellipse are its start and end parameters.
      if (item.code == 41) item.real[0] = c.start;
      if (item.code == 42) item.real[0] = c.end;
    }
    filer.setReadWindow(0, filer.items().size());
    AcDbEllipse back;
    ASSERT_EQ(back.dxfInFields(&filer), Acad::eOk);
    double start = 0.0, end = 0.0;
    ASSERT_EQ(back.getStartParam(start), Acad::eOk);
    ASSERT_EQ(back.getEndParam(end), Acad::eOk);
    // The start is compared exactly: it is never moved, only the end is.
    EXPECT_EQ(start, c.start);
    // Stops here if the end is not finite, because the differences below would then mean nothing.
    ASSERT_TRUE(std::isfinite(end));
    if (c.sweep >= 0) {
      EXPECT_NEAR(end - start, c.sweep, 1e-9);
    } else {
      // Equal is allowed. Near 1e17 neighbouring doubles lie 16 apart, so adding a turn of 6.28
      // rounds back to the start and the sweep becomes zero.
      EXPECT_GE(end, start);
      // The factor leaves room for the rounding of a start and an end that are a whole turn apart.
      EXPECT_LE(end - start, kTurn * (1 + 1e-12));
    }
    AcDbExtents extents;
    // Extents and area work from the sweep, so they too must come to an end and give usable
    // numbers for parameters this far out.
    EXPECT_EQ(back.getGeomExtents(extents), Acad::eOk);
    double area = 0.0;
    EXPECT_EQ(back.getArea(area), Acad::eOk);
    EXPECT_TRUE(std::isfinite(area));
  }
}

}  // namespace
}  // namespace vlt::db::test
