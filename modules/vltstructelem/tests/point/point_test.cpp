// The structural point: its defaults, setPosition with the undo guard and
// the moved list, and its record: every filing path through the harness,
// versions 1 and 2 (the half-space pile upgrade of version 1, on a
// registered point-data plug-in and on a kept one), newer records refused
// and kept as proxies, a stored local system without a normal, a wrong end
// word and records that end early.
#include "protext.h"
#include "fixture.h"

#include "db/dbents.h"
#include "vltdocument/movedelements.h"
#include "vltdocument/pluginregistry.h"
#include "vltdocument/properties.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/pointdata.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace vlt::be::test {
namespace {

using vlt::elem::ElementBase;

// What a point record holds, its version and end word.
struct PointFields {
  // The defaults differ from those of a new point, so a field that is not read shows up in a
  // comparison. The axes give the normal (0,0,1), opposite to the default.
  Adesk::Int32 version = VLT_BEPoint::kVersion;
  AcGePoint3d position{1.5, -2.0, 3.0};
  AcGeVector3d x{0.0, 1.0, 0.0};
  AcGeVector3d y{-1.0, 0.0, 0.0};
  Adesk::UInt32 mode = VLT_BEPoint::REF_AXIS;
  // Left null, so a record can say axis mode without any axis existing.
  AcDbObjectId axis;
  double station = 12.5;
  Adesk::Int32 magic = VLT_BEPoint::kMagic;
  bool whole = true;  // false: the record ends after the position
};

// The record of `fields` with the entity part and element block of `host`.
std::unique_ptr<BinaryDwgFiler> pointRecord(const VLT_BEPoint& host, const PointFields& f) {
  // Writes by hand what the point's own dwgInFields reads, so a test can put any value or version
  // in it. The order must follow the reader exactly; a field added to the record has to be added
  // here in the same place.
  return recordOf(host.database(), [&](BinaryDwgFiler& out) {
    // The base classes are named to get past the virtual call, which would write the host's own
    // fields instead of those in `f`.
    host.AcDbEntity::dwgOutFields(&out);
    // The version stands before the element block, so a reader can refuse a newer record without
    // reading the rest.
    out.writeInt32(f.version);
    host.ElementBase::dwgOutFields(&out);
    out.writePoint3d(f.position);
    if (!f.whole) return;
    out.writeVector3d(f.x);
    out.writeVector3d(f.y);
    out.writeUInt32(f.mode);
    out.writeSoftPointerId(AcDbSoftPointerId(f.axis));
    out.writeDouble(f.station);
    // A reserve block stands between the station and the end word, and skipping it would make the
    // end word be read from the wrong place.
    StoredChunk reserve({0});
    out.writeBChunk(reserve.chunk);
    out.writeInt32(f.magic);
  });
}

// A point holding `fields`, read from their record.
VLT_BEPoint* pointOf(const PointFields& f) {
  // The new point is also the host of its own record, so the element block holds default values.
  // The caller owns the result.
  auto* p = new VLT_BEPoint();
  auto record = pointRecord(*p, f);
  // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
  EXPECT_EQ(p->dwgInFields(record.get()), Acad::eOk);
  return p;
}

// The point-data plug-in's class out of the registry while it lives.
class PointDataUnregistered {
 public:
  PointDataUnregistered() {
    vlt::elem::ElementPluginRegistry::unregisterCreator(VLT_BEPoint::kPointDataPluginId,
                                                        &BEPlugin_PointData::createPlugin);
  }
  // Registering again in the destructor puts the class back even when an ASSERT leaves the test
  // early, so later tests find it.
  ~PointDataUnregistered() {
    vlt::elem::ElementPluginRegistry::registerCreator(VLT_BEPoint::kPointDataPluginId,
                                                      &BEPlugin_PointData::createPlugin);
  }
  // A copy would run the destructor twice and register the class twice.
  PointDataUnregistered(const PointDataUnregistered&) = delete;
  PointDataUnregistered& operator=(const PointDataUnregistered&) = delete;
};

class PointTest : public StructElemTest {};

TEST_F(PointTest, ANewPointIsFreeWithTheTurnedLocalSystem) {
  VLT_BEPoint p;
  EXPECT_EQ(p.getLocalX(), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(p.getLocalY(), AcGeVector3d(0, -1, 0));
  EXPECT_EQ(p.getNormal(), AcGeVector3d(0, 0, -1));
  EXPECT_EQ(p.getLocalZ(), p.getNormal());
  EXPECT_EQ(p.getReferenceMode(), VLT_BEPoint::REF_FREE);
  EXPECT_TRUE(p.getRefElement().isNull());
  EXPECT_EQ(p.getRefStation(), 0.0);
  EXPECT_EQ(p.getPosition(), AcGePoint3d::kOrigin);
  EXPECT_EQ(VLT_BEPoint(AcGePoint3d(1, 2, 3)).getPosition(), AcGePoint3d(1, 2, 3));
}

TEST_F(PointTest, SetPositionNotesTheMoveInItsDrawingAlsoWhenRefusedDuringUndo) {
  // A point outside any drawing has no list of moved elements to go into, and the move must still
  // work.
  VLT_BEPoint loose;
  loose.setPosition(AcGePoint3d(1, 1, 0));
  EXPECT_EQ(loose.getPosition(), AcGePoint3d(1, 1, 0));

  const AcDbObjectId id = add(new VLT_BEPoint());
  open<VLT_BEPoint>(id, AcDb::kForWrite)->setPosition(AcGePoint3d(4, 5, 6));
  EXPECT_EQ(open<VLT_BEPoint>(id)->getPosition(), AcGePoint3d(4, 5, 6));
  vlt::MovedElements& moved = vlt::MovedElements::instance(db);
  EXPECT_EQ(moved.getAllMovedElements().count(id), 1u);
  // Emptied so that the entry found at the end can come only from the refused move.
  moved.clear();
  {
    UndoScope undo;
    open<VLT_BEPoint>(id, AcDb::kForWrite)->setPosition(AcGePoint3d(7, 7, 7));
  }
  EXPECT_EQ(open<VLT_BEPoint>(id)->getPosition(), AcGePoint3d(4, 5, 6));
  EXPECT_EQ(asserts.count("!VLT_DOZTransactionManager::getUndoRedoActive()"), 1u);
  // The refused call keeps the old position and raises the assertion, yet the point is still noted
  // as moved.
  EXPECT_EQ(moved.getAllMovedElements().count(id), 1u);
}

void expectSame(const VLT_BEPoint& want, const VLT_BEPoint& got) {
  EXPECT_EQ(got.getPosition(), want.getPosition());
  EXPECT_TRUE(got.getLocalX().isEqualTo(want.getLocalX()));
  EXPECT_TRUE(got.getLocalY().isEqualTo(want.getLocalY()));
  EXPECT_TRUE(got.getNormal().isEqualTo(want.getNormal()));
  EXPECT_EQ(got.getReferenceMode(), want.getReferenceMode());
  // Just whether there is an axis is compared, since an id need not be the same after filing.
  EXPECT_EQ(got.getRefElement().isNull(), want.getRefElement().isNull());
  EXPECT_EQ(got.getRefStation(), want.getRefStation());
  EXPECT_EQ(got.isEnabled(), want.isEnabled());
  EXPECT_EQ(got.drawBaseGeometry(), want.drawBaseGeometry());
}

TEST_F(PointTest, GoesThroughEveryFilingPath) {
  // Points are cloned only with the editor application.
  InstalledProtExts editor;
  vlt::kit::testing::ObjectCase<VLT_BEPoint> c;
  c.make = [] {
    // Starting from a record filled with unusual values, and then switching two element flags,
    // gives the round trip more than defaults to carry.
    VLT_BEPoint* p = pointOf(PointFields{});
    p->setEnabled(false);
    p->drawBaseGeometry(false);
    return p;
  };
  c.expectEqual = &expectSame;
  // The change has to touch something that expectSame compares, or it would go unnoticed.
  c.change = [](VLT_BEPoint& p) { p.setPosition(AcGePoint3d(9, 8, 7)); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(PointTest, ReadsBothVersionsAndRebuildsTheNormal) {
  // Without a point-data plug-in there is nothing to upgrade, so both versions must read alike.
  for (Adesk::Int32 version : {1, 2}) {
    PointFields f;
    f.version = version;
    std::unique_ptr<VLT_BEPoint> p(pointOf(f));
    EXPECT_EQ(p->getPosition(), f.position);
    EXPECT_EQ(p->getLocalX(), f.x);
    EXPECT_EQ(p->getLocalY(), f.y);
    // The normal is not stored but worked out from the two axes: (0,1,0) × (-1,0,0) = (0,0,1).
    EXPECT_TRUE(p->getNormal().isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_EQ(p->getReferenceMode(), VLT_BEPoint::REF_AXIS);
    EXPECT_EQ(p->getRefStation(), 12.5);
  }
  EXPECT_EQ(asserts.count("!n.isZeroLength()"), 0u);
}

TEST_F(PointTest, AStoredLocalSystemWithoutNormalKeepsTheDefaultAndTheRest) {
  // Both pairs have a zero cross product, the first because the axes are parallel, the second
  // because x is zero. The whole default system is used then, not the stored axes in part.
  const std::pair<AcGeVector3d, AcGeVector3d> pairs[] = {
      {AcGeVector3d(1, 0, 0), AcGeVector3d(2, 0, 0)},
      {AcGeVector3d(0, 0, 0), AcGeVector3d(0, 1, 0)},
  };
  for (const auto& [x, y] : pairs) {
    PointFields f;
    f.x = x;
    f.y = y;
    std::unique_ptr<VLT_BEPoint> p(pointOf(f));
    EXPECT_EQ(p->getXform(), VLT_BEPoint::defaultLocalSystem());
    EXPECT_FALSE(std::isnan(p->getNormal().z));
    EXPECT_EQ(p->getRefStation(), 12.5) << "the rest of the record is read";
  }
  // One assertion for each of the two pairs.
  EXPECT_EQ(asserts.count("!n.isZeroLength()"), 2u);
}

TEST_F(PointTest, ANewerRecordIsRefusedAndKeptAsAProxy) {
  VLT_BEPoint p;
  PointFields f;
  // The newest version the point reads is 2, so 3 stands for any later one.
  f.version = 3;
  auto record = pointRecord(p, f);
  EXPECT_EQ(p.dwgInFields(record.get()), Acad::eMakeMeProxy);
  EXPECT_EQ(p.getPosition(), AcGePoint3d::kOrigin) << "nothing after the version is read";
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_BEPoint(), [](AcDbObject& o, AcDbDwgFiler& out) {
    auto& point = static_cast<VLT_BEPoint&>(o);
    PointFields newer;
    newer.version = 3;
    auto bytes = pointRecord(point, newer);
    const auto& data = bytes->data();
    // The bytes are passed on singly, so the filer carries the newer record as it is, without the
    // point's own writing code taking part.
    for (std::uint8_t b : data) out.writeUInt8(b);
  });
}

// A newer record of the element part fails the element block, and the
// point stays a proxy.
TEST_F(PointTest, ANewerElementPartRecordRefusesThePoint) {
  VLT_BEPoint source;
  auto record = pointRecord(source, PointFields{});
  std::vector<std::uint8_t> bytes = record->data();
  const std::uint8_t current[] = {3, 0, 0, 0, 1, 0xaf, 0x56, 0x64, 0x73};
  // The place is searched for because the entity part before it has no length fixed here.
  auto at = std::search(bytes.begin(), bytes.end(), std::begin(current), std::end(current));
  // The next line writes through the iterator, which would be invalid at the end, so the test must
  // stop here if nothing was found. It then raises the low byte of the version from 3 to 4.
  ASSERT_NE(at, bytes.end()) << "the element part's record: version 3, enabled, end word";
  *at = 4;
  // The references are kept beside the bytes, so they are handed over unchanged with the altered
  // copy.
  BinaryDwgFiler newer(bytes, record->references(), AcDb::kFileFiler, nullptr);
  VLT_BEPoint p;
  // The element block's status has to reach the caller as it is, so that the host keeps the whole
  // point as a proxy.
  EXPECT_EQ(p.dwgInFields(&newer), Acad::eMakeMeProxy);
}

TEST_F(PointTest, AWrongEndWordIsReportedAndTheRecordKept) {
  PointFields f;
  f.magic = 0;
  std::unique_ptr<VLT_BEPoint> p(pointOf(f));  // reads with eOk
  // The station comes before the end word in the record, so it has been read by the time the
  // mismatch is noticed.
  EXPECT_EQ(p->getRefStation(), 12.5);
}

TEST_F(PointTest, ARecordThatEndsEarlyFails) {
  VLT_BEPoint p;
  PointFields f;
  // The record now stops after the position, and reading the axes runs past its end.
  f.whole = false;
  auto record = pointRecord(p, f);
  EXPECT_NE(p.dwgInFields(record.get()), Acad::eOk);

  std::unique_ptr<VLT_BEPoint> whole(pointOf(PointFields{}));
  std::vector<DxfItem> items = dxfOf(*whole);
  // Items with code 40 hold real numbers; giving them text makes the reader meet the wrong kind of
  // value.
  for (DxfItem& item : items)
    if (item.code == 40) item = DxfItem::makeText(40, L"not a number");
  VLT_BEPoint wrongKind;
  EXPECT_NE(wrongKind.dxfInFields(dxfReading(items).get()), Acad::eOk);
  std::vector<DxfItem> ended = dxfOf(*whole);
  // Cuts the last five items, so the DXF reader runs out before the point is complete.
  ended.resize(ended.size() - 5);
  VLT_BEPoint early;
  EXPECT_NE(early.dxfInFields(dxfReading(ended).get()), Acad::eOk);
}

// The upgrade of version 1 records: a half-space pile length above GL_EPS
// switches the piles on, on a point-data plug-in found by its id, or on its
// kept record when its class is not registered.
TEST_F(PointTest, Version1SwitchesTheHalfSpacePilesOnByTheirLength) {
  struct Case {
    Adesk::Int32 version;
    double length;
    bool switched;
  };
  // The upgrade needs both version 1 and a length above the tolerance. So 0.5 switches the piles
  // on, 1e-12 counts as zero, and 0.5 in a version 2 record changes nothing.
  const Case cases[] = {{1, 0.5, true}, {1, 0.0, false}, {1, 1e-12, false}, {2, 0.5, false}};
  for (bool registered : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "version " << c.version << ", length " << c.length
                                        << (registered ? "" : ", kept"));
      VLT_BEPoint host;
      auto data = BEPlugin_PointData::createPlugin();
      host.addPlugin(data);
      data->setProperties().set(VLT_BEPoint::kHalfSpacePileLengthProperty, c.length);
      PointFields f;
      f.version = c.version;
      // The record is written while the class is still registered; the class is taken out just for
      // the reading.
      auto record = pointRecord(host, f);
      std::optional<PointDataUnregistered> unregistered;
      // The optional ends with each round of the loop, which puts the class back before the next
      // record is made.
      if (!registered) unregistered.emplace();
      VLT_BEPoint p;
      ASSERT_EQ(p.dwgInFields(record.get()), Acad::eOk);
      const vlt::AcadObjectProperties* props = nullptr;
      if (registered) {
        // Checked with ASSERT because the next line uses the pointer.
        ASSERT_NE(p.getFirstPlugin(VLT_BEPoint::kPointDataPluginId), nullptr);
        props = &p.getFirstPlugin(VLT_BEPoint::kPointDataPluginId)->getProperties();
      } else {
        // With its class unknown the plug-in is not built, but its record is kept with its
        // properties, and the upgrade must work on those.
        ASSERT_EQ(p.keptPlugins().size(), 1u);
        props = &p.keptPlugins().front().second->properties;
      }
      // Without an upgrade the property must not exist at all, which is stricter than asking for
      // false.
      EXPECT_EQ(props->contains(VLT_BEPoint::kHalfSpacePileEnabledProperty), c.switched);
      if (c.switched) {
        EXPECT_TRUE(props->get<bool>(VLT_BEPoint::kHalfSpacePileEnabledProperty));
      }
    }
  }
}

}  // namespace
}  // namespace vlt::be::test
