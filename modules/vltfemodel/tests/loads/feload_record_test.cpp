// The FE loads' records: every stored version of the common record and of
// the node, truss, cable, boundary and quad loads' own, newer ones refused (and kept as
// proxies), the DXF forms with the groups after the end word, the subclass
// markers, values of the wrong kind and cut records.
#include "fixture.h"
#include "loads/loadrecords.h"

#include "vltfemodel/boundaryload.h"
#include "vltfemodel/cableload.h"
#include "vltfemodel/nodeload.h"
#include "vltfemodel/quadload.h"
#include "vltfemodel/trussload.h"
#include "vltmodulekit/testing/newerrecord.h"

#include <algorithm>
#include <functional>

namespace vlt::fe::test {
namespace {

// The older records are written by hand, field by field in filing order, while most DXF forms come
// from a written load whose item list is then changed. A new version of a record therefore needs
// its own row or branch here, and the version expected to be refused moves up by one.
class FeLoadRecordTest : public FeTest {};

TEST_F(FeLoadRecordTest, EveryVersionOfTheCommonRecord) {
  const struct {
    int version;
    double start, end;
    Adesk::Int32 loadCase;
    bool uniform;
    const wchar_t* store;
    int category;
  } rows[] = {
      // Versions 1 and 2 derive the uniform flag and the category (of the kind the load was made with).
      {1, 5.0, 5.0, 1, true, L"DIZID", 6},
      {2, 5.0, 6.0, 3, false, L"DIZID", 6},
      {3, 5.0, 5.0, 3, true, L"DIZID", 6},
      {4, 5.0, 5.0, 3, true, L"STORE", 6},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.version);
    Common c;
    c.version = row.version;
    c.start = row.start;
    c.end = row.end;
    // The flag is set for every row, so the false expected for version 2 must come from its
    // differing values 5.0 and 6.0, not from here.
    c.uniform = true;
    c.category = 6;
    ProbeLoad load(L::kBeam);
    // A name that none of the rows expects is set first. If the reader left the member alone for
    // versions without a stored name, BEFORE would survive and the check for DIZID would fail.
    load.setNodDatabaseId(AcDbObjectId::kNull, L"BEFORE");
    ASSERT_EQ(load.dwgInFields(record(db, [&](AcDbDwgFiler& f) { writeCommon(f, c); }).get()), Acad::eOk);
    EXPECT_EQ(load.elementNumber(), 9);
    EXPECT_EQ(load.startValue(), row.start);
    EXPECT_EQ(load.endValue(), row.end);
    EXPECT_EQ(load.loadType(), 37);
    EXPECT_EQ(load.loadCase(), row.loadCase);
    EXPECT_FALSE(load.isVisible());
    EXPECT_EQ(load.getUniformDistribution(), row.uniform);
    EXPECT_EQ(load.getLoadTypeCategory(), row.category);
    EXPECT_EQ(load.getElementType(), L::kBeam) << "a beam load stays one";
    EXPECT_EQ(load.getNodDatabaseName(), row.store);
    EXPECT_TRUE(load.getNodDatabaseId().isNull());
  }
  // A boundary load of version 2 derives category 2.
  Common older;
  older.version = 2;
  ProbeLoad boundary(L::kBoundary);
  boundary.setLoadTypeCategory(static_cast<vlt::elem::LoadTypeCategory>(1));
  ASSERT_EQ(boundary.dwgInFields(record(db, [&](AcDbDwgFiler& f) { writeCommon(f, older); }).get()), Acad::eOk);
  EXPECT_EQ(boundary.getElementType(), L::kBoundary);
  EXPECT_EQ(boundary.getLoadTypeCategory(), 2);
  // Version 5 is refused before anything after the version.
  Common newer;
  newer.version = 5;
  ProbeLoad refused;
  EXPECT_EQ(refused.dwgInFields(record(db, [&](AcDbDwgFiler& f) { writeCommon(f, newer); }).get()),
            Acad::eMakeMeProxy);
  // The refusal has to come before members are touched: the number stays 0 here, while the
  // readable versions above give 9.
  EXPECT_EQ(refused.elementNumber(), 0);
}

// The loop takes one end value within the tolerance and one outside it. A difference of 1e-10 from
// the start of 10.0 counts as equal and one of 0.001 does not, so the limit lies between them.
TEST_F(FeLoadRecordTest, TheBinaryRecordClearsAUniformFlagOfDifferingValuesAndDxfKeepsIt) {
  for (const double end : {10.0000000001, 10.001}) {
    SCOPED_TRACE(end);
    const bool kept = end < 10.0001;
    Common c;
    c.start = 10.0;
    c.end = end;
    ProbeLoad fromDwg;
    ASSERT_EQ(fromDwg.dwgInFields(record(db, [&](AcDbDwgFiler& f) { writeCommon(f, c); }).get()), Acad::eOk);
    // The binary reader compares the two values itself, so a record whose flag is true still gives
    // false for 10.0 and 10.001. DXF reading makes no such comparison and returns the source's
    // flag.
    EXPECT_EQ(fromDwg.getUniformDistribution(), kept);
    // A single load keeps the flag.
    c.distribution = 0;
    ProbeLoad single;
    ASSERT_EQ(single.dwgInFields(record(db, [&](AcDbDwgFiler& f) { writeCommon(f, c); }).get()), Acad::eOk);
    EXPECT_TRUE(single.getUniformDistribution());

    ProbeLoad source;
    source.setStartValue(10.0);
    source.setEndValue(end);
    ProbeLoad fromDxf;
    ASSERT_EQ(fromDxf.dxfInFields(dxfReading(dxfOf(source), db).get()), Acad::eOk);
    EXPECT_TRUE(fromDxf.getUniformDistribution());
  }
}

TEST_F(FeLoadRecordTest, DxfKeepsTheNumbersWholeAndTheDatabaseElementAfterItsEndWord) {
  const AcDbObjectId store = addLine();
  ProbeLoad source;
  // Both numbers need more than 16 bits, so a value that went through one of the 16-bit groups
  // comes back changed and can be told from one read whole.
  source.setLoadType(70012);
  source.setLoadCase(70000);
  source.setNodDatabaseId(store, L"STORE");
  std::vector<DxfItem> items = dxfOf(source);
  auto at = marker(items, L"VLT_CPLFELOAD");
  ASSERT_NE(at, items.end());
  const auto end = std::find_if(at, items.end(), [](const DxfItem& i) {
    return i.code == 90 && i.integer == VLT_CPLFELoad::kEndMarker;
  });
  ASSERT_NE(end, items.end());
  std::vector<int> after;
  // The order of these codes is part of the format. The first, 91, carries the element number, as
  // the edit below shows; 330 and 1 carry the database element's id and its name.
  for (auto i = end + 1; i != items.end(); ++i) after.push_back(i->code);
  EXPECT_EQ(after, (std::vector<int>{91, 92, 93, 330, 1}));
  // An element number above 16 bits (as a bound load takes it from its element).
  (end + 1)->integer = 70000;
  {
    ProbeLoad back;
    ASSERT_EQ(back.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    EXPECT_EQ(back.elementNumber(), 70000);
    EXPECT_EQ(back.loadType(), 70012);
    EXPECT_EQ(back.loadCase(), 70000);
    EXPECT_EQ(back.getNodDatabaseId(), store);
    EXPECT_EQ(back.getNodDatabaseName(), L"STORE");
  }
  // Written before the later groups: the 16-bit values, the database element kept.
  std::vector<DxfItem> older(items.begin(), items.begin() + (end - items.begin()) + 1);
  {
    ProbeLoad back;
    // The name is preset because a list that stops at the end word has no group for it. The reader
    // must neither clear it nor put a default in its place.
    back.setNodDatabaseId(AcDbObjectId::kNull, L"KEPT");
    ASSERT_EQ(back.dxfInFields(dxfReading(older, db).get()), Acad::eOk);
    // Cut to 16 bits, 70012 becomes 70012 - 65536 = 4476 and the load case 70000 becomes 4464.
    EXPECT_EQ(back.loadType(), static_cast<Adesk::Int16>(70012));
    EXPECT_EQ(back.loadCase(), static_cast<Adesk::Int16>(70000));
    EXPECT_EQ(back.getNodDatabaseName(), L"KEPT");
  }
  // Another end word reads on; a newer version and a missing marker are refused.
  older.back().integer = 0;
  {
    ProbeLoad back;
    asserts.clear();
    EXPECT_EQ(back.dxfInFields(dxfReading(older, db).get()), Acad::eOk);
  }
  std::vector<DxfItem> newer = items;
  (marker(newer, L"VLT_CPLFELOAD") + 1)->integer = 5;
  ProbeLoad refused;
  EXPECT_EQ(refused.dxfInFields(dxfReading(newer, db).get()), Acad::eMakeMeProxy);
  std::vector<DxfItem> unmarked = items;
  // The version is still in the list, yet the reader must stop at the missing name and report a
  // bad sequence instead of asking for a proxy.
  unmarked.erase(marker(unmarked, L"VLT_CPLFELOAD"));
  EXPECT_EQ(ProbeLoad().dxfInFields(dxfReading(unmarked, db).get()), Acad::eBadDxfSequence);
  // A value of another kind ends the record failing, the member kept.
  std::vector<DxfItem> wrong = items;
  // The item after the marker is the version, so the second one is the first field of the common
  // part. The assertion on code 70 guards this count: if the order changes, the test stops here
  // instead of spoiling another group.
  auto number = marker(wrong, L"VLT_CPLFELOAD") + 2;
  ASSERT_EQ(number->code, 70);
  *number = DxfItem::makeText(1, L"nine");
  ProbeLoad kept;
  kept.setStartValue(3.0);
  EXPECT_NE(kept.dxfInFields(dxfReading(wrong, db).get()), Acad::eOk);
  EXPECT_EQ(kept.startValue(), 3.0);
}

TEST_F(FeLoadRecordTest, EveryVersionOfTheNodeLoadsRecord) {
  // A node load's record has two versions, the common part's and its own, and either can cause the
  // refusal. The last two rows raise one of them at a time and leave the other readable.
  const struct {
    int feVersion, version;
    Acad::ErrorStatus status;
    AcGeVector3d offset;
  } rows[] = {
      {4, 0, Acad::eOk, AcGeVector3d()},
      {4, 1, Acad::eOk, AcGeVector3d()},
      {4, 2, Acad::eOk, AcGeVector3d(1, 2, 3)},
      {3, 2, Acad::eOk, AcGeVector3d(1, 2, 3)},
      {4, 3, Acad::eMakeMeProxy, AcGeVector3d()},
      {5, 2, Acad::eMakeMeProxy, AcGeVector3d()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.feVersion) + "/" + std::to_string(row.version));
    Common c;
    c.version = row.feVersion;
    VLT_CPLFENodeLoad load;
    const Acad::ErrorStatus es = load.dwgInFields(record(db, [&](AcDbDwgFiler& f) {
                                   writeCommon(f, c);
                                   f.writeUInt16(static_cast<Adesk::UInt16>(row.version));
                                   // The vector enters the record from version 2 on. For version 3
                                   // it is written too, but the load must refuse at the number and
                                   // leave its offset at zero.
                                   if (row.version >= 2) f.writeVector3d(AcGeVector3d(1, 2, 3));
                                   writeChunk(f);
                                 }).get());
    EXPECT_EQ(es, row.status);
    EXPECT_EQ(load.getExcentricOffset(), row.offset);
    if (es != Acad::eOk) continue;
    EXPECT_EQ(load.getElementType(), L::kNode) << "whatever the common record held";
    EXPECT_EQ(load.getLoadTypeCategory(), 4);
  }
}

TEST_F(FeLoadRecordTest, EveryVersionOfTheTrussAndCableLoadsRecordsAndTheirStrains) {
  // For load type 37 the values filed before version 3 are divided by 1000: 500 becomes 0.5 and
  // 250 becomes 0.25. Type 10 in version 2 and type 37 in version 3 keep their numbers. Version 4
  // is refused after the common part has been read, which is why its row still expects 500 and
  // 250.
  const struct {
    int version;
    Adesk::Int32 loadType;
    Acad::ErrorStatus status;
    double start, end;
  } rows[] = {
      {0, 37, Acad::eOk, 0.5, 0.25},      {2, 37, Acad::eOk, 0.5, 0.25}, {2, 10, Acad::eOk, 500.0, 250.0},
      {3, 37, Acad::eOk, 500.0, 250.0},   {4, 37, Acad::eMakeMeProxy, 500.0, 250.0},
  };
  // Truss and cable loads must read alike, so both go through the same rows. A maker is kept
  // instead of an object because each read has to start from an untouched load.
  const struct {
    const wchar_t* subclass;
    std::function<std::unique_ptr<L>()> make;
  } classes[] = {
      {L"VLT_CPLFETRUSSLOAD", [] { return std::make_unique<VLT_CPLFETrussLoad>(); }},
      {L"VLT_CPLFECABLELOAD", [] { return std::make_unique<VLT_CPLFECableLoad>(); }},
  };
  for (const auto& cls : classes) {
    for (const auto& row : rows) {
      SCOPED_TRACE(std::to_string(row.version) + "/" + std::to_string(row.loadType));
      SCOPED_TRACE(cls.subclass);
      Common c;
      c.loadType = row.loadType;
      std::unique_ptr<L> load = cls.make();
      const Acad::ErrorStatus es = load->dwgInFields(record(db, [&](AcDbDwgFiler& f) {
                                     writeCommon(f, c);
                                     f.writeUInt16(static_cast<Adesk::UInt16>(row.version));
                                     writeChunk(f);
                                   }).get());
      EXPECT_EQ(es, row.status);
      EXPECT_EQ(load->startValue(), row.start);
      EXPECT_EQ(load->endValue(), row.end);
      if (es != Acad::eOk) continue;
      EXPECT_EQ(load->getElementType(), L::kTruss) << "whatever the common record held";
      EXPECT_EQ(load->getLoadTypeCategory(), 3);
      // The DXF reader converts alike.
      std::unique_ptr<L> source = cls.make();
      source->setLoadType(row.loadType);
      source->setStartValue(500.0);
      source->setEndValue(250.0);
      // Only the version behind the marker is changed afterwards. The items still hold 500 and
      // 250, so versions 0 and 2 have to turn them into 0.5 and 0.25 for type 37.
      std::vector<DxfItem> items = dxfOf(*source);
      (marker(items, cls.subclass) + 1)->integer = row.version;
      std::unique_ptr<L> back = cls.make();
      ASSERT_EQ(back->dxfInFields(dxfReading(items, db).get()), Acad::eOk);
      EXPECT_EQ(back->startValue(), row.start);
      EXPECT_EQ(back->endValue(), row.end);
      EXPECT_EQ(back->getElementType(), L::kTruss);
    }
    Common newerCommon;
    // The loads' own version 3 is readable, so this refusal must be passed on from the common
    // part.
    newerCommon.version = 5;
    EXPECT_EQ(cls.make()->dwgInFields(record(db, [&](AcDbDwgFiler& f) {
                writeCommon(f, newerCommon);
                f.writeUInt16(3);
                writeChunk(f);
              }).get()),
              Acad::eMakeMeProxy);
  }
}

TEST_F(FeLoadRecordTest, TheBoundaryLoadsRecordItsNodesAndItsReservedWord) {
  const AcDbObjectId first = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId second = addNode(AcGePoint3d(1, 0, 0));
  VLT_CPLFEBoundaryLoad source;
  source.setStartNode(first);
  source.setEndNode(second);
  source.setLoadCase(4);
  // The reserved word is filed as its low 16 bits.
  std::unique_ptr<BinaryDwgFiler> written = dwgOf(source);
  std::vector<std::uint8_t> bytes = written->data();
  VLT_CPLFEBoundaryLoad back;
  ASSERT_EQ(back.dwgInFields(std::make_unique<BinaryDwgFiler>(bytes, written->references(), AcDb::kFileFiler, db).get()),
            Acad::eOk);
  EXPECT_EQ(back.getStartNode(), first);
  EXPECT_EQ(back.getEndNode(), second);
  EXPECT_EQ(back.loadCase(), 4);
  EXPECT_EQ(back.loadType(), 1000);
  // Builds a record with a chosen version and reserved word. Version 0 has neither word nor nodes,
  // only the common part and the chunk. The nodes go in as second, then first, the reverse of the
  // source above, so a read that mixes up their order shows.
  auto boundaryRecord = [&](int version, Adesk::UInt16 word) {
    return record(db, [&, version, word](AcDbDwgFiler& f) {
      Common c;
      writeCommon(f, c);
      f.writeUInt16(static_cast<Adesk::UInt16>(version));
      if (version >= 1) {
        f.writeUInt16(word);
        f.writeSoftPointerId(AcDbSoftPointerId(second));
        f.writeSoftPointerId(AcDbSoftPointerId(first));
      }
      writeChunk(f);
    });
  };
  {
    // One load reads both records in turn: the nodes it gets from version 1 are those that version
    // 0 has to leave in place.
    VLT_CPLFEBoundaryLoad load;
    ASSERT_EQ(load.dwgInFields(boundaryRecord(1, 4464).get()), Acad::eOk);
    EXPECT_EQ(load.getStartNode(), second);
    EXPECT_EQ(load.getEndNode(), first);
    // Version 0 keeps the nodes the load had; its chunk is still read.
    ASSERT_EQ(load.dwgInFields(boundaryRecord(0, 0).get()), Acad::eOk);
    EXPECT_EQ(load.getStartNode(), second);
    EXPECT_EQ(load.getEndNode(), first);
    VLT_CPLFEBoundaryLoad refused;
    EXPECT_EQ(refused.dwgInFields(boundaryRecord(2, 0).get()), Acad::eMakeMeProxy);
    EXPECT_TRUE(refused.getStartNode().isNull());
  }
  // A word above 16 bits in a DXF record reads back as its low 16 bits; the nodes by their names.
  std::vector<DxfItem> items = dxfOf(back);
  auto versionItem = marker(items, L"VLT_CPLFEBOUNDARYLOAD") + 1;
  ASSERT_EQ(versionItem->code, 90);
  ASSERT_EQ((versionItem + 1)->code, 70);
  (versionItem + 1)->integer = 70000;
  VLT_CPLFEBoundaryLoad fromDxf;
  ASSERT_EQ(fromDxf.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
  EXPECT_EQ(fromDxf.getStartNode(), first);
  EXPECT_EQ(fromDxf.getEndNode(), second);
  // The word is looked at by writing the load once more: 70000 - 65536 leaves 4464.
  std::vector<DxfItem> again = dxfOf(fromDxf);
  EXPECT_EQ((marker(again, L"VLT_CPLFEBOUNDARYLOAD") + 2)->integer, 4464);
  // Version 0 in DXF keeps the nodes; a newer one is refused.
  std::vector<DxfItem> older(items.begin(), versionItem + 1);
  // The copied range ends with the version item, which becomes 0 here. The list's last item is
  // then put back behind it, so that the word and the nodes are missing but the end is not.
  older.back().integer = 0;
  older.push_back(items.back());
  VLT_CPLFEBoundaryLoad kept;
  kept.setStartNode(second);
  ASSERT_EQ(kept.dxfInFields(dxfReading(older, db).get()), Acad::eOk);
  EXPECT_EQ(kept.getStartNode(), second);
  // The iterator still points into items, because that list has been copied and written to but not
  // resized since the marker was found.
  versionItem->integer = 2;
  EXPECT_EQ(VLT_CPLFEBoundaryLoad().dxfInFields(dxfReading(items, db).get()), Acad::eMakeMeProxy);
}

TEST_F(FeLoadRecordTest, EveryVersionOfTheQuadLoadsRecord) {
  const AcDbObjectId owner = addLine();
  // Before version 3 a quad load's record did not contain the common part. It has the entity's
  // data, the version, the owner and four values, with two more numbers in version 2.
  auto older = [&](int version) {
    return record(db, [&, version](AcDbDwgFiler& f) {
      ProbeLoad entityPart;
      // The qualified call files the plain entity's part only; a virtual call would put the load's
      // own record in front of the version.
      entityPart.AcDbEntity::dwgOutFields(&f);
      f.writeUInt16(static_cast<Adesk::UInt16>(version));
      f.writeHardPointerId(AcDbHardPointerId(owner));
      for (double v : {1.0, 2.0, 3.0, 4.0}) f.writeDouble(v);
      if (version == 2) {
        f.writeInt32(8);
        f.writeInt32(99);
      }
      writeChunk(f);
      f.writeInt32(0);
    });
  };
  for (int version : {0, 1, 2}) {
    SCOPED_TRACE(version);
    VLT_CPLQuadLoad load;
    // The preset 5 must outlive versions 0 and 1, which store no load case, while version 2
    // replaces it with 8.
    load.setLoadCase(5);
    ASSERT_EQ(load.dwgInFields(older(version).get()), Acad::eOk);
    EXPECT_EQ(load.getOwnerElementId(), owner);
    EXPECT_EQ(std::vector<double>({load.loadValue1(), load.loadValue2(), load.loadValue3(), load.loadValue4()}),
              std::vector<double>({1, 2, 3, 4}));
    EXPECT_EQ(load.loadCase(), version == 2 ? 8 : 5);
    EXPECT_EQ(load.getElementType(), L::kQuad);
  }
  // Version 3 holds the common record whole; another end word reads all the same.
  VLT_CPLQuadLoad source;
  source.setLoadValue1(1.0);
  source.setLoadValue4(4.0);
  source.setLoadCase(6);
  std::unique_ptr<BinaryDwgFiler> written = dwgOf(source);
  std::vector<std::uint8_t> bytes = written->data();
  // A nonzero mask changes the last byte whatever it was and keeps the length, so a reader that
  // insisted on the end word would fail here.
  bytes[bytes.size() - 1] ^= 0x5A;
  VLT_CPLQuadLoad back;
  ASSERT_EQ(back.dwgInFields(std::make_unique<BinaryDwgFiler>(bytes, written->references(), AcDb::kFileFiler, db).get()),
            Acad::eOk);
  EXPECT_EQ(back.loadValue1(), 1.0);
  EXPECT_EQ(back.loadValue4(), 4.0);
  EXPECT_EQ(back.loadCase(), 6);
  VLT_CPLQuadLoad refused;
  EXPECT_EQ(refused.dwgInFields(older(4).get()), Acad::eMakeMeProxy);
}

TEST_F(FeLoadRecordTest, DxfPartsOfTheConcreteLoads) {
  // The node load's offset; the quad load's values, kept when DXF written before lacks them.
  VLT_CPLFENodeLoad node;
  node.setExcentricOffset(AcGeVector3d(0.5, 0, -2));
  VLT_CPLFENodeLoad nodeBack;
  ASSERT_EQ(nodeBack.dxfInFields(dxfReading(dxfOf(node), db).get()), Acad::eOk);
  EXPECT_EQ(nodeBack.getExcentricOffset(), AcGeVector3d(0.5, 0, -2));
  VLT_CPLQuadLoad quad;
  // Setting the first value sets the others too, so value 4 is 1.0 without being set itself; value
  // 3 then gets 3.0 on its own.
  quad.setLoadValue1(1.0);
  quad.setLoadValue3(3.0);
  std::vector<DxfItem> items = dxfOf(quad);
  {
    VLT_CPLQuadLoad back;
    ASSERT_EQ(back.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    EXPECT_EQ(back.loadValue3(), 3.0);
    EXPECT_EQ(back.loadValue4(), 1.0);
  }
  std::vector<DxfItem> withoutPart(items.begin(), marker(items, L"VLT_CPLQUADLOAD"));
  VLT_CPLQuadLoad kept;
  kept.setLoadValue1(8.0);
  ASSERT_EQ(kept.dxfInFields(dxfReading(withoutPart, db).get()), Acad::eOk);
  // The 8.0 spread from value 1 has to hold, so the common part that is still in the list must not
  // reset the four values.
  EXPECT_EQ(kept.loadValue3(), 8.0);
  EXPECT_EQ(kept.getElementType(), L::kQuad);
  // The node, truss, cable and boundary loads need their markers; newer versions are refused.
  const struct {
    const wchar_t* subclass;
    std::function<std::unique_ptr<L>()> make;
    // The version right after the newest one that the load can read.
    int newer;
  } rows[] = {
      {L"VLT_CPLFENODELOAD", [] { return std::make_unique<VLT_CPLFENodeLoad>(); }, 3},
      {L"VLT_CPLFETRUSSLOAD", [] { return std::make_unique<VLT_CPLFETrussLoad>(); }, 4},
      {L"VLT_CPLFECABLELOAD", [] { return std::make_unique<VLT_CPLFECableLoad>(); }, 4},
      {L"VLT_CPLFEBOUNDARYLOAD", [] { return std::make_unique<VLT_CPLFEBoundaryLoad>(); }, 2},
      {L"VLT_CPLQUADLOAD", [] { return std::make_unique<VLT_CPLQuadLoad>(); }, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.subclass);
    std::vector<DxfItem> own = dxfOf(*row.make());
    // The quad load is left out because its marker may be missing, as shown above.
    if (std::wstring(row.subclass) != L"VLT_CPLQUADLOAD") {
      std::vector<DxfItem> unmarked = own;
      unmarked.erase(marker(unmarked, row.subclass));
      EXPECT_EQ(row.make()->dxfInFields(dxfReading(unmarked, db).get()), Acad::eBadDxfSequence);
    }
    // A failing common part ends the read with its status.
    std::vector<DxfItem> withoutCommon = own;
    withoutCommon.erase(marker(withoutCommon, L"VLT_CPLFELOAD"));
    EXPECT_EQ(row.make()->dxfInFields(dxfReading(withoutCommon, db).get()), Acad::eBadDxfSequence);
    (marker(own, row.subclass) + 1)->integer = row.newer;
    EXPECT_EQ(row.make()->dxfInFields(dxfReading(own, db).get()), Acad::eMakeMeProxy);
  }
}

TEST_F(FeLoadRecordTest, NewerRecordsStayProxiesAndCutRecordsFail) {
  // Each writer stops right after the version that causes the refusal, as nothing behind it may be
  // needed to decide. Here that is the node load's own 3, in the next case the common part's 5,
  // and for the quad load the 4 after the entity's data.
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_CPLFENodeLoad(), [](AcDbObject&, AcDbDwgFiler& out) {
    Common c;
    writeCommon(out, c);
    out.writeUInt16(3);
  });
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_CPLFETrussLoad(), [](AcDbObject&, AcDbDwgFiler& out) {
    Common c;
    c.version = 5;
    writeCommon(out, c);
  });
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_CPLQuadLoad(), [](AcDbObject& o, AcDbDwgFiler& out) {
    static_cast<AcDbEntity&>(o).AcDbEntity::dwgOutFields(&out);
    out.writeUInt16(4);
  });
  const std::function<std::unique_ptr<L>()> makers[] = {
      [] { return std::make_unique<VLT_CPLFENodeLoad>(); },
      [] { return std::make_unique<VLT_CPLFETrussLoad>(); },
      [] { return std::make_unique<VLT_CPLFECableLoad>(); },
      [] { return std::make_unique<VLT_CPLFEBoundaryLoad>(); },
      [] { return std::make_unique<VLT_CPLQuadLoad>(); },
  };
  for (const auto& make : makers) {
    std::unique_ptr<BinaryDwgFiler> whole = dwgOf(*make());
    // Takes every proper prefix, from no bytes at all to one byte short of the whole. The
    // references stay complete and each cut is read into a new load, so a failure can only come
    // from the missing bytes.
    for (std::size_t cut = 0; cut < whole->data().size(); ++cut) {
      std::vector<std::uint8_t> part(whole->data().begin(), whole->data().begin() + static_cast<long>(cut));
      BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
      EXPECT_NE(make()->dwgInFields(&in), Acad::eOk) << "cut at " << cut;
    }
  }
}

}  // namespace
}  // namespace vlt::fe::test
