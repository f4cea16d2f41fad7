#include "core/settings.h"
#include "db/binarydwgfiler.h"
#include "db/dbannoscale.h"
#include "db/dbunits.h"
#include "ge/matrix3d.h"
#include "db/memorydxffiler.h"
#include "dbfixture.h"
#include "rx/rxevent.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace vlt::db::test {
namespace {

using DatabaseTest = DbTest;

TEST_F(DatabaseTest, NewDrawingHoldsTheStandardRecordsFoundWithoutCase) {
  struct Case {
    AcDbObjectId table;
    const ACHAR* name;
  };
  const Case cases[] = {
      {db->blockTableId(), L"*MODEL_SPACE"},   {db->blockTableId(), L"*paper_space"},
      {db->layerTableId(), L"0"},              {db->linetypeTableId(), L"BYBLOCK"},
      {db->linetypeTableId(), L"bylayer"},     {db->linetypeTableId(), L"CONTINUOUS"},
      {db->textStyleTableId(), L"STANDARD"},   {db->dimStyleTableId(), L"Standard"},
      {db->viewportTableId(), L"*ACTIVE"},     {db->regAppTableId(), L"acad"},
  };
  for (const Case& c : cases) {
    AcDbSymbolTable* table = nullptr;
    ASSERT_EQ(acdbOpenObject(table, c.table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(table->getAt(c.name, id), Acad::eOk) << c.name;
    EXPECT_EQ(id.database(), db.get());
    EXPECT_EQ(table->getAt(L"missing", id), Acad::eKeyNotFound);
    EXPECT_TRUE(id.isNull());
    table->close();
  }
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod), Acad::eOk);
  EXPECT_TRUE(nod->has(L"ACAD_GROUP"));
  nod->close();
  EXPECT_EQ(db->clayer(), db->layerZero());
  EXPECT_EQ(db->celtype(), db->byLayerLinetype());
}

TEST_F(DatabaseTest, HandlesAreUniqueAndFindTheirObjects) {
  std::set<Adesk::UInt64> seen;
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < 20; ++i) ids.push_back(addEntity(i));
  for (AcDbObjectId id : ids) {
    EXPECT_TRUE(seen.insert(id.handle().value()).second);
    AcDbObjectId back;
    ASSERT_EQ(db->getAcDbObjectId(back, false, id.handle()), Acad::eOk);
    EXPECT_EQ(back, id);
  }
  EXPECT_GT(db->handseed().value(), ids.back().handle().value());
  AcDbObjectId none;
  EXPECT_EQ(db->getAcDbObjectId(none, false, AcDbHandle(0xFFFFFF)), Acad::eUnknownHandle);
  EXPECT_EQ(db->setHandseed(ids.back().handle()), Acad::eInvalidInput);
  // Ids order by handle within a drawing, the null id first.
  EXPECT_LT(AcDbObjectId::kNull, ids[0]);
  EXPECT_LT(ids[0], ids[1]);
  // Handle order is what the drawing files walk.
  Adesk::UInt64 last = 0;
  db->forEachObjectId([&](AcDbObjectId id) {
    EXPECT_GT(id.handle().value(), last);
    last = id.handle().value();
  });
}

// Handles from files may lie anywhere: dense runs, far apart, in any order.
// Each finds its slot, the walk goes in handle order, and slots entered
// during a walk neither stop it nor come twice.
TEST_F(DatabaseTest, ScatteredHandlesKeepTheirSlotsAndHandleOrder) {
  AcDbDatabase scattered(false, true);
  // Far apart and in no order first, then a dense run, then handles that
  // bring the far ones below into the dense part.
  std::vector<Adesk::UInt64> far;
  for (Adesk::UInt64 h = 1; h < 40; ++h) far.push_back(h * 0x10000 + 7);
  for (int shift = 20; shift < 63; shift += 3) far.push_back((Adesk::UInt64{1} << shift) + 1);
  far.push_back(~std::uint64_t(0) - 1);
  for (std::size_t i = 0; i < far.size(); ++i) std::swap(far[i], far[(i * 7919) % far.size()]);
  std::vector<Adesk::UInt64> handles = far;
  for (Adesk::UInt64 h = 1; h <= 13000; ++h) handles.push_back(h);
  for (Adesk::UInt64 h = 0x27100; h < 0x27200; h += 3) handles.push_back(h);
  std::map<Adesk::UInt64, AcDbObjectId> ids;
  for (Adesk::UInt64 h : handles) {
    AcDbObjectId id;
    ASSERT_EQ(scattered.getAcDbObjectId(id, true, AcDbHandle(h)), Acad::eOk) << h;
    ids[h] = id;
  }
  ASSERT_EQ(scattered.approxNumObjects(), static_cast<Adesk::Int32>(ids.size()));
  for (const auto& [h, id] : ids) {
    AcDbObjectId back;
    ASSERT_EQ(scattered.getAcDbObjectId(back, false, AcDbHandle(h)), Acad::eOk);
    EXPECT_EQ(back, id);
    AcDbObjectId next;
    EXPECT_EQ(scattered.getAcDbObjectId(next, false, AcDbHandle(h + 1)), ids.count(h + 1) ? Acad::eOk : Acad::eUnknownHandle);
  }
  // Objects in every slot, then a walk that adds an object below and above.
  for (const auto& [h, id] : ids) {
    AcDbObjectId placed;
    ASSERT_EQ(scattered.addObjectWithHandle(placed, new AcDbXrecord(), AcDbHandle(h)), Acad::eOk);
    EXPECT_EQ(placed, id);
  }
  std::vector<Adesk::UInt64> walked;
  scattered.forEachObjectId([&](AcDbObjectId id) {
    walked.push_back(id.handle().value());
    if (walked.size() == 5) {
      AcDbObjectId added;
      for (Adesk::UInt64 h : {Adesk::UInt64{0x3F00}, Adesk::UInt64{0x7000000}})
        ASSERT_EQ(scattered.addObjectWithHandle(added, new AcDbXrecord(), AcDbHandle(h)), Acad::eOk);
    }
  });
  std::vector<Adesk::UInt64> before;
  for (const auto& [h, id] : ids) before.push_back(h);
  std::vector<Adesk::UInt64> seen;
  for (Adesk::UInt64 h : walked)
    if (h != 0x3F00 && h != 0x7000000) seen.push_back(h);
  EXPECT_EQ(seen, before);
  EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end()));
  EXPECT_EQ(std::adjacent_find(walked.begin(), walked.end()), walked.end());
}

TEST_F(DatabaseTest, HeaderVariablesKeepTheirTypeAndRange) {
  EXPECT_EQ(db->setInsunits(AcDb::kUnitsMeters), Acad::eOk);
  EXPECT_EQ(db->insunits(), AcDb::kUnitsMeters);
  EXPECT_EQ(db->setLuprec(9), Acad::eInvalidInput);
  EXPECT_EQ(db->setTilemode(false), Acad::eOk);
  EXPECT_FALSE(db->tilemode());
  EXPECT_EQ(db->currentSpaceId(), db->paperSpaceId());
  EXPECT_EQ(db->setUcs(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)), Acad::eOk);
  EXPECT_EQ(db->setUcs(AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(1, 0, 0)), Acad::eInvalidInput);
  EXPECT_EQ(db->setClayer(db->continuousLinetype()), Acad::eInvalidInput);
  EXPECT_EQ(db->headerVariables().set(L"INSUNITS", 1.5), Acad::eInvalidInput);
  std::unique_ptr<AcDbAnnotationScale> scale(db->cannoscale());
  ASSERT_NE(scale, nullptr);
  double s = 0;
  EXPECT_EQ(scale->getScale(s), Acad::eOk);
  EXPECT_DOUBLE_EQ(s, 1.0);
}

TEST_F(DatabaseTest, UnitConversionAndUcs) {
  double f = 0;
  ASSERT_EQ(acdbGetUnitsConversion(AcDb::kUnitsMillimeters, AcDb::kUnitsMeters, f), Acad::eOk);
  EXPECT_DOUBLE_EQ(f, 0.001);
  ASSERT_EQ(acdbGetUnitsConversion(AcDb::kUnitsCentimeters, AcDb::kUnitsMeters, f), Acad::eOk);
  EXPECT_DOUBLE_EQ(f, 0.01);
  EXPECT_EQ(acdbGetUnitsConversion(AcDb::kUnitsUndefined, AcDb::kUnitsMeters, f), Acad::eInvalidInput);
  db->setUcs(AcGePoint3d(10, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  ads_point p = {1, 0, 0}, q;
  ASSERT_TRUE(acdbUcs2Wcs(p, q, false));
  EXPECT_NEAR(q[0], 10, 1e-12);
  EXPECT_NEAR(q[1], 1, 1e-12);
  ASSERT_TRUE(acdbUcs2Wcs(p, q, true));
  EXPECT_NEAR(q[0], 0, 1e-12);
  EXPECT_NEAR(q[1], 1, 1e-12);
  ads_point back;
  acdbUcs2Wcs(p, q, false);
  acdbWcs2Ucs(q, back, false);
  EXPECT_NEAR(back[0], 1, 1e-12);
  EXPECT_FALSE(acdbGetCurVportId(db.get()).isNull());
}

// Points taken to the coordinate system answer its present frame: a new
// origin or axis (a last bit off the last), the paper-space frame once the
// tile mode is off, and another drawing's frame, each by turns.
TEST_F(DatabaseTest, WorldToUcsFollowsEveryChangeOfTheFrame) {
  const AcGeVector3d slanted = AcGeVector3d(1, 1, 0).normal();
  const AcGeVector3d across = AcGeVector3d(-1, 1, 0).normal();
  AcDbDatabase other;
  other.setUcs(AcGePoint3d(-4, 2, 1), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  const AcGePoint3d w(3.25, -7.5, 2.0);
  const auto expectFrame = [&](AcDbDatabase* d, const char* what) {
    AcGeMatrix3d ucs;
    ASSERT_TRUE(acdbUcsMatrix(ucs, d));
    AcGePoint3d expected = w;
    expected.transformBy(ucs.inverse());
    const AcGePoint3d got = acdbWcs2Ucs(w, d);
    EXPECT_EQ(got.x, expected.x) << what;
    EXPECT_EQ(got.y, expected.y) << what;
    EXPECT_EQ(got.z, expected.z) << what;
  };
  for (int round = 0; round < 2; ++round) {
    db->setTilemode(true);
    db->setUcs(AcGePoint3d(10, 0, 0), slanted, across);
    expectFrame(db.get(), "slanted");
    db->setUcs(AcGePoint3d(10, 0, std::nextafter(0.0, 1.0)), slanted, across);
    expectFrame(db.get(), "origin a last bit up");
    db->setUcs(AcGePoint3d(10, 0, 0), AcGeVector3d(slanted.x, std::nextafter(slanted.y, 1.0), 0), across);
    expectFrame(db.get(), "x axis a last bit off");
    expectFrame(&other, "another drawing");
    db->setPucs(AcGePoint3d(0, 5, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
    db->setTilemode(false);
    expectFrame(db.get(), "paper space");
    ads_point p = {w.x, w.y, w.z}, q;
    ASSERT_TRUE(acdbWcs2Ucs(p, q, false));
    const AcGePoint3d direct = acdbWcs2Ucs(w, db.get());
    EXPECT_EQ(q[0], direct.x);
    EXPECT_EQ(q[1], direct.y);
  }
}

// The tile mode and both coordinate systems are read from the header once
// for each change of it, by a setter, by the table itself or by an
// assignment of the whole table (as undo restores it).
TEST_F(DatabaseTest, TheFrameIsReadOnceForEachChangeOfTheHeader) {
  db->setTilemode(true);
  db->setUcs(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  const AcGePoint3d w(5, 6, 7);
  const AcGePoint3d first = acdbWcs2Ucs(w, db.get());
  const std::size_t before = vlt::db::HeaderVariables::lookups();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(acdbWcs2Ucs(w, db.get()), first);
  EXPECT_EQ(vlt::db::HeaderVariables::lookups(), before) << "nothing asked again while the header stays";
  // A setter, the table and an assignment of the table.
  db->setUcs(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  EXPECT_EQ(db->ucsorg(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(acdbWcs2Ucs(w, db.get()), w);
  ASSERT_EQ(db->headerVariables().set(L"UCSORG", AcGePoint3d(1, 1, 1)), Acad::eOk);
  EXPECT_EQ(db->ucsorg(), AcGePoint3d(1, 1, 1));
  EXPECT_EQ(acdbWcs2Ucs(w, db.get()), AcGePoint3d(4, 5, 6));
  vlt::db::HeaderVariables kept = db->headerVariables();
  ASSERT_EQ(db->headerVariables().set(L"TILEMODE", false), Acad::eOk);
  EXPECT_FALSE(db->tilemode());
  db->headerVariables() = kept;
  EXPECT_TRUE(db->tilemode());
  EXPECT_EQ(db->ucsorg(), AcGePoint3d(1, 1, 1));
  // Another drawing's header is its own.
  AcDbDatabase other;
  EXPECT_EQ(other.ucsorg(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(db->ucsorg(), AcGePoint3d(1, 1, 1));
}

TEST_F(DatabaseTest, WorkingDatabaseAndProductFollowTheHost) {
  EXPECT_EQ(acdbCurDwg(), db.get());
  {
    AcDbDatabase other;
    acdbHostApplicationServices()->setWorkingDatabase(&other);
    EXPECT_EQ(acdbCurDwg(), &other);
  }
  // A destroyed working database stops being the working one.
  EXPECT_EQ(acdbCurDwg(), nullptr);
  vlt::host::setSetting("PRODUCT", std::string("DWG TrueView"));
  EXPECT_STREQ(acdbHostApplicationServices()->product(), L"DWG TrueView");
  vlt::host::setSetting("PRODUCT", std::nullopt);
  EXPECT_STREQ(acdbHostApplicationServices()->companyName(), L"Veltrane");
  vlt::host::setSetting("COMPANY_NAME", std::string("Other Maker"));
  EXPECT_STREQ(acdbHostApplicationServices()->companyName(), L"Other Maker");
  vlt::host::setSetting("COMPANY_NAME", std::nullopt);
  std::wstring found;
  EXPECT_NE(acdbHostApplicationServices()->findFile(found, L"no-such-file.txt"), Acad::eOk);
}

// A layer record keeps only line weights there are: a binary record with
// another value fails to read (the drawing then keeps it as it stands),
// and a DXF value is passed over.
TEST_F(DatabaseTest, LayerRecordsRefuseImpossibleLineWeights) {
  AcDbLayerTableRecord layer;
  layer.setName(L"Bars");
  layer.setLineWeight(AcDb::kLnWt050);
  vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, db.get());
  ASSERT_EQ(layer.dwgOutFields(&out), Acad::eOk);
  // The weight is the 16-bit value before the material's reference index.
  std::vector<std::uint8_t> bytes = out.data();
  ASSERT_GE(bytes.size(), 6u);
  const std::size_t at = bytes.size() - 6;
  ASSERT_EQ(bytes[at] | bytes[at + 1] << 8, 50);
  struct Case {
    std::int16_t weight;
    bool reads;
  } cases[] = {{50, true}, {-3, true}, {211, true}, {-1027, false}, {7, false}, {212, false}};
  for (const Case& c : cases) {
    bytes[at] = std::uint8_t(c.weight & 0xFF);
    bytes[at + 1] = std::uint8_t((c.weight >> 8) & 0xFF);
    vlt::host::BinaryDwgFiler in(bytes, out.references(), AcDb::kFileFiler, db.get());
    AcDbLayerTableRecord back;
    EXPECT_EQ(back.dwgInFields(&in) == Acad::eOk, c.reads) << c.weight;
    if (c.reads) {
      EXPECT_EQ(int(back.lineWeight()), c.weight);
    }
  }

  vlt::host::MemoryDxfFiler dxf(AcDb::kFileFiler, db.get());
  ASSERT_EQ(layer.dxfOutFields(&dxf), Acad::eOk);
  for (auto& item : dxf.items())
    if (item.code == 370) item.integer = -1027;
  dxf.setReadWindow(0, dxf.items().size());
  AcDbLayerTableRecord fromDxf;
  fromDxf.dxfInFields(&dxf);
  EXPECT_NE(int(fromDxf.lineWeight()), -1027);
}

// Handles never wrap round: once the last one is taken (a drawing may name
// it), adding an object fails instead of reusing or crashing.
// No object takes the very last handle (the seed, past every handle, would
// wrap round); the one below it is the last an object takes.
TEST_F(DatabaseTest, AddingFailsOnceTheLastHandleIsTaken) {
  auto* beyond = new AcDbXrecord();
  AcDbObjectId none;
  EXPECT_NE(db->addObjectWithHandle(none, beyond, AcDbHandle(~std::uint64_t(0))), Acad::eOk);
  delete beyond;
  EXPECT_NE(db->getAcDbObjectId(none, true, AcDbHandle(~std::uint64_t(0))), Acad::eOk);
  AcDbObjectId last;
  ASSERT_EQ(db->addObjectWithHandle(last, new AcDbXrecord(), AcDbHandle(~std::uint64_t(0) - 1)), Acad::eOk);
  EXPECT_EQ(db->handseed().value(), ~std::uint64_t(0));
  AcDbObject* open = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(open, last, AcDb::kForWrite, true), Acad::eOk);
  open->close();
  auto* more = new AcDbXrecord();
  AcDbObjectId id;
  EXPECT_NE(db->addAcDbObject(id, more), Acad::eOk);
  EXPECT_TRUE(id.isNull());
  delete more;
  // The objects already there keep their handles.
  AcDbObjectId found;
  EXPECT_EQ(db->getAcDbObjectId(found, false, AcDbHandle(~std::uint64_t(0) - 1)), Acad::eOk);
  EXPECT_EQ(found, last);
  EXPECT_EQ(db->handseed().value(), ~std::uint64_t(0));
}

// The decimal places of a dimension style go to DXF as a 16-bit group; a
// value it cannot hold (from a damaged drawing) is written as 0.
TEST_F(DatabaseTest, DimensionStylePlacesAreWrittenOnlyWhenTheyFit) {
  struct Case {
    double places;
    int written;
  } cases[] = {{4, 4}, {32767, 32767}, {40000, 0}, {-1e300, 0}, {1e300, 0}, {std::nan(""), 0}};
  for (const Case& c : cases) {
    AcDbDimStyleTableRecord style;
    style.setName(L"Plan");
    ASSERT_EQ(style.setVariable(L"DIMDEC", c.places), Acad::eOk);
    vlt::host::MemoryDxfFiler dxf(AcDb::kFileFiler, db.get());
    ASSERT_EQ(style.dxfOutFields(&dxf), Acad::eOk);
    int found = 0;
    for (const auto& item : dxf.items()) {
      if (item.code != 271) continue;
      ++found;
      EXPECT_EQ(item.integer, c.written) << c.places;
    }
    EXPECT_EQ(found, 1) << c.places;
  }
}

// A layer record takes only the line weights it can be read back with: a
// refused value leaves the weight as it was.
TEST_F(DatabaseTest, LayerRecordsTakeOnlyLineWeightsThereAre) {
  struct Case {
    int weight;
    bool taken;
  } cases[] = {{0, true}, {211, true}, {-3, true}, {-1, true}, {7, false}, {212, false}, {-4, false}};
  for (const Case& c : cases) {
    AcDbLayerTableRecord layer;
    ASSERT_EQ(layer.setLineWeight(AcDb::kLnWt050), Acad::eOk);
    EXPECT_EQ(layer.setLineWeight(AcDb::LineWeight(c.weight)), c.taken ? Acad::eOk : Acad::eInvalidInput) << c.weight;
    EXPECT_EQ(int(layer.lineWeight()), c.taken ? c.weight : 50) << c.weight;
  }
}

TEST_F(DatabaseTest, DestructionIsAnnouncedToDatabaseReactors) {
  struct Reactor : AcDbDatabaseReactor {
    int appended = 0;
    int gone = 0;
    void objectAppended(const AcDbDatabase*, const AcDbObject*) override { ++appended; }
    void goodbye(const AcDbDatabase*) override { ++gone; }
  } reactor;
  struct Events : AcRxEventReactor {
    const AcDbDatabase* destroyed = nullptr;
    void databaseToBeDestroyed(AcDbDatabase* d) override { destroyed = d; }
  } events;
  vlt::host::hostEvent().addReactor(&events);
  db->addReactor(&reactor);
  addEntity(1);
  EXPECT_EQ(reactor.appended, 1);
  const AcDbDatabase* was = db.get();
  db.reset();
  vlt::host::hostEvent().removeReactor(&events);
  EXPECT_EQ(reactor.gone, 1);
  EXPECT_EQ(events.destroyed, was);
}

}  // namespace
}  // namespace vlt::db::test
