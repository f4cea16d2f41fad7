// The beam load's record: every stored version in both formats with the
// conversions after reading, the oldest layouts with their queue of loads
// per drawing, the FE load's items twice in DXF, a failing FE-load part
// ending the read, the subclass marker, newer records refused and kept as
// proxies, cut records.
#include "fixture.h"
#include "loads/loadrecords.h"

#include "db/testing/drawings.h"
#include "vltfemodel/beamload.h"
#include "vltfemodel/boundaryload.h"
#include "vltfemodel/cableload.h"
#include "vltmodulekit/testing/newerrecord.h"

#include <algorithm>
#include <string>

namespace vlt::fe::test {
namespace {

using B = VLT_CBeamLoad;

// The inline fields of a record of versions 0 to 2.
struct OldFields {
  int version = 1;
  Adesk::Int32 number = 17;
  double end = 4.0;
  double length = 0.5;
  Adesk::Int32 loadType = 1010;
  double startParam = 0.25;
  double start = 2.0;
  Adesk::Int32 loadCase = 8;
};

// The qualified call writes the plain entity part alone, without the FE load's own fields, so the
// version follows it directly as 16 bits. The probe is there just to have an entity that can write
// this part.
void writeHead(AcDbDwgFiler& f, int version) {
  ProbeLoad entityPart;
  entityPart.AcDbEntity::dwgOutFields(&f);
  f.writeUInt16(static_cast<Adesk::UInt16>(version));
}

// The chunk and the end marker close the old and the whole layout alike, so both writers share
// them.
void writeTail(AcDbDwgFiler& f) {
  writeChunk(f);
  f.writeInt32(L::kEndMarker);
}

// The order is the record's order: the end value comes long before the start value, and the load
// case follows the boolean in version 2 alone. Swapping two doubles here would still read without
// an error but with wrong values.
void writeOld(AcDbDwgFiler& f, const OldFields& o) {
  writeHead(f, o.version);
  f.writeInt32(o.number);
  f.writeDouble(o.end);
  f.writeDouble(o.length);
  f.writeInt32(o.loadType);
  f.writeDouble(o.startParam);
  f.writeDouble(o.start);
  f.writeBoolean(Adesk::kTrue);
  if (o.version == 2) f.writeInt32(o.loadCase);
  writeTail(f);
}

// Versions 3 to 6: the common record whole, the eccentricities from 5.
void writeWhole(AcDbDwgFiler& f, int version, const Common& c) {
  // The version is not checked against the common record, so a test can also write version 7,
  // which the reader must refuse, or pair version 6 with a common record that is too new.
  writeHead(f, version);
  writeCommon(f, c);
  if (version >= 5) {
    f.writeVector2d(AcGeVector2d(1, 2));
    f.writeVector2d(AcGeVector2d(3, -4));
  }
  writeTail(f);
}

class BeamLoadRecordTest : public FeTest {
 protected:
  // A beam load of the fixture's drawing (or of `into`) read from `write`'s
  // record through a filer of that drawing; answers the reader's status.
  Acad::ErrorStatus readInto(const std::function<void(AcDbDwgFiler&)>& write, AcDbObjectId& id,
                             AcDbDatabase* into = nullptr) {
    auto* load = new B();
    // Load case 5 is set before reading: a record without a load case leaves it at 5, one that
    // carries its own replaces it.
    load->setLoadCase(5);
    // The load joins its drawing before it is read, because the queue entry is checked against its
    // object id.
    id = into == nullptr ? add(load) : vlt::host::testing::addEntity(*into, load);
    return open<B>(id, AcDb::kForWrite)->dwgInFields(record(into == nullptr ? db : into, write).get());
  }
};

TEST_F(BeamLoadRecordTest, EveryVersionWithTheCommonRecordAndItsConversions) {
  // Each row gives what the record holds and what the load must show afterwards. The values
  // written are 2.0 and 4.0 throughout, so 2.0 becomes 0.002 for type 37 in version 3 and stays
  // 2.0 in version 4. Type 1037 stays unconverted although its last digits are 37.
  const struct {
    int version;
    Adesk::Int32 loadType;
    Adesk::Int16 category, distribution;
    Acad::ErrorStatus status;
    double start, end;
    int distributionAfter;
    AcGeVector2d startExcentricity;
  } rows[] = {
      // Strains in thousandths and curvatures in millionths up to version 3, by the whole type.
      {3, 37, 6, 1, Acad::eOk, 0.002, 0.004, 1, AcGeVector2d(9, 9)},
      {4, 37, 6, 1, Acad::eOk, 2.0, 4.0, 1, AcGeVector2d(9, 9)},
      {3, 48, 6, 1, Acad::eOk, 2e-6, 4e-6, 1, AcGeVector2d(9, 9)},
      {3, 49, 6, 1, Acad::eOk, 2e-6, 4e-6, 1, AcGeVector2d(9, 9)},
      {3, 1037, 6, 1, Acad::eOk, 2.0, 4.0, 1, AcGeVector2d(9, 9)},
      {3, 46, 6, 1, Acad::eOk, 2.0, 4.0, 1, AcGeVector2d(9, 9)},
      // Category 7 is a line load up to version 5.
      {4, 10, 7, 0, Acad::eOk, 2.0, 4.0, 1, AcGeVector2d(9, 9)},
      {5, 10, 7, 0, Acad::eOk, 2.0, 4.0, 1, AcGeVector2d(1, 2)},
      {6, 10, 7, 0, Acad::eOk, 2.0, 4.0, 0, AcGeVector2d(1, 2)},
      {6, 10, 6, 0, Acad::eOk, 2.0, 4.0, 0, AcGeVector2d(1, 2)},
      {7, 10, 6, 1, Acad::eMakeMeProxy, 10.0, 10.0, 1, AcGeVector2d(9, 9)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.version) + "/" + std::to_string(row.loadType) + "/" +
                 std::to_string(row.category));
    Common c;
    c.loadType = row.loadType;
    c.category = row.category;
    c.distribution = row.distribution;
    // A deliberately different element type, so that the later check proves the beam load sets its
    // own.
    c.elementType = 0;
    c.start = 2.0;
    c.end = 4.0;
    B load;
    // The preset (9, 9) shows whether the eccentricity was read: versions 3 and 4 carry none and
    // must leave it, 5 and 6 replace it with (1, 2).
    load.setStartExcentricity(AcGeVector2d(9, 9));
    EXPECT_EQ(load.dwgInFields(record(db, [&](AcDbDwgFiler& f) { writeWhole(f, row.version, c); }).get()),
              row.status);
    // These checks also hold for the refused version 7: its values stay at the 10.0 of a new load,
    // since the read ends before it takes any.
    EXPECT_DOUBLE_EQ(load.startValue(), row.start);
    EXPECT_DOUBLE_EQ(load.endValue(), row.end);
    EXPECT_EQ(load.getStartExcentricity(), row.startExcentricity);
    // A refused record has filled nothing, so the remaining expectations do not apply to it.
    if (row.status != Acad::eOk) continue;
    EXPECT_EQ(load.getDistribution(), row.distributionAfter);
    EXPECT_EQ(load.getElementType(), L::kBeam) << "whatever the common record held";
    // Both 6 and 7 end up as 6. In version 6 a stored 7 still becomes 6 but no longer forces the
    // line distribution, as the row with distribution 0 shows.
    EXPECT_EQ(load.getLoadTypeCategory(), 6);
    // The end eccentricity was not preset, so without a stored one it is still the zero vector.
    EXPECT_EQ(load.getEndExcentricity(), row.version >= 5 ? AcGeVector2d(3, -4) : AcGeVector2d());
    EXPECT_EQ(load.elementNumber(), 9);
    EXPECT_EQ(load.loadCase(), 3);

    // The DXF reader converts alike (the record of that version written from the load read).
    B source;
    source.setLoadType(row.loadType);
    source.setStartValue(2.0);
    source.setEndValue(4.0);
    source.setLoadTypeCategory(static_cast<vlt::elem::LoadTypeCategory>(row.category));
    source.setDistribution(static_cast<L::Distribution>(row.distribution));
    source.setStartExcentricity(AcGeVector2d(1, 2));
    std::vector<DxfItem> items = dxfOf(source);
    // The item after the subclass marker is the version. The source writes the current layout, and
    // lowering this number makes the reader treat it as an older record.
    auto version = marker(items, L"VLT_CBEAMLOAD") + 1;
    version->integer = row.version;
    // Before version 5 without the four reals of the eccentricities.
    if (row.version < 5) items.erase(items.end() - 6, items.end() - 2);
    B back;
    back.setStartExcentricity(AcGeVector2d(9, 9));
    ASSERT_EQ(back.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    EXPECT_DOUBLE_EQ(back.startValue(), row.start);
    EXPECT_DOUBLE_EQ(back.endValue(), row.end);
    EXPECT_EQ(back.getDistribution(), row.distributionAfter);
    EXPECT_EQ(back.getStartExcentricity(), row.startExcentricity);
    EXPECT_EQ(back.getElementType(), L::kBeam);
  }
}

TEST_F(BeamLoadRecordTest, TheOldestLayoutsDeriveTheDistributionAndQueueTheLoad) {
  // The record holds length 0.5 in each row, but a single load ends with 0.0. The distribution
  // follows the load type: 1010, 2012 and 1037 give a line load, 10 and 37 a single one. A load is
  // uniform when start equals end, as with 4.0 and 4.0 in the version 0 row.
  const struct {
    int version;
    Adesk::Int32 loadType;
    double start;
    L::Distribution distribution;
    double length;
    bool uniform;
    Adesk::Int32 loadCase;
    double startAfter;
  } rows[] = {
      {1, 1010, 2.0, L::kLine, 0.5, false, 5, 2.0},
      {1, 10, 2.0, L::kSingle, 0.0, false, 5, 2.0},
      {0, 2012, 4.0, L::kLine, 0.5, true, 5, 4.0},
      {2, 10, 2.0, L::kSingle, 0.0, false, 8, 2.0},
      // The conversions of version 3 and before follow (by the whole type).
      {2, 37, 2.0, L::kSingle, 0.0, false, 8, 0.002},
      {2, 1037, 2.0, L::kLine, 0.5, false, 8, 2.0},
  };
  B::PreVer2Loads& queue = B::internal_getPreVer2Loads();
  // The queue belongs to the drawing and may hold entries from earlier reads, so it is emptied
  // first.
  queue.clear();
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.version) + "/" + std::to_string(row.loadType));
    OldFields o;
    o.version = row.version;
    o.loadType = row.loadType;
    o.start = row.start;
    // The number differs by version (17, 18 or 19), which ties the queue entry to the record just
    // read.
    o.number = 17 + row.version;
    const std::size_t before = queue.size();
    AcDbObjectId id;
    ASSERT_EQ(readInto([&](AcDbDwgFiler& f) { writeOld(f, o); }, id), Acad::eOk);
    auto load = open<B>(id);
    EXPECT_EQ(load->getDistribution(), row.distribution);
    EXPECT_EQ(load->loadLength(), row.length);
    EXPECT_EQ(load->getUniformDistribution(), row.uniform);
    EXPECT_EQ(load->loadCase(), row.loadCase) << "the load case of version 2 alone";
    EXPECT_EQ(load->loadType(), row.loadType);
    // The start parameter is taken as stored; the derivation touches the distribution and the
    // length.
    EXPECT_EQ(load->startParam(), 0.25);
    EXPECT_DOUBLE_EQ(load->startValue(), row.startAfter);
    EXPECT_EQ(load->getLoadTypeCategory(), 6);
    EXPECT_EQ(load->getElementType(), L::kBeam);
    EXPECT_EQ(load->elementNumber(), 0) << "the number stands in the queue";
    EXPECT_TRUE(load->getOwnerElementId().isNull());
    ASSERT_EQ(queue.size(), before + 1);
    // An entry pairs the stored element number with the load's id, so the element can be found
    // later by number.
    EXPECT_EQ(queue.back(), std::make_pair(17 + row.version, id));
  }
  // A cut old record fails and queues nothing.
  const std::size_t before = queue.size();
  AcDbObjectId cut;
  EXPECT_NE(readInto(
                [](AcDbDwgFiler& f) {
                  // The record stops after the end value, so the number has already been read when
                  // the failure comes; the queue must still not grow.
                  writeHead(f, 1);
                  f.writeInt32(17);
                  f.writeDouble(4.0);
                },
                cut),
            Acad::eOk);
  EXPECT_EQ(queue.size(), before);
}

TEST_F(BeamLoadRecordTest, AnOldLoadJoinsTheQueueOfTheDrawingItIsReadInto) {
  B::PreVer2Loads& working = B::internal_getPreVer2Loads();
  working.clear();
  // Counted after the working drawing's queue was fetched, so that an entry made by that fetch is
  // already included and the final comparison sees the other drawing's entry alone.
  const std::size_t drawings = B::ms_preVer2Loads.size();
  {
    vlt::host::testing::TestDrawing other;
    // The working drawing is set to the fixture's again, so that it differs from the one being
    // read into. With both the same, a queue chosen by the working drawing would pass unnoticed.
    acdbHostApplicationServices()->setWorkingDatabase(db);
    AcDbObjectId id;
    ASSERT_EQ(readInto([](AcDbDwgFiler& f) { writeOld(f, OldFields{}); }, id, &other.db()), Acad::eOk);
    EXPECT_TRUE(working.empty()) << "not the working drawing's";
    // The reference taken at the start must stay good after another drawing's queue has been
    // added, since callers hold on to it.
    EXPECT_EQ(&B::internal_getPreVer2Loads(), &working);
    const B::PreVer2Loads* queue = B::ms_preVer2Loads.find(&other.db());
    ASSERT_NE(queue, nullptr);
    // The number 17 is the default of OldFields.
    EXPECT_EQ(*queue, (B::PreVer2Loads{{17, id}}));
  }
  EXPECT_EQ(B::ms_preVer2Loads.size(), drawings) << "dropped with its drawing";
}

TEST_F(BeamLoadRecordTest, OldDxfRecordsNeitherDeriveNorQueue) {
  // The first FE load part's load case stands for version 1.
  B source;
  source.setLoadCase(5);
  std::vector<DxfItem> items = dxfOf(source);
  // Points at the version item; head keeps everything up to and including it, and the old fields
  // are appended behind it in place of the current ones.
  auto version = marker(items, L"VLT_CBEAMLOAD") + 1;
  std::vector<DxfItem> head(items.begin(), version + 1);
  const std::vector<DxfItem> tail(items.end() - 2, items.end());
  // Guards the assumption that the last two items are the chunk and the end marker, on which the
  // tail rests.
  ASSERT_EQ(tail[0].code, 310);
  B::PreVer2Loads& queue = B::internal_getPreVer2Loads();
  queue.clear();
  for (int v : {0, 1, 2}) {
    SCOPED_TRACE(v);
    std::vector<DxfItem> old = head;
    old.back().integer = v;
    // The items follow the binary order: number, end, length, load type, start parameter, start,
    // boolean and, for version 2, the load case.
    old.push_back(DxfItem::makeInteger(70, 17));
    old.push_back(DxfItem::makeReal(40, 4.0));
    old.push_back(DxfItem::makeReal(40, 0.5));
    // The load type's low 16 bits.
    old.push_back(DxfItem::makeInteger(90, 70010));
    old.push_back(DxfItem::makeReal(40, 0.25));
    // In version 2 start equals the end value 4.0, so the load reads as uniform; with 2.0 in the
    // others it does not.
    old.push_back(DxfItem::makeReal(40, v == 2 ? 4.0 : 2.0));
    old.push_back(DxfItem::makeInteger(290, 1));
    if (v == 2) old.push_back(DxfItem::makeInteger(70, 8));
    old.insert(old.end(), tail.begin(), tail.end());
    B load;
    ASSERT_EQ(load.dxfInFields(dxfReading(old, db).get()), Acad::eOk);
    EXPECT_EQ(load.loadType(), 4474);
    EXPECT_EQ(load.endValue(), 4.0);
    EXPECT_EQ(load.loadLength(), 0.5);
    EXPECT_EQ(load.startParam(), 0.25);
    EXPECT_EQ(load.loadCase(), v == 2 ? 8 : 5);
    EXPECT_EQ(load.getUniformDistribution(), v == 2);
    EXPECT_EQ(load.getDistribution(), L::kLine) << "the first FE load part's, not derived";
    EXPECT_EQ(load.getElementType(), L::kBeam);
    // A value of another kind fails.
    std::vector<DxfItem> wrong = old;
    // The item behind the number is the end value, so a text stands where a real is due.
    wrong[head.size() + 1] = DxfItem::makeText(1, L"four");
    EXPECT_NE(B().dxfInFields(dxfReading(wrong, db).get()), Acad::eOk);
  }
  // Three successful reads and three failed ones have left no entry, unlike the binary reader,
  // which queues each old load it reads.
  EXPECT_TRUE(queue.empty());
}

TEST_F(BeamLoadRecordTest, DxfCarriesTheCommonItemsTwiceAndEachPartMustRead) {
  B source;
  source.setStartExcentricity(AcGeVector2d(0.5, -1));
  source.setEndExcentricity(AcGeVector2d(2, 3));
  source.setLoadCase(4);
  std::vector<DxfItem> items = dxfOf(source);
  EXPECT_EQ(std::count_if(items.begin(), items.end(),
                          [](const DxfItem& i) { return i.code == 100 && i.text == L"VLT_CPLFELOAD"; }),
            2);
  // The iterator stays valid to the end of the test, because the variations below work on copies
  // and leave the size of items unchanged.
  auto own = marker(items, L"VLT_CBEAMLOAD");
  ASSERT_NE(own, items.end());
  EXPECT_LT(marker(items, L"VLT_CPLFELOAD"), own);
  const std::vector<double> reals = [&] {
    std::vector<double> out;
    // The same place as in the version test: four reals in front of the chunk and the end marker,
    // start eccentricity first.
    for (auto i = items.end() - 6; i != items.end() - 2; ++i) out.push_back(i->real[0]);
    return out;
  }();
  EXPECT_EQ(reals, (std::vector<double>{0.5, -1, 2, 3}));
  EXPECT_EQ(items.back().integer, L::kEndMarker);
  {
    B back;
    ASSERT_EQ(back.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    EXPECT_EQ(back.getStartExcentricity(), AcGeVector2d(0.5, -1));
    EXPECT_EQ(back.getEndExcentricity(), AcGeVector2d(2, 3));
    EXPECT_EQ(back.loadCase(), 4);
  }
  // Without its own marker: 52. Either FE load part failing ends the read with its status.
  std::vector<DxfItem> unmarked = items;
  unmarked.erase(marker(unmarked, L"VLT_CBEAMLOAD"));
  EXPECT_EQ(B().dxfInFields(dxfReading(unmarked, db).get()), Acad::eBadDxfSequence);
  for (int part : {0, 1}) {
    SCOPED_TRACE(part);
    std::vector<DxfItem> failing = items;
    auto common = marker(failing, L"VLT_CPLFELOAD");
    // The second part carries the same marker text as the first, so the search resumes one item
    // further on.
    if (part == 1) common = std::find_if(common + 1, failing.end(), [](const DxfItem& i) {
      return i.code == 100 && i.text == L"VLT_CPLFELOAD";
    });
    ASSERT_NE(common, failing.end());
    // The copy is made before the erase, and the position is carried over as an offset, because
    // common points into the other vector and is no longer valid once its item is erased. The item
    // behind the marker is the common part's version.
    std::vector<DxfItem> newer = failing;
    (newer.begin() + (common - failing.begin()) + 1)->integer = 5;
    failing.erase(common);
    B load;
    load.setStartExcentricity(AcGeVector2d(7, 7));
    EXPECT_EQ(load.dxfInFields(dxfReading(failing, db).get()), Acad::eBadDxfSequence);
    // The eccentricities lie behind both common parts, so a failure in either one leaves them as
    // they were.
    EXPECT_EQ(load.getStartExcentricity(), AcGeVector2d(7, 7));
    EXPECT_EQ(B().dxfInFields(dxfReading(newer, db).get()), Acad::eMakeMeProxy);
  }
  // A newer version of its own is refused.
  (own + 1)->integer = 7;
  EXPECT_EQ(B().dxfInFields(dxfReading(items, db).get()), Acad::eMakeMeProxy);
}

TEST_F(BeamLoadRecordTest, ANewerCommonRecordEndsTheBinaryRead) {
  Common c;
  // The beam load's own version 6 is current and the common record inside it is too new, so the
  // refusal must be passed up from the inner part.
  c.version = 5;
  B load;
  load.setStartExcentricity(AcGeVector2d(7, 7));
  EXPECT_EQ(load.dwgInFields(record(db, [&](AcDbDwgFiler& f) { writeWhole(f, 6, c); }).get()),
            Acad::eMakeMeProxy);
  EXPECT_EQ(load.getStartExcentricity(), AcGeVector2d(7, 7));
  // The common record is refused before its values are taken, so the start value is still that of
  // a new load.
  EXPECT_EQ(load.startValue(), 10.0);
}

TEST_F(BeamLoadRecordTest, NewerLineLoadRecordsStayProxiesAndCutRecordsFail) {
  // The callback writes the record that the helper lets the load read. Each of the three line
  // loads writes a version one above its current one, at the place where its own version stands:
  // before the common record for the beam load, after it for the cable and boundary loads.
  vlt::kit::testing::expectNewerRecordStaysAProxy(new B(), [](AcDbObject&, AcDbDwgFiler& out) {
    writeWhole(out, 7, Common{});
  });
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_CPLFECableLoad(), [](AcDbObject&, AcDbDwgFiler& out) {
    writeCommon(out, Common{});
    out.writeUInt16(VLT_CPLFECableLoad::kCurrentVersion + 1);
    writeChunk(out);
  });
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_CPLFEBoundaryLoad(), [](AcDbObject&, AcDbDwgFiler& out) {
    writeCommon(out, Common{});
    out.writeUInt16(VLT_CPLFEBoundaryLoad::kCurrentVersion + 1);
    // The boundary record has one more 16-bit value between its version and the chunk.
    out.writeUInt16(0);
    writeChunk(out);
  });
  B whole;
  whole.setStartExcentricity(AcGeVector2d(1, 2));
  const std::unique_ptr<BinaryDwgFiler> written = dwgOf(whole);
  // Tries each proper prefix of the record, from no bytes up to one byte short of the whole. The
  // last one cuts into the end marker, so even that must be read in full.
  for (std::size_t cut = 0; cut < written->data().size(); ++cut) {
    std::vector<std::uint8_t> part(written->data().begin(), written->data().begin() + static_cast<long>(cut));
    // The references are passed whole, so the missing bytes alone can cause the failure.
    BinaryDwgFiler in(part, written->references(), AcDb::kFileFiler, db);
    EXPECT_NE(B().dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace vlt::fe::test
