// The standard section: the catalogue record drawn by the editor
// application, the appended entities it owns and draws in their colours,
// erase and transformation that do nothing, and its record with the
// entity part after the layout marker.
#include "vltsection/standardsection.h"

#include "db/dbents.h"
#include "display/display.h"
#include "fixture.h"
#include "sectioneditor.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <cstring>
#include <vector>

namespace vlt::ck::test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;
using S = VLT_CKstandardSection;

// Counts the draws that the section hands over and keeps one word of the record it was given. It
// adds a single line of its own, so a test can tell the editor's drawing from the section's two
// entities.
class StandardEditor : public FakeClassEditor<VLT_CKstandardSection_2ARX> {
 public:
  void drawStandardSection(AcGiWorldDraw* wd, const unsigned char* record) override {
    ++draws;
    // Bytes 8 to 11 hold the third word. It comes out right only if the pointer is to the start of
    // the record and not to some part behind its first words.
    std::memcpy(&thirdWord, record + 8, 4);
    const AcGePoint3d line[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)};
    wd->geometry().worldLine(line);
  }
  int draws = 0;
  std::int32_t thirdWord = 0;
};

class StandardSectionTest : public SectionTest {
 protected:
  // The class keeps the pointer in static state, while the editor is a member of the fixture and
  // dies with each test. Without the reset the next test would start with a dangling pointer.
  void TearDown() override { S::setProtExt(nullptr); }
  StandardEditor editor;
};

// A record of `size` bytes whose first words are `words`.
vlt::Blob record(std::vector<std::int32_t> words, std::uint32_t size) {
  vlt::Blob b(size);
  // The smaller of the two lengths is copied: five words into size 0 copy nothing, and two words
  // into size 12 copy 8 bytes.
  const std::size_t bytes = std::min<std::size_t>(size, words.size() * 4);
  if (bytes > 0) std::memcpy(b.data(), words.data(), bytes);  // an empty blob has no data
  return b;
}

AcDbLine* line(const AcGePoint3d& from, const AcGePoint3d& to, Adesk::UInt16 colour) {
  auto* l = new AcDbLine(from, to);
  l->setColorIndex(colour);
  return l;
}

// Gives a section two parallel lines in colours 1 and 3, different so that a drawing shows which
// entity got which colour. The section owns the lines, and the caller owns the section until it is
// added to a database.
S* section(vlt::Blob blob, int index = 0) {
  auto* s = new S();
  s->setBlob(blob);
  s->setSubElemIndex(index);
  s->appendElem(line(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 1));
  s->appendElem(line(AcGePoint3d(0, 1, 0), AcGePoint3d(2, 1, 0), 3));
  return s;
}

// A point entity that tells when it is deleted.
struct Watched : AcDbPoint {
  // The flag lives outside the entity, so it can still be read after the entity is gone.
  explicit Watched(bool& gone) : gone(gone) {}
  ~Watched() override { gone = true; }
  bool& gone;
};

TEST_F(StandardSectionTest, ACatalogueRecordIsTheEditorsToDrawAndNothingElseIsDrawn) {
  // First words 11 and 3 make a catalogue record. The third word, 42, is there for the editor to
  // find.
  const AcDbObjectId id = add(section(record({11, 3, 42}, 20)));
  {
    Display d(db);
    d.draw(open<S>(id).object());
    EXPECT_TRUE(d.scene().primitives().empty()) << "no editor application: nothing, not even the entities";
  }
  S::setProtExt(&editor);
  Display d(db);
  d.draw(open<S>(id).object());
  EXPECT_EQ(editor.draws, 1);
  EXPECT_EQ(editor.thirdWord, 42) << "the record from its start";
  // One primitive is the editor's line. The section's own two lines would make it three.
  EXPECT_EQ(d.scene().primitives().size(), 1u);
}

TEST_F(StandardSectionTest, OtherwiseItDrawsItsEntitiesEachInItsColour) {
  struct Case {
    vlt::Blob blob;
    const char* what;
  };
  // Each case misses the pair 11, 3 in another way: no words at all, a second word of 4, and a
  // record that ends after the first word, so that there is no second to read.
  const Case cases[] = {{vlt::Blob(), "no record"},
                        {record({11, 4}, 8), "another kind"},
                        {record({11}, 4), "a record shorter than two words"}};
  // The editor is installed although it must not be called. Only so does the count of zero at the
  // end show that the section chose its own entities.
  S::setProtExt(&editor);
  for (const Case& c : cases) {
    const AcDbObjectId id = add(section(c.blob));
    Display d(db);
    d.draw(open<S>(id).object());
    const auto lines = ofKind(d, Kind::kPolyline);
    ASSERT_EQ(lines.size(), 2u) << c.what;
    EXPECT_EQ(lines[0]->traits.colorIndex, 1);
    EXPECT_EQ(lines[1]->traits.colorIndex, 3);
    EXPECT_EQ(lines[1]->points[0], AcGePoint3d(0, 1, 0));
  }
  EXPECT_EQ(editor.draws, 0);
}

TEST_F(StandardSectionTest, OwnsItsEntitiesAndNeitherErasesNorTransformsOfItsOwn) {
  bool gone = false;
  {
    // The section is never added to a database, so leaving the block destroys it and with it the
    // entity it took over.
    S s;
    s.appendElem(new Watched(gone));
    EXPECT_EQ(s.elements().length(), 1);
    EXPECT_FALSE(gone);
  }
  EXPECT_TRUE(gone);

  const AcDbObjectId id = add(section(record({1, 2}, 8)));
  {
    auto s = open<S>(id, AcDb::kForWrite);
    // The call reports success but moves nothing: the section's transformation stays the identity
    // and the first line still starts at the origin, not at (5, 0, 0).
    ASSERT_EQ(s->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eOk);
    EXPECT_TRUE(s->getTransformation().isEqualTo(AcGeMatrix3d::kIdentity));
    EXPECT_EQ(static_cast<const AcDbLine*>(s->elements()[0])->startPoint(), AcGePoint3d(0, 0, 0));
  }
  S::setProtExt(&editor);
  // The editor is installed first, so the zero below means that the section sent no notice, not
  // that nobody was there to receive it.
  EXPECT_EQ(open<S>(id, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_EQ(editor.erased, 0) << "no erase notice";
}

void expectSame(const S& want, const S& got) {
  const vlt::Blob a = want.getBlob(), b = got.getBlob();
  // The sizes must agree before the bytes are compared, since memcmp reads a.size() bytes from
  // both. The entities are left out because a section read back has none.
  ASSERT_EQ(b.size(), a.size());
  EXPECT_TRUE(a.size() == 0 || std::memcmp(a.data(), b.data(), a.size()) == 0);  // an empty blob has no data
  EXPECT_EQ(got.getSubElemIndex(), want.getSubElemIndex());
}

TEST_F(StandardSectionTest, ItsRecordGoesThroughEveryFilingPath) {
  for (std::uint32_t size : {20u, 0u}) {
    SCOPED_TRACE(size);
    vlt::kit::testing::ObjectCase<S> c;
    // Size 20 takes all five words and size 0 none of them, so the same call also makes a section
    // with an empty record. The index 7 becomes 8 in the change below.
    c.make = [size] { return section(record({11, 3, 9, 9, 9}, size), 7); };
    c.expectEqual = expectSame;
    c.change = [](S& s) { s.setSubElemIndex(8); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

TEST_F(StandardSectionTest, TheDrawingReadAgainKeepsItsColourButNotItsEntities) {
  const AcDbObjectId id = add(section(record({1, 2}, 8), 3));
  // This is the section's own colour. The colours 1 and 3 belong to its entities, which do not
  // come back.
  open<S>(id, AcDb::kForWrite)->setColorIndex(5);
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    auto back = reopened(format);
    auto s = open<S>(idIn(*back, id));
    EXPECT_EQ(s->colorIndex(), 5);
    EXPECT_EQ(s->getSubElemIndex(), 3);
    EXPECT_EQ(s->elements().length(), 0);
  }
}

// The record: its bytes, the index, then `tail`.
template <class Tail>
std::unique_ptr<BinaryDwgFiler> recordWith(AcDbDatabase* db, Tail&& tail) {
  // The order written here is the order in which dwgInFields reads. Everything up to the index is
  // the same in both forms, and `tail` decides what follows.
  return recordOf(db, [&](BinaryDwgFiler& out) {
    const vlt::Blob b = record({11, 3}, 12);
    out.writeUInt32(b.size());
    out.writeBytes(b.data(), b.size());
    out.writeInt32(6);
    tail(out);
  });
}

TEST_F(StandardSectionTest, ARecordOfTheOlderFormReadsWithoutTheEntityPart) {
  // In the older form the end word comes straight after the index, where the newer form has its
  // marker.
  auto in = recordWith(db, [](AcDbDwgFiler& out) { out.writeInt32(123456789); });
  S s;
  // Set before reading: with no entity part in the record, nothing may overwrite the colour, so 4
  // has to survive.
  s.setColorIndex(4);
  ASSERT_EQ(s.dwgInFields(in.get()), Acad::eOk);
  EXPECT_EQ(s.getBlob().size(), 12u);
  EXPECT_EQ(s.getSubElemIndex(), 6);
  EXPECT_TRUE(s.isCatalogueRecord());
  EXPECT_EQ(s.colorIndex(), 4);
}

TEST_F(StandardSectionTest, ANewerVersionAnotherMarkerOrEndWordIsRefused) {
  struct Case {
    Adesk::Int32 marker;
    Adesk::Int32 version;
    Adesk::Int32 endWord;
  };
  // Each case departs in one value from marker 123456788, version 110 and end word 123456789:
  // first the version, then the marker, then the end word.
  for (const Case& c : {Case{123456788, 111, 123456789}, Case{5, 110, 123456789}, Case{123456788, 110, 123456788}}) {
    auto in = recordWith(db, [&](AcDbDwgFiler& out) {
      out.writeInt32(c.marker);
      out.writeInt32(c.version);
      S plain;
      // The qualified call writes the entity part alone, not a whole section record, so that the
      // end word follows where the reader looks for it.
      plain.AcDbEntity::dwgOutFields(&out);
      out.writeInt32(c.endWord);
    });
    S s;
    EXPECT_EQ(s.dwgInFields(in.get()), Acad::eMakeMeProxy) << c.marker << " " << c.version << " " << c.endWord;
  }
  // Written by hand: an empty record, the index 2, the marker and version 111. Nothing follows the
  // version, so the refusal is left to that number.
  vlt::kit::testing::expectNewerRecordStaysAProxy(section(record({11, 3}, 8), 2), [](AcDbObject&, AcDbDwgFiler& out) {
    out.writeUInt32(0);
    out.writeInt32(2);
    out.writeInt32(123456788);
    out.writeInt32(111);
  });
}

TEST_F(StandardSectionTest, ARecordCutShortAtAnyLengthFails) {
  // This section never goes into a database, so the test has to delete it itself.
  const std::unique_ptr<S> s(section(record({11, 3, 9}, 20), 7));
  vlt::kit::testing::expectEveryCutFails(db, *s);
}

}  // namespace
}  // namespace vlt::ck::test
