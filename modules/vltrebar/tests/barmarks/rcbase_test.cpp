// The reinforcement entity base: its part of the records, its check, bar
// counts, erasing and the display of legacy objects.
#include "barmarkfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "display/display.h"
#include "recorditems.h"

#include <vector>

namespace vlt::rebar::testing {
namespace {

// Drives the base part of reinforcement entities through records that the objects write themselves
// and through records put together by hand, then looks at the ids, versions and status codes that
// come back. Hand-made DWG records go through writeDwg, which puts the host entity's part in front
// and rewinds, so a test can call dwgInFieldsRc at once. Bar marks and the legacy VLT_CSetList
// share this base part but treat null and repeated ids differently, so several tests read like
// data into both. The later tests leave the records and cover the check, bar counts, erasing and
// drawing. Objects opened for writing sit in inner blocks, so that they are closed before the same
// id is opened again.
class RcBase : public BarMarkTest {
 protected:
  // The host entity's part of a record, then the items.
  static void writeDwg(vlt::host::BinaryDwgFiler& filer, const RecordItems& items) {
    // A blank entity is enough here, as it serves just to produce the host part. The qualified
    // call goes round the override of VLT_CSetList, which keeps that class's own fields out of the
    // record.
    VLT_CSetList entity;
    entity.AcDbEntity::dwgOutFields(&filer);
    items.toDwg(&filer);
    // Without the rewind the reader would start behind the last item.
    filer.rewind();
  }
  // Each call adds another entity to the drawing, so the ids differ from one another and none is
  // null.
  AcDbObjectId layingId() { return vlt::kit::testing::addEntity(*db, new VLT_CRcSLView()); }
};

// A bar mark's children read from a binary record keep the last of
// duplicate ids in their order and lose the nulls, in short lists and in
// long ones alike.
TEST_F(RcBase, ReadChildrenKeepTheLastOfEachIdInShortAndLongLists) {
  // Ten distinct ids, so that the long cases have more different entries than the short one.
  std::vector<AcDbObjectId> l;
  for (int i = 0; i < 10; ++i) l.push_back(layingId());
  const AcDbObjectId o = AcDbObjectId::kNull;
  const struct {
    const char* what;
    std::vector<AcDbObjectId> stored, read;
  } cases[] = {
      {"short", {l[0], o, l[1], l[0], l[2], l[1]}, {l[0], l[2], l[1]}},
      {"long",
       {l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], o, l[3], l[0], o, l[9], l[5], l[1], o, l[7], l[2]},
       {l[4], l[6], l[8], l[3], l[0], l[9], l[5], l[1], l[7], l[2]}},
      {"no duplicates", {l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[0]},
       {l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[0]}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const AcDbObjectId markId = addMark({addView(VLT_CViewObject::kOrig_BM)});
    vlt::host::BinaryDwgFiler dwg;
    {
      Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
      // Appending to the list directly puts nulls and repeats into the object as they are, so the
      // record holds the raw sequence.
      for (const AcDbObjectId& id : c.stored) mark->getChildIdsNc().append(id);
      ASSERT_EQ(mark->dwgOutFields(&dwg), Acad::eOk);
    }
    dwg.rewind();
    VLT_CBarMark read;
    ASSERT_EQ(read.dwgInFields(&dwg), Acad::eOk);
    // The AcArray is copied into a vector so that it can be compared with the table's entry.
    EXPECT_EQ(std::vector<AcDbObjectId>(read.getChildIds().begin(), read.getChildIds().end()), c.read);
  }
}

TEST_F(RcBase, SavedViewsLoseTheirNullIdsAndReadChildrenAreCleanedPerFormat) {
  const AcDbObjectId a = addView(VLT_CViewObject::kOrig_BM);
  const AcDbObjectId b = addView(VLT_CViewObject::kCopy_BM);
  const AcDbObjectId c = layingId();
  const AcDbObjectId d = layingId();
  // The null sits between two real views, so the test also shows that the order of a and b
  // survives its removal.
  const AcDbObjectId markId = addMark({a, AcDbObjectId::kNull, b});
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    for (const AcDbObjectId& id : {c, AcDbObjectId::kNull, d, c}) mark->getChildIdsNc().append(id);
  }
  vlt::host::BinaryDwgFiler dwg;
  vlt::host::MemoryDxfFiler dxf;
  {
    Open<VLT_CBarMark> mark(markId);
    ASSERT_EQ(mark->dwgOutFields(&dwg), Acad::eOk);
    ASSERT_EQ(mark->dxfOutFields(&dxf), Acad::eOk);
    // Saving changes the object in memory too, not just what is written: code that holds an index
    // into the view list can't rely on it across a save.
    EXPECT_EQ(mark->getViewIds(), (AcArray<AcDbObjectId>{a, b})) << "the object's own list holds no null id after saving";
  }
  dwg.rewind();
  dxf.rewindFiler();
  VLT_CBarMark fromDwg;
  ASSERT_EQ(fromDwg.dwgInFields(&dwg), Acad::eOk);
  EXPECT_EQ(fromDwg.getViewIds(), (AcArray<AcDbObjectId>{a, b}));
  // The stored sequence is c, null, d, c. The null goes and the first c gives way to the last,
  // which leaves d, c.
  EXPECT_EQ(fromDwg.getChildIds(), (AcArray<AcDbObjectId>{d, c})) << "nulls and earlier duplicates go";
  VLT_CBarMark fromDxf;
  ASSERT_EQ(fromDxf.dxfInFields(&dxf), Acad::eOk);
  // From the same four entries the DXF reader drops the null alone, so c stays at both ends. The
  // two readers must not be given one shared clean-up without changing this result.
  EXPECT_EQ(fromDxf.getChildIds(), (AcArray<AcDbObjectId>{c, d, c})) << "DXF keeps the duplicates";

  // A legacy set keeps all four entries.
  dwg.rewind();
  VLT_CSetList legacy;
  Adesk::Int32 version = 0;
  {
    Open<VLT_CBarMark> mark(markId);
    vlt::host::BinaryDwgFiler again;
    // Just the base part is written and read here, without the host entity's part, so both sides
    // have to use the Rc methods.
    ASSERT_EQ(mark->dwgOutFieldsRc(&again), Acad::eOk);
    again.rewind();
    ASSERT_EQ(legacy.dwgInFieldsRc(&again, version), Acad::eOk);
  }
  // The null and the first c are still there, so the DWG record stores them and the clean-up
  // belongs to the bar mark's reading, not to the writing.
  EXPECT_EQ(legacy.getChildIds(), (AcArray<AcDbObjectId>{c, AcDbObjectId::kNull, d, c}));
  EXPECT_EQ(version, 1200);

  // A bar mark's record of the largest child count with one child stored:
  // the padding nulls go, in both forms.
  {
    RecordItems items;
    // The order is version, length of the child list, number of ids stored, then the ids. With
    // 99999 and 1 the list has 99998 places without a stored id, and 99999 is the greatest length
    // that the check's limit of less than 100000 allows.
    items.int32(1200).int32(99999).int32(1).sub([&](AcDbDwgFiler* f) { f->writeSoftPointerId(c); }, nullptr);
    // The 0 is the view count; the chunk and the end marker close the base part.
    items.int32(0).chunk({0}).int32(VLT_CRcBase::kEndMarker);
    vlt::host::BinaryDwgFiler filer;
    writeDwg(filer, items);
    VLT_CBarMark padded;
    ASSERT_EQ(padded.dwgInFieldsRc(&filer, version), Acad::eOk);
    EXPECT_EQ(padded.getChildIds(), (AcArray<AcDbObjectId>{c}));
  }
  {
    vlt::host::MemoryDxfFiler filer;
    VLT_CSetList entity;
    entity.AcDbEntity::dxfOutFields(&filer);
    // The subclass marker has to match the name handed to dxfInFieldsRc below, and it comes before
    // the version.
    filer.writeString(100, L"VLT_CBarMark");
    filer.writeInt32(90, 1200);
    filer.writeInt32(90, 99999);
    filer.writeInt32(90, 1);
    // The id is written by hand because the items above carry a writer for the DWG filer alone;
    // the rest of the record can come from RecordItems again.
    filer.writeObjectId(330, c);
    RecordItems().int32(0).chunk({0}).int32(VLT_CRcBase::kEndMarker).toDxf(&filer);
    filer.rewindFiler();
    VLT_CBarMark padded;
    ASSERT_EQ(padded.dxfInFieldsRc(&filer, L"VLT_CBarMark", version), Acad::eOk);
    EXPECT_EQ(padded.getChildIds(), (AcArray<AcDbObjectId>{c}));
  }
}

TEST_F(RcBase, VersionGatesOfTheBasePart) {
  {
    // Version 150: the legacy reference and the text that is dropped.
    const AcDbObjectId ref = layingId();
    RecordItems items;
    // In this version the legacy reference stands between the version and the child counts.
    items.int32(150).sub([&](AcDbDwgFiler* f) { f->writeSoftPointerId(ref); }, nullptr);
    // Three zeros for the two child counts and the view count, then the text that has no place in
    // the object any more.
    items.int32(0).int32(0).int32(0).text(L"old text").chunk({7, 7}).int32(VLT_CRcBase::kEndMarker);
    vlt::host::BinaryDwgFiler filer;
    writeDwg(filer, items);
    VLT_CSetList legacy;
    Adesk::Int32 v = 0;
    EXPECT_EQ(legacy.dwgInFieldsRc(&filer, v), Acad::eOk);
    EXPECT_EQ(v, 150);
    EXPECT_EQ(legacy.getLegacyRefId(), ref);
    // Reaching the end proves that the dropped text was still read over. Were it skipped, the
    // chunk and the end marker would be read from the wrong place.
    EXPECT_TRUE(filer.atEnd());
  }
  {
    // The same version in DXF is refused; so is a newer one.
    for (int stored : {150, 1201}) {
      vlt::host::MemoryDxfFiler filer;
      VLT_CSetList entity;
      entity.AcDbEntity::dxfOutFields(&filer);
      filer.writeString(100, L"VLT_CSetList");
      RecordItems().int32(stored).int32(0).int32(0).int32(0).chunk({0}).int32(VLT_CRcBase::kEndMarker).toDxf(&filer);
      filer.rewindFiler();
      VLT_CSetList legacy;
      Adesk::Int32 v = 0;
      EXPECT_EQ(legacy.dxfInFieldsRc(&filer, L"VLT_CSetList", v), Acad::eMakeMeProxy) << stored;
    }
  }
  {
    // A newer DWG record: 301, the version handed over, the lists untouched.
    vlt::host::BinaryDwgFiler filer;
    // The record stops after two counts. The reader has to give up on the version before it
    // follows them.
    writeDwg(filer, RecordItems().int32(1201).int32(1).int32(1));
    VLT_CSetList legacy;
    // A null id put in beforehand acts as a witness: had the reader cleared or refilled the list,
    // the length would no longer be 1.
    legacy.getViewIdsNc().append(AcDbObjectId::kNull);
    Adesk::Int32 v = 0;
    EXPECT_EQ(legacy.dwgInFieldsRc(&filer, v), Acad::eMakeMeProxy);
    EXPECT_EQ(v, 1201);
    EXPECT_EQ(legacy.getViewIds().length(), 1);
  }
  {
    // A missing subclass marker.
    vlt::host::MemoryDxfFiler filer;
    VLT_CSetList entity;
    entity.AcDbEntity::dxfOutFields(&filer);
    // The version comes where the reader expects the subclass marker, which gives a sequence error
    // and not a request for a proxy.
    filer.writeInt32(90, 1200);
    filer.rewindFiler();
    VLT_CSetList legacy;
    Adesk::Int32 v = 0;
    EXPECT_EQ(legacy.dxfInFieldsRc(&filer, L"VLT_CSetList", v), Acad::eBadDxfSequence);
  }
}

TEST_F(RcBase, MalformedCountsFailTheReadWithoutWritingPastTheList) {
  struct Case {
    const char* what;
    // The three numbers are the length of the child list, the ids said to be stored and the view
    // count. All values used fit into the 32 bits they are written in.
    std::int64_t length, stored, views;
  } cases[] = {
      {"a second child count above the first", 1, 3, 0},
      {"a negative child count", -1, 0, 0},
      {"a child count beyond any record", 2000000000, 0, 0},
      {"a view count beyond any record", 0, 0, 2000000000},
  };
  for (const Case& c : cases) {
    vlt::host::BinaryDwgFiler filer;
    RecordItems items;
    items.int32(1200).int32(c.length).int32(c.stored);
    // Ids are written for small positive counts alone: three nulls in the first case, none in the
    // others. The first record thus really holds more ids than its list has places.
    items.repeat(c.stored > 0 && c.stored < 10 ? static_cast<int>(c.stored) : 0,
                 [](RecordItems& r) { r.sub([](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbObjectId::kNull); }, nullptr); });
    items.int32(c.views);
    writeDwg(filer, items);
    VLT_CSetList legacy;
    Adesk::Int32 v = 0;
    // Any status but eOk will do; the test doesn't tie the reader to a certain code.
    EXPECT_NE(legacy.dwgInFieldsRc(&filer, v), Acad::eOk) << c.what;
    EXPECT_TRUE(legacy.getChildIds().isEmpty()) << c.what;
  }
}

TEST_F(RcBase, TheCheckReportsFailedInvariantsOnlyWhileChecksAreOn) {
  VLT_CSetList legacy;
  // Exactly 100000 entries is the smallest number that breaks the limit, as the condition asks for
  // less.
  for (int i = 0; i < 100000; ++i) legacy.getChildIdsNc().append(AcDbObjectId::kNull);
  legacy.getViewIdsNc().append(AcDbObjectId::kNull);
  legacy.getViewIdsNc().append(AcDbObjectId::kNull);
  // The same broken object is checked twice, first with the switch off, so the difference in
  // reports comes from the switch alone.
  DebugCheckActive = 0;
  legacy.check();
  EXPECT_EQ(asserts.count(), 0);
  DebugCheckActive = 1;
  legacy.check();
  // Reports are looked up by the text of the condition, so rewording a condition in the class
  // means changing it here as well.
  EXPECT_EQ(asserts.count("m_ChildIdList.length() < 100000"), 1);
  EXPECT_EQ(asserts.count("m_ViewIdList.length() <= 1"), 1) << "a legacy object has at most one view";

  // Duplicate children and a child that is no reinforcement object.
  const AcDbObjectId c = layingId();
  const AcDbObjectId view = addView(VLT_CViewObject::kOrig_BM);
  Open<VLT_CBarMark> mark(addMark({}), AcDb::kForWrite);
  // The second c is found at index 0 while i is 1, which fails once. The view is neither of the
  // two kinds of child and fails the other condition once.
  for (const AcDbObjectId& id : {c, c, view}) mark->getChildIdsNc().append(id);
  asserts.clear();
  // The qualified call runs the base class's check without the bar mark's own.
  mark->VLT_CRcBase::check();
  EXPECT_EQ(asserts.count("foundAt == i"), 1);
  EXPECT_EQ(asserts.count("pRcChild || pLayingChild"), 1);
}

TEST_F(RcBase, BarCountsComeFromLayingsStageViewsAndAssociatedBars) {
  // A laying of four dummy bars.
  auto* laying = new VLT_CRcSLView();
  // Null ids are enough, since the count goes by the entries of the list and not by the bars
  // behind them.
  for (int i = 0; i < 4; ++i) laying->getChildIdsNc().append(AcDbObjectId::kNull);
  laying->setDrawTextBlock(1);
  laying->setDrawNrOfBars(1);
  laying->setSoCId(2);
  const AcDbObjectId layingView = vlt::kit::testing::addEntity(*db, laying);
  auto* stageView = new VLT_CRcBMView();
  stageView->setViewType(VLT_CViewObject::kSoC_BM);
  // The stage view has the same stage number 2 as the laying, so a question for stage 2 meets
  // both.
  stageView->setSoCId(2);
  stageView->setSoCAddNumber(3);
  const AcDbObjectId stageViewId = vlt::kit::testing::addEntity(*db, stageView);
  const AcDbObjectId markId = addMark({addView(VLT_CViewObject::kOrig_BM), stageViewId});
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    mark->getChildIdsNc().append(layingView);
  }
  Open<VLT_CBarMark> mark(markId);
  EXPECT_EQ(mark->getRealNumberOfBars(0, 0, -1, 0), 4.0) << "the bars of each laying";
  // Four bars of the laying plus the add number 3 make 7. For stage 5 neither the laying nor the
  // view matches, which gives 0.
  EXPECT_EQ(mark->getRealNumberOfBars(0, 0, 2, 1), 7.0) << "with the stage view's add number";
  EXPECT_EQ(mark->getRealNumberOfBars(0, 0, 5, 1), 0.0) << "another stage";

  // A bar mark of distribution bars asked for another stage.
  const AcDbObjectId veMark = addMark({addView(VLT_CViewObject::kVE_BM)});
  Open<VLT_CBarMark> ve(veMark);
  // Its own stage plus one is sure to be another stage. The result is the smallest 32-bit integer
  // as a double, a marker and not a count, so callers must not add it up.
  EXPECT_EQ(ve->getRealNumberOfBars(0, 0, ve->getSoCId() + 1, 0), -2147483648.0);
}

TEST_F(RcBase, ToDeleteErasingAndUnerasingDuringOops) {
  VLT_CBarMark::setProtExt(&barMarkApp);
  const AcDbObjectId markId = addMark({addView(VLT_CViewObject::kOrig_BM)});
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    // The mark has a view but no children, and the base class answers 1 for it; once erased, the
    // same question gives 0.
    EXPECT_EQ(mark->VLT_CRcBase::isToDelete(), 1);
    ASSERT_EQ(mark->erase(), Acad::eOk);
    EXPECT_EQ(mark->VLT_CRcBase::isToDelete(), 0);
  }

  CommandApp app;
  vlt::base::setRegionProtExt(&app);
  auto* legacy = new VLT_CSetList();
  legacy->getViewIdsNc().append(addView(VLT_CViewObject::kOrig_BM));
  const AcDbObjectId legacyId = vlt::kit::testing::addEntity(*db, legacy);
  Open<VLT_CSetList> set(legacyId, AcDb::kForWrite);
  ASSERT_EQ(set->erase(), Acad::eOk);
  app.command = L"OOPS";
  // The refusal hangs on the command running at that moment. The same call on the same open object
  // succeeds below, once the command name is empty.
  EXPECT_EQ(set->erase(false), Acad::eNotApplicable);
  EXPECT_TRUE(set->isErased());
  app.command = L"";
  EXPECT_EQ(set->erase(false), Acad::eOk);
}

TEST_F(RcBase, ALegacyObjectErasesItselfTheFirstTimeItIsDrawn) {
  const AcDbObjectId legacyId = vlt::kit::testing::addEntity(*db, new VLT_CSetList());
  vlt::display::Display display(db.get());
  {
    Open<VLT_CSetList> set(legacyId);
    // Drawing leaves no primitives but has a lasting effect on the drawing: the object is erased
    // afterwards.
    display.draw(set.ptr, legacyId);
  }
  EXPECT_TRUE(display.scene().primitives().empty());
  Open<VLT_CSetList> set(legacyId);
  EXPECT_TRUE(set->isErased());
}

}  // namespace
}  // namespace vlt::rebar::testing
