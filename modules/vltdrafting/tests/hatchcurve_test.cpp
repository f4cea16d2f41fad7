// The hatch-curve reactor: its record in both forms (older, newer and
// malformed ones, references that do not read), the notices it hands to the
// editor application, its dictionary and isHatchCurve.
#include "db/binarydwgfiler.h"
#include "db/dbdict.h"
#include "db/dbents.h"
#include "db/dbhatch.h"
#include "db/memorydxffiler.h"
#include "fixture.h"
#include "vltbase/rightclickrx.h"
#include "vltdrafting/hatchcurve.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <memory>
#include <string>
#include <vector>

namespace vlt::drafting::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Checks how a hatch-curve reactor is stored, found and notified. addReactor links a reactor to
// the drawing's dictionary and to its curve, fill gives it known values and expectSame compares
// two of them. The filing tests either let the reactor write itself or feed it records made by
// hand: olderRecord builds binary ones field by field, and the DXF test alters single groups of a
// good record. The last two tests work on live objects, asking isHatchCurve about them and
// recording the notices that a curve's changes cause.
class HatchCurveTest : public DraftingTest {
 protected:
  AcDbObjectId addLine() {
    return vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  }
  // A reactor in the drawing's dictionary under `key`, attached to `curve`.
  AcDbObjectId addReactor(const wchar_t* key, AcDbObjectId curve, AcDbObjectId symbol) {
    auto* reactor = new VELThatchCurveReactor();
    reactor->setCurveId(curve);
    reactor->setBlkRecId(symbol);
    AcDbObjectId id;
    // The dictionary owns the reactor once setAt succeeds and leaves it open, hence the separate
    // close afterwards.
    with<AcDbDictionary>(vlt_getHatchCurveDict(db), AcDb::kForWrite,
                         [&](AcDbDictionary& d) { EXPECT_EQ(d.setAt(key, reactor, id), Acad::eOk); });
    reactor->close();
    // The link runs both ways: the reactor stores the curve's id, and the curve lists the reactor
    // as a persistent one. With a null curve only the dictionary leads to the reactor, which is
    // how the hatch case is set up.
    if (!curve.isNull()) {
      with<AcDbEntity>(curve, AcDb::kForWrite, [&](AcDbEntity& e) { e.addPersistentReactor(id); });
    }
    return id;
  }
};

// Leaves the curve, the block record and the symbol ids alone. The angle 1.25, the numbering 1 and
// the position "7" are what the test of older records expects to survive when a record does not
// carry them.
void fill(VELThatchCurveReactor& r) {
  r.setHatchType(2);
  r.setFlag(3);
  r.setBoDirNormal(0);
  r.setBoFromStartCurve(0);
  r.setDInsDist(1.5);
  r.setDScalefact(2.5);
  r.setDStartWidth(0.5);
  r.setDEndWidth(0.75);
  r.setInsFlag(4);
  r.setOffvec(AcGeVector3d(1, 2, 3));
  r.setStartParam(0.25);
  r.setEndParam(0.75);
  r.setDAng(1.25);
  r.setBoFixAnz(1);
  r.setBoFixDist(0);
  r.setBoNumbering(1);
  r.setStrNumberingPraefix(L"P");
  r.setStrNumberingPosition(L"7");
}

// Compares values only. The curve, block and symbol ids are left to the tests, because the same
// object has another id in a reopened drawing; the symbol count is compared.
void expectSame(const VELThatchCurveReactor& want, const VELThatchCurveReactor& got) {
  EXPECT_EQ(got.hatchType(), want.hatchType());
  EXPECT_EQ(got.flag(), want.flag());
  EXPECT_EQ(got.boDirNormal(), want.boDirNormal());
  EXPECT_EQ(got.boFromStartCurve(), want.boFromStartCurve());
  EXPECT_DOUBLE_EQ(got.dInsDist(), want.dInsDist());
  EXPECT_DOUBLE_EQ(got.dScalefact(), want.dScalefact());
  EXPECT_DOUBLE_EQ(got.dStartWidth(), want.dStartWidth());
  EXPECT_DOUBLE_EQ(got.dEndWidth(), want.dEndWidth());
  EXPECT_EQ(got.insFlag(), want.insFlag());
  EXPECT_TRUE(got.offvec().isEqualTo(want.offvec()));
  EXPECT_DOUBLE_EQ(got.startParam(), want.startParam());
  EXPECT_DOUBLE_EQ(got.endParam(), want.endParam());
  EXPECT_DOUBLE_EQ(got.dAng(), want.dAng());
  EXPECT_EQ(got.boFixAnz(), want.boFixAnz());
  EXPECT_EQ(got.boFixDist(), want.boFixDist());
  EXPECT_EQ(got.boNumbering(), want.boNumbering());
  EXPECT_EQ(got.strNumberingPraefix(), want.strNumberingPraefix());
  EXPECT_EQ(got.strNumberingPosition(), want.strNumberingPosition());
  EXPECT_EQ(got.iAnzSymb(), want.iAnzSymb());
}

TEST_F(HatchCurveTest, TheRecordGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VELThatchCurveReactor> c;
  c.make = [] {
    auto* r = new VELThatchCurveReactor();
    fill(*r);
    return r;
  };
  c.expectEqual = expectSame;
  c.change = [](VELThatchCurveReactor& r) { r.setDInsDist(9.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(HatchCurveTest, BothFormsKeepTheCurveTheSymbolAndTheSymbols) {
  const AcDbObjectId line = addLine();
  const AcDbObjectId a = addLine();
  const AcDbObjectId b = addLine();
  // The model space record serves as the symbol, being a block record that every drawing has.
  const AcDbObjectId reactor = addReactor(L"R1", line, db->modelSpaceId());
  with<VELThatchCurveReactor>(reactor, AcDb::kForWrite, [&](VELThatchCurveReactor& r) {
    r.setSymbIds({a, b});
    r.setIAnzSymb(5);  // the records store the ids
  });
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    SCOPED_TRACE(vlt::host::testing::nameOf(format));
    auto back = vlt::host::testing::reopened(*db, format);
    // Ids change when a drawing is read back but handles do not, so the reopened objects are
    // looked up by handle.
    const AcDbObjectId again = vlt::host::testing::idOfHandle(*back, reactor.handle());
    with<VELThatchCurveReactor>(again, AcDb::kForRead, [&](VELThatchCurveReactor& r) {
      EXPECT_EQ(r.curveId(), vlt::host::testing::idOfHandle(*back, line.handle()));
      EXPECT_EQ(r.blkRecId(), back->modelSpaceId());
      AcArray<AcDbObjectId> ids;
      r.symbIds(ids);
      ASSERT_EQ(ids.length(), 2);
      EXPECT_EQ(ids[1], vlt::host::testing::idOfHandle(*back, b.handle()));
      // The count follows the two stored ids; the 5 set before saving is gone.
      EXPECT_EQ(r.iAnzSymb(), 2);
    });
    AcDbObjectId found;
    // With the dictionary search off, the answer 1 shows that the curve's own list of reactors
    // came back as well.
    EXPECT_EQ(isHatchCurve(vlt::host::testing::idOfHandle(*back, line.handle()), found, false), 1);
    EXPECT_EQ(found, again);
  }
}

// The binary record of a stored version, with the symbol ids given.
BinaryDwgFiler olderRecord(Adesk::UInt16 version, const std::vector<AcDbObjectId>& symbols, AcDbDatabase* db) {
  BinaryDwgFiler f(AcDb::kFileFiler, db);
  VELThatchCurveReactor base;
  // The qualified call writes the part of the base class alone, so the reactor's own fields can
  // follow by hand. Their order has to match the order in which dwgInFields reads them.
  base.AcDbObject::dwgOutFields(&f);
  f.writeUInt16(version);
  f.writeSoftPointerId(AcDbSoftPointerId());
  f.writeInt16(1);
  f.writeInt16(2);
  f.writeInt16(0);
  f.writeSoftPointerId(AcDbSoftPointerId());
  f.writeBoolean(false);
  for (double v : {1.0, 2.0, 3.0, 4.0}) f.writeDouble(v);
  f.writeInt16(5);
  f.writeVector3d(AcGeVector3d(0, 0, 1));
  f.writeDouble(0.5);
  f.writeDouble(0.6);
  // The count includes null ids: {a, null, b} is written as 3 followed by three references.
  f.writeInt32(static_cast<Adesk::Int32>(symbols.size()));
  for (const AcDbObjectId& id : symbols) f.writeSoftPointerId(AcDbSoftPointerId(id));
  const char reserved = 0;
  f.writeBChunk(ads_binary{1, const_cast<char*>(&reserved)});
  // The versions build on each other: 2 appends an angle and two flags, and 3 appends the
  // numbering and its two strings after those.
  if (version >= 2) {
    f.writeDouble(7.0);
    f.writeInt16(1);
    f.writeInt16(0);
  }
  if (version >= 3) {
    f.writeInt16(1);
    f.writeString(L"N");
    f.writeString(L"9");
  }
  // A new filer over the same bytes and references starts reading at the beginning.
  return BinaryDwgFiler(f.data(), f.references(), AcDb::kFileFiler, db);
}

TEST_F(HatchCurveTest, OlderRecordsKeepTheCurrentValuesOfWhatTheyLack) {
  struct Case {
    Adesk::UInt16 version;
    double angle;
    short numbering;
    const wchar_t* position;
  } cases[] = {{1, 1.25, 1, L"7"}, {2, 7.0, 1, L"7"}, {3, 7.0, 1, L"9"}};
  // Version 1 has no angle, so 1.25 from fill stays; version 2 brings 7.0 but no position, so "7"
  // stays; version 3 brings "9". The numbering is 1 in both fill and the record, so it reads 1
  // each time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    VELThatchCurveReactor r;
    fill(r);
    BinaryDwgFiler in = olderRecord(c.version, {}, db);
    ASSERT_EQ(r.dwgInFields(&in), Acad::eOk);
    EXPECT_DOUBLE_EQ(r.dAng(), c.angle);
    EXPECT_EQ(r.boNumbering(), c.numbering);
    EXPECT_EQ(r.strNumberingPosition(), CString(c.position));
    EXPECT_EQ(r.hatchType(), 1);
    EXPECT_EQ(r.insFlag(), 5);
    // Shows that the reader took exactly the fields of that version and left none behind.
    EXPECT_TRUE(in.atEnd());
  }
  BinaryDwgFiler out;
  VELThatchCurveReactor base;
  base.AcDbObject::dwgOutFields(&out);
  // One above the newest version read here. No fields follow, since the reader has to refuse on
  // the number alone; eMakeMeProxy tells the host to keep the object as a proxy.
  out.writeUInt16(4);
  BinaryDwgFiler in(out.data(), out.references());
  VELThatchCurveReactor newer;
  EXPECT_EQ(newer.dwgInFields(&in), Acad::eMakeMeProxy);

  // A record that ends before its curve reference leaves the reactor
  // without its curve: it answers 301.
  BinaryDwgFiler cut;
  base.AcDbObject::dwgOutFields(&cut);
  // Version 3 is one the reader accepts, so the refusal comes from the lacking reference and not
  // from the number.
  cut.writeUInt16(3);
  BinaryDwgFiler cutIn(cut.data(), cut.references());
  VELThatchCurveReactor curveless;
  EXPECT_EQ(curveless.dwgInFields(&cutIn), Acad::eMakeMeProxy);
}

TEST_F(HatchCurveTest, TheBinaryReaderDropsSymbolsThatNameNothingButKeepsTheirCount) {
  const AcDbObjectId a = addLine();
  const AcDbObjectId b = addLine();
  VELThatchCurveReactor r;
  BinaryDwgFiler in = olderRecord(3, {a, AcDbObjectId::kNull, b}, db);
  ASSERT_EQ(r.dwgInFields(&in), Acad::eOk);
  AcArray<AcDbObjectId> ids;
  r.symbIds(ids);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], a);
  EXPECT_EQ(ids[1], b);
  // The count is the stored 3, although only a and b were kept. Writing the reactor stores the
  // number of kept ids, so the next reader gets 2.
  EXPECT_EQ(r.iAnzSymb(), 3);
  // Written again: the kept ids and their count.
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  ASSERT_EQ(r.dwgOutFields(&out), Acad::eOk);
  VELThatchCurveReactor again;
  BinaryDwgFiler back(out.data(), out.references(), AcDb::kFileFiler, db);
  ASSERT_EQ(again.dwgInFields(&back), Acad::eOk);
  EXPECT_EQ(again.iAnzSymb(), 2);
}

TEST_F(HatchCurveTest, TheDxfReaderTakesEveryIdAndEachGroupOnlyUnderItsCode) {
  VELThatchCurveReactor source;
  fill(source);
  source.setSymbIds({AcDbObjectId::kNull, db->modelSpaceId()});
  MemoryDxfFiler out;
  ASSERT_EQ(source.dxfOutFields(&out), Acad::eOk);
  const std::vector<DxfItem> items = out.items();
  // Takes the items by value, so each case alters its own copy. The filer comes from the caller,
  // who can then ask it for the error message.
  auto readBack = [](std::vector<DxfItem> items, VELThatchCurveReactor& into, MemoryDxfFiler& in) {
    in.setItems(std::move(items));
    return into.dxfInFields(&in);
  };
  {
    VELThatchCurveReactor back;
    MemoryDxfFiler in;
    ASSERT_EQ(readBack(items, back, in), Acad::eOk);
    expectSame(source, back);
    AcArray<AcDbObjectId> ids;
    back.symbIds(ids);
    // Unlike the binary reader, this one keeps the null id, so both entries come back.
    EXPECT_EQ(ids.length(), 2);
  }
  // Ends as the index of the last group 74. Zero also stands for none found, which the assertion
  // below rules out before the index is used.
  std::size_t at = 0;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].code == 74) at = i;
  ASSERT_GT(at, 0u);
  {
    std::vector<DxfItem> wrong = items;
    // Only the code changes and the value stays, so the error has to come from the check of the
    // code, and its message names the expected one.
    wrong[at].code = 79;
    VELThatchCurveReactor back;
    MemoryDxfFiler in;
    EXPECT_EQ(readBack(wrong, back, in), Acad::eInvalidDxfCode);
    EXPECT_EQ(in.errorMessage(), std::wstring(L"\nError: expected group code 74"));
  }
  {
    // Group 100 marks where the data of a class begins. Under another class name the reader does
    // not find its own section.
    std::vector<DxfItem> other = items;
    for (DxfItem& item : other)
      if (item.code == 100 && item.text == L"VELThatchCurveReactor") item.text = L"Another";
    VELThatchCurveReactor back;
    MemoryDxfFiler in;
    EXPECT_EQ(readBack(other, back, in), Acad::eBadDxfSequence);
  }
  {
    std::vector<DxfItem> newer = items;
    for (DxfItem& item : newer)
      if (item.code == 70) {
        // The first group 70 holds the record's version, and 4 is too new. The break keeps any
        // later group 70 as it was.
        item.integer = 4;
        break;
      }
    VELThatchCurveReactor back;
    MemoryDxfFiler in;
    EXPECT_EQ(readBack(newer, back, in), Acad::eMakeMeProxy);
  }
}

TEST_F(HatchCurveTest, IsHatchCurveAsksTheCurvesReactorsOrTheDictionary) {
  const AcDbObjectId line = addLine();
  const AcDbObjectId erasedSymbol = addLine();
  // Starts with an id that is no reactor, to show that a query without a match leaves the caller's
  // variable untouched.
  AcDbObjectId found = db->modelSpaceId();
  EXPECT_EQ(isHatchCurve(line, found, true), 0);  // no reactor
  EXPECT_EQ(found, db->modelSpaceId());
  addReactor(L"NoSymbol", line, AcDbObjectId::kNull);
  with<AcDbEntity>(erasedSymbol, AcDb::kForWrite, [](AcDbEntity& e) { e.erase(); });
  addReactor(L"ErasedSymbol", line, erasedSymbol);
  // Two reactors are attached by now, one without a symbol and one whose symbol is erased, and
  // neither counts. The third one, with a live symbol, is found behind them.
  EXPECT_EQ(isHatchCurve(line, found, false), 0);
  const AcDbObjectId reactor = addReactor(L"Good", line, db->modelSpaceId());
  EXPECT_EQ(isHatchCurve(line, found, false), 1);
  EXPECT_EQ(found, reactor);

  // A hatch is found through the dictionary, and only when asked to.
  auto* hatch = new AcDbHatch();
  const AcDbObjectId hatchId = vlt::host::testing::addEntity(*db, hatch);
  // This reactor has no curve and names the hatch as its symbol, so the match goes through the
  // symbol id stored in the dictionary's entries.
  const AcDbObjectId named = addReactor(L"OfHatch", AcDbObjectId::kNull, hatchId);
  found = AcDbObjectId::kNull;
  EXPECT_EQ(isHatchCurve(hatchId, found, false), 0);
  EXPECT_EQ(isHatchCurve(hatchId, found, true), 1);
  EXPECT_EQ(found, named);
  // The model space is the symbol of the reactor "Good" in the same dictionary, yet it does not
  // count as a hatch curve.
  EXPECT_EQ(isHatchCurve(db->modelSpaceId(), found, true), 0);
  EXPECT_EQ(isHatchCurve(AcDbObjectId::kNull, found, true), 0);

  // A query in a drawing without the dictionary makes none.
  AcDbDatabase other(true, true);
  auto* otherHatch = new AcDbHatch();
  const AcDbObjectId inOther = vlt::host::testing::addEntity(other, otherHatch);
  EXPECT_EQ(isHatchCurve(inOther, found, true), 0);
  AcDbDictionary* otherNamed = nullptr;
  ASSERT_EQ(other.getNamedObjectsDictionary(otherNamed, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(otherNamed->has(L"VELT_HATCHCURVE"));
  // Closed before the next call, which has to add its dictionary to this one and so needs it for
  // write.
  otherNamed->close();
  const AcDbObjectId dict = vlt_getHatchCurveDict(&other);
  EXPECT_FALSE(dict.isNull());
  // The first call made the dictionary; a second one returns the same id instead of making
  // another.
  EXPECT_EQ(vlt_getHatchCurveDict(&other), dict);
}

// The editor application's extension: records what it is told.
class RecordingRightClick : public VLT_CRightClickRx {
 public:
  void modified(const AcDbObject* object) override { notices.push_back({"modified", object->objectId()}); }
  // The host sends erasing and its undoing through the same callback, so the flag decides which of
  // the two is recorded.
  void erased(const AcDbObject* object, Adesk::Boolean erasing) override {
    notices.push_back({erasing ? "erased" : "unerased", object->objectId()});
  }
  std::vector<std::pair<std::string, AcDbObjectId>> notices;
};

TEST_F(HatchCurveTest, TheCurvesChangesAndErasureReachTheEditorApplication) {
  const AcDbObjectId line = addLine();
  const AcDbObjectId reactor = addReactor(L"R", line, db->modelSpaceId());
  // Without an extension nothing happens.
  with<AcDbLine>(line, AcDb::kForWrite, [](AcDbLine& l) { l.setEndPoint(AcGePoint3d(5, 5, 0)); });
  // The extension is attached under its class descriptor, so the class has to be registered first;
  // this is done only if nothing else has.
  if (VLT_CRightClickRx::desc() == nullptr) VLT_CRightClickRx::rxInit();
  RecordingRightClick editor;
  // The descriptor of the reactor's class holds a pointer to this local object, so it is detached
  // again before the object goes out of scope.
  VELThatchCurveReactor::desc()->addX(VLT_CRightClickRx::desc(), &editor);
  with<AcDbLine>(line, AcDb::kForWrite, [](AcDbLine& l) { l.setEndPoint(AcGePoint3d(6, 5, 0)); });
  with<AcDbLine>(line, AcDb::kForWrite, [](AcDbLine& l) { l.erase(); });
  // Works because `with` also opens erased objects.
  with<AcDbLine>(line, AcDb::kForWrite, [](AcDbLine& l) { l.erase(false); });
  VELThatchCurveReactor::desc()->delX(VLT_CRightClickRx::desc());
  std::vector<std::string> kinds;
  for (const auto& [kind, id] : editor.notices) {
    kinds.push_back(kind);
    // The notices carry the reactor's id, although it was the line that changed.
    EXPECT_EQ(id, reactor);
  }
  ASSERT_FALSE(kinds.empty());
  EXPECT_EQ(kinds.front(), "modified");
  const auto erased = std::find(kinds.begin(), kinds.end(), "erased");
  ASSERT_NE(erased, kinds.end());
  // The search starts at the erasure, so it also proves the order. Notices in between are allowed,
  // as the number of "modified" ones is not fixed here.
  EXPECT_NE(std::find(erased, kinds.end(), "unerased"), kinds.end());
}

}  // namespace
}  // namespace vlt::drafting::test
