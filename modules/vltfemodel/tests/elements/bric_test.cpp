// The volume element: drawing per regeneration type, explode, grips and
// stretching, check, listing, and its records (the end word, version 2
// refused, DXF matched by code, numbers above 16 bits kept in DXF).
#include "fixture.h"

#include "acad/commandline.h"
#include "core/textcodec.h"
#include "db/dbface.h"
#include "display/display.h"
#include "display/scene.h"
#include "vltfemodel/bric.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <algorithm>

namespace vlt::fe::test {
namespace {

using vlt::display::Kind;

// The 32-bit items a record is filed with, signed or not, in order.
class Items32Filer : public BinaryDwgFiler {
 public:
  using BinaryDwgFiler::BinaryDwgFiler;
  // Reads and writes both add to this list, so use one filer for one direction; the last entry is
  // then the last 32-bit item of that direction.
  std::vector<char> items;  // 'i' for Int32, 'u' for UInt32
  // The kind is noted before the call goes on to the base, so an item is listed even when the base
  // reports an error.
  Acad::ErrorStatus writeInt32(Adesk::Int32 v) override {
    items.push_back('i');
    return BinaryDwgFiler::writeInt32(v);
  }
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) override {
    items.push_back('u');
    return BinaryDwgFiler::writeUInt32(v);
  }
  Acad::ErrorStatus readInt32(Adesk::Int32* v) override {
    items.push_back('i');
    return BinaryDwgFiler::readInt32(v);
  }
  Acad::ErrorStatus readUInt32(Adesk::UInt32* v) override {
    items.push_back('u');
    return BinaryDwgFiler::readUInt32(v);
  }
};

// Adds nothing to FeTest; the separate name groups the brick's tests.
class BricTest : public FeTest {};

// A brick of unit edges at the origin.
void unitBrick(VLT_CPLBric& b) {
  // Corners 0 to 3 run round the bottom at z = 0 and 4 to 7 repeat them at z = 1, so corner i + 4
  // stands over corner i. The expected faces, grips and listing below depend on this order.
  const AcGePoint3d corners[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (int i = 0; i < 8; ++i) {
    b.setCp(i, corners[i]);
    // Node numbers run from 100 to 107 and so differ from the corner indices; a mix-up of the two
    // shows in the comparisons.
    b.setCpn(i, 100 + i);
  }
  // Above 32767 but below 65536: the number needs more than a signed 16-bit field, and its low 16
  // bits read as signed give 40000 - 65536 = -25536.
  b.setElnr(40000);
  b.setMatnr(7);
}

TEST_F(BricTest, DrawsTwelveEdgesAndInHideAndShadeSixFaces) {
  auto* brick = new VLT_CPLBric();
  unitBrick(*brick);
  const AcDbObjectId id = add(brick);
  brick->close();
  for (AcGiRegenType type : {kAcGiStandardDisplay, kAcGiHideOrShadeCommand, kAcGiRenderCommand}) {
    // A new display for each type, so the counts hold the primitives of one drawing and do not add
    // up over the loop.
    vlt::display::Display display(db);
    display.setRegenType(type);
    auto b = open<VLT_CPLBric>(id);
    display.draw(b.object(), id);
    const auto& drawn = display.scene().primitives();
    const auto lines = std::count_if(drawn.begin(), drawn.end(), [](const auto& p) { return p.kind == Kind::kPolyline; });
    const auto faces = std::count_if(drawn.begin(), drawn.end(), [](const auto& p) { return p.kind == Kind::kPolygon; });
    EXPECT_EQ(lines, 12) << type;
    // The twelve edges come with all three types, the six polygons only when the type is not the
    // standard display.
    EXPECT_EQ(faces, type == kAcGiStandardDisplay ? 0 : 6) << type;
  }
}

TEST_F(BricTest, ExplodesIntoSixFacesAndMovesItsCorners) {
  VLT_CPLBric b;
  unitBrick(b);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(b.explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 6);
  auto* face = static_cast<AcDbFace*>(parts[2]);
  // Corners 0, 1, 5 and 4 all have y = 0, so part 2 is that side of the brick, and its vertices
  // must come in this order round the edge.
  const int want[4] = {0, 1, 5, 4};
  for (Adesk::UInt16 v = 0; v < 4; ++v) {
    AcGePoint3d at;
    face->getVertexAt(v, at);
    AcGePoint3d corner;
    b.cornerPoint(want[v], corner);
    EXPECT_EQ(at, corner);
  }
  // The exploded faces belong to the caller and were not added to a drawing, so they are deleted
  // here.
  for (void* p : parts) delete static_cast<AcDbEntity*>(p);
  AcGePoint3dArray grips;
  AcDbIntArray modes;
  AcDbIntArray geomIds;
  ASSERT_EQ(b.getGripPoints(grips, modes, geomIds), Acad::eOk);
  EXPECT_EQ(grips.length(), 8);
  // Cleared so that the count below belongs to the move alone.
  asserts.clear();
  AcDbIntArray six;
  six.append(6);
  six.append(99);  // no such corner: passed over
  EXPECT_EQ(b.moveGripPointsAt(six, AcGeVector3d(1, 0, 0)), Acad::eOk);
  AcGePoint3d moved;
  b.cornerPoint(6, moved);
  // Corner 6 goes from (1, 1, 1) to (2, 1, 1), while its neighbour 5, not in the list, stays where
  // it was.
  EXPECT_EQ(moved, AcGePoint3d(2, 1, 1));
  b.cornerPoint(5, moved);
  EXPECT_EQ(moved, AcGePoint3d(1, 0, 1));
  // Corner 6 carries node number 106 and this test adds no node, so the search is reported; the
  // move itself still answers eOk.
  EXPECT_EQ(asserts.count("pKnot"), 1u) << "the corner's node is not found by its number";
  AcGePoint3dArray stretch;
  ASSERT_EQ(b.getStretchPoints(stretch), Acad::eOk);
  // Stretch points come in corner order, so index 6 is the corner just moved.
  EXPECT_EQ(stretch[6], AcGePoint3d(2, 1, 1));
  ASSERT_EQ(b.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5))), Acad::eOk);
  b.cornerPoint(0, moved);
  EXPECT_EQ(moved, AcGePoint3d(0, 0, 5));
}

TEST_F(BricTest, CheckAndListing) {
  VLT_CPLBric b;
  asserts.clear();
  // A brick as constructed must pass its own check; this is the base against which the bad number
  // below is measured.
  b.check();
  EXPECT_TRUE(asserts.empty());
  b.setElnr(-1);
  b.check();
  EXPECT_EQ(asserts.count("(m_nr >= 0)"), 1u);
  // Also replaces the -1 set above, so the listing shows 40000.
  unitBrick(b);
  vlt::host::CommandLineCapture capture;
  b.list();
  const std::wstring text = capture.text();
  EXPECT_NE(text.find(L"                   Number 40000; Material-Number 7\n"), std::wstring::npos);
  // Points are listed from 1 but node numbers as stored: corner index 6 at (1, 1, 1) prints as
  // point 7 with node 106.
  EXPECT_NE(text.find(L"Point 7; Node Number 106\n                at point, X=1.0000000000000000 Y=1.0000000000000000 "
                      L"Z=1.0000000000000000\n"),
            std::wstring::npos)
      << vlt::host::wideToUtf8(text);
}

TEST_F(BricTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CPLBric> c;
  c.make = [] {
    auto* b = new VLT_CPLBric();
    unitBrick(*b);
    return b;
  };
  c.expectEqual = [](const VLT_CPLBric& want, const VLT_CPLBric& got) {
    for (int i = 0; i < 8; ++i) {
      AcGePoint3d a;
      AcGePoint3d b;
      want.cornerPoint(i, a);
      got.cornerPoint(i, b);
      EXPECT_EQ(a, b);
      EXPECT_EQ(got.cornerPointNumber(i), want.cornerPointNumber(i));
    }
    EXPECT_EQ(got.elnr(), want.elnr()) << "above 16 bits in both formats";
    EXPECT_EQ(got.matnr(), want.matnr());
  };
  // The brick is made with 7, so 9 is a real change in a value that expectEqual compares.
  c.change = [](VLT_CPLBric& b) { b.setMatnr(9); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(BricTest, RecordsOfBothFormats) {
  VLT_CPLBric source;
  unitBrick(source);
  std::unique_ptr<BinaryDwgFiler> record = dwgOf(source);
  const std::vector<std::uint8_t>& bytes = record->data();
  // Without four bytes, end() - 4 below would point before the start of the data.
  ASSERT_GE(bytes.size(), 4u);
  // The bytes are stored low byte first: BC DC CA 01 is 0x01CADCBC, which is 30071996.
  EXPECT_TRUE(std::equal(bytes.end() - 4, bytes.end(), std::begin({0xBC, 0xDC, 0xCA, 0x01})))
      << "the end word 30071996 closes the record";
  // The end word is an Int32 item, written and read.
  Items32Filer written(AcDb::kFileFiler, db);
  ASSERT_EQ(source.dwgOutFields(&written), Acad::eOk);
  ASSERT_FALSE(written.items.empty());
  // 30071996 fits a signed and an unsigned item alike, so the value alone would not show which
  // call was used; the filer's list does.
  EXPECT_EQ(written.items.back(), 'i');
  Items32Filer read(written.data(), written.references(), AcDb::kFileFiler, db);
  VLT_CPLBric readBack;
  ASSERT_EQ(readBack.dwgInFields(&read), Acad::eOk);
  ASSERT_FALSE(read.items.empty());
  EXPECT_EQ(read.items.back(), 'i');
  // Version 2 is refused: the element keeps its constructed values but
  // holds the stored version, which its check then reports.
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  // The qualified call writes the entity's part alone, so the version written by hand next stands
  // where the brick's own part begins.
  source.AcDbEntity::dwgOutFields(&out);
  out.writeInt16(2);
  // Points away from the origin, so corners taken from the refused record would show in the
  // comparison with the origin below.
  for (int i = 0; i < 8; ++i) out.writePoint3d(AcGePoint3d(5, 5, 5));
  BinaryDwgFiler newer(out.data(), out.references(), AcDb::kFileFiler, db);
  VLT_CPLBric refused;
  EXPECT_EQ(refused.dwgInFields(&newer), Acad::eMakeMeProxy);
  EXPECT_EQ(refused.version(), 2);
  EXPECT_EQ(refused.elnr(), 0);
  AcGePoint3d untouched;
  refused.cornerPoint(0, untouched);
  EXPECT_EQ(untouched, AcGePoint3d::kOrigin);
  asserts.clear();
  refused.check();
  // The check quotes the condition that failed: the stored 2 is held against VER_BRIC.
  EXPECT_EQ(asserts.count("(m_lVersion > 0) && (m_lVersion <= VER_BRIC)"), 1u);
  // A record of the current version sets it back.
  BinaryDwgFiler whole(bytes, record->references(), AcDb::kFileFiler, db);
  // Read into the brick that was refused, so the version has to go from 2 back to 1 in the same
  // object.
  ASSERT_EQ(refused.dwgInFields(&whole), Acad::eOk);
  EXPECT_EQ(refused.version(), 1);
  // Every cut of the record fails.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    // The cuts run from an empty record to one that lacks just the last byte, so even an
    // incomplete end word must make the read fail.
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    BinaryDwgFiler in(part, record->references(), AcDb::kFileFiler, db);
    VLT_CPLBric b;
    EXPECT_NE(b.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
  // DXF: no version; groups by code in any order; an old record without
  // the 32-bit groups reads its 16-bit ones, sign-extended.
  std::vector<DxfItem> items = dxfOf(source);
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const DxfItem& i) { return i.code == 458 && i.integer == 40000; }));
  const auto marker = std::find_if(items.begin(), items.end(), [](const DxfItem& i) { return i.code == 100 && i.text == L"VLT_CPLBric"; });
  ASSERT_NE(marker, items.end());
  // Code 10 directly after the marker also shows that no version group stands between them.
  EXPECT_EQ((marker + 1)->code, 10) << "the first corner follows the marker";
  std::vector<DxfItem> old;
  for (const DxfItem& i : items) {
    if (i.code < 450 || i.code > 459) old.push_back(i);
  }
  // The marker's position is taken in items but used in old; it fits because no group from 450 to
  // 459 may have been dropped ahead of the marker.
  std::reverse(old.begin() + (marker - items.begin()) + 1, old.end());
  // After the reversal the last item is the one that followed the marker, code 10; a copy of it
  // under code 80 goes at the end, and the read must still answer eOk.
  DxfItem extra = old.back();
  extra.code = 80;
  old.push_back(extra);
  VLT_CPLBric back;
  ASSERT_EQ(back.dxfInFields(dxfReading(old, db).get()), Acad::eOk);
  EXPECT_EQ(back.cornerPointNumber(7), 107);
  EXPECT_EQ(back.matnr(), 7);
  // 40000 is 0x9C40 with its top bit set, so the 16-bit group gives -25536.
  EXPECT_EQ(back.elnr(), static_cast<Adesk::Int16>(40000 & 0xFFFF)) << "the 16-bit group alone";
  AcGePoint3d corner;
  back.cornerPoint(6, corner);
  EXPECT_EQ(corner, AcGePoint3d(1, 1, 1));
  std::vector<DxfItem> unmarked = items;
  // The marker is an iterator of items, so it is carried over to the copy as an offset.
  unmarked.erase(unmarked.begin() + (marker - items.begin()));
  VLT_CPLBric none;
  EXPECT_EQ(none.dxfInFields(dxfReading(unmarked, db).get()), Acad::eBadDxfSequence);
}

}  // namespace
}  // namespace vlt::fe::test
