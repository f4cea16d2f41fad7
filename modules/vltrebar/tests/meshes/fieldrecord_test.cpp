// The mesh records inside a field's record: a mesh field of the tests'
// own files its mesh type, outline data with holes, rows of placed meshes,
// drawing mesh, position dimensions and a catalogue as the field does, and
// goes through every filing path of a drawing.
#include "meshfixture.h"

#include "db/dbents.h"
#include "vltrebar/allima.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/viewobject.h"

#include <memory>

namespace vlt::rebar::testing {
namespace {

// The number is written once, ahead of the sub-records. Reading takes it back from the record and
// hands that stored value, not this constant, to each sub-record's reader.
constexpr Adesk::Int32 kVersion = 1200;

// A mesh field filing its sub-records after the outline polyline, and a
// catalogue of its own (as the drawing's mesh parameters file theirs).
class FilingField : public VLT_CAcMeshField {
 public:
  ACRX_DECLARE_MEMBERS(FilingField);
  // The four methods go through one sequence: polyline, version, mesh type, outline data, rows,
  // drawing mesh, position dimensions, catalogue. The values carry no names, so a change of order
  // or a new member has to be made in the writer and the reader of a format together, or what
  // follows is read from the wrong place.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Gives makeField write access to the inherited vector; the checks read it through
  // getVecPosZMDim.
  std::vector<VLT_CPosZMDim>& dims() { return m_VecPosZMDim; }
  const VLT_CAllLima& catalogue() const { return m_Params->getAllLima(); }
  VLT_CAllLima& catalogueNc() { return m_Params->getAllLimaNc(); }

 private:
  // Counts read: at most what a record of the tests holds.
  static bool countOk(Adesk::Int32 count) { return count >= 0 && count < 1000; }
  // Owned by the field and made with it, so the catalogue accessors have an object to go to before
  // anything has been read.
  std::unique_ptr<VLT_CMeshParam> m_Params = VLT_CMeshParam::makeScratch();
};

// The name VLT_TEST_MESHFIELD is the entity type in a DXF file, and the ezdxf check looks for it.
// The parent named here must be registered first, which SetUp does.
ACRX_DEFINE_MEMBERS_EX(FilingField, L"VltTestFilingField", L"VLT_CAcMeshField", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<FilingField>, L"VLT_TEST_MESHFIELD", L"VltTest")

Acad::ErrorStatus FilingField::dwgOutFields(AcDbDwgFiler* filer) const {
  // The call goes past VLT_CAcMeshField straight to the polyline, so after the outline the record
  // holds just what the lines below write.
  if (const Acad::ErrorStatus es = AcDbPolyline::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt32(kVersion);
  m_Mesh.dwgOutFields(filer);
  m_PolyMesh.dwgOutFields(filer);
  // The count goes ahead of the rows because the reader has no other mark of where they end. An
  // empty array files 0 and nothing more.
  filer->writeInt32(static_cast<Adesk::Int32>(m_MeshRowArray.size()));
  for (const VLT_CMeshRow& row : m_MeshRowArray) row.dwgOutFields(filer);
  // The drawing mesh may be absent. The flag tells the reader whether its data follows or the
  // count of the dimensions comes next.
  filer->writeInt32(m_pDrawingMesh != nullptr ? 1 : 0);
  if (m_pDrawingMesh != nullptr) m_pDrawingMesh->dwgOutFields(filer);
  filer->writeInt32(static_cast<Adesk::Int32>(m_VecPosZMDim.size()));
  for (const VLT_CPosZMDim& dim : m_VecPosZMDim) dim.dwgOutFields(filer);
  m_Params->getAllLima().dwgOutFields(filer);
  // The single writes are not checked one by one; a failure among them reaches the caller through
  // the filer's status.
  return filer->filerStatus();
}

Acad::ErrorStatus FilingField::dwgInFields(AcDbDwgFiler* filer) {
  // Has to come before the first member is changed: it checks that the object is open for write
  // and lets its state be recorded for undo.
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = AcDbPolyline::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int32 stored = 0;
  filer->readInt32(&stored);
  // The same number in a second type: the mesh type, the outline data and the catalogue are given
  // the Int32, while rows, drawing mesh and dimensions are given the long.
  long version = stored;
  m_Mesh.dwgInFields(filer, stored);
  m_PolyMesh.dwgInFields(filer, stored);
  Adesk::Int32 count = 0;
  filer->readInt32(&count);
  // Tested before the count is used for a loop or an allocation. With -1 or 1000 the read ends
  // here, and the rows the field had are still in place.
  if (!countOk(count)) return Acad::eInvalidInput;
  // appendRow adds to what is there, so without this a field read a second time would keep its old
  // rows in front of the new ones.
  m_MeshRowArray.clear();
  // The filer's status is asked before each row, so a record that breaks off after two rows of 900
  // does not leave hundreds of rows made from nothing.
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i)
    appendRow().dwgInFields(filer, this, version);
  Adesk::Int32 hasDrawingMesh = 0;
  filer->readInt32(&hasDrawingMesh);
  // Called with null as well, so that a drawing mesh from before the read does not stay when the
  // record has none. The new mesh is set first and then read in place through m_pDrawingMesh.
  setDrawingMesh(hasDrawingMesh != 0 ? new VLT_CDrawingMesh() : nullptr);
  if (m_pDrawingMesh != nullptr) m_pDrawingMesh->dwgInFields(filer, version);
  filer->readInt32(&count);
  if (!countOk(count)) return Acad::eInvalidInput;
  // Replaces the earlier dimensions by count default ones, which the loop then fills in place; a
  // count of 0 leaves the vector empty.
  m_VecPosZMDim.assign(static_cast<std::size_t>(count), VLT_CPosZMDim());
  for (VLT_CPosZMDim& dim : m_VecPosZMDim) dim.dwgInFields(filer, version);
  m_Params->getAllLimaNc().dwgInFields(filer, stored, database());
  return filer->filerStatus();
}

Acad::ErrorStatus FilingField::dxfOutFields(AcDbDxfFiler* filer) const {
  if (const Acad::ErrorStatus es = AcDbPolyline::dxfOutFields(filer); es != Acad::eOk) return es;
  // The marker divides the polyline's groups from the field's own. dxfInFields looks for exactly
  // this text before it reads on.
  filer->writeString(100, L"VltTestFilingField");
  filer->writeInt32(90, kVersion);
  m_Mesh.dxfOutFields(filer);
  m_PolyMesh.dxfOutFields(filer);
  // Version, counts and flag all use group 90, so the position in the sequence alone tells them
  // apart.
  filer->writeInt32(90, static_cast<Adesk::Int32>(m_MeshRowArray.size()));
  for (const VLT_CMeshRow& row : m_MeshRowArray) row.dxfOutFields(filer);
  filer->writeInt32(90, m_pDrawingMesh != nullptr ? 1 : 0);
  if (m_pDrawingMesh != nullptr) m_pDrawingMesh->dxfOutFields(filer);
  filer->writeInt32(90, static_cast<Adesk::Int32>(m_VecPosZMDim.size()));
  for (const VLT_CPosZMDim& dim : m_VecPosZMDim) dim.dxfOutFields(filer);
  m_Params->getAllLima().dxfOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus FilingField::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = AcDbPolyline::dxfInFields(filer); es != Acad::eOk) return es;
  // Without the marker next in line the groups belong to something else, and the read stops before
  // a member of the field itself is touched.
  if (!filer->atSubclassData(L"VltTestFilingField")) return Acad::eBadDxfSequence;
  // Takes the next item and gives -1 when the read fails or the group is not 90. A group 70 in
  // place of a row count thus becomes -1, countOk turns it down and the read ends with
  // eInvalidDxfCode. The item is used up either way.
  const auto int32 = [filer] {
    resbuf item{};
    return filer->readResBuf(&item) == Acad::eOk && item.restype == 90 ? item.resval.rlong : -1;
  };
  const Adesk::Int32 stored = int32();
  long version = stored;
  m_Mesh.dxfInFields(filer, stored);
  m_PolyMesh.dxfInFields(filer, stored);
  Adesk::Int32 count = int32();
  if (!countOk(count)) return Acad::eInvalidDxfCode;
  m_MeshRowArray.clear();
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i)
    appendRow().dxfInFields(filer, this, version);
  // Compared with 1 and not with 0, because int32 gives -1 for a missing flag, and that has to
  // mean no drawing mesh.
  setDrawingMesh(int32() == 1 ? new VLT_CDrawingMesh() : nullptr);
  if (m_pDrawingMesh != nullptr) m_pDrawingMesh->dxfInFields(filer, version);
  count = int32();
  if (!countOk(count)) return Acad::eInvalidDxfCode;
  m_VecPosZMDim.assign(static_cast<std::size_t>(count), VLT_CPosZMDim());
  for (VLT_CPosZMDim& dim : m_VecPosZMDim) dim.dxfInFields(filer, version);
  m_Params->getAllLimaNc().dxfInFields(filer, stored);
  return filer->filerStatus();
}

class FieldRecord : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    // The parent class is registered before the class derived from it, and the hierarchy is built
    // once both are known; casts and the creation of objects from a file depend on it.
    VLT_CAcMeshField::rxInit();
    FilingField::rxInit();
    acrxBuildClassHierarchy();
    // Fields are copied only with the editor's view extension.
    VLT_CViewObject::setProtExt(&views);
  }
  // A member rather than a local of SetUp, because its address is registered there and must stay
  // valid through the test body.
  FakeViewApp views;
};

// Runs counter-clockwise from the lower left: square(1, 1, 1) gives (1,1), (2,1), (2,2), (1,2).
// The bulge at vertex 2 makes the upper side an arc of 4·atan(0.5), about 106 degrees, so a hole
// filed without its bulges is noticed at index 2.
std::unique_ptr<AcDbPolyline> square(double x, double y, double size) {
  auto hole = std::make_unique<AcDbPolyline>();
  hole->addVertexAt(0, AcGePoint2d(x, y));
  hole->addVertexAt(1, AcGePoint2d(x + size, y));
  hole->addVertexAt(2, AcGePoint2d(x + size, y + size), 0.5);
  hole->addVertexAt(3, AcGePoint2d(x, y + size));
  hole->setClosed(true);
  return hole;
}

// A polygonal list-mesh field of two rows (the second's sheets of a
// drawing mesh of their own), two holes, a drawing mesh, two position
// dimensions and a catalogue entry of each kind its sheets use.
FilingField* makeField() {
  // Returned as a bare pointer: the caller has to take it over, as the save test does by adding it
  // to a drawing.
  auto* field = new FilingField();
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 6.0}, {0.0, 6.0}})
    field->addVertexAt(field->numVerts(), AcGePoint2d(x, y));
  field->setClosed(true);
  field->setRectangular(0);
  field->setWidth(2.15);
  field->setLength(5.0);
  VLT_CMesh type;
  type.setType(L"LM1");
  type.setMaterial(L"B500A");
  type.setKindOfMesh(VLT_MeshInfo::kListMesh);
  type.setMaxSize(6.0, 2.15);
  type.setDiameter(0, 0.008);
  type.setEdgeBar(1, 2);
  field->initMesh(type);

  VLT_CPolyMesh& outline = field->getPolyMeshDataNc();
  outline.addHole(square(1, 1, 1));
  outline.addHole(square(5, 2, 0.5));
  // Starts at 0 because the round-trip case changes it to 1; with 1 here that change would alter
  // nothing.
  outline.setDrawExcess(0);
  outline.setMinimalSize(AcGePoint2d(0.4, 0.3));
  outline.setMinSizeRaster(VLT_CNBEnums::kLOnlyHalf);

  // Row 0 is there before any row is appended, so the single appendRow below brings the count to
  // the 2 expected later.
  VLT_CMeshRow& first = field->rowNc(0);
  // Empties the row, so the sheets appended next get the indexes 0 and 1 that the checks use.
  first.resize(0);
  first.setDisplacement(AcGeVector3d(0, 0.1, 0));
  first.append(new VLT_CMeshPlaced(nullptr, CString(), 5.0, 2.15));
  // Shorter than the first sheet, so that two sheets swapped or filed with one length would show:
  // 4.5 is looked for at index 1.
  first.append(new VLT_CMeshPlaced(nullptr, CString(), 4.5, 2.15));
  first[0].setLabel(L"M1");
  first[0].setMulti(3);
  first[0].setText(L"oben");
  first[0].setShownAngle(0.25);
  first[1].setLabel(L"M2");
  first[1].getTextBlockVecsNc(nullptr).setNeeded(2, 1);
  first[1].getTextBlockVecsNc(nullptr).setVector(2, AcGeVector3d(0.2, 0.1, 0));
  first[1].getPlDataIdNc().setLocationMB(0.25);
  first.getRWDataIdNc().setMBView(VLT_CNBEnums::kOnlyPos);
  first.getRWDataIdNc().setDistLabel(0.6);
  // The row has label block data of its own besides that of its sheets. Slot 4 here and slot 2 on
  // the sheet keep the two from being taken for each other.
  first.getTextBlockVecsNc(nullptr).setNeeded(4, 1);

  // The first row is complete by now and its reference is not used again, so it does not matter if
  // adding a row moves the others.
  VLT_CMeshRow& second = field->appendRow();
  second.resize(0);
  second.setDisplacement(AcGeVector3d(0, 2.0, 0));
  VLT_CMesh own;
  own.setType(L"Z1");
  own.setKindOfMesh(VLT_MeshInfo::kDrawingMesh);
  auto* drawn = new VLT_CMeshPlaced(nullptr, CString(), 3.0, 2.0);
  // With a mesh of its own the sheet answers getType with Z1 and no longer with the field's LM1.
  drawn->setOwnMesh(&own);
  drawn->setLabel(L"M3");
  second.append(drawn);

  auto* mesh = new VLT_CDrawingMesh();
  // The name matches the type of the sheet in the second row. That match stands for the use which
  // keeps the catalogue entry Z1 on a save.
  mesh->setName(L"Z1");
  field->setDrawingMesh(mesh);
  mesh->addBar(bar(0.5, 0, 0.5, 5));
  mesh->addBar(bar(1.5, 0, 1.5, 5, 0.008, 1));
  mesh->addBar(bar(0, 1, 2, 1));
  mesh->setUsedFlag(true);

  VLT_CPosZMDim dim;
  dim.m_Dist = 0.35;
  dim.m_TextOffset.set(0.1, -0.2, 0);
  // The second dimension keeps its defaults, so the checks also see that default values come
  // through the filing.
  field->dims() = {dim, VLT_CPosZMDim()};

  VLT_CLimaData lima;
  // The same name as the field's mesh type; an entry with a name no mesh bears, like LM9 below, is
  // expected to be gone after a save.
  lima.m_Name = L"LM1";
  lima.m_LaengsLaenge = 5.0;
  lima.m_QuerAnzahlEnde = 4;
  lima.m_Text = L"Listenmatte";
  field->catalogueNc().setLima(lima);
  // Copied after the bars and the flag are set, so the catalogue entry has as many bars as the
  // field's own drawing mesh.
  VLT_CDrawingMesh zeima(*mesh);
  field->catalogueNc().setZeima(zeima);
  return field;
}

// Most values are compared with those makeField set, so a value missing from both fields still
// fails. What the round-trip case changes is compared with want.
void expectSameField(const FilingField& want, const FilingField& got) {
  EXPECT_EQ(got.numVerts(), want.numVerts());
  EXPECT_EQ(got.getMesh()->getType(), CString(L"LM1"));
  EXPECT_EQ(got.getMesh()->getMaterial(), CString(L"B500A"));
  EXPECT_EQ(got.getMesh()->kindOfMesh(), VLT_MeshInfo::kListMesh);
  EXPECT_EQ(got.getMesh()->getEdgeBar()[1], 2);
  EXPECT_EQ(got.getMesh()->getDiameter(0), 0.008);

  const VLT_CPolyMesh& outline = got.getPolyMeshData();
  // An ASSERT because the lines below index the holes; with fewer than two it leaves the function
  // instead of reaching past the end.
  ASSERT_EQ(outline.getNrOfHoles(), 2u);
  EXPECT_EQ(outline.getaHole(1).numVerts(), 4u);
  double bulge = 0.0;
  outline.getaHole(0).getBulgeAt(2, bulge);
  EXPECT_EQ(bulge, 0.5);
  // Taken from want and not written as 0, because the change step sets it to 1.
  EXPECT_EQ(outline.getDrawExcess(), want.getPolyMeshData().getDrawExcess());
  EXPECT_EQ(outline.getMinimalSize(), AcGePoint2d(0.4, 0.3));
  EXPECT_EQ(outline.getMinSizeRaster(), VLT_CNBEnums::kLOnlyHalf);

  ASSERT_EQ(got.rowCount(), 2);
  const VLT_CMeshRow& first = got[0];
  ASSERT_EQ(first.getSize(), 2u);
  EXPECT_EQ(first.getDisplacement(), AcGeVector3d(0, 0.1, 0));
  EXPECT_EQ(first[0].getLabel(), CString(L"M1"));
  EXPECT_EQ(first[0].getMulti(), 3);
  EXPECT_EQ(first[0].getText(), CString(L"oben"));
  EXPECT_EQ(first[0].getShownAngle(), 0.25);
  EXPECT_EQ(first[1].getRealLength(), 4.5);
  EXPECT_EQ(first[1].getTextBlockVecs(nullptr).getNeeded(2), 1);
  EXPECT_EQ(first[1].getTextBlockVecs(nullptr).getVector(2), AcGeVector3d(0.2, 0.1, 0));
  EXPECT_EQ(first[1].getPlDataId().getLocationMB(), 0.25);
  EXPECT_EQ(first.getRwDataId().getMBView(), VLT_CNBEnums::kOnlyPos);
  EXPECT_EQ(first.getRwDataId().getDistLabel(), 0.6);
  EXPECT_EQ(first.getTextBlockVecs(nullptr).getNeeded(4), 1);
  // Compares addresses, not contents. Row 0 was read before row 1 was appended, so its sheets must
  // point at the row where it lies now.
  EXPECT_EQ(first[0].getMeshRow(), &first) << "the sheets read point at their row";
  EXPECT_EQ(first.getMeshField(), &got);
  const VLT_CMeshRow& second = got[1];
  ASSERT_EQ(second.getSize(), 1u);
  ASSERT_NE(second[0].getOwnMesh(), nullptr);
  EXPECT_EQ(second[0].getType(), CString(L"Z1"));
  EXPECT_EQ(second[0].getOwnMesh()->kindOfMesh(), VLT_MeshInfo::kDrawingMesh);
  EXPECT_EQ(second[0].getLabel(), CString(L"M3"));

  ASSERT_NE(got.getDrawingMesh(), nullptr);
  const VLT_CDrawingMesh& mesh = *got.getDrawingMesh();
  EXPECT_EQ(mesh.getMeshField(), &got);
  EXPECT_EQ(mesh.getName(), CString(L"Z1"));
  ASSERT_EQ(mesh.getNrOfAllBars(), want.getDrawingMesh()->getNrOfAllBars());
  for (int group : {0, 1}) EXPECT_EQ(mesh.getBars(group), want.getDrawingMesh()->getBars(group));
  // Compared on its own besides the bar lists. back() needs a bar in group 0, which makeField's
  // mesh provides.
  EXPECT_EQ(mesh.getBars(0).back().m_DoppelStab, want.getDrawingMesh()->getBars(0).back().m_DoppelStab);
  EXPECT_TRUE(mesh.getUsedFlag());

  ASSERT_EQ(got.getVecPosZMDim().size(), 2u);
  EXPECT_EQ(got.getVecPosZMDim()[0].m_Dist, 0.35);
  EXPECT_EQ(got.getVecPosZMDim()[0].m_TextOffset, AcGeVector3d(0.1, -0.2, 0));
  // The default distance, since makeField left the second dimension as constructed.
  EXPECT_EQ(got.getVecPosZMDim()[1].m_Dist, 0.2);

  VLT_CLimaData lima;
  ASSERT_EQ(got.catalogue().getLimaData(L"LM1", lima), 1) << "the field's list mesh is kept on save";
  EXPECT_EQ(lima.m_QuerAnzahlEnde, 4);
  EXPECT_EQ(lima.m_Text, CString(L"Listenmatte"));
  VLT_CDrawingMesh zeima;
  ASSERT_EQ(got.catalogue().getZeimaData(L"Z1", zeima), 1) << "the sheet's drawing mesh is kept on save";
  EXPECT_EQ(zeima.getNrOfAllBars(), mesh.getNrOfAllBars());
}

TEST_F(FieldRecord, EverySubRecordGoesThroughEveryFilingPathOfADrawing) {
  vlt::kit::testing::ObjectCase<FilingField> c;
  c.make = makeField;
  c.expectEqual = expectSameField;
  // getPolyMeshDataNc hands out the member itself, so the field is told of the coming change
  // first; afterwards would be too late for the undo state.
  c.change = [](FilingField& field) {
    field.assertWriteEnabled();
    field.getPolyMeshDataNc().setDrawExcess(1);
  };
  // Python run against the exported DXF file: it asks for exactly one entity under the DXF name
  // given at the class registration.
  c.ezdxfChecks =
      "e = [x for x in doc.modelspace() if x.dxftype() == 'VLT_TEST_MESHFIELD']\n"
      "assert len(e) == 1, 'the field is in model space'\n";
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(FieldRecord, ASaveWhileTheFieldIsFiledLeavesOutWhatNoSheetUses) {
  vlt::kit::testing::TestDrawing drawing;
  FilingField* field = makeField();
  VLT_CLimaData unused;
  unused.m_Name = L"LM9";
  field->catalogueNc().setLima(unused);
  // A handle is stored in the file and names the same entity in the reopened drawing, whereas an
  // object id holds only for the database it came from.
  const AcDbHandle handle = vlt::kit::testing::addEntity(drawing.db(), field).handle();
  for (bool dxf : {false, true}) {
    auto back = dxf ? vlt::kit::testing::dxfOutAndIn(drawing.db()) : vlt::kit::testing::saveAndReopen(drawing.db());
    ASSERT_NE(back, nullptr);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, vlt::kit::testing::idOfHandle(*back, handle), AcDb::kForRead), Acad::eOk);
    const auto* got = FilingField::cast(object);
    ASSERT_NE(got, nullptr) << dxf;
    // LM9 is gone while LM1 and Z1 stay: the two checks after this one rule out that the whole
    // catalogue was dropped.
    EXPECT_FALSE(got->catalogue().doesLimaExist(L"LM9")) << dxf;
    EXPECT_TRUE(got->catalogue().doesLimaExist(L"LM1")) << dxf;
    EXPECT_TRUE(got->catalogue().doesZeimaExist(L"Z1")) << dxf;
    // Closed before back goes out of scope and takes the drawing with it.
    object->close();
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
