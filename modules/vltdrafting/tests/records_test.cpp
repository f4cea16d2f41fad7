// The records of marks (version 9) and chains (version 2): every filing
// path through the harness, the two forms of a drawing keeping what ties
// marks and chains together, older and newer records, malformed DXF, the
// filers that file less, and what a read leaves to be resolved afterwards.
#include "acad/resbuf.h"
#include "core/dialogs.h"
#include "db/binarydwgfiler.h"
#include "db/dbannoscale.h"
#include "db/dbproxy.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "fixture.h"
#include "vltbase/setupaccess.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <memory>
#include <string>

namespace vlt::drafting::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// The unique identifier of the drawing's scale of `name` (added when missing).
long scaleId(AcDbDatabase& db, const wchar_t* name, double drawingUnits = 50.0) {
  AcDbObjectContextCollection* scales = db.objectContextManager()->contextCollection(ACDB_ANNOTATIONSCALES_COLLECTION);
  // An existing scale of this name is kept as it is, so drawingUnits has an effect only when the
  // scale is added here. With "1:2" and 2.0, a missing scale becomes 1 paper unit to 2 drawing
  // units.
  if (!scales->hasContext(name)) {
    AcDbAnnotationScale scale(name, 1.0, drawingUnits);
    EXPECT_EQ(scales->addContext(&scale), Acad::eOk);
  }
  // getContext hands over an object that the caller must delete, hence the unique_ptr. A result of
  // 0 stands for a scale that was not found.
  std::unique_ptr<AcDbObjectContext> found(scales->getContext(name));
  return found != nullptr ? static_cast<long>(found->uniqueIdentifier()) : 0;
}

// Turns scale ids back into names by walking the scales of the given drawing. Ids belong to one
// drawing, so names are what can be compared after a drawing was reopened. An id without a scale
// in db adds no name, so a stale id shows up as a missing entry, not as an error.
std::set<CString> scaleNames(AcDbDatabase& db, const std::set<long>& ids) {
  std::set<CString> names;
  AcDbObjectContextCollection* scales = db.objectContextManager()->contextCollection(ACDB_ANNOTATIONSCALES_COLLECTION);
  std::unique_ptr<AcDbObjectContextCollectionIterator> it(scales->newIterator());
  for (it->start(); !it->done(); it->next()) {
    AcDbObjectContext* context = nullptr;
    it->getContext(context);
    // The iterator gives the context to the caller. It is wrapped at once so that each pass of the
    // loop frees its own.
    std::unique_ptr<AcDbObjectContext> owned(context);
    std::wstring name;
    owned->getName(name);
    if (ids.count(static_cast<long>(owned->uniqueIdentifier())) != 0) names.insert(CString(name.c_str()));
  }
  return names;
}

// Compares two marks through their getters. The annotation scales, the names still waiting and the
// symbol block are not compared here, and of the extension points only whether they are set. Tests
// that depend on those check them separately.
void expectSameMark(const VLT_CHoehenKote& want, const VLT_CHoehenKote& got) {
  EXPECT_TRUE(got.normal().isEqualTo(want.normal()));
  EXPECT_TRUE(got.symbolBasePoint().isEqualTo(want.symbolBasePoint()));
  EXPECT_TRUE(got.refPoint().isEqualTo(want.refPoint()));
  EXPECT_TRUE(got.textBasePoint().isEqualTo(want.textBasePoint()));
  EXPECT_EQ(got.textBasePointSet(), want.textBasePointSet());
  EXPECT_EQ(got.direction(), want.direction());
  EXPECT_EQ(got.kind(), want.kind());
  EXPECT_EQ(got.userDefinedBlock(), want.userDefinedBlock());
  EXPECT_DOUBLE_EQ(got.heightScaleFactor(), want.heightScaleFactor());
  EXPECT_EQ(got.prefixText(), want.prefixText());
  EXPECT_EQ(got.suffixText(), want.suffixText());
  EXPECT_EQ(got.showHeight(), want.showHeight());
  EXPECT_EQ(got.zeichneStrich(), want.zeichneStrich());
  EXPECT_EQ(got.showFirstExtensionSegment(), want.showFirstExtensionSegment());
  EXPECT_EQ(got.firstExtensionPointSet(), want.firstExtensionPointSet());
  EXPECT_EQ(got.secondExtensionPointSet(), want.secondExtensionPointSet());
  EXPECT_DOUBLE_EQ(got.viewportScale(), want.viewportScale());
  EXPECT_EQ(got.hoeheAbsolut(), want.hoeheAbsolut());
  EXPECT_DOUBLE_EQ(got.hoehe(), want.hoehe());
  EXPECT_DOUBLE_EQ(got.lastChainHeight(), want.lastChainHeight());
  EXPECT_EQ(got.annotative(), want.annotative());
  EXPECT_EQ(got.turnText(), want.turnText());
}

VLT_CHoehenKote* filledMark() {
  auto* m = new VLT_CHoehenKote();
  m->normal(AcGeVector3d(0, 0, 2));
  m->symbolBasePoint(AcGePoint3d(1, 2, 0));
  m->refPoint(AcGePoint3d(3, 4, 0));
  m->textBasePoint(AcGePoint3d(1, 3, 0));
  m->direction(VLT_CHoehenKote::kOben);
  m->kind(VLT_CHoehenKote::kHalbhalb);
  m->userDefinedBlock(L"MYBLOCK");
  m->heightScaleFactor(1.5);
  m->prefixText(L"OK ");
  m->suffixText(L" m");
  m->showHeight(false);
  m->zeichneStrich(false);
  m->showFirstExtensionSegment(false);
  m->viewportScale(2.0);
  m->hoeheAbsolut(true, 12.75);
  m->annotative(true);
  m->turnText(true);
  // A waiting name needs no scale in the drawing. It also gives the DXF record exactly one scale
  // name behind its count, which the test with the falsified count relies on.
  m->recordClonedAnnoScales({L"1:7"});
  return m;
}

using RecordTest = DraftingTest;

TEST_F(RecordTest, AMarkAndAChainGoThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CHoehenKote> mark;
  mark.make = filledMark;
  mark.expectEqual = expectSameMark;
  // The change has to touch something that expectSameMark compares, otherwise a changed mark could
  // not be told from an unchanged one.
  mark.change = [](VLT_CHoehenKote& m) { m.prefixText(L"NEU "); };
  vlt::kit::testing::expectRoundTrips(mark);

  vlt::kit::testing::ObjectCase<VLT_CHoehenKotenKette> chain;
  chain.make = [] {
    auto* c = new VLT_CHoehenKotenKette(AcGeVector3d(0, 1, 0), AcGePoint3d(5, 6, 0), 2.0, 101.25);
    c->plusPrefix(false);
    c->useNormalAsDir(true);
    return c;
  };
  chain.expectEqual = [](const VLT_CHoehenKotenKette& want, const VLT_CHoehenKotenKette& got) {
    EXPECT_TRUE(got.zeroDirection().isEqualTo(want.zeroDirection()));
    EXPECT_DOUBLE_EQ(got.koordinatenZuwachs(), want.koordinatenZuwachs());
    EXPECT_DOUBLE_EQ(got.basisHoehe(), want.basisHoehe());
    EXPECT_TRUE(got.referenzPunkt().isEqualTo(want.referenzPunkt()));
    EXPECT_EQ(got.plusPrefix(), want.plusPrefix());
    EXPECT_EQ(got.useNormalAsDir(), want.useNormalAsDir());
  };
  chain.change = [](VLT_CHoehenKotenKette& c) { c.basisHoehe(3.0); };
  vlt::kit::testing::expectRoundTrips(chain);
}

TEST_F(RecordTest, BothFormsKeepTheChainsMarksTheirStyleAndTheirScalesByName) {
  // The ids are taken from this drawing and are good for setAnnoScales here only. After reopening,
  // the check goes through scaleNames with the reopened drawing.
  const long half = scaleId(*db, L"1:2", 2.0);
  const long fifty = scaleId(*db, L"1:50");
  const AcDbObjectId chain = addChain(new VLT_CHoehenKotenKette(AcGeVector3d(1, 0, 0), AcGePoint3d(0, 0, 0), kHalfPi, 7.5));
  const AcDbObjectId a = addMark(chain, {0, 0, 0}, {0, 1, 0}, nullptr, [&](VLT_CHoehenKote& m) {
    m.annotative(true);
    m.setAnnoScales({half, fifty});
    m.heightScaleFactor(0.5);
  });
  const AcDbObjectId b = addMark(chain, {4, 0, 0}, {4, 2, 0});
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    SCOPED_TRACE(vlt::host::testing::nameOf(format));
    auto back = vlt::host::testing::reopened(*db, format);
    // Object ids belong to the drawing in memory, while handles are stored with it. So the
    // reopened objects are found by the handles of the first ones.
    const AcDbObjectId chainBack = vlt::host::testing::idOfHandle(*back, chain.handle());
    const AcDbObjectId aBack = vlt::host::testing::idOfHandle(*back, a.handle());
    const AcDbObjectId bBack = vlt::host::testing::idOfHandle(*back, b.handle());
    // Resolves names that still wait against the scales of the reopened drawing. It has to run
    // before the checks below, which expect both scales as ids and no name left waiting. The call
    // is made for both formats.
    VLT_CHoehenKote::handleAnnoScalesForDXF(back.get());
    const AcDbObjectIdArray ids = read<VLT_CHoehenKotenKette>(chainBack, [](VLT_CHoehenKotenKette& c) { return c.getMarkIds(); });
    ASSERT_EQ(ids.length(), 2);
    // The order counts as well as the content: the chain must list its marks as they were added.
    EXPECT_EQ(ids[0], aBack);
    EXPECT_EQ(ids[1], bBack);
    with<VLT_CHoehenKote>(aBack, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
      EXPECT_EQ(m.getKotenKettenId(), chainBack);
      EXPECT_EQ(m.getDimStyleName(), CString(L"LM"));
      EXPECT_EQ(scaleNames(*back, m.getAnnoScales()), (std::set<CString>{L"1:2", L"1:50"}));
      EXPECT_TRUE(m.clonedAnnoScales().empty());
      EXPECT_DOUBLE_EQ(m.heightScaleFactor(), 0.5);
      EXPECT_FALSE(m.symbolBlockId().isNull());
    });
  }
}

// The binary record of a mark as a stored version writes it.
BinaryDwgFiler olderMarkRecord(int version) {
  // The binary record has no codes, so position alone tells the reader what a value is. Each
  // version condition below must match the reader's: one field too many or too few shifts
  // everything after it.
  BinaryDwgFiler f;
  VLT_CHoehenKote base;
  // The qualified call writes the part of AcDbEntity alone, without the mark's own fields. These
  // follow by hand, starting with the version number.
  base.AcDbEntity::dwgOutFields(&f);
  f.writeInt32(version);
  f.writeVector3d(AcGeVector3d(0, 0, 1));
  f.writePoint3d(AcGePoint3d(1, 0, 0));
  f.writePoint3d(AcGePoint3d(1, 1, 0));
  f.writePoint3d(AcGePoint3d(1, 2, 0));
  f.writeBoolean(false);
  f.writeInt16(0);
  f.writeInt16(1);
  f.writeString(L"");
  // From version 4 on another id stands before that of the chain. In an older record the chain id
  // follows the string directly.
  if (version >= 4) f.writeHardPointerId(AcDbHardPointerId());
  f.writeHardPointerId(AcDbHardPointerId());  // no chain
  f.writeDouble(20.0);
  // The height scale factor. A version 1 record lacks it and the mark comes back with 0.0, not
  // with the 1.0 that a short DXF record leaves.
  if (version >= 2) f.writeDouble(3.0);
  f.writeHardPointerId(AcDbHardPointerId());
  f.writeString(L"P");
  f.writeString(L"S");
  f.writeBoolean(true);
  f.writeBoolean(true);
  // Version 5 brings the extension data: the first flag comes back as showFirstExtensionSegment,
  // and each point is followed by the flag that tells whether it is set.
  if (version >= 5) {
    f.writeBoolean(false);
    f.writePoint3d(AcGePoint3d(9, 9, 0));
    f.writeBoolean(true);
    f.writePoint3d(AcGePoint3d(8, 8, 0));
    f.writeBoolean(true);
  }
  if (version >= 6) f.writeDouble(4.0);
  f.writeBoolean(true);
  f.writeDouble(2.5);
  // The last chain height came with version 3 but stands behind the height 2.5, so fields of newer
  // versions are spread over the record and not simply added at its end.
  if (version >= 3) f.writeDouble(6.5);
  if (version >= 7) f.writeBoolean(true);
  if (version >= 8) {
    f.writeUInt32(0);
    f.writeUInt32(0);
  }
  const Adesk::Int32 turn = 1;
  // The chunk holds one 32-bit integer of value 1, 4 bytes long, which the test reads back as
  // turnText. The casts are needed because ads_binary holds a pointer to non-const char.
  f.writeBChunk(ads_binary{4, reinterpret_cast<char*>(const_cast<Adesk::Int32*>(&turn))});
  f.writeInt32(static_cast<Adesk::Int32>(VLT_CHoehenKote::ms_rEvezOdade));
  // A second filer over the same bytes and references reads them from the start. It is an undo
  // filer without a drawing.
  return BinaryDwgFiler(f.data(), f.references(), AcDb::kUndoFiler, nullptr);
}

TEST_F(RecordTest, OlderBinaryRecordsTakeTheDefaultsOfWhatTheyLack) {
  // The expected values follow from the conditions in olderMarkRecord. Version 4, for example, has
  // the factor 3.0 (from 2) and the chain height 6.5 (from 3), but lacks the extension flags (from
  // 5), the viewport scale (from 6) and annotative (from 7), so these show true, false, 1.0 and
  // false. Version 9 gets the same fields as version 8 would.
  struct Case {
    int version;
    double heightScaleFactor, viewportScale, lastChainHeight;
    bool showFirst, firstSet, annotative;
  } cases[] = {
      {1, 0.0, 1.0, 0.0, true, false, false},
      {4, 3.0, 1.0, 6.5, true, false, false},
      {5, 3.0, 1.0, 6.5, false, true, false},
      {7, 3.0, 4.0, 6.5, false, true, true},
      {9, 3.0, 4.0, 6.5, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // A new mark for each case, so that a missing field shows the reader's default and not a value
    // left from the case before.
    VLT_CHoehenKote mark;
    BinaryDwgFiler in = olderMarkRecord(c.version);
    ASSERT_EQ(mark.dwgInFields(&in), Acad::eOk);
    EXPECT_DOUBLE_EQ(mark.heightScaleFactor(), c.heightScaleFactor);
    EXPECT_DOUBLE_EQ(mark.viewportScale(), c.viewportScale);
    EXPECT_DOUBLE_EQ(mark.lastChainHeight(), c.lastChainHeight);
    EXPECT_EQ(mark.showFirstExtensionSegment(), c.showFirst);
    EXPECT_EQ(mark.firstExtensionPointSet(), c.firstSet);
    EXPECT_EQ(mark.annotative(), c.annotative);
    EXPECT_EQ(mark.kind(), VLT_CHoehenKote::kFertig);
    EXPECT_DOUBLE_EQ(mark.hoehe(), 2.5);
    EXPECT_TRUE(mark.turnText());
    // Shows that the reader consumed exactly what this version holds. A field skipped or read at
    // the wrong version would otherwise go unnoticed if the values happened to fit.
    EXPECT_TRUE(in.atEnd());
  }
}

TEST_F(RecordTest, NewerRecordsAreRefusedSoThatTheyStayProxies) {
  {
    BinaryDwgFiler out;
    VLT_CHoehenKote base;
    base.AcDbEntity::dwgOutFields(&out);
    // The record ends right after the version number, one above the known 9. The reader must
    // refuse on the number alone, before it asks for another field.
    out.writeInt32(10);
    BinaryDwgFiler in(out.data(), out.references());
    VLT_CHoehenKote mark;
    EXPECT_EQ(mark.dwgInFields(&in), Acad::eMakeMeProxy);
  }
  {
    BinaryDwgFiler out;
    VLT_CHoehenKotenKette base;
    base.AcDbEntity::dwgOutFields(&out);
    // The same for the chain, whose known version is 2.
    out.writeInt32(3);
    BinaryDwgFiler in(out.data(), out.references());
    VLT_CHoehenKotenKette chain;
    EXPECT_EQ(chain.dwgInFields(&in), Acad::eMakeMeProxy);
  }
  // In a drawing: both read as proxies and are written back as they came.
  const AcDbObjectId chain = addChain();
  const AcDbObjectId mark = addMark(chain, {0, 0, 0}, {0, 1, 0});
  std::string dxf;
  vlt::host::testing::dxfOutAndIn(*db, &dxf);
  // Raises a version number in the DXF text, at the first place where the marker is followed by
  // group 90 and the old number. The line break after the marker keeps "VLT_CHoehenKote" from
  // matching the longer "VLT_CHoehenKotenKette".
  auto raise = [&](const std::string& marker, const std::string& from, const std::string& to) {
    const std::size_t at = dxf.find(marker + "\n 90\n" + from + "\n");
    ASSERT_NE(at, std::string::npos) << marker;
    // The 5 is the length of the line break, " 90" and the second line break. For the mark, 15 + 5
    // + 1 characters are replaced, and the line break after the number stays.
    dxf.replace(at, marker.size() + 5 + from.size(), marker + "\n 90\n" + to);
  };
  raise("VLT_CHoehenKote", "9", "10");
  raise("VLT_CHoehenKotenKette", "2", "3");
  // Made without the default content, since a whole drawing is read into it.
  AcDbDatabase newer(false, true);
  ASSERT_TRUE(vlt::host::readDxf(newer, dxf).ok()) << vlt::host::lastDrawingFileResult().message;
  for (const AcDbObjectId& id : {mark, chain}) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, vlt::host::testing::idOfHandle(newer, id.handle()), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(object->isAProxy());
    // An object opened this way stays open until it is closed. The check before it is an EXPECT,
    // so the close is reached even when that check fails.
    object->close();
  }
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(newer, again).ok());
  // The raised numbers must still be there. Had the objects been taken in as known ones, they
  // would have been written with 9 and 2.
  EXPECT_NE(again.find("VLT_CHoehenKote\n 90\n10\n"), std::string::npos);
  EXPECT_NE(again.find("VLT_CHoehenKotenKette\n 90\n3\n"), std::string::npos);
}

// The DXF items of an object's record.
std::vector<DxfItem> dxfItems(const AcDbObject& object) {
  MemoryDxfFiler out;
  EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk);
  return out.items();
}

// Reads a list of items into an object. The list is taken by value, so a test can vary its own
// copy and use it again. With keep given, the caller's filer does the reading and can be asked
// afterwards where the reader stopped.
Acad::ErrorStatus readDxfInto(AcDbObject& object, std::vector<DxfItem> items, MemoryDxfFiler* keep = nullptr) {
  MemoryDxfFiler local;
  MemoryDxfFiler& in = keep != nullptr ? *keep : local;
  in.setItems(std::move(items));
  return object.dxfInFields(&in);
}

// Returns the size of the list when no item has the code. Tests use this to show that a code is
// absent; whoever uses the result as an index needs the item to be there. Through from, later
// items of a repeated code can be reached.
std::size_t indexOf(const std::vector<DxfItem>& items, int code, std::size_t from = 0) {
  for (std::size_t i = from; i < items.size(); ++i)
    if (items[i].code == code) return i;
  return items.size();
}

// Finds a subclass marker, that is, group 100 with the given name. Codes can recur in the entity
// part before it, so searches for the object's own items start here.
std::size_t markerIndex(const std::vector<DxfItem>& items, const std::wstring& name) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].code == 100 && items[i].text == name) return i;
  return items.size();
}

TEST_F(RecordTest, TheMarksDxfReaderTakesEachItemOnlyUnderItsCode) {
  std::unique_ptr<VLT_CHoehenKote> source(filledMark());
  const std::vector<DxfItem> items = dxfItems(*source);
  {
    VLT_CHoehenKote back;
    ASSERT_EQ(readDxfInto(back, items), Acad::eOk);
    expectSameMark(*source, back);
    EXPECT_EQ(back.clonedAnnoScales(), std::set<CString>{L"1:7"});
    EXPECT_EQ(back.symbolBlockId(), source->symbolBlockId());
  }
  {
    // A flag under the code of another place ends the record.
    std::vector<DxfItem> wrong = items;
    wrong[indexOf(wrong, 291)].code = 71;
    VLT_CHoehenKote back;
    EXPECT_EQ(readDxfInto(back, wrong), Acad::eBadDxfSequence);
    // Too few scale names for the count: the same.
    std::vector<DxfItem> cut = items;
    // Group 90 also carries the version further up, so the search for the count starts at group
    // 76, where the extension part begins. One name follows, and the count now claims 5.
    const std::size_t count = indexOf(cut, 90, indexOf(cut, 76));
    cut[count].integer = 5;
    EXPECT_EQ(readDxfInto(back, cut), Acad::eBadDxfSequence);
  }
  {
    // An older writer ends after the chunk: the extension part keeps its
    // defaults and the next group is left to the reader after this one.
    std::vector<DxfItem> older(items.begin(), items.begin() + static_cast<long>(indexOf(items, 76)));
    older.push_back(DxfItem::makeText(1, L"next"));
    VLT_CHoehenKote back;
    MemoryDxfFiler in;
    // The version item is still the current one, so the reader must tell the shorter record by the
    // groups it meets, not by its number.
    ASSERT_EQ(readDxfInto(back, older, &in), Acad::eOk);
    EXPECT_TRUE(back.showFirstExtensionSegment());
    EXPECT_DOUBLE_EQ(back.viewportScale(), 1.0);
    EXPECT_FALSE(back.annotative());
    EXPECT_DOUBLE_EQ(back.heightScaleFactor(), 1.0);
    resbuf next{};
    // To see that group 76 does not follow, the reader had to take the next group. It must put it
    // back, or the item would be lost to whoever reads on.
    ASSERT_EQ(in.readResBuf(&next), Acad::eOk);
    EXPECT_EQ(next.restype, 1);
  }
  {
    // Versions older than 2000 write the flags under the 70 family.
    MemoryDxfFiler out;
    out.setDwgVersion(AcDb::kDHL_1014, AcDb::kMRelease0);
    ASSERT_EQ(source->dxfOutFields(&out), Acad::eOk);
    EXPECT_NE(indexOf(out.items(), 73), out.items().size());
    EXPECT_EQ(indexOf(out.items(), 291), out.items().size());
    VLT_CHoehenKote back;
    // readDxfInto uses a new filer that was not told the older version. The reader therefore has
    // to accept the flags under either family of codes by itself.
    ASSERT_EQ(readDxfInto(back, out.items()), Acad::eOk);
    expectSameMark(*source, back);
  }
}

TEST_F(RecordTest, TheChainsDxfReaderTakesItsGroupsInAnyOrderAndCountedReferencesOnly) {
  const AcDbObjectId chain = addChain();
  const AcDbObjectId a = addMark(chain, {0, 0, 0}, {0, 1, 0});
  const AcDbObjectId b = addMark(chain, {1, 0, 0}, {1, 1, 0});
  std::vector<DxfItem> items;
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [&](VLT_CHoehenKotenKette& c) {
    // The list is now a, null, b. The binary record must accept the empty entry too, which is all
    // the filing below checks.
    c.getMarkIds().insertAt(1, AcDbObjectId::kNull);
    BinaryDwgFiler out;
    ASSERT_EQ(c.dwgOutFields(&out), Acad::eOk);
    items = dxfItems(c);
  });
  // The null entry: not in DXF.
  EXPECT_EQ(items[indexOf(items, 91)].integer, 2);
  // Groups moved about, no angle, and a count that promises more than the
  // references given: the item after them is still read.
  const std::size_t marker = markerIndex(items, L"VLT_CHoehenKotenKette");
  // Keeps the entity part and the marker itself and drops what comes after, so the chain's own
  // groups can be put together anew.
  std::vector<DxfItem> moved(items.begin(), items.begin() + static_cast<long>(marker) + 1);
  moved.push_back(DxfItem::makeInteger(90, 2));
  moved.push_back(DxfItem::makeInteger(71, 1));
  moved.push_back(DxfItem::makeInteger(91, 4));
  moved.push_back(items[indexOf(items, 330, marker)]);
  // Searching from one past the first reference gives the second one.
  moved.push_back(items[indexOf(items, 330, indexOf(items, 330, marker) + 1)]);
  moved.push_back(DxfItem::makeReal(41, 12.0));
  moved.push_back(items[indexOf(items, 10, marker)]);
  moved.push_back(items[indexOf(items, 11, marker)]);
  moved.push_back(items[indexOf(items, 70, marker)]);
  moved.push_back(items[indexOf(items, 310, marker)]);
  VLT_CHoehenKotenKette back;
  ASSERT_EQ(readDxfInto(back, moved), Acad::eOk);
  // Group 40 was left out above, so the angle takes its default of a quarter turn.
  EXPECT_DOUBLE_EQ(back.koordinatenZuwachs(), kHalfPi);
  EXPECT_DOUBLE_EQ(back.basisHoehe(), 12.0);
  ASSERT_EQ(back.getMarkIds().length(), 2);
  EXPECT_EQ(back.getMarkIds()[0], a);
  EXPECT_EQ(back.getMarkIds()[1], b);
  EXPECT_TRUE(back.useNormalAsDir());
  // An angle of 7 is kept as it came; the getter brings it into one turn.
  std::vector<DxfItem> seven = items;
  seven[indexOf(seven, 40)].real[0] = 7.0;
  ASSERT_EQ(readDxfInto(back, seven), Acad::eOk);
  // 7 minus one full turn of 6.283185307 leaves 0.716814693.
  EXPECT_NEAR(back.koordinatenZuwachs(), 0.7168146928204138, 1e-12);
  // No count at all: the list stays.
  std::vector<DxfItem> none;
  for (const DxfItem& item : items)
    if (item.code != 91 && item.code != 330) none.push_back(item);
  // back still holds a and b from the read before. A record without group 91 must not clear them,
  // so reusing the same object is essential here.
  ASSERT_EQ(readDxfInto(back, none), Acad::eOk);
  EXPECT_EQ(back.getMarkIds().length(), 2);
  // Not at its subclass: 52.
  VLT_CHoehenKotenKette other;
  std::vector<DxfItem> foreign = items;
  foreign[markerIndex(foreign, L"VLT_CHoehenKotenKette")].text = L"Elsewhere";
  EXPECT_EQ(readDxfInto(other, foreign), Acad::eBadDxfSequence);
}

TEST_F(RecordTest, TheChainsBinaryRecordKeepsTheSetIdsAndItsOptionsChunk) {
  const AcDbObjectId chain = addChain();
  const AcDbObjectId a = addMark(chain, {0, 0, 0}, {0, 1, 0});
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForWrite, [&](VLT_CHoehenKotenKette& c) {
    // The list becomes a, null, a: an empty entry and a duplicate, both needed for the last part
    // of this test.
    c.getMarkIds().append(AcDbObjectId::kNull);
    c.getMarkIds().append(a);
  });
  // Version 1 (no useNormalAsDir) with a null id among the entries and
  // chunks of 0, 3 and 12 bytes.
  for (const int length : {0, 3, 12}) {
    SCOPED_TRACE(length);
    BinaryDwgFiler f;
    VLT_CHoehenKotenKette base;
    base.AcDbEntity::dwgOutFields(&f);
    f.writeInt32(1);
    f.writeVector3d(AcGeVector3d(0, 1, 0));
    f.writeDouble(1.0);
    f.writeDouble(2.0);
    f.writePoint3d(AcGePoint3d(3, 3, 3));
    f.writeBool(false);
    f.writeInt32(2);
    f.writeSoftPointerId(AcDbSoftPointerId());
    f.writeSoftPointerId(AcDbSoftPointerId(a));
    // Byte 4 differs from the rest because it holds the superscript choice. A chunk of 3 bytes
    // ends before it and leaves the default, true, while reserved[0] becomes 9. With 12 bytes the
    // 0 is read as false and padding[2] becomes 9. With none, everything keeps its default.
    char bytes[12] = {9, 9, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9};
    f.writeBChunk(ads_binary{static_cast<Adesk::Int16>(length), bytes});
    f.writeInt32(VLT_CHoehenKotenKette::ms_rEvezOdade);
    BinaryDwgFiler in(f.data(), f.references());
    VLT_CHoehenKotenKette back;
    // Set beforehand, so that the false expected below proves that reading version 1 resets the
    // option instead of leaving it alone.
    back.useNormalAsDir(true);
    ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
    EXPECT_FALSE(back.useNormalAsDir());
    // Two entries were counted, but the null one is dropped on reading.
    ASSERT_EQ(back.getMarkIds().length(), 1);
    EXPECT_EQ(back.getMarkIds()[0], a);
    EXPECT_EQ(back.options().reserved[0], length == 0 ? 0 : 9);
    EXPECT_EQ(back.superscript(), length == 0 || length == 3);  // byte 4 only from longer chunks
    EXPECT_EQ(back.options().padding[2], length == 12 ? 9 : 0);
    EXPECT_TRUE(in.atEnd());
  }
  // The chain writes every entry, the null one included.
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForRead, [&](VLT_CHoehenKotenKette& c) {
    BinaryDwgFiler out;
    ASSERT_EQ(c.dwgOutFields(&out), Acad::eOk);
    VLT_CHoehenKotenKette back;
    BinaryDwgFiler in(out.data(), out.references());
    ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
    // The duplicate survives: a null entry is left out, a repeated mark is not.
    EXPECT_EQ(back.getMarkIds().length(), 2);  // a, a: the null entry is left out
  });
}

TEST_F(RecordTest, OnlyAFileAsksTheEditorForTheSuperscriptChoice) {
  // With false in the setup the chain starts with superscript on. The editor below answers the
  // opposite, so it can be told which of the two decided.
  ASSERT_EQ(vlt_setSmallMmToSetup(false, db), Acad::eOk);
  TestInfoDialog editor;
  editor.superscript = false;
  VLT_CHoehenKotenKette chain;
  BinaryDwgFiler undo(AcDb::kUndoFiler, db);
  ASSERT_EQ(chain.dwgOutFields(&undo), Acad::eOk);
  EXPECT_EQ(editor.superscriptAsked, 0);
  EXPECT_TRUE(chain.superscript());  // the setup's choice
  BinaryDwgFiler file(AcDb::kFileFiler, db);
  ASSERT_EQ(chain.dwgOutFields(&file), Acad::eOk);
  EXPECT_EQ(editor.superscriptAsked, 1);
  // Filing to a file changes the chain itself and not just the record: the editor's answer
  // replaces the choice from the setup.
  EXPECT_FALSE(chain.superscript());
  VLT_CHoehenKotenKette back;
  BinaryDwgFiler in(file.data(), file.references(), AcDb::kFileFiler, db);
  ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
  // Reading from a file tells the editor the stored choice, exactly once.
  EXPECT_EQ(editor.superscriptRead, std::vector<bool>{false});
}

TEST_F(RecordTest, TheTranslationFilerLeavesTheScalesAndAStaleScaleIsWrittenWithoutName) {
  const long fifty = scaleId(*db, L"1:50");
  const AcDbObjectId mark = addMark(AcDbObjectId::kNull, {0, 0, 0}, {0, 1, 0}, nullptr,
                                    [&](VLT_CHoehenKote& m) { m.setAnnoScales({fifty, 424242}); });
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [&](VLT_CHoehenKote& m) {
    BinaryDwgFiler xlate(AcDb::kIdXlateFiler, db);
    ASSERT_EQ(m.dwgOutFields(&xlate), Acad::eOk);
    // The record was written while the mark had two ids. Since the mark still has just this one
    // after reading, the translation filer neither brought scales along nor cleared those present.
    m.setAnnoScales({fifty});
    BinaryDwgFiler in(xlate.data(), xlate.references(), AcDb::kIdXlateFiler, db);
    ASSERT_EQ(m.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(m.getAnnoScales(), std::set<long>{fifty});
    // By name in any other filer: the stale id has none and comes back as
    // a pending empty name.
    m.setAnnoScales({fifty, 424242});
    BinaryDwgFiler copy(AcDb::kCopyFiler, db);
    ASSERT_EQ(m.dwgOutFields(&copy), Acad::eOk);
    BinaryDwgFiler back(copy.data(), copy.references(), AcDb::kCopyFiler, db);
    ASSERT_EQ(m.dwgInFields(&back), Acad::eOk);
    EXPECT_EQ(m.getAnnoScales(), std::set<long>{fifty});
    EXPECT_EQ(m.clonedAnnoScales(), std::set<CString>{CString()});
  });
}

TEST_F(RecordTest, NamesTheDrawingLacksWaitAndJoinTheScalesFoundWhenTheDrawingIsRead) {
  const long half = scaleId(*db, L"1:2", 2.0);
  const long gone = scaleId(*db, L"1:25", 25.0);
  const AcDbObjectId mark = addMark(addChain(), {0, 0, 0}, {0, 1, 0}, nullptr,
                                    [&](VLT_CHoehenKote& m) { m.setAnnoScales({half, gone}); });
  const AcDbObjectId erased = addMark(addChain(), {2, 0, 0}, {2, 1, 0}, nullptr,
                                      [&](VLT_CHoehenKote& m) { m.setAnnoScales({gone}); });
  std::vector<std::uint8_t> bytes = vlt::host::testing::drawingBytes(*db);
  // The second drawing has "1:2" and a "1:25" of its own only after the read.
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(back, bytes).ok());
  const AcDbObjectId markBack = vlt::host::testing::idOfHandle(back, mark.handle());
  // The scales of that drawing were read with it: the mark has both.
  with<VLT_CHoehenKote>(markBack, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
    EXPECT_EQ(scaleNames(back, m.getAnnoScales()), (std::set<CString>{L"1:2", L"1:25"}));
  });
  // Read into a drawing that lacks "1:25": pending, then added to the
  // scale found while reading (not put in its place).
  AcDbObjectContextCollection* scales = db->objectContextManager()->contextCollection(ACDB_ANNOTATIONSCALES_COLLECTION);
  BinaryDwgFiler markOut(AcDb::kCopyFiler, db);
  BinaryDwgFiler erasedOut(AcDb::kCopyFiler, db);
  with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) { ASSERT_EQ(m.dwgOutFields(&markOut), Acad::eOk); });
  with<VLT_CHoehenKote>(erased, AcDb::kForRead, [&](VLT_CHoehenKote& m) { ASSERT_EQ(m.dwgOutFields(&erasedOut), Acad::eOk); });
  // Both records have to be written before the scale goes. Names are looked up from the ids while
  // writing, and without the scale the name would be lost, as with the stale id in the test above.
  ASSERT_EQ(scales->removeContext(L"1:25"), Acad::eOk);
  with<VLT_CHoehenKote>(mark, AcDb::kForWrite, [&](VLT_CHoehenKote& m) {
    BinaryDwgFiler file(markOut.data(), markOut.references(), AcDb::kFileFiler, db);
    ASSERT_EQ(m.dwgInFields(&file), Acad::eOk);
    EXPECT_EQ(m.getAnnoScales(), std::set<long>{half});
    EXPECT_EQ(m.clonedAnnoScales(), std::set<CString>{L"1:25"});
  });
  with<VLT_CHoehenKote>(erased, AcDb::kForWrite, [&](VLT_CHoehenKote& m) {
    BinaryDwgFiler file(erasedOut.data(), erasedOut.references(), AcDb::kFileFiler, db);
    ASSERT_EQ(m.dwgInFields(&file), Acad::eOk);
    // Erased after reading, so its name is already waiting when the names are resolved below.
    m.erase();
  });
  // A new scale under the old name. The mark is expected to have this new id, found through the
  // name.
  const long again = scaleId(*db, L"1:25", 25.0);
  VLT_CHoehenKote::handleAnnoScalesForDXF();
  with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
    EXPECT_EQ(m.getAnnoScales(), (std::set<long>{half, again}));
    EXPECT_TRUE(m.clonedAnnoScales().empty());
  });
  // The erased mark was passed over: its names still wait.
  with<VLT_CHoehenKote>(erased, AcDb::kForRead,
                        [&](VLT_CHoehenKote& m) { EXPECT_EQ(m.clonedAnnoScales(), std::set<CString>{L"1:25"}); });
}

TEST_F(RecordTest, InADrawingReadAsAnExternalReferenceAMissingScaleIsLookedForWithItsSuffix) {
  const long odd = scaleId(*db, L"1:37", 37.0);
  const AcDbObjectId mark = addMark(addChain(), {0, 0, 0}, {0, 1, 0}, nullptr,
                                    [&](VLT_CHoehenKote& m) { m.setAnnoScales({odd}); });
  BinaryDwgFiler out(AcDb::kCopyFiler, db);
  with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) { ASSERT_EQ(m.dwgOutFields(&out), Acad::eOk); });
  AcDbDatabase host;
  const AcDbObjectId xrefBlock = makeBlock(host, L"XR");
  AcDbDatabase xref;
  // This makes xref count as an external reference, attached through the block XR of host.
  xref.vltSetXrefBlockId(xrefBlock);
  // The order matters: the first pass needs a drawing without the suffixed scale, and the second
  // adds it for good. The record names "1:37", which xref lacks, so "1:37_XREF" is looked for. In
  // the first pass that suffixed name is also the one left waiting.
  for (const bool suffixed : {false, true}) {
    if (suffixed) scaleId(xref, L"1:37_XREF", 37.0);
    VLT_CHoehenKote read;
    BinaryDwgFiler in(out.data(), out.references(), AcDb::kCopyFiler, &xref);
    ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
    if (suffixed) {
      EXPECT_EQ(scaleNames(xref, read.getAnnoScales()), std::set<CString>{L"1:37_XREF"});
      EXPECT_TRUE(read.clonedAnnoScales().empty());
    } else {
      EXPECT_TRUE(read.getAnnoScales().empty());
      EXPECT_EQ(read.clonedAnnoScales(), std::set<CString>{L"1:37_XREF"});
    }
  }
}

TEST_F(RecordTest, AMarkReadWithoutChainGetsAnEmergencyChainOnTheDamagedLayer) {
  const AcDbObjectId lost = addMark(AcDbObjectId::kNull, {0, 0, 0}, {0, 1, 0});
  addMark(addChain(), {5, 0, 0}, {5, 1, 0});
  // Clears earlier dialogs, so that the single one counted at the end comes from saving and
  // reopening. The second mark, which has its chain, must not add another.
  vlt::host::resetDialogs();
  auto back = vlt::host::testing::saveAndReopen(*db);
  const AcDbObjectId lostBack = vlt::host::testing::idOfHandle(*back, lost.handle());
  AcDbObjectId chainBack;
  with<VLT_CHoehenKote>(lostBack, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
    chainBack = m.getKotenKettenId();
    ACHAR* layer = m.layer();
    EXPECT_STREQ(layer, VLT_CHoehenKote::kDamagedLayer);
    // layer() returns a string that the caller has to free.
    acutDelBuffer(layer);
  });
  ASSERT_FALSE(chainBack.isNull());
  with<VLT_CHoehenKotenKette>(chainBack, AcDb::kForRead, [&](VLT_CHoehenKotenKette& c) {
    ASSERT_EQ(c.getMarkIds().length(), 1);
    EXPECT_EQ(c.getMarkIds()[0], lostBack);
    EXPECT_EQ(c.ownerId(), back->modelSpaceId());
    // handseed is the next handle the first drawing would give out. A handle at or above it shows
    // that the chain was newly made and did not take one already in use.
    EXPECT_GE(c.objectId().handle().value(), db->handseed().value());
  });
  const auto dialogs = vlt::host::dialogRecords();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_NE(dialogs[0].text.find(L"VLT_DAMAGED_LM"), std::wstring::npos);
}

TEST_F(RecordTest, ACopyOrUndoResolvesTheSymbolBlockAgainAndAFileKeepsTheBlockAsStored) {
  const AcDbObjectId mark = addMark(addChain(), {0, 0, 0}, {0, 1, 0}, nullptr,
                                    [](VLT_CHoehenKote& m) { m.kind(VLT_CHoehenKote::kFertig); });
  const AcDbObjectId stored = read<VLT_CHoehenKote>(mark, [](VLT_CHoehenKote& m) { return m.symbolBlockId(); });
  ASSERT_FALSE(stored.isNull());
  // The kind's name now leads to another block.
  with<AcDbBlockTableRecord>(stored, AcDb::kForWrite, [](AcDbBlockTableRecord& b) { b.setName(L"OLD_FINISHED"); });
  const AcDbObjectId renewed = makeBlock(*db, L"VLT_LevelMark_Finished");
  with<VLT_CHoehenKote>(mark, AcDb::kForRead, [&](VLT_CHoehenKote& m) {
    for (const AcDb::FilerType type : {AcDb::kUndoFiler, AcDb::kFileFiler, AcDb::kDeepCloneFiler}) {
      BinaryDwgFiler out(type, db);
      ASSERT_EQ(m.dwgOutFields(&out), Acad::eOk);
      VLT_CHoehenKote fresh;
      BinaryDwgFiler in(out.data(), out.references(), type, db);
      ASSERT_EQ(fresh.dwgInFields(&in), Acad::eOk);
      // Of the three filers, undo looks the block up again by the name of the kind and finds the
      // new one. The file and deep clone filers keep the stored id, although that block now has
      // another name.
      EXPECT_EQ(fresh.symbolBlockId(), type == AcDb::kUndoFiler ? renewed : stored) << type;
    }
  });
}

}  // namespace
}  // namespace vlt::drafting::test
