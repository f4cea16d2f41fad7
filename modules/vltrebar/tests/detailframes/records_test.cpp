// The records of detail frames and layings in DWG and DXF, item by item:
// their versions, the subclass marker, the readers' registration of frames
// by filer type, block and space, and the mended readers (added layings
// cleared, a value of the wrong kind ends the record).
#include "framefixture.h"
#include "framelayings.h"
#include "recorditems.h"

#include "db/binarydwgfiler.h"
#include "db/drawingfile.h"
#include "db/dbsymtb.h"
#include "vltbase/doclock.h"
#include "db/memorydxffiler.h"
#include "display/display.h"

#include <cfloat>

namespace vlt::rebar::testing {

// The frame gets the layings as the editor gives them.
void FrameTest::addToFrame(AcDbObjectId frameId, std::initializer_list<AcDbObjectId> layings) {
  // The definition sits here although the fixture declares it, so other test sources that call it,
  // such as the lengths tests, must be linked with this one.
  giveLayingsToFrame(frameId, layings);
}

namespace {

using Frames = FrameTest;

// Used for the frame and for the laying, and compared as a whole after reading.
VLT_CStyleText textEntry() {
  VLT_CStyleText text;
  text.m_Height = 2.5;
  text.m_Color = 4;
  text.m_LineWeight = 25;
  return text;
}

// One frame and one laying that point at each other go out and come back through both formats,
// with the members set to values that can be recognised afterwards.
TEST_F(Frames, BothRecordsRoundTripInTheBinaryFormatAndDxf) {
  vlt::kit::testing::TestDrawing drawing;
  AcDbDatabase& d = drawing.db();
  auto* frame = new VLT_CCPRMFrame(*square(0, 0, 10), L"A");
  frame->setStyleText(textEntry());
  const AcDbObjectId frameId = vlt::kit::testing::addEntity(d, frame);
  auto* laying = new VLT_CCPRMLaying(frameId, 0, 0.5);
  laying->addVertexAt(0, AcGePoint2d(1, 1));
  laying->addVertexAt(1, AcGePoint2d(9, 1));
  laying->setDist2Groupline(0.75);
  laying->setLayingWidth(1.25);
  // The setter keeps the magnitude, so 3.5 is what the record holds and what is expected back.
  laying->setLengthOnly(-3.5);
  laying->setDisplayLength(0);
  laying->setStyleText(textEntry());
  VLT_CStyleLine line;
  line.m_Color = 6;
  line.m_LineWeight = 13;
  laying->setStyleGroupline(line);
  const AcDbObjectId layingId = vlt::kit::testing::addEntity(d, laying);
  // The laying already knows its frame from the constructor; the frame's own set of layings has to
  // be filled separately.
  addToFrame(frameId, {layingId});
  {
    // Drawn once: the label is placed.
    vlt::display::Display display(&d);
    Open<VLT_CCPRMFrame> frame(frameId);
    // Until a frame is drawn its label vector holds -FLT_MAX in each component. The assertion
    // makes sure that the comparison after reading is made with a real position, not with this
    // marker for "not placed".
    display.draw(frame.ptr, frameId);
    ASSERT_FALSE(frame->getVecToBlock().isEqualTo(AcGeVector3d(-FLT_MAX, -FLT_MAX, -FLT_MAX)));
  }
  std::string dxf;
  // The binary pass runs first and leaves `dxf` empty; the DXF pass fills it for the audit after
  // the loop.
  for (bool useDxf : {false, true}) {
    SCOPED_TRACE(useDxf);
    auto back = useDxf ? vlt::kit::testing::dxfOutAndIn(d, &dxf) : vlt::kit::testing::saveAndReopen(d);
    ASSERT_NE(back, nullptr);
    // Object ids belong to one database, whereas handles survive writing and reading, so the
    // copies are found by handle.
    Open<VLT_CCPRMFrame> f(vlt::kit::testing::idOfHandle(*back, frameId.handle()));
    ASSERT_NE(f.ptr, nullptr);
    EXPECT_EQ(f->getStrDetail(), CString(L"A"));
    EXPECT_EQ(f->numVerts(), 4u);
    EXPECT_TRUE(f->isClosed());
    EXPECT_EQ(f->getStyleText(), textEntry());
    ASSERT_EQ(f->getAddedCPRMLayings().size(), 1u);
    {
      Open<VLT_CCPRMFrame> source(frameId);
      EXPECT_TRUE(f->getVecToBlock().isEqualTo(source->getVecToBlock())) << "the label's place";
    }
    // Looked up in the set of the reopened drawing, not in that of the source or the working
    // drawing.
    EXPECT_EQ(VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get(back.get()).count(f.ptr), 1u) << "registered on reading";
    Open<VLT_CCPRMLaying> l(vlt::kit::testing::idOfHandle(*back, layingId.handle()));
    ASSERT_NE(l.ptr, nullptr);
    // The stored pointer must have been translated into an id of the new database; the old id
    // would not be equal to this one.
    EXPECT_EQ(l->getFrameId(), f->objectId());
    EXPECT_EQ(l->getDist2Groupline(), 0.75);
    EXPECT_EQ(l->getLayingWidth(), 1.25);
    EXPECT_EQ(l->getLengthOnly(), 3.5);
    EXPECT_EQ(l->getDisplayLength(), 0);
    EXPECT_EQ(l->getAngle4Block(), 0.5);
    EXPECT_EQ(l->getStyleText(), textEntry());
    EXPECT_EQ(l->getStyleGroupline().m_Color, 6);
    EXPECT_EQ(l->getStyleGroupline().m_LineWeight, 13);
    EXPECT_EQ(l->numVerts(), 2u);
  }
  // The text from the DXF pass must also satisfy ezdxf, a reader that shares none of the code
  // under test.
  EXPECT_TRUE(vlt::kit::testing::ezdxfAuditsClean(dxf));
}

// A frame record of version v with two layings, item by item; the base
// part is that of `base` (its owner comes with it).
RecordItems frameRecord(int v, AcDbObjectId a, AcDbObjectId b, const VLT_CCPRMFrame* base = nullptr) {
  RecordItems r;
  // Each sub item carries two writers, one for DWG and one for DXF. The qualified AcDbPolyline
  // calls bypass the frame's own overrides, so just the polyline part is written and the rest can
  // be composed item by item. The subclass marker is added in the DXF writer alone.
  r.sub(
      [base](AcDbDwgFiler* f) {
        VLT_CCPRMFrame empty;
        (base != nullptr ? base : &empty)->AcDbPolyline::dwgOutFields(f);
      },
      [base](AcDbDxfFiler* f) {
        VLT_CCPRMFrame empty;
        (base != nullptr ? base : &empty)->AcDbPolyline::dxfOutFields(f);
        f->writeString(100, L"VLT_CCPRMFrame");
      });
  // The 2 is the number of laying ids that follow, so it must match the loop below.
  r.int32(v).text(L"B").int16(2);
  for (AcDbObjectId id : {a, b})
    r.sub([id](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbSoftPointerId(id)); },
          [id](AcDbDxfFiler* f) { f->writeObjectId(330, id); });
  r.sub([](AcDbDwgFiler* f) { VLT_CStyleText().dwgOutFields(f); }, [](AcDbDxfFiler* f) { VLT_CStyleText().dxfOutFields(f); });
  r.vector(0, 1, 0).real(0.25).chunk({0}).int32(VLT_CCPRMFrame::kEndMarker);
  return r;
}

// A laying record of version v.
RecordItems layingRecord(int v, AcDbObjectId frame) {
  RecordItems r;
  r.sub([](AcDbDwgFiler* f) { VLT_CCPRMLaying().AcDbPolyline::dwgOutFields(f); },
        [](AcDbDxfFiler* f) {
          VLT_CCPRMLaying().AcDbPolyline::dxfOutFields(f);
          f->writeString(100, L"VLT_CCPRMLaying");
        });
  r.int32(v).sub([frame](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbSoftPointerId(frame)); },
                 [frame](AcDbDxfFiler* f) { f->writeObjectId(330, frame); });
  r.sub([](AcDbDwgFiler* f) { VLT_CStyleText().dwgOutFields(f); }, [](AcDbDxfFiler* f) { VLT_CStyleText().dxfOutFields(f); });
  // The display flag, the group-line distance and the laying width, in the order in which the
  // reader takes them; 290 is the DXF group code of the flag.
  r.flag(0, 290).real(0.5).real(2.0);
  r.sub([](AcDbDwgFiler* f) { VLT_CStyleLine().dwgOutFields(f); }, [](AcDbDxfFiler* f) { VLT_CStyleLine().dxfOutFields(f); });
  r.vector(0, 2, 0).real(1.0);
  // Records from version 702 on carry the fixed length. An older record goes straight on to the
  // chunk, so the reader must not ask for a value that is not there.
  if (v >= 702) r.real(4.5);
  r.chunk({0}).int32(VLT_CCPRMLaying::kEndMarker);
  return r;
}

// Writes the items to a filer in memory and lets the object read them back from the same filer,
// returning the reader's status. The filer type is passed on because the readers act on it when
// they register frames.
template <class T>
Acad::ErrorStatus readInto(T& object, const RecordItems& items, bool dxf, AcDbDatabase* d,
                           AcDb::FilerType type = AcDb::kFileFiler) {
  if (dxf) {
    vlt::host::MemoryDxfFiler filer(type, d);
    items.toDxf(&filer);
    // Writing leaves the filer at its end; without going back to the start the reader would find
    // nothing.
    filer.rewindFiler();
    return object.dxfInFields(&filer);
  }
  vlt::host::BinaryDwgFiler filer(type, d);
  items.toDwg(&filer);
  filer.rewind();
  return object.dwgInFields(&filer);
}

TEST_F(Frames, RecordVersionsAreReadUpTo1200AndNewerOnesRefused) {
  const AcDbObjectId a = addLaying(AcDbObjectId::kNull, {0, 0}, {1, 0});
  const AcDbObjectId b = addLaying(AcDbObjectId::kNull, {0, 1}, {1, 1});
  // Version 701 lies just below the point where the fixed length was added, so it is read
  // successfully but leaves the 1.0 set beforehand. Version 1201 is one too new: the reader
  // answers eMakeMeProxy and leaves the members as they were.
  const struct {
    int version;
    Acad::ErrorStatus status;
    double lengthOnly;  // the laying's, from 1.0 before the read
  } cases[] = {{1200, Acad::eOk, 4.5}, {702, Acad::eOk, 4.5}, {701, Acad::eOk, 1.0}, {1201, Acad::eMakeMeProxy, 1.0}};
  for (const auto& c : cases) {
    for (bool dxf : {false, true}) {
      // Version and format in one number: 12001 is version 1200 read from DXF, 7020 is version 702
      // read from DWG.
      SCOPED_TRACE(c.version * 10 + dxf);
      VLT_CCPRMFrame frame;
      EXPECT_EQ(readInto(frame, frameRecord(c.version, a, b), dxf, db.get()), c.status);
      EXPECT_EQ(frame.getStrDetail(), c.status == Acad::eOk ? CString(L"B") : CString()) << "nothing read past 301";
      EXPECT_EQ(frame.getAddedCPRMLayings().size(), c.status == Acad::eOk ? 2u : 0u);
      VLT_CCPRMLaying laying;
      // Differs from the 4.5 in the record, which tells a value that was read from one that was
      // left alone.
      laying.setLengthOnly(1.0);
      EXPECT_EQ(readInto(laying, layingRecord(c.version, a), dxf, db.get()), c.status);
      EXPECT_EQ(laying.getLengthOnly(), c.lengthOnly);
      EXPECT_EQ(laying.getFrameId(), c.status == Acad::eOk ? a : AcDbObjectId::kNull);
      if (c.status == Acad::eOk) {
        EXPECT_EQ(laying.getDisplayLength(), 0);
        EXPECT_EQ(laying.getDist2Groupline(), 0.5);
        EXPECT_EQ(laying.getLayingWidth(), 2.0);
        EXPECT_TRUE(laying.getVecToBlock().isEqualTo(AcGeVector3d(0, 2, 0)));
      }
    }
  }
}

// Makes a newer record by editing the DXF text of a current one, then checks that reading and
// writing it loses nothing.
TEST_F(Frames, ARecordOfANewerVersionStaysAProxyWrittenBackUnchanged) {
  vlt::kit::testing::TestDrawing drawing;
  const AcDbObjectId frameId = vlt::kit::testing::addEntity(drawing.db(), new VLT_CCPRMFrame(*square(0, 0, 10), L"N"));
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(drawing.db(), text).ok());
  const std::string record = vlt::host::testing::dxfRecordOf(text, frameId.handle());
  // The search starts at the class name, so that a "1200" earlier in the record, in a handle or a
  // coordinate for instance, is not taken for the version.
  const std::size_t version = record.find("1200", record.find("VLT_CCPRMFrame"));
  ASSERT_NE(version, std::string::npos);
  std::string newer = record;
  newer.replace(version, 4, "1201");
  // Puts the edited record in place of the original, leaving the rest of the drawing text as it
  // was.
  text.replace(text.find(record), record.size(), newer);

  // Created without default contents, since the whole drawing comes from the text, and without a
  // document.
  AcDbDatabase read(false, true);
  ASSERT_TRUE(vlt::host::readDxf(read, text).ok());
  // Opened through the base class, because the object that was read is a proxy and not a
  // VLT_CCPRMFrame.
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, vlt::kit::testing::idOfHandle(read, frameId.handle()), AcDb::kForRead),
            Acad::eOk);
  EXPECT_TRUE(object->isAProxy());
  object->close();
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(read, again).ok());
  EXPECT_EQ(vlt::host::testing::dxfRecordOf(again, frameId.handle()), newer) << "written back as it came";
}

TEST_F(Frames, DxfReadersWantTheirSubclassMarkerAndEndAtAValueOfTheWrongKind) {
  VLT_CCPRMFrame frame;
  RecordItems noMarker;
  // The DWG writer is null because these items are only sent to DXF. The version follows the
  // polyline data directly, where the reader expects the subclass marker.
  noMarker.sub(nullptr, [](AcDbDxfFiler* f) { VLT_CCPRMFrame().AcDbPolyline::dxfOutFields(f); }).int32(1200);
  EXPECT_EQ(readInto(frame, noMarker, true, db.get()), Acad::eBadDxfSequence);
  VLT_CCPRMLaying laying;
  RecordItems noLayingMarker;
  noLayingMarker.sub(nullptr, [](AcDbDxfFiler* f) { VLT_CCPRMLaying().AcDbPolyline::dxfOutFields(f); }).int32(1200);
  EXPECT_EQ(readInto(laying, noLayingMarker, true, db.get()), Acad::eBadDxfSequence);

  // A text where the group-line distance stands: the member keeps its
  // value, the record ends with a failing status.
  RecordItems wrong;
  wrong.sub(nullptr, [](AcDbDxfFiler* f) {
    VLT_CCPRMLaying().AcDbPolyline::dxfOutFields(f);
    f->writeString(100, L"VLT_CCPRMLaying");
  });
  wrong.int32(1200).sub(nullptr, [](AcDbDxfFiler* f) { f->writeObjectId(330, AcDbObjectId::kNull); });
  // The text takes the place of the distance, and a valid width comes after it. A reader that
  // merely skipped the wrong item would go on to read 2.0 as the width.
  wrong.sub(nullptr, [](AcDbDxfFiler* f) { VLT_CStyleText().dxfOutFields(f); }).flag(1, 290).text(L"far").real(2.0);
  // Starting values that occur nowhere in the record, so finding them afterwards means that
  // nothing was stored over them.
  laying.setDist2Groupline(7.0);
  laying.setLayingWidth(8.0);
  EXPECT_NE(readInto(laying, wrong, true, db.get()), Acad::eOk);
  EXPECT_EQ(laying.getDist2Groupline(), 7.0);
  EXPECT_EQ(laying.getLayingWidth(), 8.0) << "nothing read after the end";
  // The flag stands before the wrong item, so it has been taken over although the read as a whole
  // fails: a failing status does not mean an unchanged object.
  EXPECT_EQ(laying.getDisplayLength(), 1) << "the 290 boolean as an integer";
}

// The second read must replace the set, not add to it: after {a, b} and then {b, c}, the laying a
// has to be gone.
TEST_F(Frames, ReadingTheDxfRecordAgainKeepsTheLayingsItHolds) {
  const AcDbObjectId a = addLaying(AcDbObjectId::kNull, {0, 0}, {1, 0});
  const AcDbObjectId b = addLaying(AcDbObjectId::kNull, {0, 1}, {1, 1});
  const AcDbObjectId c = addLaying(AcDbObjectId::kNull, {0, 2}, {1, 2});
  VLT_CCPRMFrame frame;
  ASSERT_EQ(readInto(frame, frameRecord(1200, a, b), true, db.get()), Acad::eOk);
  ASSERT_EQ(readInto(frame, frameRecord(1200, b, c), true, db.get(), AcDb::kUndoFiler), Acad::eOk);
  EXPECT_EQ(frame.getAddedCPRMLayings(), (std::set<AcDbObjectId>{b, c}));
}

// Frames read from a drawing enter its frame set, except through undo, id
// translation and wblock clones (binary) and outside model space.
TEST_F(Frames, ReadersRegisterFramesInModelSpaceByFilerType) {
  // The two undo rows differ on purpose: the binary reader leaves the set alone for that filer
  // type, while the DXF reader registers the frame whatever of the two types listed here it is
  // given.
  const struct {
    AcDb::FilerType type;
    bool dxf;
    bool registered;
  } cases[] = {{AcDb::kFileFiler, false, true},       {AcDb::kCopyFiler, false, true},
               {AcDb::kUndoFiler, false, false},      {AcDb::kIdXlateFiler, false, false},
               {AcDb::kWblockCloneFiler, false, false}, {AcDb::kFileFiler, true, true},
               {AcDb::kUndoFiler, true, true}};
  // Added without registration, so an entry found in the set later can only come from a reader.
  const AcDbObjectId id = addFrame(*square(0, 0, 5), L"A", nullptr, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type) * 10 + c.dxf);
    // Empties the set before each row; otherwise a frame registered by one row would still be
    // counted in the next.
    VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get(db.get()).clear();
    Open<VLT_CCPRMFrame> frame(id, AcDb::kForWrite);
    // The frame itself serves as the base of the record, so that its owner, model space, is
    // written and read back. With an empty frame as the base the owner would be lost, and
    // registration depends on it.
    ASSERT_EQ(
        readInto(*frame, frameRecord(1200, AcDbObjectId::kNull, AcDbObjectId::kNull, frame.ptr), c.dxf, db.get(), c.type),
        Acad::eOk);
    EXPECT_EQ(VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get(db.get()).count(frame.ptr), c.registered ? 1u : 0u);
  }

  // In a block definition, or in paper space: never.
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(L"DETAIL");
  AcDbObjectId blockId;
  ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
  // The loop below opens this record again for write, which needs it closed here.
  block->close();
  blocks->close();
  for (AcDbObjectId owner : {blockId, db->paperSpaceId()}) {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, owner, AcDb::kForWrite), Acad::eOk);
    auto* made = new VLT_CCPRMFrame(*square(0, 0, 5), L"B");
    AcDbObjectId frameId;
    ASSERT_EQ(space->appendAcDbEntity(frameId, made), Acad::eOk);
    made->close();
    space->close();
    Open<VLT_CCPRMFrame> frame(frameId, AcDb::kForWrite);
    // Paper space is a block table record too, but it does not count as a block definition: the
    // answer is 1 for DETAIL and 0 for paper space.
    EXPECT_EQ(frame->calcIsInABlock(), owner == blockId ? 1 : 0) << vlt_BlockTable(frame.ptr);
    VLT_CCPRMFrame::addToFrameList(frame.ptr);
    // Neither owner lets the frame in, even though paper space passes the block check above, so
    // model space has to be tested for separately.
    EXPECT_EQ(VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get(db.get()).count(frame.ptr), 0u);
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
