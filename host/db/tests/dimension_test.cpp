// Dimensions: what each kind measures and shows, its block, and its records
// through both drawing formats.
#include "acad/resbuf.h"
#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/dbdim.h"
#include "db/dbents.h"
#include "db/dbmtext.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "dbfixture.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace vlt::db::test::dimension_test {
namespace {

constexpr double kPi = std::numbers::pi;

// Holds a factory and not an object, because each test needs a fresh dimension and some give
// theirs to a database. The caller owns what make returns.
struct Kind {
  const char* name;
  std::function<AcDbDimension*()> make;
  // Angles are in radians here, though their text shows degrees: kPi / 4 goes with 45.
  double measurement;
  const wchar_t* text;  // with the default style: 2 places
};

// One of each kind, with a measurement easy to tell.
std::vector<Kind> kinds() {
  // The order matters: one test expects the classes in this order after a round trip, and another
  // takes the arc dimension as the last. Rotated at angle 0 measures only along x, so (0, 0) to
  // (4, 3) gives 4, while aligned measures (0, 0) to (3, 4) directly and gives 5. The arc has
  // radius 2 over a quarter turn, 2 * pi / 2 = pi.
  return {
      {"rotated", [] { return new AcDbRotatedDimension(0.0, {0, 0, 0}, {4, 3, 0}, {0, -2, 0}); }, 4.0, L"4.00"},
      {"aligned", [] { return new AcDbAlignedDimension({0, 0, 0}, {3, 4, 0}, {-1, 1, 0}); }, 5.0, L"5.00"},
      {"radial", [] { return new AcDbRadialDimension({10, 0, 0}, {12, 0, 0}, 1.0); }, 2.0, L"R2.00"},
      {"diametric", [] { return new AcDbDiametricDimension({23, 0, 0}, {20, 0, 0}, 1.0); }, 3.0, L"\u00d83.00"},
      {"angular 2 lines",
       [] { return new AcDb2LineAngularDimension({30, 0, 0}, {34, 0, 0}, {30, 0, 0}, {32, 2, 0}, {33, 1, 0}); },
       kPi / 4, L"45\u00b0"},
      {"angular 3 points", [] { return new AcDb3PointAngularDimension({40, 0, 0}, {44, 0, 0}, {40, 4, 0}, {43, 3, 0}); },
       kPi / 2, L"90\u00b0"},
      {"ordinate", [] { return new AcDbOrdinateDimension(true, {53, 7, 0}, {53, 10, 0}); }, 53.0, L"53.00"},
      {"arc length", [] { return new AcDbArcDimension({60, 0, 0}, {62, 0, 0}, {60, 2, 0}, {61.5, 1.5, 0}); }, kPi,
       L"\u23123.14"},
  };
}

class DimensionTest : public DbTest {
 protected:
  // Gives the dimension to model space and then draws its block, so fields that should show in the
  // block must be set before the call. The dimension is closed on return; use the id and not the
  // old pointer. The checks are EXPECT because ASSERT can't be used in a function that returns a
  // value.
  AcDbObjectId add(AcDbDimension* dim) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, dim), Acad::eOk);
    space->close();
    EXPECT_EQ(dim->recomputeDimensionBlock(), Acad::eOk);
    dim->close();
    return id;
  }
  // Counts only entities that aren't erased. A block that can't be opened counts as 0, which fails
  // the caller's check for at least two parts.
  std::size_t blockEntities(AcDbObjectId block) {
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) return 0;
    std::size_t n = 0;
    for (AcDbObjectId id : record->entityIds()) n += id.isErased() ? 0 : 1;
    record->close();
    return n;
  }
};

// The DIMENSION and ARC_DIMENSION records of a DXF text, as text.
std::vector<std::string> dimensionRecords(const std::string& dxf) {
  std::vector<std::string> out;
  // A record starts at the line break before its group 0 and runs up to the next such break.
  // Searching from at + 1 keeps the loop from finding the same start again, and the last record
  // runs to the end of the text.
  for (std::size_t at = dxf.find("\n  0\n"); at != std::string::npos;) {
    const std::size_t next = dxf.find("\n  0\n", at + 1);
    const std::string record = dxf.substr(at, next == std::string::npos ? std::string::npos : next - at);
    // A match at position 0 is a test for a prefix. The line break after the name keeps out longer
    // names that merely begin alike.
    if (record.rfind("\n  0\nDIMENSION\n", 0) == 0 || record.rfind("\n  0\nARC_DIMENSION\n", 0) == 0)
      out.push_back(record);
    at = next;
  }
  return out;
}

TEST_F(DimensionTest, EachKindMeasuresAndShowsItsText) {
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    // The dimension is never added to a database, so the test keeps ownership.
    std::unique_ptr<AcDbDimension> dim(k.make());
    double value = 0.0;
    ASSERT_EQ(dim->measurement(value), Acad::eOk);
    EXPECT_NEAR(value, k.measurement, 1e-9);
    EXPECT_EQ(dim->formattedText(), k.text);
    // A text of its own, with the measurement in place of "<>", or none.
    dim->setDimensionText(L"L = <> m");
    // For the rotated dimension this gives "L = 4.00 m".
    EXPECT_EQ(dim->formattedText(), std::wstring(L"L = ") + k.text + L" m");
    // A single space hides the text, whereas an empty string would not be the same request.
    dim->setDimensionText(L" ");
    EXPECT_EQ(dim->formattedText(), L"");
  }
}

TEST_F(DimensionTest, DegenerateDefinitionPointsMeasureNothingAndDrawNothing) {
  std::vector<std::unique_ptr<AcDbDimension>> dims;
  // Each one lacks what its measurement needs: two equal points, a radius of 0, the parallel lines
  // y = 0 and y = 1 that never cross, and an angle whose vertex is also its first point.
  dims.emplace_back(new AcDbAlignedDimension({1, 1, 0}, {1, 1, 0}, {0, 0, 0}));
  dims.emplace_back(new AcDbRadialDimension({1, 1, 0}, {1, 1, 0}, 0.0));
  dims.emplace_back(new AcDb2LineAngularDimension({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 0}));
  dims.emplace_back(new AcDb3PointAngularDimension({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}));
  for (auto& dim : dims) {
    double value = 0.0;
    EXPECT_EQ(dim->measurement(value), Acad::eDegenerateGeometry) << dim->isA()->name();
    AcDbVoidPtrArray parts;
    EXPECT_NE(dim->explode(parts), Acad::eOk);
    EXPECT_EQ(parts.length(), 0);
  }
}

TEST_F(DimensionTest, TheBlockDrawsExtendsTransformsAndExplodes) {
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    const AcDbObjectId id = add(k.make());
    AcDbDimension* dim = nullptr;
    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
    const AcDbObjectId block = dim->dimBlockId();
    ASSERT_FALSE(block.isNull());
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(std::wstring(record->getName()).rfind(L"*D", 0), 0u);
    record->close();
    const std::size_t parts = blockEntities(block);
    EXPECT_GE(parts, 2u);
    AcDbExtents before;
    ASSERT_EQ(dim->getGeomExtents(before), Acad::eOk);
    AcDbVoidPtrArray exploded;
    ASSERT_EQ(dim->explode(exploded), Acad::eOk);
    // Exploding gives one part for each live entity of the block.
    EXPECT_EQ(static_cast<std::size_t>(exploded.length()), parts);
    bool hasText = false;
    for (int i = 0; i < exploded.length(); ++i) {
      // The array holds untyped pointers, so each is taken as an entity first and then checked for
      // its class; the other parts give null here.
      auto* mtext = AcDbMText::cast(static_cast<AcDbEntity*>(exploded[i]));
      if (mtext != nullptr) hasText = hasText || std::wstring(mtext->contentsConst()) == k.text;
    }
    EXPECT_TRUE(hasText);
    // The parts belong to the caller and are in no database.
    deleteEntities(exploded);
    // A copy moved elsewhere leaves the original's block alone.
    AcDbEntity* copy = nullptr;
    ASSERT_EQ(dim->getTransformedCopy(AcGeMatrix3d::translation({0, 100, 0}), copy), Acad::eOk);
    AcDbExtents copyExtents;
    ASSERT_EQ(copy->getGeomExtents(copyExtents), Acad::eOk);
    // Only the copy may move, by 100 in y; the original's block is shared with nothing that the
    // copy changes.
    EXPECT_NEAR(copyExtents.minPoint().y, before.minPoint().y + 100, 1e-6);
    delete copy;
    // Closed here because the same object is opened for write below.
    dim->close();

    // Turned by a quarter and moved, the block's picture goes along.
    const AcGeMatrix3d xform =
        AcGeMatrix3d::translation({5, 5, 0}) * AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(dim->transformBy(xform), Acad::eOk);
    AcDbExtents after;
    ASSERT_EQ(dim->getGeomExtents(after), Acad::eOk);
    // The dimension keeps its block through the transformation instead of getting a new one.
    EXPECT_EQ(dim->dimBlockId(), block);
    // The turn swaps the box's width and height, so the corners don't map onto each other, but the
    // centre does. A centre at (2, 0) is turned to (0, 2) and moved to (5, 7). This holds for
    // quarter turns, not for other angles.
    const AcGePoint3d c1 = xform * (before.minPoint() + (before.maxPoint() - before.minPoint()) / 2);
    const AcGePoint3d c2 = after.minPoint() + (after.maxPoint() - after.minPoint()) / 2;
    EXPECT_LT(c1.distanceTo(c2), 1e-6);
    double value = 0.0;
    ASSERT_EQ(dim->measurement(value), Acad::eOk);
    // A turn and a move change no length or angle, so the kinds keep their values. An ordinate is
    // a coordinate and may change; it is compared with itself and so left out.
    EXPECT_NEAR(value, k.name == std::string("ordinate") ? value : k.measurement, 1e-9);
    dim->close();
  }
}

TEST_F(DimensionTest, RecordsKeepEveryFieldThroughDxfAndTheBinaryFormat) {
  for (const Kind& k : kinds()) {
    AcDbDimension* dim = k.make();
    // The letter outside ASCII takes the text through the encoding of both formats as well.
    dim->setDimensionText(L"<> \u00e4");
    dim->setTextRotation(0.25);
    dim->setTextPosition({1, 2, 0});
    dim->setHorizontalRotation(0.5);
    dim->setArrowSecondIsFlipped(true);
    dim->setTextAttachment(AcDbMText::kTopLeft);
    dim->setTextLineSpacingFactor(1.5);
    // Comes after the setters, so the block is drawn from the final fields; dim is closed
    // afterwards.
    add(dim);
  }
  std::string first;
  ASSERT_TRUE(vlt::host::writeDxf(*db, first).ok());
  const std::vector<std::string> records = dimensionRecords(first);
  ASSERT_EQ(records.size(), kinds().size());

  // The database is made without the default drawing, so its contents come from the file that is
  // read.
  auto fromDxf = std::make_unique<AcDbDatabase>(false, true);
  ASSERT_TRUE(vlt::host::readDxf(*fromDxf, first).ok());
  std::string second;
  ASSERT_TRUE(vlt::host::writeDxf(*fromDxf, second).ok());
  EXPECT_EQ(dimensionRecords(second), records);

  std::vector<std::uint8_t> binary;
  // Written from the database read from DXF, so the last comparison covers both formats in one
  // chain, and a field lost at either step shows against the first records.
  ASSERT_TRUE(vlt::host::writeDrawing(*fromDxf, binary).ok());
  auto fromBinary = std::make_unique<AcDbDatabase>(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(*fromBinary, binary).ok());
  std::string third;
  ASSERT_TRUE(vlt::host::writeDxf(*fromBinary, third).ok());
  EXPECT_EQ(dimensionRecords(third), records);

  // Each kind reads back as its own class, with its block.
  std::vector<std::string> classes;
  fromBinary->forEachObjectId([&](AcDbObjectId id) {
    AcDbDimension* dim = nullptr;
    // Opening through a dimension pointer fails for other classes, which passes over the rest of
    // the drawing's objects.
    if (acdbOpenObject(dim, id, AcDb::kForRead) != Acad::eOk) return;
    classes.push_back(vlt::host::wideToUtf8(dim->isA()->name()));
    EXPECT_FALSE(dim->dimBlockId().isNull());
    dim->close();
  });
  EXPECT_EQ(classes, (std::vector<std::string>{"AcDbRotatedDimension", "AcDbAlignedDimension", "AcDbRadialDimension",
                                               "AcDbDiametricDimension", "AcDb2LineAngularDimension",
                                               "AcDb3PointAngularDimension", "AcDbOrdinateDimension",
                                               "AcDbArcDimension"}));
}

TEST_F(DimensionTest, ArcLengthsAreType5BeforeR2018AndMalformedRecordsAreRefused) {
  add(kinds().back().make());
  std::string r2013, r2018;
  ASSERT_TRUE(vlt::host::writeDxf(*db, r2013, AcDb::kDHL_1027).ok());
  ASSERT_TRUE(vlt::host::writeDxf(*db, r2018).ok());
  // Group 70 holds the type plus flags. The flag 32 says that the block is used by this dimension
  // alone, so type 5 is written as 37 and, in the newer format, type 8 as 40.
  EXPECT_NE(dimensionRecords(r2013).at(0).find("\n 70\n37\n"), std::string::npos);
  EXPECT_NE(dimensionRecords(r2018).at(0).find("\n 70\n40\n"), std::string::npos);

  // A binary record cut anywhere fails to read; the part it was cut in
  // keeps the fields it had (the chord point is read last).
  AcDbRadialDimension radial({0, 0, 0}, {2, 0, 0}, 1.0);
  vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, db.get());
  ASSERT_EQ(radial.dwgOutFields(&out), Acad::eOk);
  const std::vector<std::uint8_t> bytes = out.data();
  // Steps from no bytes at all up to a length short of the whole, so no pass reads the full
  // record.
  for (std::size_t n = 0; n < bytes.size(); n += 3) {
    // Starts with values unlike the filed ones, so a chord point still at (8, 7, 7) shows that the
    // cut record didn't overwrite it.
    AcDbRadialDimension back({7, 7, 7}, {8, 7, 7}, 3.0);
    // The references are passed in full, so only the missing bytes can make the read fail.
    vlt::host::BinaryDwgFiler in(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + n), out.references(),
                                 AcDb::kFileFiler, db.get());
    EXPECT_NE(back.dwgInFields(&in), Acad::eOk) << n;
    EXPECT_EQ(back.chordPoint(), AcGePoint3d(8, 7, 7));
  }
}

}  // namespace
}  // namespace vlt::db::test::dimension_test

namespace vlt::db::test::dimension_test {
namespace {

// A dimension's own variables (its "ACAD" DSTYLE list) go before its style's,
// in the drawing and after a DXF round trip.
TEST_F(DimensionTest, OverridesOfTheExtendedDataApply) {
  auto* dim = new AcDbRotatedDimension(0.0, {0, 0, 0}, {4, 3, 0}, {0, -2, 0});
  // add has closed the dimension, so it is opened again through its id for the change.
  const AcDbObjectId id = add(dim);
  AcDbDimension* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
  // After the brace come pairs of a variable's code and its value: 271 sets 3 decimal places, 278
  // sets character 44, a comma, as the decimal separator, and 144 sets a length factor of 0.5. The
  // measured 4 becomes 4 * 0.5 = 2, shown as "2,000".
  resbuf* list = acutBuildList(1001, L"ACAD", 1000, L"DSTYLE", 1002, L"{", 1070, 271, 1070, 3, 1070, 278, 1070, 44,
                               1070, 144, 1040, 0.5, 1002, L"}", 0);
  ASSERT_EQ(open->setXData(list), Acad::eOk);
  acutRelRb(list);
  EXPECT_EQ(open->formattedText(), L"2,000");
  open->close();
  std::unique_ptr<AcDbDatabase> back = vlt::host::testing::dxfOutAndIn(*db);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, back->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  int found = 0;
  for (AcDbObjectId e : space->entityIds()) {
    AcDbDimension* d = nullptr;
    // Entities that aren't dimensions fail to open as one and are passed over.
    if (acdbOpenObject(d, e, AcDb::kForRead) != Acad::eOk) continue;
    EXPECT_EQ(d->formattedText(), L"2,000");
    ++found;
    d->close();
  }
  space->close();
  // Without this count the loop would also pass if the dimension had been lost on the way.
  EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace vlt::db::test::dimension_test
