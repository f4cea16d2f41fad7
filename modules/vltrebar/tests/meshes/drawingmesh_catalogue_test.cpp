// Drawing meshes (bar groups, order, local system, records) and the
// list-mesh catalogue (entries, used standard meshes, pruning on save,
// steel-list effects).
#include "meshfixture.h"

#include "vltrebar/allima.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/stlitab.h"
#include "db/dbsymtb.h"
#include "db/testing/drawings.h"

namespace vlt::rebar::testing {
namespace {

using DrawingMesh = MeshTest;
// The tests built on this fixture put mesh fields and bar marks into the drawing, and a save then
// has to find them there, so both classes are registered before a test body runs.
class Catalogue : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    VLT_CAcMeshField::rxInit();
    VLT_CBarMark::rxInit();
    // In ObjectARX a class registered with rxInit only takes its place in the runtime class tree
    // once the hierarchy is rebuilt, so this call has to follow the registrations.
    acrxBuildClassHierarchy();
  }
};

// A mesh field 2 wide and 5 long whose kind the test chooses. Drawing meshes are given a pointer
// to the field and read it later, for its width or angle, so a ListField has to outlive the meshes
// built on it.
struct ListField {
  VLT_CAcMeshField field;
  explicit ListField(VLT_MeshInfo::KindOfMesh kind = VLT_MeshInfo::kListMesh) {
    VLT_CMesh mesh;
    mesh.setKindOfMesh(kind);
    field.initMesh(mesh);
    field.setWidth(2.0);
    field.setLength(5.0);
  }
};

// The kind of the owning field decides what addBar accepts: a list mesh takes a first bar into an
// empty group, while a standard mesh takes only bars that cross at least two held ones. A refused
// bar returns 0 and leaves the groups as they were.
TEST_F(DrawingMesh, BarsJoinTheGroupOfTheirDirection) {
  ListField list;
  VLT_CDrawingMesh mesh(&list.field);
  // The first bar fixes the direction of group 0. Here it is horizontal, so the vertical bar that
  // follows goes to group 1 and the next horizontal one back to group 0.
  EXPECT_EQ(mesh.addBar(bar(0, 0, 2, 0)), 1) << "an empty group 0 takes any first bar";
  EXPECT_EQ(mesh.addBar(bar(0.5, 0, 0.5, 5)), 1);
  EXPECT_EQ(mesh.getBars(0).size(), 1u);
  EXPECT_EQ(mesh.getBars(1).size(), 1u);
  EXPECT_EQ(mesh.addBar(bar(0, 1, 2, 1)), 1);
  EXPECT_EQ(mesh.getBars(0).size(), 2u);

  ListField standard(VLT_MeshInfo::kStandardMesh);
  VLT_CDrawingMesh plain(&standard.field);
  EXPECT_EQ(plain.addBar(bar(0, 0, 0, 5)), 0) << "no bar crosses two others yet";
  EXPECT_EQ(plain.getNrOfAllBars(), 0);
  // The copy takes over two X bars, at y 0 and 1, and one Y bar at x 0.5, and is then moved to the
  // standard field. That gives the crossing rule something to count, which the empty mesh above
  // could not.
  VLT_CDrawingMesh crossing = mesh;
  crossing.setMeshField(&standard.field);
  EXPECT_EQ(crossing.addBar(bar(1.5, -1, 1.5, 6)), 1) << "a Y bar crossing both X bars";
  // This bar ends at x 1, so it meets the Y bar at 0.5 but not the one just added at 1.5. The next
  // bar reaches x 2 and meets both.
  EXPECT_EQ(crossing.addBar(bar(0, 3, 1, 3)), 0) << "an X bar crossing one Y bar only";
  EXPECT_EQ(crossing.addBar(bar(0, 3, 2, 3)), 1) << "an X bar crossing both Y bars";

  VLT_CDrawingMesh order(&list.field);
  order.addBar(bar(0, 0, 0, 5, 0.008, 1));
  order.addBar(bar(1, 0, 1, 5));
  order.addBar(bar(2, 0, 2, 5));
  // The bars stand at x 0, 1 and 2, and inverting gives 2, 1, 0. The first and last change places,
  // so a count of three leaves the middle one where it was.
  order.invertYBarSequence();
  EXPECT_EQ(order.getBars(0)[1].m_Pts[0].x, 1.0) << "the middle bar stays";
  EXPECT_EQ(order.getBars(0)[0].m_Pts[0].x, 2.0);
  order.deleteBar(bar(0, 0, 0, 5));
  EXPECT_EQ(order.getBars(0).size(), 2u) << "equal whatever the double-bar flag";
  order.deleteBar(bar(7, 0, 7, 5));
  EXPECT_EQ(order.getBars(0).size(), 2u);
  double lenX = 0.0;
  double lenY = 0.0;
  order.getMaxBarLengths(lenX, lenY);
  EXPECT_EQ(lenX, 2.0) << "no X bar: the field's width";
  EXPECT_EQ(lenY, 5.0);
}

// The second argument of getTransformMat picks the direction: 0 goes from the mesh's local system
// to the drawing, 1 goes back.
TEST_F(DrawingMesh, TheLocalSystemAndItsExactInverse) {
  ListField list;
  list.field.setAngle(0.5);
  list.field.setNmCorrect(2.0);
  VLT_CDrawingMesh mesh(&list.field);
  const AcGePoint3d origin(10, 20, 0);
  AcGeMatrix3d forward;
  mesh.getTransformMat(forward, 0, &origin);
  AcGePoint3d p(1, 0, 0);
  p.transformBy(forward);
  // The point (1, 0) is scaled by the correction to (2, 0), turned by 0.5 radians and then moved
  // by the origin, which gives about (11.755, 20.959).
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(10 + 2 * std::cos(0.5), 20 + 2 * std::sin(0.5), 0)));
  AcGeMatrix3d back;
  mesh.getTransformMat(back, 1, &origin);
  p.transformBy(back);
  // Undoing only the turn and the shift would end at (2, 0, 0), so this check fails if the inverse
  // leaves out the scale.
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1, 0, 0))) << "the exact inverse, also for a scale correction";
}

TEST_F(DrawingMesh, RecordsDropBarsLyingAcrossTheirGroup) {
  ListField list;
  VLT_CDrawingMesh mesh(&list.field);
  mesh.setName(L"Z1");
  mesh.addBar(bar(0, 0, 0, 5, 0.01, 1));
  mesh.addBar(bar(0, 1, 2, 1));
  mesh.setUsedFlag(true);
  mesh.setExtents(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 5, 0)));
  for (bool dxf : {false, true}) {
    VLT_CDrawingMesh back;
    // A bar held before the read shows whether reading replaces or appends: an appending reader
    // would leave two bars in group 0.
    back.addBar(bar(9, 9, 9, 19));
    const Acad::ErrorStatus es =
        dxf ? throughDxf([&](AcDbDxfFiler* f) { mesh.dxfOutFields(f); }, [&](AcDbDxfFiler* f) { return back.dxfInFields(f, 1200); })
            : throughDwg([&](AcDbDwgFiler* f) { mesh.dwgOutFields(f); }, [&](AcDbDwgFiler* f) { return back.dwgInFields(f, 1200); });
    ASSERT_EQ(es, Acad::eOk);
    EXPECT_EQ(back.getName(), CString(L"Z1"));
    ASSERT_EQ(back.getBars(0).size(), 1u) << "the held bars were replaced";
    EXPECT_EQ(back.getBars(0)[0].m_DoppelStab, 1);
    EXPECT_EQ(back.getBars(1).size(), 1u);
    EXPECT_TRUE(back.getUsedFlag());
    EXPECT_TRUE(back.getExtents().maxPoint().isEqualTo(AcGePoint3d(2, 5, 0)));
  }
  // A horizontal bar stored in group 0 is dropped, the record read to its end.
  vlt::host::BinaryDwgFiler filer;
  // The record is written by hand because addBar would sort the horizontal bar into group 1. The
  // order is the name, the bar count and bars of group 0, the count of group 1, the two corner
  // points, the used flag, the chunk and the end marker.
  filer.writeString(L"Z2");
  filer.writeInt32(2);
  for (const VLT_CPtsDiam& b : {bar(0, 0, 0, 5), bar(0, 2, 2, 2)}) {
    filer.writePoint3d(b.m_Pts[0]);
    filer.writePoint3d(b.m_Pts[1]);
    filer.writeDouble(b.m_Diam);
    filer.writeInt32(0);
  }
  filer.writeInt32(0);
  filer.writePoint3d(AcGePoint3d::kOrigin);
  filer.writePoint3d(AcGePoint3d(1, 1, 0));
  filer.writeInt32(0);
  filer.writeBChunk(ads_binary{1, const_cast<char*>("\0")});
  filer.writeInt32(VLT_CDrawingMesh::kEndMarker);
  // A value behind the end marker checks where reading stops. If the reader left the dropped bar's
  // values unread, or read on too far, the next integer would not be 4711.
  filer.writeInt32(4711);
  filer.rewind();
  VLT_CDrawingMesh read;
  ASSERT_EQ(read.dwgInFields(&filer, 1200), Acad::eOk);
  EXPECT_EQ(read.getBars(0).size(), 1u);
  Adesk::Int32 next = 0;
  filer.readInt32(&next);
  EXPECT_EQ(next, 4711);

  // equalBar leaves the position out, since bars at x 0 and x 1 count as equal, but it does
  // compare the double-bar flag. deleteBar works the other way round: it needs the position and
  // ignores the flag.
  EXPECT_EQ(equalBar(bar(0, 0, 0, 5), bar(1, 0, 1, 5)), 1);
  EXPECT_EQ(equalBar(bar(0, 0, 0, 5), bar(1, 0, 1, 5, 0.008, 1)), 0);
  double dist = 0.0;
  // The distance is passed in and out. Starting from 0 it takes the spacing found, 1; the later
  // call finds 2 between x 1 and x 3, which differs from the 1 held, and returns 0.
  EXPECT_EQ(equalDist(bar(1, 0, 1, 5), bar(0, 0, 0, 5), dist), 1);
  EXPECT_EQ(dist, 1.0);
  EXPECT_EQ(equalDist(bar(3, 0, 3, 5), bar(1, 0, 1, 5), dist), 0);
}

// The text "t" is the same in each entry so that the save test can filter it out and keep only the
// names. The end count of 2 is read back after a round trip.
VLT_CLimaData lima(const wchar_t* name) {
  VLT_CLimaData data;
  data.m_Name = name;
  data.m_LaengsLaenge = 6.0;
  data.m_QuerAnzahlEnde = 2;
  data.m_IsStdMesh = true;
  data.m_Text = L"t";
  return data;
}

TEST_F(Catalogue, EntriesUsedMeshesAndAnEmptyRecord) {
  VLT_CAllLima& catalogue = VLT_CMeshParam::instanceNc(db.get())->getAllLimaNc();
  vlt::host::MemoryDxfFiler empty;
  catalogue.dxfOutFields(&empty);
  ASSERT_EQ(empty.items().size(), 4u);
  EXPECT_EQ(empty.items()[3].integer, VLT_CLimaData::kEndMarker);

  catalogue.setLima(lima(L"LM1"));
  catalogue.setLima(lima(L"lm1"));
  EXPECT_TRUE(catalogue.doesLimaExist(L"LM1"));
  EXPECT_FALSE(catalogue.doesLimaExist(L"Lm1"));
  CStringArray names;
  catalogue.getLimaNames(names);
  EXPECT_EQ(names.GetSize(), 2) << "names differing in case are two entries";
  // A lookup that finds nothing returns 0 and must not touch the caller's data, so the text set
  // beforehand has to survive.
  VLT_CLimaData untouched;
  untouched.m_Text = L"keep";
  EXPECT_EQ(catalogue.getLimaData(L"none", untouched), 0);
  EXPECT_EQ(untouched.m_Text, CString(L"keep"));

  catalogue.addUsedStdMesh(L"Q188A-BT");
  catalogue.addUsedStdMesh(L"Q188A-BT");
  catalogue.addUsedStdMesh(L"R-257-B");
  // The repeated name is held once. In "R-257-B" only the last part is cut, so a hyphen inside the
  // mesh name itself survives.
  EXPECT_EQ(catalogue.getUsedStdMeshes(), (std::set<CString>{L"Q188A", L"R-257"})) << "only the stirrup suffix goes";
}

TEST_F(Catalogue, FileSavesKeepWhatTheDrawingUsesOtherSavesEverything) {
  VLT_CAllLima& catalogue = VLT_CMeshParam::instanceNc(db.get())->getAllLimaNc();
  catalogue.setLima(lima(L"LM1"));
  catalogue.setLima(lima(L"LM2"));
  // One object is stored twice under different names. Both names turn up in the undo record below,
  // so renaming it does not change the entry stored first.
  VLT_CDrawingMesh zeima;
  zeima.setName(L"Z1");
  catalogue.setZeima(zeima);
  zeima.setName(L"Z2");
  catalogue.setZeima(zeima);
  // A field in a block definition uses LM2, a stirrup bar mark Z1.
  auto* field = new VLT_CAcMeshField();
  VLT_CMeshRow& row = field->rowNc(0);
  row[0].setOwnMesh(nullptr);
  VLT_CMesh type;
  // The type name is what ties the field to the catalogue entry, so it has to match the entry's
  // name.
  type.setType(L"LM2");
  row[0].setOwnMesh(&type);
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(L"DETAIL");
  AcDbObjectId blockId;
  blocks->add(blockId, block);
  // The block and its table are open for write here. They are closed before the field is added,
  // because the block has to be opened again through its id.
  block->close();
  blocks->close();
  vlt::host::testing::addEntity(*db, field, blockId);
  auto* mark = new VLT_CBarMark();
  mark->setSMTypeDBX(L"Z1");
  vlt::kit::testing::addEntity(*db, mark);

  // Collects the names a save would write. The filer carries both things that pruning depends on,
  // its type and its drawing. Strings have code 1, and empty ones and the shared text "t" are left
  // out.
  const auto written = [&](AcDb::FilerType type) {
    vlt::host::MemoryDxfFiler filer(type, db.get());
    catalogue.dxfOutFields(&filer);
    std::vector<std::wstring> names;
    for (const auto& item : filer.items())
      if (item.code == 1 && !item.text.empty() && item.text != L"t") names.push_back(item.text);
    return names;
  };
  // LM1 and Z2 are used by nothing in the drawing, so a file save drops them, while an undo record
  // has to restore the full state and keeps all four.
  EXPECT_EQ(written(AcDb::kFileFiler), (std::vector<std::wstring>{L"LM2", L"Z1"}));
  EXPECT_EQ(written(AcDb::kUndoFiler), (std::vector<std::wstring>{L"LM1", L"LM2", L"Z1", L"Z2"}));
  EXPECT_TRUE(catalogue.doesLimaExist(L"LM1")) << "the catalogue keeps its entries";
  vlt::host::MemoryDxfFiler noDrawing(AcDb::kFileFiler, nullptr);
  catalogue.dxfOutFields(&noDrawing);
  // The first item is the number of entries, here LM1 and LM2. With no drawing to search, the
  // filer cannot tell what is used, so both are written.
  EXPECT_EQ(noDrawing.items()[0].integer, 2) << "without the drawing written nothing is pruned";
}

TEST_F(Catalogue, ReadsReplaceEntriesAndFeedTheSteelList) {
  VLT_CAllLima& catalogue = VLT_CMeshParam::instanceNc(db.get())->getAllLimaNc();
  VLT_CStliTab* table = VLT_CStliTab::instance();
  VLT_MeshInfo known;
  known.m_Type = L"Q188A";
  known.m_Weight = 1.0;
  table->addMeshInfo(known);
  // The load mark serves as a probe: reading from a file resets it to 0, while reading for undo
  // must leave it at 1.
  table->setLoadMark(1.0);
  catalogue.setLima(lima(L"LM1"));
  catalogue.addUsedStdMesh(L"Q188A");
  vlt::host::BinaryDwgFiler out(AcDb::kUndoFiler);
  catalogue.dwgOutFields(&out);

  VLT_MeshInfo other = known;
  other.m_Type = L"R257";
  VLT_CStliTab::destroy();
  // The old pointer is dead once the table is destroyed, so the instance is fetched again before
  // use.
  table = VLT_CStliTab::instance();
  VLT_MeshInfo own = known;
  // The weight of 2 differs from the 1 that held when the record was written, so the check after
  // the loop shows which of the two survived the reads.
  own.m_Weight = 2.0;
  table->addMeshInfo(own);
  table->setLoadMark(1.0);
  catalogue.setLima(lima(L"OLD"));
  // Undo has to come first: the file read sets the load mark to 0, and nothing sets it back to 1
  // between the passes. Each pass reads the same bytes through a fresh filer of its own type.
  for (AcDb::FilerType type : {AcDb::kUndoFiler, AcDb::kFileFiler}) {
    vlt::host::BinaryDwgFiler in(out.data(), out.references(), type);
    ASSERT_EQ(catalogue.dwgInFields(&in, 1200, db.get()), Acad::eOk);
    EXPECT_FALSE(catalogue.doesLimaExist(L"OLD")) << "the catalogue read replaces the entries";
    VLT_CLimaData read;
    EXPECT_EQ(catalogue.getLimaData(L"LM1", read), 1);
    EXPECT_EQ(read.m_QuerAnzahlEnde, 2);
    EXPECT_EQ(table->getLoadMark(), type == AcDb::kUndoFiler ? 1.0 : 0.0) << "undo leaves the steel list alone";
  }
  EXPECT_EQ(table->getMeshInfo(table->findMesh(L"Q188A"))->m_Weight, 2.0) << "the table's own record stays";

  VLT_CLimaData filled;
  // Filling from a standard mesh sets the mesh figures but leaves the text, so a value set
  // beforehand has to remain.
  filled.m_Text = L"kept";
  EXPECT_EQ(vlt_limaDataFromStdMesh(filled, L"Q188A"), 1);
  EXPECT_TRUE(filled.m_IsStdMesh);
  EXPECT_EQ(filled.m_LaengsAbstandEnde, 0.025) << "a standard mesh";
  EXPECT_EQ(filled.m_Text, CString(L"kept"));
  EXPECT_EQ(vlt_limaDataFromStdMesh(filled, L"none"), 0);
}

}  // namespace
}  // namespace vlt::rebar::testing
