// The spring element's records: every filing path through the harness,
// every stored version 0 to 5 in both formats (the flag of versions 1 and 2
// in the normal mode's place), version 6 refused before any notice, and
// malformed records failing.
#include "fixture.h"

#include "core/dialogs.h"
#include "vltfemodel/spring.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <algorithm>

namespace vlt::fe::test::spring_record_test {
namespace {

using S = VLT_CPLFESpring;

class SpringRecordTest : public FeTest {};

// The three runs of doubles, 11 to 15, 21 to 27 and 31 to 36, repeat no value, so two fields
// swapped in a record show up. The material 16 is also what MalformedRecordsFail searches for in
// the DXF items.
void fill(S& s) {
  s.setType(VLT_FE::Spring::kOneNode);
  s.setNormalMode(VLT_FE::kGravity);
  s.setNormalAdbCS(AcGeVector3d(0, 1, 0));
  s.setStiffness(11.0);
  s.setTransverseStiffness(12.0);
  s.setTorsionalStiffness(13.0);
  s.setPrestress(14.0);
  s.setReferenceArea(15.0);
  s.setMaterial(16);
  // The cast passes the plain integer as it would stand in a record; 3 differs from the
  // constructed data source 2.
  s.setDataSource(static_cast<S::DataSource>(3));
  s.setIsNonlinear(true);
  s.setSlip(21.0);
  s.setMaxTensionForce(22.0);
  s.setYieldingLoad(23.0);
  s.setFrictionCross(24.0);
  s.setCohesionCross(25.0);
  s.setDilatancyFactor(26.0);
  s.setVerticalStressFactor(27.0);
  s.setDampingEnabled(true);
  s.setDampingConstant(31.0);
  s.setDampingShear(32.0);
  s.setDampingMoment(33.0);
  s.setDampingExpp(34.0);
  s.setDampingExpq(35.0);
  s.setDampingExpm(36.0);
  // A negative group shows whether the sign survives filing.
  s.setGroupNumber(-4);
}

void expectSameValues(const S& want, const S& got) {
  EXPECT_EQ(got.getType(), want.getType());
  EXPECT_EQ(got.getNormalMode(), want.getNormalMode());
  EXPECT_EQ(got.getNormalAdbCS(), want.getNormalAdbCS());
  EXPECT_EQ(got.getStartPoint(), want.getStartPoint());
  EXPECT_EQ(got.getEndPoint(), want.getEndPoint());
  // This list and the one below must keep the same order, because they are compared by index. A
  // failure names the index only: "value 5" is the slip, the sixth entry.
  const double wanted[] = {want.getStiffness(),       want.getTransverseStiffness(), want.getTorsionalStiffness(),
                           want.getPrestress(),       want.getReferenceArea(),       want.getSlip(),
                           want.getMaxTensionForce(), want.getYieldingLoad(),        want.getFrictionCross(),
                           want.getCohesionCross(),   want.getDilatancyFactor(),     want.getVerticalStressFactor(),
                           want.getDampingConstant(), want.getDampingShear(),        want.getDampingMoment(),
                           want.getDampingExpp(),     want.getDampingExpq(),         want.getDampingExpm()};
  const double gotten[] = {got.getStiffness(),       got.getTransverseStiffness(), got.getTorsionalStiffness(),
                           got.getPrestress(),       got.getReferenceArea(),       got.getSlip(),
                           got.getMaxTensionForce(), got.getYieldingLoad(),        got.getFrictionCross(),
                           got.getCohesionCross(),   got.getDilatancyFactor(),     got.getVerticalStressFactor(),
                           got.getDampingConstant(), got.getDampingShear(),        got.getDampingMoment(),
                           got.getDampingExpp(),     got.getDampingExpq(),         got.getDampingExpm()};
  for (std::size_t i = 0; i < std::size(wanted); ++i) EXPECT_EQ(gotten[i], wanted[i]) << "value " << i;
  EXPECT_EQ(got.getMaterial(), want.getMaterial());
  EXPECT_EQ(got.getDataSource(), want.getDataSource());
  EXPECT_EQ(got.isNonlinear(), want.isNonlinear());
  EXPECT_EQ(got.getDampingEnabled(), want.getDampingEnabled());
  EXPECT_EQ(got.getNumber(), want.getNumber());
  EXPECT_EQ(got.getGroupNumber(), want.getGroupNumber());
}

// A spring's record as a stored version holds it: both formats built from
// one list of what each version files.
struct OlderRecord {
  // Both builders follow the same has() tests, so a change to what a version files has to be made
  // in dwg() and dxf() alike. Version 0 holds nothing of its own but the version and the closing
  // chunk. Version 6 gets the layout of version 5 under a higher number.
  int version = 5;
  bool secondNode = false;  // a second node stored (a null id otherwise)
  std::int32_t legacyFlag = 0;
  AcDbObjectId node;

  bool has(int since) const { return version >= since; }

  std::unique_ptr<BinaryDwgFiler> dwg(AcDbDatabase* db) const {
    S entityPart;
    BinaryDwgFiler out(AcDb::kFileFiler, db);
    entityPart.AcDbEntity::dwgOutFields(&out);
    out.writeUInt16(static_cast<Adesk::UInt16>(version));
    // The number and group came with version 2 but stand ahead of the version 1 data, so the later
    // fields cannot simply be appended at the end.
    if (has(2)) {
      out.writeUInt32(70000);
      out.writeInt16(9);
    }
    if (has(1)) {
      out.writeBool(true);
      out.writePoint3d(AcGePoint3d(1, 1, 1));
      out.writePoint3d(AcGePoint3d(2, 2, 2));
      out.writeHardPointerId(AcDbHardPointerId(node));
      // The second id is written in either case, null when there is no second node, so the layout
      // stays the same. For versions 1 and 2 the binary reader takes the normal mode from whether
      // this id is null.
      out.writeHardPointerId(secondNode ? AcDbHardPointerId(node) : AcDbHardPointerId());
      // The type exists from version 5 on, between the nodes and the mode. The 0 reads back as
      // kOneNode, which differs from the constructed kTwoNodes, so the version test can see that
      // it was read.
      if (has(5)) out.writeInt32(0);
      // The same place holds an integer mode from version 3 on and a single flag before, so a
      // reader has to know the version before it reads on.
      if (has(3)) {
        out.writeInt32(VLT_FE::kGlobalX);
      } else {
        out.writeBool(legacyFlag != 0);
      }
      out.writeVector3d(AcGeVector3d(1, 0, 0));
      for (double v : {11.0, 12.0, 13.0, 14.0, 15.0}) out.writeDouble(v);
      out.writeInt32(16);
      if (has(3)) {
        // Both integers came with version 3. The 3 reads back as the data source; the tests here
        // do not check the 17, but it takes its place in the order.
        out.writeInt32(17);
        out.writeInt32(3);
      }
      out.writeBool(true);
      for (double v : {21.0, 22.0, 23.0, 24.0, 25.0, 26.0, 27.0}) out.writeDouble(v);
    }
    if (has(4)) {
      out.writeBool(true);
      for (double v : {31.0, 32.0, 33.0, 34.0, 35.0, 36.0}) out.writeDouble(v);
    }
    char byte = 0;
    // The record ends with a binary chunk of one zero byte, in version 0 as well.
    out.writeBChunk(ads_binary{1, &byte});
    return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
  }

  std::vector<DxfItem> dxf(AcDbDatabase* db) const {
    S entityPart;
    MemoryDxfFiler head(AcDb::kFileFiler, db);
    entityPart.AcDbEntity::dxfOutFields(&head);
    std::vector<DxfItem> items = head.items();
    // The group codes follow the value types: 290 for flags, 90 for integers, 70 for the group
    // number, 40 for reals, 340 for ids and 10 for points and vectors. As codes repeat, a value is
    // known by its place in the list and not by its code, so the order of the pushes is the
    // format.
    auto integer = [&](int code, std::int64_t v) { items.push_back(DxfItem::makeInteger(code, v)); };
    auto real = [&](double v) { items.push_back(DxfItem::makeReal(40, v)); };
    auto id = [&](AcDbObjectId v) { items.push_back(DxfItem::makeId(340, v)); };
    items.push_back(DxfItem::makeText(100, L"VLT_CPLFESPRING"));
    integer(90, version);
    if (has(2)) {
      integer(90, 70000);
      integer(70, 9);
    }
    if (has(1)) {
      integer(290, 1);
      items.push_back(DxfItem::makePoint(10, 1, 1, 1));
      items.push_back(DxfItem::makePoint(10, 2, 2, 2));
      id(node);
      id(secondNode ? node : AcDbObjectId::kNull);
      if (has(5)) integer(90, 0);
      if (has(3)) {
        integer(90, VLT_FE::kGlobalX);
      } else {
        // Unlike the binary form, where the reader drops this flag, the DXF reader takes the
        // normal mode from it.
        integer(290, legacyFlag);
      }
      items.push_back(DxfItem::makePoint(10, 1, 0, 0));
      for (double v : {11.0, 12.0, 13.0, 14.0, 15.0}) real(v);
      integer(90, 16);
      if (has(3)) {
        integer(90, 17);
        integer(90, 3);
      }
      integer(290, 1);
      for (double v : {21.0, 22.0, 23.0, 24.0, 25.0, 26.0, 27.0}) real(v);
    }
    if (has(4)) {
      integer(290, 1);
      for (double v : {31.0, 32.0, 33.0, 34.0, 35.0, 36.0}) real(v);
    }
    DxfItem chunk;
    chunk.code = 310;
    chunk.kind = vlt::host::DxfValue::kBinary;
    chunk.bytes = {0};
    items.push_back(chunk);
    return items;
  }
};

TEST_F(SpringRecordTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<S> c;
  c.make = [] {
    auto* s = new S();
    fill(*s);
    return s;
  };
  c.expectEqual = expectSameValues;
  // The filled prestress is 14, so 70 is a real change for the harness to undo and redo.
  c.change = [](S& s) { s.setPrestress(70.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(SpringRecordTest, NodesAndLargeNumbersComeBackInBothFormats) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 2, 3));
  const AcDbObjectId b = addNode(AcGePoint3d(4, 5, 6));
  auto* s = new S();
  const AcDbObjectId id = add(s);
  s->setFirstNodeId(a);
  s->setSecondNodeId(b);
  s->setNormalMode(VLT_FE::kGlobalY);
  s->close();
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    auto back = reopened(format);
    auto r = open<S>(idIn(*back, id));
    EXPECT_EQ(r->getFirstNodeId(), idIn(*back, a));
    EXPECT_EQ(r->getSecondNodeId(), idIn(*back, b));
    // The end point was not set by hand; it matches the place of the second node, (4, 5, 6), after
    // the drawing was read again.
    EXPECT_EQ(r->getEndPoint(), AcGePoint3d(4, 5, 6));
    EXPECT_EQ(r->getNormalMode(), VLT_FE::kGlobalY);
  }
  // Every mode and a number above 16 bits through DXF; the number read
  // goes straight into the base part (the extension is not asked).
  S numbered;
  // The older record supplies the number 70000, read from a default version 5 record with null
  // nodes. It is the starting point for the mode loop, which files it again through DXF.
  ASSERT_EQ(numbered.dwgInFields(OlderRecord{}.dwg(db).get()), Acad::eOk);
  ASSERT_EQ(numbered.getNumber(), 70000u);
  NumberingExtension numbering;
  // The modes are the integers 0 to 5, all of which must pass through the DXF integer group
  // unchanged.
  for (int mode = 0; mode <= 5; ++mode) {
    numbered.setNormalMode(static_cast<VLT_FE::NormalMode>(mode));
    S got;
    ASSERT_EQ(got.dxfInFields(dxfReading(dxfOf(numbered), db).get()), Acad::eOk);
    EXPECT_EQ(got.getNormalMode(), mode);
    EXPECT_EQ(got.getNumber(), 70000u);
  }
  EXPECT_TRUE(numbering.calls.empty());
}

TEST_F(SpringRecordTest, EveryStoredVersionReadsInBothFormats) {
  const AcDbObjectId node = addNode(AcGePoint3d(0, 0, 0));
  for (bool dxf : {false, true}) {
    for (int version = 0; version <= 5; ++version) {
      SCOPED_TRACE(testing::Message() << (dxf ? "DXF " : "DWG ") << version);
      OlderRecord record;
      record.version = version;
      record.node = node;
      // With a second node and the flag left at 0, versions 1 and 2 give kAutomatic in both
      // formats, so one expectation for the mode serves both. The combinations where the formats
      // differ have their own test below.
      record.secondNode = true;
      S s;
      const Acad::ErrorStatus es =
          dxf ? s.dxfInFields(dxfReading(record.dxf(db), db).get()) : s.dwgInFields(record.dwg(db).get());
      ASSERT_EQ(es, Acad::eOk);
      // What the version lacks keeps the constructed values.
      EXPECT_EQ(s.getNumber(), version >= 2 ? 70000u : 0u);
      EXPECT_EQ(s.getGroupNumber(), version >= 2 ? 9 : 0);
      EXPECT_EQ(s.getType(), version >= 5 ? VLT_FE::Spring::kOneNode : VLT_FE::Spring::kTwoNodes);
      // The node lies at the origin, yet the start point is the stored (1, 1, 1): reading takes
      // the point from the record and does not fetch it from the node.
      EXPECT_EQ(s.getStartPoint(), version >= 1 ? AcGePoint3d(1, 1, 1) : AcGePoint3d(0, 0, 0));
      EXPECT_EQ(s.getSecondNodeId(), version >= 1 ? node : AcDbObjectId::kNull);
      // The right-hand values, such as stiffness 1000, data source 2 and damping exponent 1, are
      // the constructed ones. Changing a default in the element therefore changes what an older
      // record reads as, and fails here.
      EXPECT_EQ(s.getStiffness(), version >= 1 ? 11.0 : 1000.0);
      EXPECT_EQ(s.getMaterial(), version >= 1 ? 16 : 0);
      EXPECT_EQ(s.getDataSource(), version >= 3 ? 3 : 2);
      EXPECT_EQ(s.getVerticalStressFactor(), version >= 1 ? 27.0 : 0.0);
      EXPECT_EQ(s.getDampingEnabled(), version >= 4);
      EXPECT_EQ(s.getDampingExpm(), version >= 4 ? 36.0 : 1.0);
      EXPECT_EQ(s.getNormalMode(), version >= 3 ? VLT_FE::kGlobalX : VLT_FE::kAutomatic);
    }
  }
}

TEST_F(SpringRecordTest, TheFlagOfVersionsOneAndTwoGivesTheMode) {
  const AcDbObjectId node = addNode(AcGePoint3d(0, 0, 0));
  // Binary: the flag is dropped, the second node decides; DXF: the flag.
  const struct {
    // The second and fourth rows share the flag 1: without a second node both formats give
    // kManual, but with one the binary read gives kAutomatic and the DXF read kManual. The first
    // row splits the other way, the binary read giving kManual and the DXF read kAutomatic.
    bool secondNode;
    std::int32_t flag;
    VLT_FE::NormalMode dwg;
    VLT_FE::NormalMode dxf;
  } cases[] = {
      {false, 0, VLT_FE::kManual, VLT_FE::kAutomatic},
      {false, 1, VLT_FE::kManual, VLT_FE::kManual},
      {true, 0, VLT_FE::kAutomatic, VLT_FE::kAutomatic},
      {true, 1, VLT_FE::kAutomatic, VLT_FE::kManual},
  };
  for (int version : {1, 2}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << version << " " << c.secondNode << " " << c.flag);
      OlderRecord record;
      record.version = version;
      record.node = node;
      record.secondNode = c.secondNode;
      record.legacyFlag = c.flag;
      S fromDwg;
      ASSERT_EQ(fromDwg.dwgInFields(record.dwg(db).get()), Acad::eOk);
      EXPECT_EQ(fromDwg.getNormalMode(), c.dwg);
      S fromDxf;
      ASSERT_EQ(fromDxf.dxfInFields(dxfReading(record.dxf(db), db).get()), Acad::eOk);
      EXPECT_EQ(fromDxf.getNormalMode(), c.dxf);
      // Versions 1 and 2 file no data source, so the constructed 2 must remain.
      EXPECT_EQ(fromDxf.getDataSource(), 2);
    }
  }
}

TEST_F(SpringRecordTest, VersionSixIsRefusedBeforeAnyNotice) {
  vlt::host::resetDialogs();
  vlt::host::setDialogEcho(false);
  OlderRecord record;
  record.version = 6;
  S s;
  // Neither the constructed 1000 nor the 11 in the record, so a 5 afterwards shows that both
  // refusals left the stiffness alone.
  s.setStiffness(5.0);
  EXPECT_EQ(s.dwgInFields(record.dwg(db).get()), Acad::eMakeMeProxy);
  EXPECT_EQ(s.dxfInFields(dxfReading(record.dxf(db), db).get()), Acad::eMakeMeProxy);
  // The same empty list covers both reads. The quad behaves differently here: its binary read
  // shows the notice before it refuses.
  EXPECT_TRUE(vlt::host::dialogRecords().empty());
  vlt::host::setDialogEcho(true);
  EXPECT_EQ(s.getStiffness(), 5.0) << "the members stay";
}

TEST_F(SpringRecordTest, MalformedRecordsFail) {
  S source;
  fill(source);
  std::unique_ptr<BinaryDwgFiler> whole = dwgOf(source);
  // Every proper prefix must fail, including the one that lacks only the last byte. The closing
  // chunk is therefore a required part of the record, and a reader that stopped after the last
  // double would not pass.
  for (std::size_t cut = 0; cut < whole->data().size(); ++cut) {
    std::vector<std::uint8_t> part(whole->data().begin(), whole->data().begin() + static_cast<long>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    S s;
    EXPECT_NE(s.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
  std::vector<DxfItem> items = dxfOf(source);
  const auto marker = std::find_if(items.begin(), items.end(),
                                   [](const DxfItem& i) { return i.code == 100 && i.text == L"VLT_CPLFESPRING"; });
  ASSERT_NE(marker, items.end());
  const auto at = static_cast<std::size_t>(marker - items.begin());
  // The first cut leaves the marker as the last item, so the missing version is covered here too;
  // the last cut takes away just the closing chunk.
  for (std::size_t cut = at + 1; cut < items.size(); ++cut) {
    std::vector<DxfItem> part(items.begin(), items.begin() + static_cast<long>(cut));
    S s;
    EXPECT_NE(s.dxfInFields(dxfReading(part, db).get()), Acad::eOk) << "cut at " << cut;
  }
  // A real where the material stands, and no subclass marker.
  std::vector<DxfItem> wrong = items;
  // The search starts behind the marker to pass by the items of the entity's base part. The item
  // found is then replaced by a real, which leaves the number of items as it was, so the read has
  // to fail on the kind of value and not on a missing one.
  auto material = std::find_if(wrong.begin() + static_cast<long>(at) + 1, wrong.end(),
                               [](const DxfItem& i) { return i.code == 90 && i.integer == 16; });
  ASSERT_NE(material, wrong.end());
  *material = DxfItem::makeReal(40, 1.5);
  S s;
  EXPECT_NE(s.dxfInFields(dxfReading(wrong, db).get()), Acad::eOk);
  // The altered list is a copy, so these items are still the good record and lack nothing but the
  // marker when they are read.
  items.erase(items.begin() + static_cast<long>(at));
  S unmarked;
  EXPECT_EQ(unmarked.dxfInFields(dxfReading(items, db).get()), Acad::eBadDxfSequence);
}

}  // namespace
}  // namespace vlt::fe::test::spring_record_test
