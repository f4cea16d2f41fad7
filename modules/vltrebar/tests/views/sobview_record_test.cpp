// The records of sets of bars and single bars: every filing path of the
// current form, older versions with their defaults, the cut-mark lists of
// pointer layings with and without their set list, the reserve chunks, the
// insertion point of single bars read from DXF and the old spiral bars a
// DWG read registers.
#include "views/viewfixture.h"
#include "viewrecords.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/slview.h"

#include <cstring>

namespace vlt::rebar::testing {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::MemoryDxfFiler;

class LayingRecords : public ViewTest {};

// Fills a set of bars with values that mostly differ from the defaults older records fall back to,
// such as 0.25 for the middle bars' position instead of 0.5 and kEnd instead of kMid, so a field
// lost in filing shows up. The caller owns the returned view.
VLT_CRcSoBView* filledSetOfBars(VLT_CViewObject::ViewType type = VLT_CViewObject::kUndefined) {
  const std::vector<AcGeVector3d> arrows{AcGeVector3d(0, 1, 0), AcGeVector3d(0.5, -1, 0)};
  auto* view = new VLT_CRcSoBView(type, AcGePoint3d(1, 2, 0), 0.0, 0.7, &arrows, 0, 1, 0, 0, nullptr,
                                  VLT_CNBEnums::kNoBlock, 3.5, 0.15, 0.6);
  // Empties the polyline, so the two vertices added next are its whole geometry.
  view->reset(Adesk::kFalse, 0);
  view->addVertexAt(0, AcGePoint2d(1, 2));
  view->addVertexAt(1, AcGePoint2d(4.5, 2));
  BV3CutMark mark;
  mark.m_DrawCut = 0;
  mark.m_PtCut = AcGePoint3d(2, 2.5, 0);
  // Two arrows give two cut-mark lists. The mark goes into the second, leaving the first empty, so
  // a reader has to handle a count of 0 followed by a count of 1.
  view->getVecCutMarksNc()[1].push_back(mark);
  view->setDistToFirstBar(0.05);
  view->setNrBarsDispl(0, 2);
  view->setNrBarsDispl(1, 3);
  view->setNrBarsDispl(2, -1);
  view->setDrawNoBars(1);
  view->setDrawLinLayDist(0);
  view->getSLSoBDataNc(nullptr).setAngle4Block(0.5);
  view->getBV2LapTextNc() = {AcGeVector3d(0, 0.1, 0)};
  view->setPosMiddleBars(0.25);
  view->setAngle4Laying(1.25);
  view->setTBConnection(VLT_CRcEnums::kEnd);
  view->setNewTextPosBlckAtArc();
  view->setLL2LLOffset(-3);
  return view;
}

// Most values are compared with the literals of filledSetOfBars(). The bar distance and the view
// type are compared with the wanted view, because the round-trip test changes the distance and the
// type is a parameter of the builder.
void expectSameSetOfBars(const VLT_CRcSoBView& want, const VLT_CRcSoBView& got, bool drawn = false) {
  ASSERT_EQ(got.getNrOfArrows(), 2);
  EXPECT_TRUE(got.getArrows()[1].isEqualTo(AcGeVector3d(0.5, -1, 0)));
  // An ASSERT leaves only this helper, not the calling test, but that is enough to protect the
  // indexing that follows.
  ASSERT_EQ(got.getVecCutMarks().size(), 2u);
  ASSERT_EQ(got.getVecCutMarks()[1].size(), 1u);
  EXPECT_EQ(got.getVecCutMarks()[1][0].m_DrawCut, 0);
  EXPECT_TRUE(got.getVecCutMarks()[1][0].m_PtCut.isEqualTo(AcGePoint3d(2, 2.5, 0)));
  EXPECT_EQ(got.getShownLength(), 0.7);
  EXPECT_EQ(got.distTo1stBarDBX(), 0.05);
  EXPECT_EQ(got.getNrBarsDispl(1), 3);
  EXPECT_EQ(got.getNrBarsDispl(2), -1);
  EXPECT_EQ(got.getDrawAllBars(), 0);
  EXPECT_EQ(got.getDrawNoBars(), 1);
  EXPECT_EQ(got.getCut(), 1);
  EXPECT_EQ(got.getDrawSingleDims(), 0);
  EXPECT_EQ(got.getDrawBaseLine(), 0);
  EXPECT_EQ(got.getDrawLinLayDist(), 0);
  EXPECT_EQ(got.getSLSoBData(nullptr).getAngle4Block(), 0.5);
  // A set of bars without a set list of type BV2 drops its lap texts when
  // drawn (the proxy graphics of a file draw it).
  EXPECT_EQ(got.getBV2LapText().size(), drawn ? 0u : 1u);
  EXPECT_EQ(got.getLength(), 3.5);
  EXPECT_EQ(got.getMaxDistOfBars(), want.getMaxDistOfBars());
  EXPECT_EQ(got.getPosMiddleBars(), 0.25);
  EXPECT_EQ(got.getAngle4Laying(), 1.25);
  EXPECT_EQ(got.getTBConnection(), VLT_CRcEnums::kEnd);
  EXPECT_EQ(got.getNewTextPosBlckAtArc(), 1);
  EXPECT_EQ(got.getLL2LLOffset(), -3);
  EXPECT_EQ(got.getViewType(), want.getViewType());
}

TEST_F(LayingRecords, TheSetOfBarsThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CRcSoBView> c;
  c.make = [] { return filledSetOfBars(); };
  c.expectEqual = [](const VLT_CRcSoBView& want, const VLT_CRcSoBView& got) {
    // Whether the view was drawn is told from its lap texts being gone, so this comparison accepts
    // none or exactly one.
    expectSameSetOfBars(want, got, got.getBV2LapText().empty());
  };
  // Alters a field that the comparison checks against the wanted view, so the changed state can be
  // told from the original one.
  c.change = [](VLT_CRcSoBView& v) { v.setMaxDistOfBars(0.2); };
  VLT_CViewObject::setProtExt(&viewApp);  // the editor lets a deep clone copy
  vlt::kit::testing::expectRoundTrips(c);
  // The extension is static and shared by all views. It is taken back here so that later tests run
  // without an editor.
  VLT_CViewObject::setProtExt(nullptr);
}

VLT_CRcSBView* filledSingleBar() {
  auto* view = new VLT_CRcSBView(VLT_CViewObject::kOrig_SB, AcGePoint3d(3, 3, 0), 0.25, nullptr,
                                 VLT_CNBEnums::kNoBlock);
  view->reset(Adesk::kFalse, 0);
  // Both vertices and the insertion point are (3, 3). DXF takes the insertion point from the start
  // vertex and DWG keeps the stored one, so one expectation fits both formats.
  view->addVertexAt(0, AcGePoint2d(3, 3));
  view->addVertexAt(1, AcGePoint2d(3, 3));
  view->setDrawS1Line(0);
  view->setNr4BarBundles(3);
  view->setSym4UpBendingRaw(1, AcGeVector3d(0, 0.2, 0));
  return view;
}

TEST_F(LayingRecords, TheSingleBarThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CRcSBView> c;
  c.make = [] { return filledSingleBar(); };
  c.expectEqual = [](const VLT_CRcSBView& want, const VLT_CRcSBView& got) {
    EXPECT_EQ(got.getDrawS1Line(), 0);
    EXPECT_EQ(got.getReestablish(), 1);
    EXPECT_EQ(got.getNrOfBarBundle(), want.getNrOfBarBundle());
    EXPECT_TRUE(got.getSym4UpBendingRaw(1).isEqualTo(AcGeVector3d(0, 0.2, 0)));
    EXPECT_TRUE(got.getPtInsert().isEqualTo(AcGePoint3d(3, 3, 0)));
  };
  // The bundle count is compared with the wanted view for this reason; the other fields keep their
  // literal values.
  c.change = [](VLT_CRcSBView& v) { v.setNr4BarBundles(2); };
  VLT_CViewObject::setProtExt(&viewApp);  // the editor lets a deep clone copy
  vlt::kit::testing::expectRoundTrips(c);
  VLT_CViewObject::setProtExt(nullptr);
}

// A pointer laying with its own pointer polyline under a set list of that
// type: three arrows give four cut-mark lists.
class PointerLayings : public LayingRecords {
 protected:
  AcDbObjectId addPointer() {
    const AcDbObjectId list = addSetList(VLT_CRcEnums::kLT_BV3);
    const std::vector<AcGeVector3d> arrows{AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)};
    auto* view = new VLT_CRcSoBView(VLT_CViewObject::kUndefined, AcGePoint3d(5, 5, 0), 0.0, 0.0, &arrows, 1, 0, 1, 1,
                                    nullptr, VLT_CNBEnums::kNoBlock, 2.0, 0.1, 0.0);
    view->reset(Adesk::kFalse, 0);
    view->addVertexAt(0, AcGePoint2d(5, 5));
    view->addVertexAt(1, AcGePoint2d(8, 6));
    const AcDbObjectId id = add(view);
    // The view must be in the database and have its set list before the arrow is added below, as
    // the type of that list is what makes this a pointer laying with a special polyline.
    link(list, id);
    Open<VLT_CRcSoBView> open(id, AcDb::kForWrite);
    // The two arrows of the constructor brought two lists, and this adds the special polyline's
    // list as the third. addArrow() then puts the new arrow's list before it, which makes four, so
    // back() is still the special list when the mark is pushed.
    open->getVecCutMarksNc().emplace_back();
    open->addArrow(AcGeVector3d(0, -1, 0), -1);
    BV3CutMark special;
    special.m_PtCut = AcGePoint3d(6, 5, 0);
    open->getVecCutMarksNc().back().push_back(special);
    return id;
  }
};

TEST_F(PointerLayings, TheSpecialPolylineHasTheLastCutMarkList) {
  const AcDbObjectId id = addPointer();
  Open<VLT_CRcSoBView> view(id);
  EXPECT_EQ(view->hasABV3PtrSpecial(), 1);
  EXPECT_EQ(view->getNrOfArrows(), 3);
  ASSERT_EQ(view->getVecCutMarks().size(), 4u) << "the new empty list goes before the special one";
  EXPECT_TRUE(view->getVecCutMarks()[2].empty());
  EXPECT_EQ(view->getVecCutMarks()[3].size(), 1u);
}

// The view's record read back into a new view with the same parent (or
// with a parent that does not open).
std::unique_ptr<VLT_CRcSoBView> readBack(const VLT_CRcSoBView& view, bool dxf, Acad::ErrorStatus& es) {
  // Writes the view in one format and reads the record into a view that belongs to no database.
  // The status of the read goes out through es, so the caller decides whether a failure is
  // expected.
  auto back = std::make_unique<VLT_CRcSoBView>();
  if (dxf) {
    MemoryDxfFiler filer;
    EXPECT_EQ(view.dxfOutFields(&filer), Acad::eOk);
    filer.rewindFiler();
    es = back->dxfInFields(&filer);
  } else {
    BinaryDwgFiler filer(AcDb::kFileFiler);
    EXPECT_EQ(view.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    es = back->dwgInFields(&filer);
    // A successful DWG read must also use up the record. DWG fields carry no names, so a reader
    // that skips or adds one can still succeed with shifted values, and the bytes left over give
    // it away.
    EXPECT_TRUE(es != Acad::eOk || filer.atEnd()) << "the whole record is read";
  }
  return back;
}

TEST_F(PointerLayings, CutMarkListsReadWithAndWithoutTheSetList) {
  const AcDbObjectId id = addPointer();
  FakeViewApp app;
  for (bool dxf : {false, true}) {
    for (bool parentGone : {false, true}) {
      SCOPED_TRACE(std::string(dxf ? "DXF" : "DWG") + (parentGone ? ", set list gone" : ", with set list"));
      Open<VLT_CRcSoBView> view(id, AcDb::kForWrite);
      AcDbObjectId parent = view->getParentId();
      if (parentGone) {
        Open<VLT_CRcSLView> list(parent, AcDb::kForWrite);
        ASSERT_EQ(list->erase(), Acad::eCannotBeErasedByCaller) << "no editor: the set list refuses";
        // The editor extension is set just around the erase, so the reading below runs without it
        // in both cases.
        VLT_CViewObject::setProtExt(&app);
        EXPECT_EQ(list->erase(), Acad::eOk);
        VLT_CViewObject::setProtExt(nullptr);
      }
      Acad::ErrorStatus es = Acad::eOk;
      const auto back = readBack(*view, dxf, es);
      EXPECT_EQ(es, Acad::eOk);
      // The count must come out as 4 even when the set list is erased and its type cannot be
      // asked. Three arrows alone would suggest three lists, and the mark of the fourth would then
      // be read as the fields that follow.
      ASSERT_EQ(back->getVecCutMarks().size(), 4u);
      EXPECT_EQ(back->getVecCutMarks()[3].size(), 1u);
      EXPECT_EQ(back->getLength(), 2.0) << "the fields after the lists are in place";
      if (parentGone) {
        Open<VLT_CRcSLView> list(parent, AcDb::kForWrite);
        VLT_CViewObject::setProtExt(&app);
        // Brings the set list back to life, because the DXF round begins with the case that needs
        // it.
        EXPECT_EQ(list->erase(Adesk::kFalse), Acad::eOk);
        VLT_CViewObject::setProtExt(nullptr);
      }
    }
  }
}

TEST_F(PointerLayings, AnUnknownPolylineWithoutTheExtraListReadsToo) {
  // A set list that does not open and a polyline that could have the list:
  // the record without it is read as it was written.
  std::unique_ptr<VLT_CRcSoBView> view(filledSetOfBars());
  // The parent is a single bar: the id is valid, but it does not open as a set list, so the reader
  // cannot learn the type of the laying.
  view->setParentIdDBX(addSingleBar());
  for (bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "DWG");
    Acad::ErrorStatus es = Acad::eOk;
    const auto back = readBack(*view, dxf, es);
    EXPECT_EQ(es, Acad::eOk);
    // Nothing draws the view on this way, so the lap text must survive and the default for drawn
    // applies.
    expectSameSetOfBars(*view, *back);
  }
}

TEST_F(LayingRecords, ASpiralFilesArrowsWithoutCutMarks) {
  std::unique_ptr<VLT_CRcSoBView> view(filledSetOfBars(VLT_CViewObject::kSpiral));
  BinaryDwgFiler filer(AcDb::kFileFiler);
  ASSERT_EQ(view->dwgOutFields(&filer), Acad::eOk);
  BinaryDwgFiler plain(AcDb::kFileFiler);
  std::unique_ptr<VLT_CRcSoBView> other(filledSetOfBars());
  ASSERT_EQ(other->dwgOutFields(&plain), Acad::eOk);
  // Two counts and one mark (a flag word and a point) fewer.
  EXPECT_EQ(plain.bytes().size() - filer.bytes().size(), 2 * 4 + 4 + 24);
  filer.rewind();
  VLT_CRcSoBView back;
  ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(back.getNrOfArrows(), 2);
  // The length is filed after the place of the cut marks, so its value shows that the reader
  // skipped them as the writer did.
  EXPECT_EQ(back.getLength(), 3.5);
}

// The own part of a set of bars of an older version.
void writeOldSetOfBars(BinaryDwgFiler& filer, Adesk::Int32 v, std::vector<char> reserve = std::vector<char>(12, 0),
                       Adesk::Int16 connection = 2) {
  writeOldView(filer, v, false, AcDbObjectId::kNull, AcDbObjectId::kNull);
  filer.writeSoftPointerId(AcDbObjectId::kNull);
  filer.writeInt32(0);
  filer.writeInt32(0);
  ads_binary one{1, const_cast<char*>("")};
  filer.writeBChunk(one);
  filer.writeInt32(VLT_CViewObject::kEndMarker);
  filer.writeInt32(1);
  filer.writeVector3d(AcGeVector3d(0, 1, 0));
  filer.writeInt32(0);
  filer.writeDouble(0.3);
  if (v >= 400) filer.writeDouble(0.02);
  // Three different counts, so a swapped pair would be noticed.
  for (Adesk::Int32 n : {1, 2, 3}) filer.writeInt32(n);
  filer.writeInt32(0);
  if (v >= 600) filer.writeInt32(1);
  filer.writeInt32(1);
  filer.writeInt32(0);
  filer.writeInt32(0);
  if (v >= 600) filer.writeInt32(0);
  if (v >= 800) {
    filer.writeInt32(1);
    filer.writeSoftPointerId(AcDbObjectId::kNull);
  }
  filer.writeDouble(0.4);
  filer.writeInt32(0);
  if (v >= 200) {
    filer.writeDouble(2.5);
    filer.writeDouble(0.125);
  }
  if (v >= 1000) filer.writeDouble(0.75);
  if (v >= 700) filer.writeDouble(0.3);
  // The default 2 is the value the reading test expects as kEnd.
  if (v >= 400) filer.writeInt16(connection);
  // The chunk is filed with its own size, so records with reserves of different length can be read
  // by the same code.
  ads_binary chunk{static_cast<Adesk::Int16>(reserve.size()), reserve.data()};
  filer.writeBChunk(chunk);
  filer.writeInt32(VLT_CViewObject::kEndMarker);
}

TEST_F(LayingRecords, OlderSetsOfBarsReadWithTheirDefaults) {
  // The versions stand in pairs on both sides of a threshold, such as 399 and 400 or 999 and 1000,
  // so a comparison that is off by one fails.
  for (Adesk::Int32 v : {300, 399, 400, 599, 600, 699, 700, 799, 800, 999, 1000, 1200}) {
    SCOPED_TRACE(v);
    BinaryDwgFiler filer(AcDb::kFileFiler);
    writeOldSetOfBars(filer, v);
    filer.rewind();
    VLT_CRcSoBView view;
    ASSERT_EQ(view.dwgInFields(&filer), Acad::eOk);
    // The two fields of version 800 have no expectation of their own below. This check and the
    // values after them show that they are read.
    EXPECT_TRUE(filer.atEnd());
    EXPECT_EQ(view.getShownLength(), 0.3);
    EXPECT_EQ(view.distTo1stBarDBX(), v >= 400 ? 0.02 : VLT_CRcSoBView::kUnsetFloat);
    EXPECT_EQ(view.getNrBarsDispl(2), 3);
    EXPECT_EQ(view.getDrawNoBars(), v >= 600 ? 1 : 0);
    EXPECT_EQ(view.getCut(), 1);
    EXPECT_EQ(view.getDrawLinLayDist(), v >= 600 ? 0 : 1);
    EXPECT_EQ(view.getSLSoBData(nullptr).getAngle4Block(), 0.4);
    // The same for all versions here, since the length has been in the record from version 200 on
    // and the lowest one tried is 300.
    EXPECT_EQ(view.getLength(), 2.5);
    EXPECT_EQ(view.getPosMiddleBars(), v >= 1000 ? 0.75 : 0.5);
    EXPECT_EQ(view.getAngle4Laying(), v >= 700 ? 0.3 : 0.0) << "DWG: the set list's old angle, 0 without one";
    EXPECT_EQ(view.getTBConnection(), v >= 400 ? VLT_CRcEnums::kEnd : VLT_CRcEnums::kMid);
  }
}

TEST_F(LayingRecords, TheReserveChunkSetsTheWordsItHolds) {
  // The sizes hold 0, 1, 2, 5 and 8 whole words. The first three words have a meaning that is
  // checked below; a longer chunk must be accepted as well.
  for (std::size_t size : {1u, 4u, 8u, 20u, 32u}) {
    SCOPED_TRACE(size);
    std::vector<char> bytes(size, 0);
    const Adesk::Int32 words[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // A chunk of one byte holds no whole word and stays 0. The largest size, 32 bytes, is exactly
    // the size of words; a bigger one would read past its end.
    std::memcpy(bytes.data(), words, size > 1 ? size : 0);
    BinaryDwgFiler filer(AcDb::kFileFiler);
    writeOldSetOfBars(filer, 1200, bytes, 5);
    filer.rewind();
    VLT_CRcSoBView view;
    ASSERT_EQ(view.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(view.getNewTextPosBlckAtArc(), size >= 4 ? 1 : 0);
    EXPECT_EQ(view.getReserve().m_ReserveWord, size >= 8 ? 2 : 0);
    EXPECT_EQ(view.getLL2LLOffset(), size >= 12 ? 3 : 0);
    EXPECT_EQ(view.getTBConnection(), 5) << "an unknown connection is told and kept";
  }
}

TEST_F(LayingRecords, AnR12DxfHoldsNoFieldOfTheLayings) {
  std::unique_ptr<VLT_CRcSoBView> sob(filledSetOfBars());
  std::unique_ptr<VLT_CRcSBView> sb(filledSingleBar());
  std::unique_ptr<VLT_CRcSLView> sl(new VLT_CRcSLView());
  // The casts give the three views one common type, which the braced list needs. The
  // dxfOutFields() call on the pointer is virtual and still reaches each view's own version.
  for (const AcDbObject* object : {static_cast<const AcDbObject*>(sob.get()), static_cast<const AcDbObject*>(sb.get()),
                                   static_cast<const AcDbObject*>(sl.get())}) {
    MemoryDxfFiler filer;
    filer.setDwgVersion(AcDb::kDHL_1009, AcDb::kMReleaseCurrent);
    EXPECT_EQ(object->dxfOutFields(&filer), Acad::eOk);
    MemoryDxfFiler plain;
    plain.setDwgVersion(AcDb::kDHL_1009, AcDb::kMReleaseCurrent);
    // The qualified call bypasses the override and writes just the part of AcDbObject. An equal
    // number of items then means that the view added none.
    EXPECT_EQ(object->AcDbObject::dxfOutFields(&plain), Acad::eOk);
    EXPECT_EQ(filer.items().size(), plain.items().size()) << "only the object's own part";
  }
}

// Single bars of older versions.
void writeOldSingleBar(BinaryDwgFiler& filer, Adesk::Int32 v, int vertices) {
  writeOldView(filer, v, true, AcDbObjectId::kNull, AcDbObjectId::kNull, 0.5, vertices - 2);
  if (v >= 200) {
    filer.writeSoftPointerId(AcDbObjectId::kNull);
    filer.writeInt32(0);
    filer.writeInt32(0);
    ads_binary one{1, const_cast<char*>("")};
    filer.writeBChunk(one);
    filer.writeInt32(VLT_CViewObject::kEndMarker);
  }
  filer.writeInt32(0);
  if (v >= 805) filer.writeInt32(0);
  filer.writeVector3d(AcGeVector3d(1, 0, 0));
  filer.writeVector3d(AcGeVector3d(0, 1, 0));
  if (v >= 200) filer.writeInt16(2);
  ads_binary one{1, const_cast<char*>("")};
  filer.writeBChunk(one);
  filer.writeInt32(VLT_CViewObject::kEndMarker);
}

TEST_F(LayingRecords, OlderSingleBarsAndTheOldSpiralsTheyRegister) {
  struct Case {
    Adesk::Int32 version;
    int vertices;
    bool spiral;
  };
  // A view is registered as an old spiral when its version is below 200 and it has more than two
  // vertices: 199 with 3 vertices counts, 150 with 2 does not, and neither does 200 with 12.
  for (const Case& c : {Case{150, 12, true}, Case{150, 2, false}, Case{199, 3, true}, Case{200, 12, false},
                        Case{804, 2, false}, Case{805, 2, false}}) {
    SCOPED_TRACE(c.version);
    // The set is kept per database and outlives a single case, so it is emptied first. For the
    // same reason the filer below is given the database: the read has to know where to register
    // the view.
    VLT_CRcSBView::ms_OldSpirals.get(db.get()).clear();
    BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
    writeOldSingleBar(filer, c.version, c.vertices);
    filer.rewind();
    auto view = std::make_unique<VLT_CRcSBView>();
    ASSERT_EQ(view->dwgInFields(&filer), Acad::eOk);
    EXPECT_TRUE(filer.atEnd());
    EXPECT_EQ(view->getReestablish(), c.version >= 805 ? 0 : 1);
    EXPECT_EQ(view->getNrOfBarBundle(), c.version >= 200 ? 2 : 1);
    EXPECT_TRUE(view->getSym4UpBendingRaw(1).isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_EQ(VLT_CRcSBView::ms_OldSpirals.get(db.get()).count(view.get()), c.spiral ? 1u : 0u);
    EXPECT_TRUE(view->getPtInsert().isEqualTo(AcGePoint3d(7, 8, 0))) << "DWG keeps the stored point";
    // The set holds plain pointers to the views. A destroyed view that stayed in it would leave a
    // dangling pointer to whoever walks the set later.
    view.reset();
    EXPECT_TRUE(VLT_CRcSBView::ms_OldSpirals.get(db.get()).empty()) << "a view that goes leaves the set";
  }
}

TEST_F(LayingRecords, ASingleBarReadFromDxfSitsAtItsStart) {
  std::unique_ptr<VLT_CRcSBView> view(filledSingleBar());
  // Moves the start vertex away from the insertion point (3, 3) the view was built with, so the
  // result shows which of the two the DXF read uses.
  view->setPointAt(0, AcGePoint2d(9, 9));
  MemoryDxfFiler filer;
  ASSERT_EQ(view->dxfOutFields(&filer), Acad::eOk);
  filer.rewindFiler();
  VLT_CRcSBView back;
  ASSERT_EQ(back.dxfInFields(&filer), Acad::eOk);
  EXPECT_TRUE(back.getPtInsert().isEqualTo(AcGePoint3d(9, 9, 0)));
  EXPECT_EQ(back.getDrawS1Line(), 0);
  EXPECT_EQ(back.getReestablish(), 1);
}

// A lap-text count below 0 is a malformed record in both formats: the
// read fails and the view keeps its arrows.
TEST_F(LayingRecords, ALapTextCountBelowZeroFailsTheRead) {
  const RecordItems record = setOfBarsViewRecord(VLT_CViewObject::kVersion, -1);
  BinaryDwgFiler dwg;
  record.toDwg(&dwg);
  dwg.rewind();
  VLT_CRcSoBView fromDwg;
  EXPECT_NE(fromDwg.dwgInFields(&dwg), Acad::eOk);
  // The new view had no arrows, and the failed read must not leave any behind. The same is asked
  // of the DXF read below.
  EXPECT_EQ(fromDwg.getNrOfArrows(), 0);
  MemoryDxfFiler out(AcDb::kFileFiler, nullptr);
  record.toDxf(&out);
  // The items are handed to a second filer, which starts at the first item without a rewind.
  MemoryDxfFiler in(AcDb::kFileFiler, nullptr);
  in.setItems(out.items());
  VLT_CRcSoBView fromDxf;
  EXPECT_NE(fromDxf.dxfInFields(&in), Acad::eOk);
  EXPECT_EQ(fromDxf.getNrOfArrows(), 0);
}

}  // namespace
}  // namespace vlt::rebar::testing
