// The beam: hinge words and work laws, the end sections they and the cross
// sections reach, sorting, mirroring and turning, copying and splitting, its
// element information, and its record (every stored version in both
// formats, newer refused, the fields DXF once left out).
#include "fixture.h"
#include "scopes.h"

#include "vltdocument/elementinfo.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/cable.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <algorithm>

namespace vlt::fe::test::beam_test {
namespace {

using B = VLT_CBeam;
using S = VLT_CBeamSection;

// The defaults give type 1, an empty hinge word and profile 0, so a test spells out just the
// values it goes on to check.
S section(double ratio, int itp2 = 0, int type = 1, int profile = 0) {
  S s;
  s.setRatio(ratio);
  s.setItp2(itp2);
  s.setItyp(type);
  s.setProfileIndex(profile);
  return s;
}

// The stored order is kept, so comparing the result checks the sorting as well as the values.
std::vector<double> ratios(const B::Sections& sections) {
  std::vector<double> out;
  for (const S& s : sections) out.push_back(s.ratio());
  return out;
}

class BeamTest : public FeTest {
 protected:
  // Without a store the beam belongs to no system, which is the case where turnAround() fails.
  AcDbObjectId addBeam(AcDbObjectId start, AcDbObjectId end, AcDbObjectId store = AcDbObjectId::kNull) {
    auto* b = new B();
    if (!store.isNull()) b->setNodDatabaseId(store, L"DIZID");
    // add() leaves the beam open, so the nodes can still be set through `b`. After close() the
    // object is reached through its id.
    const AcDbObjectId id = add(b);
    b->setStartNode(start, true);
    b->setEndNode(end, true);
    b->close();
    return id;
  }
};

// Gives a beam values that mostly differ from those of a new one, so that a field lost in filing
// or copying shows up as its default.
void fill(B& b) {
  b.setStartPoint(AcGePoint3d(0, 0, 0));
  b.setEndPoint(AcGePoint3d(6, 0, 0));
  b.setBeddingProfileIndex(3);
  b.setNumberStructEdge(11);
  // 70001 is above 65535, so a cross section squeezed into 16 bits anywhere on the way would come
  // back as 4465.
  b.setStartCrossSection(70001);
  b.setEndCrossSection(2);
  b.setAxisMode(B::kPile);
  b.showSections(true);
  b.setAutoGenerateSections(false);
  // Given out of order on purpose: the setter sorts them to 0.0, 0.5 and 1.0.
  b.setUserDefinedSections({section(1.0, 0, 1, 5), section(0.0, 0, 1, 4), section(0.5, 0, 0, 6)});
  // The hinges come after the sections, because setting a hinge also writes its word into the
  // section at that end.
  b.setStartHinge(5 + 2 * 65536);
  // The seven flags are bits 0 to 6 of the word: 1 + 2 + 64 = 67, the value the copying and filing
  // tests expect.
  b.setEndHinge(true, true, false, false, false, false, true);
  b.setGroupNumber(7);
}

TEST(BeamHinges, WordsAndWorkLaws) {
  B b;
  // A hinge word holds the flags in its low part and the work law as a multiple of 65536, here
  // flags 3 and law 9.
  b.setStartHinge(3 + 9 * 65536);
  b.setStartHinge(true, false, false, false, false, false, true);
  // The first flag counts 1 and the last 64. Nothing of the former 3 or of the law 9 remains.
  EXPECT_EQ(b.getStartHinge(), 65);
  EXPECT_EQ(b.getStartWorklaw(), 0) << "the flags clear the work law";
  b.setStartHinge(5 + 2 * 65536);
  EXPECT_EQ(b.getStartWorklaw(), 2);
  b.setStartWorklaw(7);
  // Only the law part is exchanged: 2 gives way to 7 and the flags 5 stay.
  EXPECT_EQ(b.getStartHinge(), 5 + 7 * 65536);
  // A negative work-law part goes before the new one comes.
  b.setEndHinge(-5 - 3 * 65536);
  // The word is -196613. Division that cuts toward zero gives -3 with a remainder of -5, while an
  // arithmetic shift by 16 bits would give -4.
  EXPECT_EQ(b.getEndWorklaw(), -3);
  b.setEndWorklaw(4);
  // The remainder -5 stays and 4 * 65536 is added, which makes 262139.
  EXPECT_EQ(b.getEndHinge(), -5 + 4 * 65536);
  b.setEndHinge(-1);
  b.setEndWorklaw(1);
  // -1 has no law part, so all of it stays and the sum is 65535.
  EXPECT_EQ(b.getEndHinge(), -1 + 65536);
}

TEST_F(BeamTest, TheHingeWordReachesTheSectionAtItsEnd) {
  const struct {
    double first, last;
    // The limit at the start lies between 0.001 and 0.002 with no lower bound seen down to -0.5.
    // At the end 0.999 is near enough but 1.0012 is too far beyond, so that test works in both
    // directions.
    bool startReached, endReached;
  } rows[] = {{0.001, 0.999, true, true}, {0.002, 1.0012, false, false}, {-0.5, 1.0, true, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first);
    B b;
    // 0x80 lies just above the seven flag bits, so it shows whether the rest of a section's word
    // survives when a hinge is written into it.
    b.setUserDefinedSections({section(row.first, 0x80), section(row.last, 0x80)});
    b.setStartHinge(1);
    b.setEndHinge(2 + 65536);
    const B::Sections& s = b.getUserDefinedSections();
    // 0x80 stays and the flag 1 joins it, giving 0x81.
    EXPECT_EQ(s.front().itp2(), row.startReached ? 0x81 : 0x80);
    EXPECT_EQ(s.back().itp2(), row.endReached ? 0x82 + 65536 : 0x80) << "the whole word";
  }
  B b;
  // All seven flag bits are set beforehand. The result 4 proves that the old flags are cleared and
  // not merely combined with the new ones, which would leave 0x7F.
  b.setUserDefinedSections({section(0.0, 0x7F)});
  b.setStartHinge(4);
  {
    UndoScope undo;
    b.setStartHinge(8);
  }
  EXPECT_EQ(b.getStartHinge(), 4) << "nothing set during undo";
  // During undo the section gets the word the beam still holds, not the 8 that was passed, so beam
  // and section stay in step.
  EXPECT_EQ(b.getUserDefinedSections().front().itp2(), 4) << "the stored word copied";
}

TEST(BeamSections, SortedMarkedAlignedAndMirrored) {
  B b;
  b.setUserDefinedSections({section(0.7, 0, 1), section(0.2, 0, 1), section(0.5, 0, 0)});
  EXPECT_EQ(ratios(b.getUserDefinedSections()), (std::vector<double>{0.2, 0.5, 0.7}));
  std::vector<int> types;
  for (const S& s : b.getUserDefinedSections()) types.push_back(s.ityp());
  // Setting the list adds 2 to these types: the 1 of the outer sections becomes 3 and the 0 of the
  // middle one becomes 2.
  EXPECT_EQ(types, (std::vector<int>{3, 2, 3}));

  // Only one end is aligned, the start first; the getter changes nothing.
  b.setStartCrossSection(8);
  b.setEndCrossSection(9);
  b.setUserDefinedSections({section(0.0), section(1.0)});
  EXPECT_EQ(b.getUserDefinedSections().front().profileIndex(), 8);
  // Both ends have a section, but the start took its profile 8 and that ended the alignment, so
  // the last one keeps 0 instead of 9.
  EXPECT_EQ(b.getUserDefinedSections().back().profileIndex(), 0);
  b.setUserDefinedSections({section(0.5), section(1.0)});
  // No section lies at the start now, so the end gets its turn and takes 9.
  EXPECT_EQ(b.getUserDefinedSections().back().profileIndex(), 9);
  b.setEndCrossSection(12);
  EXPECT_EQ(b.getUserDefinedSections().back().profileIndex(), 12) << "a new cross section reaches its end";

  // The middle section at 0.25 shows both halves of the work: each ratio r becomes 1 - r and the
  // order is reversed, so the list stays ascending.
  B::Sections list = {section(0.0, 1), section(0.25, 2), section(1.0, 3)};
  B::invertSections(list);
  EXPECT_EQ(ratios(list), (std::vector<double>{0.0, 0.75, 1.0}));
  EXPECT_EQ(list.front().itp2(), 3) << "the former last comes first";
}

TEST_F(BeamTest, TurningMirrorsTheSections) {
  // The turn needs a beam that belongs to a system; the loose beam further down shows the refusal.
  const AcDbObjectId store = addSystem();
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(5, 0, 0));
  const AcDbObjectId id = addBeam(a, b, store);
  // The opened beam is a temporary that ends with its statement, so it is closed again before the
  // next line opens it for writing.
  open<B>(id, AcDb::kForWrite)->setUserDefinedSections({section(0.0), section(0.3)});
  open<B>(id, AcDb::kForWrite)->setStartHinge(3);
  EXPECT_EQ(open<B>(id, AcDb::kForWrite)->turnAround(), Acad::eOk);
  {
    auto beam = open<B>(id);
    EXPECT_EQ(beam->getStartNodeId(), b);
    // 0.0 becomes 1.0 and 0.3 becomes 0.7, listed in ascending order again.
    EXPECT_EQ(ratios(beam->getUserDefinedSections()), (std::vector<double>{0.7, 1.0}));
    // The nodes changed places but the hinge did not: the 3 set at node `a` now applies at node
    // `b`, the new start.
    EXPECT_EQ(beam->getStartHinge(), 3) << "hinges keep their ends";
  }
  // A failed turn (no system) leaves the sections.
  const AcDbObjectId loose = addBeam(a, b);
  open<B>(loose, AcDb::kForWrite)->setUserDefinedSections({section(0.0), section(0.3)});
  EXPECT_EQ(open<B>(loose, AcDb::kForWrite)->turnAround(), Acad::eInvalidInput);
  EXPECT_EQ(ratios(open<B>(loose)->getUserDefinedSections()), (std::vector<double>{0.0, 0.3}));
}

TEST_F(BeamTest, PropertiesAreCopiedButNotTheSections) {
  auto* source = new B();
  fill(*source);
  source->showCoordinateSystem(true);
  const AcDbObjectId sourceId = add(source);
  source->close();
  const AcDbObjectId targetId = add(new B());
  {
    auto target = open<B>(targetId, AcDb::kForWrite);
    // The source is opened inside the argument and stays open just for this statement.
    EXPECT_EQ(target->copyPropertiesFrom(*open<B>(sourceId).object(), 0), Acad::eOk);
    EXPECT_EQ(target->getBeddingProfileIndex(), 3);
    EXPECT_EQ(target->numberStructEdge(), 11);
    EXPECT_EQ(target->getStartCrossSection(), 70001u);
    EXPECT_EQ(target->getEndHinge(), 67);
    EXPECT_EQ(target->getAxisMode(), B::kPile);
    EXPECT_FALSE(target->getAutoGenerateSections());
    EXPECT_TRUE(target->showCoordinateSystem());
    EXPECT_TRUE(target->getUserDefinedSections().empty());
    // fill() switched this on in the source. Like the section list, it is not carried over.
    EXPECT_FALSE(target->showSections());
    VLT_CPLFECable cable;
    // A cable is not a beam, so the copy is refused, although both are elements of the model.
    EXPECT_EQ(target->copyPropertiesFrom(cable, 0), Acad::eInvalidInput);
  }
  // The using declaration makes the split notice callable from the test.
  struct Piece : B {
    using B::onHasBeenSplit;
  };
  auto* piece = new Piece();
  add(piece);
  // The piece takes its properties from the object whose id it is given, here the filled beam.
  EXPECT_EQ(piece->onHasBeenSplit(sourceId, AcGePoint3d::kOrigin), Acad::eOk);
  EXPECT_EQ(piece->getEndCrossSection(), 2u);
  EXPECT_EQ(piece->getStartHinge(), 5 + 2 * 65536);
  // The id names a line and not a beam, so there is nothing to copy from, yet the status is eOk.
  EXPECT_EQ(piece->onHasBeenSplit(addLine(), AcGePoint3d::kOrigin), Acad::eOk) << "not found: reported";
  piece->close();
}

// Numbers set as a record sets them.
template <class T>
struct Numbered : T {
  // Writes the field directly, because setNumber() leaves the number as it is when no numbering
  // extension is present. `this->` is needed since the member comes from a base that depends on T.
  void number(Adesk::UInt32 n) { this->numberField() = n; }
};

TEST_F(BeamTest, ElementInformationShortAndLong) {
  AcDbObjectId nodes[2];
  for (int i = 0; i < 2; ++i) {
    auto* node = new Numbered<VLT_CPLNode>();
    node->number(static_cast<Adesk::UInt32>(3 + i));
    node->setKnotPoint(AcGePoint3d(5.0 * i, 0, 0));
    nodes[i] = add(node);
    node->close();
  }
  auto* beam = new Numbered<B>();
  beam->number(12);
  add(beam);
  beam->setStartNode(nodes[0], true);
  beam->setEndNode(nodes[1], true);
  beam->setEndCrossSection(2);
  beam->setAxisMode(static_cast<B::AxisMode>(7));
  // -1 is shown as 65535 below, the unsigned reading of a 16-bit number.
  beam->setGroupNumber(-1);
  vlt::ElementInfoContext title;
  title.setTitleOnly(true);
  beam->appendElementInfo(title);
  ASSERT_EQ(title.lines().size(), 1u);
  // The start cross section was never set, so the 1 in "CS 1-2" is the value of a new beam.
  EXPECT_EQ(title.lines()[0], L"FE Beam 12 (3-4) CS 1-2");
  vlt::ElementInfoContext full;
  beam->appendElementInfo(full);
  const std::vector<std::wstring> want = {L"FE Beam 12", L"  Group: 65535", L"  Nodes: 3 - 4",
                                          L"  Cross Section: 1-2", L"  Beam Axis: Pile"};
  EXPECT_EQ(full.lines(), want);
  beam->close();
}

TEST_F(BeamTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<B> c;
  c.make = [] {
    auto* b = new B();
    fill(*b);
    return b;
  };
  c.expectEqual = [](const B& want, const B& got) {
    EXPECT_EQ(got.getBeddingProfileIndex(), want.getBeddingProfileIndex());
    EXPECT_EQ(got.numberStructEdge(), want.numberStructEdge());
    EXPECT_EQ(got.getStartHinge(), want.getStartHinge());
    EXPECT_EQ(got.getEndHinge(), want.getEndHinge());
    EXPECT_EQ(got.getStartCrossSection(), want.getStartCrossSection());
    EXPECT_EQ(got.getEndCrossSection(), want.getEndCrossSection());
    EXPECT_EQ(got.getAxisMode(), want.getAxisMode());
    EXPECT_EQ(got.showSections(), want.showSections());
    EXPECT_EQ(got.getAutoGenerateSections(), want.getAutoGenerateSections());
    EXPECT_EQ(got.getGroupNumber(), want.getGroupNumber());
    EXPECT_EQ(got.getEndPoint(), want.getEndPoint());
    const B::Sections& w = want.getUserDefinedSections();
    const B::Sections& g = got.getUserDefinedSections();
    // An ASSERT and not an EXPECT: it leaves the lambda when the sizes differ, so the loop cannot
    // index past the shorter list.
    ASSERT_EQ(g.size(), w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
      EXPECT_EQ(g[i].ratio(), w[i].ratio());
      // The binary record packs both into one word, as the analysis database does.
      EXPECT_EQ(g[i].packedHinge(), w[i].packedHinge());
      EXPECT_EQ(g[i].profileIndex(), w[i].profileIndex());
      EXPECT_EQ(g[i].ityp(), w[i].ityp());
    }
  };
  // Any value other than the 3 from fill() will do, so that the changed beam can be told from the
  // filed one.
  c.change = [](B& b) { b.setBeddingProfileIndex(9); };
  vlt::kit::testing::expectRoundTrips(c);
}

// A binary record of `version` written by hand: for 1 the older layout
// (bedding -3, one section, one load id), for 2 to 4 the line element's
// record of `like` and the beam's fields as far as the version holds them.
std::unique_ptr<BinaryDwgFiler> beamRecord(AcDbDatabase* db, const B& like, int version, Adesk::Int16 bedding = -3) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  // The qualified call bypasses the virtual one and writes the entity part alone. A plain call
  // would write the whole current beam record ahead of the hand-made one.
  like.AcDbEntity::dwgOutFields(&out);
  out.writeUInt16(static_cast<Adesk::UInt16>(version));
  S one = section(0.0, 0x41, 3, 6);
  one.setSpringWorkLaw(2);
  if (version == 1) {
    out.writeInt32(12);
    out.writeInt16(2);
    out.writeInt16(bedding);
    out.writeHardPointerId(AcDbHardPointerId());
    out.writeHardPointerId(AcDbHardPointerId());
    out.writeInt16(77);
    // The section count, here in 16 bits, must match the one section written next. The later
    // layouts store it in 32 bits.
    out.writeInt16(1);
    one.dwgOutFields(&out);
    out.writeInt16(0);
  } else if (version >= 2) {
    // Again a qualified call, so the line element's part is written without the beam's own fields.
    like.VLT_CPLFELinear::dwgOutFields(&out);
    out.writeInt16(3);
    out.writeInt16(11);
    out.writeInt32(65);
    out.writeInt32(66);
    out.writeUInt32(8);
    out.writeUInt32(9);
    out.writeUInt8(1);
    // The field that version 4 added stands before those of version 3, so the layouts do not
    // simply grow at their end and the order of these two blocks matters.
    if (version >= 4) out.writeInt32(1);
    if (version >= 3) {
      out.writeBool(false);
      out.writeUInt16(6);
      out.writeUInt32(1);
      one.dwgOutFields(&out);
    }
  }
  char byte = 0;
  // The one-byte chunk and the end word close the record in each version. Version 0 has nothing
  // between its version number and them.
  out.writeBChunk(ads_binary{1, &byte});
  out.writeInt32(B::kEndWord);
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

TEST_F(BeamTest, EveryStoredBinaryVersionReads) {
  B like;
  like.setEndPoint(AcGePoint3d(3, 0, 0));
  for (int version = 0; version <= 5; ++version) {
    SCOPED_TRACE(version);
    B b;
    // Two sections are put in first, so each case can tell whether the record replaced the list or
    // left it alone.
    b.setUserDefinedSections({section(0.4), section(0.6)});
    const Acad::ErrorStatus es = b.dwgInFields(beamRecord(db, like, version).get());
    // Version 5 is one above the newest known, so the record is refused whatever follows the
    // version number.
    if (version == 5) {
      EXPECT_EQ(es, Acad::eMakeMeProxy);
      continue;
    }
    ASSERT_EQ(es, Acad::eOk);
    switch (version) {
      case 0:
        EXPECT_EQ(b.getUserDefinedSections().size(), 2u) << "nothing of the beam's";
        EXPECT_TRUE(b.getAutoGenerateSections());
        break;
      case 1:
        EXPECT_EQ(b.getNumber(), 12u);
        EXPECT_EQ(b.getGroupNumber(), 2);
        EXPECT_EQ(b.numberStructEdge(), 77);
        ASSERT_EQ(b.getUserDefinedSections().size(), 1u) << "the sections read replace the list";
        // 0x41 is the hinge word of the section at ratio 0.0, which also gives the start cross
        // section 6. No section lies at the end, so the end keeps hinge 0 and cross section 1.
        EXPECT_EQ(b.getStartHinge(), 0x41) << "from the single section";
        EXPECT_EQ(b.getStartCrossSection(), 6u);
        EXPECT_EQ(b.getEndHinge(), 0);
        EXPECT_EQ(b.getEndCrossSection(), 1u);
        EXPECT_EQ(b.getAxisMode(), B::kEccentric);
        // The stored bedding is -3: it ends up as the eccentric axis mode and not as a profile
        // index.
        EXPECT_EQ(b.getBeddingProfileIndex(), 0);
        EXPECT_FALSE(b.getAutoGenerateSections());
        EXPECT_EQ(b.getAutoGenerateValue(), 0);
        break;
      case 2:
        EXPECT_EQ(b.getEndPoint(), AcGePoint3d(3, 0, 0));
        EXPECT_EQ(b.getStartHinge(), 65);
        EXPECT_EQ(b.getEndCrossSection(), 9u);
        EXPECT_EQ(b.getAxisMode(), B::kEccentric);
        EXPECT_TRUE(b.getAutoGenerateSections());
        // The record holds neither flag nor value, so 5 is what a new beam has. Version 1 gives 0
        // instead.
        EXPECT_EQ(b.getAutoGenerateValue(), 5);
        EXPECT_FALSE(b.showSections());
        EXPECT_EQ(ratios(b.getUserDefinedSections()), (std::vector<double>{0.4, 0.6})) << "kept";
        break;
      default:
        // This branch covers versions 3 and 4. Both bring the sections, but just version 4 brings
        // the display switch.
        EXPECT_EQ(b.showSections(), version >= 4);
        EXPECT_EQ(b.getAutoGenerateValue(), 6);
        ASSERT_EQ(b.getUserDefinedSections().size(), 1u);
        EXPECT_EQ(b.getUserDefinedSections().front().springWorkLaw(), 2);
        // The stored section has profile 6. The start cross section 8 was read before it and takes
        // its place.
        EXPECT_EQ(b.getUserDefinedSections().front().profileIndex(), 8) << "aligned with the start";
    }
  }
  // The sign of the bedding number in version 1 tells the axis mode: 4 means pile and stays as the
  // index, 0 means centred, and the -3 above meant eccentric with index 0.
  for (const auto& [bedding, mode, kept] :
       {std::tuple{Adesk::Int16{4}, B::kPile, 4}, std::tuple{Adesk::Int16{0}, B::kCentred, 0}}) {
    B b;
    ASSERT_EQ(b.dwgInFields(beamRecord(db, like, 1, bedding).get()), Acad::eOk);
    EXPECT_EQ(b.getAxisMode(), mode);
    EXPECT_EQ(b.getBeddingProfileIndex(), kept);
  }

  // A line element's record this class cannot read ends the beam's read
  // (read on, the beam's fields would be taken from the wrong bytes).
  {
    BinaryDwgFiler out(AcDb::kFileFiler, db);
    like.AcDbEntity::dwgOutFields(&out);
    out.writeUInt16(4);
    like.AcDbEntity::dwgOutFields(&out);
    out.writeUInt32(3);
    // The filler gives a reader that ran on enough bytes to consume, so the expected status comes
    // from refusing the inner record and not from running out of data.
    for (int i = 0; i < 40; ++i) out.writeInt32(i);
    BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db);
    B b;
    EXPECT_EQ(b.dwgInFields(&in), Acad::eMakeMeProxy);
  }

  // Its own record read back into it (as undo does): the sections once.
  B source;
  fill(source);
  ASSERT_EQ(source.dwgInFields(dwgOf(source).get()), Acad::eOk);
  // Three and not six: the beam already held these sections when it read them, so reading must
  // replace the list and not append to it.
  EXPECT_EQ(source.getUserDefinedSections().size(), 3u);
  std::unique_ptr<BinaryDwgFiler> whole = dwgOf(source);
  // Each proper prefix of the bytes has to fail, from nothing at all to all but the last byte. The
  // references stay complete, so the missing bytes alone cause the failure.
  for (std::size_t cut = 0; cut < whole->data().size(); ++cut) {
    std::vector<std::uint8_t> part(whole->data().begin(), whole->data().begin() + static_cast<long>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    B b;
    EXPECT_NE(b.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
}

// The item after the marker holds the version, so callers change it through the iterator plus one.
// A missing marker gives end(), which must be ruled out before that.
std::vector<DxfItem>::iterator markerOf(std::vector<DxfItem>& items, const wchar_t* subclass) {
  return std::find_if(items.begin(), items.end(),
                      [&](const DxfItem& i) { return i.code == 100 && i.text == subclass; });
}

TEST_F(BeamTest, DxfKeepsEveryFieldAndReadsOlderRecords) {
  B source;
  fill(source);
  std::vector<DxfItem> items = dxfOf(source);
  EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const DxfItem& i) { return i.text == L"AcDbEntity"; }), 1)
      << "one entity part";
  {
    B back;
    ASSERT_EQ(back.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    EXPECT_EQ(back.getBeddingProfileIndex(), 3);
    EXPECT_EQ(back.getStartCrossSection(), 70001u);
    EXPECT_EQ(back.getEndHinge(), 67);
    EXPECT_EQ(back.getAxisMode(), B::kPile);
    ASSERT_EQ(back.getUserDefinedSections().size(), 3u);
    EXPECT_EQ(back.getEndPoint(), AcGePoint3d(6, 0, 0));
  }
  // A record as written before: the chunk and the end word after the
  // sections; the members keep their values.
  std::vector<DxfItem> before = items;
  const auto after = std::find_if(before.begin(), before.end(), [](const DxfItem& i) { return i.code == 271; });
  ASSERT_NE(after, before.end());
  // These checks pin down the layout before the cut: the item ahead of 271 is the chunk and the
  // last one is the end word. If the writer's order changed, the test would stop here instead of
  // erasing the wrong items.
  ASSERT_EQ((after - 1)->code, 310);
  ASSERT_EQ(before.back().code, 90);
  before.erase(after, before.end() - 1);
  {
    B back;
    // -8 is neither the stored 3 nor the value of a new beam, so finding it afterwards proves that
    // the reader left the field alone.
    back.setBeddingProfileIndex(-8);
    ASSERT_EQ(back.dxfInFields(dxfReading(before, db).get()), Acad::eOk);
    EXPECT_EQ(back.getBeddingProfileIndex(), -8);
    EXPECT_EQ(back.getStartCrossSection(), 1u);
    EXPECT_EQ(back.getUserDefinedSections().size(), 3u);
    EXPECT_EQ(back.getUserDefinedSections().front().springWorkLaw(), 0);
  }
  // Versions 2 and 3: without show-sections (4) and without the sections
  // and their flag and value (3); the members keep their values.
  for (int version : {2, 3}) {
    SCOPED_TRACE(version);
    std::vector<DxfItem> older = items;
    (markerOf(older, L"VLT_CBEAM") + 1)->integer = version;
    auto normal = std::find_if(older.begin(), older.end(), [](const DxfItem& i) { return i.code == 210; });
    ASSERT_NE(normal, older.end());
    ASSERT_EQ((normal + 1)->code, 90) << "show-sections follows the line element's part";
    // erase() invalidates the iterators from this point on, so its return value, the item after
    // show-sections, is the start for the next cut.
    auto sections = older.erase(normal + 1);
    if (version == 2) {
      const auto chunk = std::find_if(sections, older.end(), [](const DxfItem& i) { return i.code == 310; });
      older.erase(sections, chunk);
      // Group 95 is searched over the whole list because the erased range ended at the chunk and
      // the fields behind the chunk were not part of it.
      older.erase(std::remove_if(older.begin(), older.end(), [](const DxfItem& i) { return i.code == 95; }),
                  older.end());
    }
    B back;
    back.setUserDefinedSections({section(0.3)});
    ASSERT_EQ(back.dxfInFields(dxfReading(older, db).get()), Acad::eOk);
    EXPECT_FALSE(back.showSections());
    // Version 3 replaces the one section put in before with the three of the record; version 2
    // leaves the one.
    EXPECT_EQ(back.getUserDefinedSections().size(), version >= 3 ? 3u : 1u);
    // fill() stored false, which version 3 reads. Version 2 has no such field, so the true of a
    // new beam stays.
    EXPECT_EQ(back.getAutoGenerateSections(), version < 3);
    EXPECT_EQ(back.getEndHinge(), 67) << "the fields after the others";
  }
  auto beamAt = markerOf(items, L"VLT_CBEAM");
  ASSERT_NE(beamAt, items.end());
  (beamAt + 1)->integer = 5;
  B newer;
  EXPECT_EQ(newer.dxfInFields(dxfReading(items, db).get()), Acad::eMakeMeProxy);
  // The iterator is still valid, since changing the version did not move any item. Without the
  // marker the reader reports a bad sequence, although the version 5 that led to eMakeMeProxy is
  // still in the list.
  items.erase(beamAt);
  B unmarked;
  EXPECT_EQ(unmarked.dxfInFields(dxfReading(items, db).get()), Acad::eBadDxfSequence);
}

TEST_F(BeamTest, OlderDxfLayoutsKeepWhatTheyHold) {
  B entityPart;
  MemoryDxfFiler head(AcDb::kFileFiler, db);
  entityPart.AcDbEntity::dxfOutFields(&head);
  // Each call starts from a fresh copy of the entity part, so the records of the two versions do
  // not affect each other.
  auto record = [&](int version) {
    std::vector<DxfItem> items = head.items();
    items.push_back(DxfItem::makeText(100, L"VLT_CBEAM"));
    items.push_back(DxfItem::makeInteger(90, version));
    if (version == 1) {
      // In order: the number -12, the group number 2 and the bedding 4, as in the binary layout of
      // version 1.
      for (std::int64_t v : {-12, 2, 4}) items.push_back(DxfItem::makeInteger(70, v));
      items.push_back(DxfItem::makeId(340, AcDbObjectId::kNull));
      items.push_back(DxfItem::makeId(340, AcDbObjectId::kNull));
      items.push_back(DxfItem::makeInteger(70, 77));
      items.push_back(DxfItem::makeInteger(70, 2));
      for (double r : {0.0, 1.0}) {
        // The two sections differ in hinge and profile, 0x11 with 6 at ratio 0.0 and 0x22 with 7
        // at 1.0, so a mix-up of the ends would be seen.
        for (std::int64_t v : {0, r == 0.0 ? 0x11 : 0x22, 1, r == 0.0 ? 6 : 7}) items.push_back(DxfItem::makeInteger(70, v));
        items.push_back(DxfItem::makeReal(40, r));
      }
      items.push_back(DxfItem::makeInteger(70, 0));
    }
    DxfItem chunk;
    chunk.code = 310;
    chunk.kind = vlt::host::DxfValue::kBinary;
    chunk.bytes = {0};
    items.push_back(chunk);
    items.push_back(DxfItem::makeInteger(90, B::kEndWord));
    return items;
  };
  B zero;
  ASSERT_EQ(zero.dxfInFields(dxfReading(record(0), db).get()), Acad::eOk);
  EXPECT_TRUE(zero.getAutoGenerateSections());
  B one;
  ASSERT_EQ(one.dxfInFields(dxfReading(record(1), db).get()), Acad::eOk);
  // The number is stored as a signed value and widened to 32 bits: -12 becomes 4294967284.
  EXPECT_EQ(one.getNumber(), static_cast<Adesk::UInt32>(-12)) << "sign-extended";
  EXPECT_EQ(one.getGroupNumber(), 2) << "kept";
  EXPECT_EQ(one.numberStructEdge(), 77);
  ASSERT_EQ(one.getUserDefinedSections().size(), 2u) << "kept as the binary reader keeps them";
  EXPECT_EQ(one.getStartHinge(), 0x11);
  // Here a section lies at ratio 1.0, so the end gets its hinge and cross section from it. The
  // binary record above had none there and left the end at 0 and 1.
  EXPECT_EQ(one.getEndHinge(), 0x22);
  EXPECT_EQ(one.getEndCrossSection(), 7u);
  // The bedding 4 is positive, so it gives the pile mode and is kept as the profile index, as in
  // the binary form.
  EXPECT_EQ(one.getAxisMode(), B::kPile);
  EXPECT_EQ(one.getBeddingProfileIndex(), 4);
  EXPECT_FALSE(one.getAutoGenerateSections());
}

}  // namespace
}  // namespace vlt::fe::test::beam_test
