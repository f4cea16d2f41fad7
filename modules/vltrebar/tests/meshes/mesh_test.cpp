// The mesh type: construction through the editor application, records of
// every owner version in both formats, the steel-list registration, the
// stirrup name, the check and the listing.
#include "meshfixture.h"

#include "acad/commandline.h"
#include "recorditems.h"
#include "vltbase/ostream.h"
#include "vltrebar/stlitab.h"

namespace vlt::rebar::testing {
namespace {

using MeshType = MeshTest;

VLT_CMesh filled() {
  VLT_CMesh mesh;
  mesh.setType(L"Q188A");
  mesh.setMaterial(L"B500A");
  mesh.setMaxSize(6.0, 2.3);
  mesh.setWeight(21.6);
  mesh.setAs(0, 1.88);
  mesh.setAs(1, -1.0);
  mesh.setLapLength(0, 0.3);
  mesh.setLapLength(1, 0.25);
  mesh.setOnlyAsFullMesh(1);
  mesh.setKindOfMesh(VLT_MeshInfo::kDrawingMesh);
  mesh.setSpare(-7);
  mesh.setDiameter(0, 0.006);
  mesh.setDiameter(1, 0.005);
  mesh.setDoubleBars(1);
  mesh.setDistance(0, 0.15);
  mesh.setDistance(1, 0.25);
  mesh.setEdgeBar(0, 2);
  mesh.setEdgeBar(1, -3);
  mesh.setEdgeBarDia(0.007);
  mesh.setOverhang(0, 0.1);
  mesh.setOverhang(1, 0.05);
  return mesh;
}

void expectSame(const VLT_CMesh& a, const VLT_CMesh& b) {
  EXPECT_EQ(a.getType(), b.getType());
  EXPECT_EQ(a.getMaterial(), b.getMaterial());
  EXPECT_EQ(a.getMaxLength(), b.getMaxLength());
  EXPECT_EQ(a.getMaxWidth(), b.getMaxWidth());
  EXPECT_EQ(a.getWeigth(), b.getWeigth());
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(a.getAs(i), b.getAs(i));
    EXPECT_EQ(a.getLapLength(i), b.getLapLength(i));
    EXPECT_EQ(a.getDiameter(i), b.getDiameter(i));
    EXPECT_EQ(a.getDistance()[i], b.getDistance()[i]);
    EXPECT_EQ(a.getEdgeBar()[i], b.getEdgeBar()[i]);
    EXPECT_EQ(a.getOverhang()[i], b.getOverhang()[i]);
  }
  EXPECT_EQ(a.onlyAsFullMesh(), b.onlyAsFullMesh());
  EXPECT_EQ(a.kindOfMesh(), b.kindOfMesh());
  EXPECT_EQ(a.getSpare(), b.getSpare());
  EXPECT_EQ(a.getDoubleBars(), b.getDoubleBars());
  EXPECT_EQ(a.getEdgeBarDia(), b.getEdgeBarDia());
}

TEST_F(MeshType, ConstructionAskesTheApplicationOnlyWhenItIsThere) {
  const CString type = L"Q188A";
  const double length = 6.0;
  const double width = 2.3;
  const int full = 1;
  const VLT_MeshInfo::KindOfMesh kind = VLT_MeshInfo::kListMesh;
  VLT_CMesh plain(&type, nullptr, &length, &width, &full, &kind);
  EXPECT_TRUE(plain.getType().IsEmpty()) << "names come from the steel list only";
  EXPECT_EQ(plain.getMaxLength(), 6.0);
  EXPECT_EQ(plain.getWeigth(), VLT_CMesh::kUnset);
  EXPECT_EQ(plain.onlyAsFullMesh(), 1);
  EXPECT_EQ(plain.kindOfMesh(), VLT_MeshInfo::kListMesh);
  VLT_CAcMeshField::setProtExt(&app);
  VLT_CMesh filledIn(&type, nullptr, &length, &width);
  EXPECT_EQ(app.inits, 1);
  EXPECT_EQ(filledIn.getType(), CString(L"Q188A"));
  const VLT_CMesh copy = filled();
  expectSame(copy, filled());
}

TEST_F(MeshType, RecordsRoundTripInBothFormats) {
  const VLT_CMesh mesh = filled();
  for (bool dxf : {false, true}) {
    VLT_CMesh back;
    const Acad::ErrorStatus es =
        dxf ? throughDxf([&](AcDbDxfFiler* f) { mesh.dxfOutFields(f); }, [&](AcDbDxfFiler* f) { return back.dxfInFields(f, 1200); })
            : throughDwg([&](AcDbDwgFiler* f) { mesh.dwgOutFields(f); }, [&](AcDbDwgFiler* f) { return back.dwgInFields(f, 1200); });
    EXPECT_EQ(es, Acad::eOk) << dxf;
    expectSame(back, mesh);
  }
}

// The items of a record of an older owner version, written as the old
// writers did.
RecordItems oldRecord(int version, bool listFlag) {
  RecordItems items;
  items.text(L"R257").repeat(7, [](RecordItems& r) { r.real(1.5); }).flag(1, 90);
  if (version >= 600)
    items.sub([](AcDbDwgFiler* f) { f->writeInt16(2); }, [](AcDbDxfFiler* f) { f->writeInt32(90, 2); });
  else if (version >= 28)
    items.flag(listFlag ? 1 : 0, 90);
  items.int16(4).real(0.008).real(0.006).flag(0, 90).real(0.15).real(0.25).int16(1).int16(2).real(0.01).real(0.1)
      .real(0.2).text(L"B500A");
  if (version >= 100) items.chunk({0});
  items.int32(VLT_CMesh::kEndMarker);
  return items;
}

TEST_F(MeshType, OlderOwnerVersionsReadThroughTheirGates) {
  struct Case {
    int version;
    bool listFlag;
    VLT_MeshInfo::KindOfMesh kind;
  };
  for (const Case& c : {Case{27, true, VLT_MeshInfo::kStandardMesh}, Case{300, true, VLT_MeshInfo::kListMesh},
                        Case{300, false, VLT_MeshInfo::kStandardMesh}, Case{99, false, VLT_MeshInfo::kStandardMesh},
                        Case{1200, false, VLT_MeshInfo::kDrawingMesh}}) {
    RecordItems items = oldRecord(c.version, c.listFlag);
    for (bool dxf : {false, true}) {
      VLT_CMesh back;
      if (dxf) {
        // The DXF form of a record below 100 has neither chunk nor marker.
        vlt::host::MemoryDxfFiler filer;
        items.toDxf(&filer);
        if (c.version < 100) filer.items().pop_back();
        filer.writeString(1, L"after");
        filer.rewindFiler();
        EXPECT_EQ(back.dxfInFields(&filer, c.version), Acad::eOk) << c.version;
        resbuf next{};
        EXPECT_EQ(filer.readResBuf(&next), Acad::eOk);
        EXPECT_EQ(next.restype, 1) << "the record ends where its version says, " << c.version;
      } else {
        vlt::host::BinaryDwgFiler filer;
        items.toDwg(&filer);
        filer.writeInt32(77);
        filer.rewind();
        EXPECT_EQ(back.dwgInFields(&filer, c.version), Acad::eOk) << c.version;
        Adesk::Int32 next = 0;
        filer.readInt32(&next);
        EXPECT_EQ(next, 77) << "the marker is read also below 100, " << c.version;
      }
      EXPECT_EQ(back.kindOfMesh(), c.kind) << c.version << dxf;
      EXPECT_EQ(back.getMaterial(), CString(L"B500A"));
      EXPECT_EQ(back.getEdgeBar()[1], 2);
    }
  }
}

TEST_F(MeshType, DxfIntegersTakeTheirLowBitsAndAWrongCodeEndsTheRecord) {
  vlt::host::MemoryDxfFiler filer;
  filled().dxfOutFields(&filer);
  filer.items()[8].integer = 65537;
  filer.rewindFiler();
  VLT_CMesh back;
  EXPECT_EQ(back.dxfInFields(&filer, 1200), Acad::eOk);
  EXPECT_EQ(back.onlyAsFullMesh(), 1) << "65537 read as its low 16 bits";

  vlt::host::MemoryDxfFiler wrong;
  filled().dxfOutFields(&wrong);
  wrong.items()[2].code = 41;  // the maximal width under another code
  wrong.rewindFiler();
  VLT_CMesh kept;
  EXPECT_NE(kept.dxfInFields(&wrong, 1200), Acad::eOk);
  EXPECT_EQ(kept.getMaxLength(), 6.0);
  EXPECT_EQ(kept.getMaxWidth(), VLT_CMesh::kUnset) << "the member keeps its value";
  EXPECT_TRUE(kept.getMaterial().IsEmpty()) << "the record ends there";
}

TEST_F(MeshType, FileReadsRegisterEachTypeOnceInTheSteelList) {
  VLT_CStliTab* table = VLT_CStliTab::instance();
  VLT_CMesh mesh = filled();
  const auto readAs = [&](AcDb::FilerType type) {
    VLT_CMesh back;
    throughDwg([&](AcDbDwgFiler* f) { mesh.dwgOutFields(f); }, [&](AcDbDwgFiler* f) { return back.dwgInFields(f, 1200); },
               AcDb::kFileFiler, type);
  };
  readAs(AcDb::kFileFiler);
  EXPECT_EQ(table->numMeshInfos(), 0) << "an empty steel list takes nothing";
  VLT_MeshInfo other;
  other.m_Type = L"R257";
  table->addMeshInfo(other);
  readAs(AcDb::kFileFiler);
  ASSERT_EQ(table->numMeshInfos(), 2) << "the name was not remembered while the list was empty";
  EXPECT_EQ(table->getMeshInfo(1)->m_Type, CString(L"Q188A"));
  EXPECT_EQ(table->getMeshInfo(1)->m_EdgeBar[1], -3);
  EXPECT_EQ(table->getMeshInfo(1)->m_KindOfMesh, VLT_MeshInfo::kDrawingMesh);
  readAs(AcDb::kFileFiler);
  mesh.setType(L"Q257A");
  readAs(AcDb::kUndoFiler);
  readAs(AcDb::kCopyFiler);
  EXPECT_EQ(table->numMeshInfos(), 2) << "once per drawing, and never from undo or copies";
  VLT_CMesh dxfBack;
  throughDxf([&](AcDbDxfFiler* f) { mesh.dxfOutFields(f); }, [&](AcDbDxfFiler* f) { return dxfBack.dxfInFields(f, 1200); });
  EXPECT_EQ(table->numMeshInfos(), 3);
}

TEST_F(MeshType, NakedTypesCheckAndListing) {
  VLT_CBarMark stirrup;
  stirrup.setSMTypeDBX(L"Q188A");
  VLT_CBarMark plain;
  struct Case {
    const wchar_t* type;
    int smLong;
    const VLT_CBarMark* mark;
    const wchar_t* naked;
  };
  for (const Case& c : {Case{L"Q188A-BT", 0, &stirrup, L"Q188A"}, Case{L"Q188A-B", 0, &stirrup, L"Q188A-B"},
                        Case{L"Q188A-B", 1, &stirrup, L"Q188A"}, Case{L"Q188A-BT", 1, &stirrup, L"Q188A-BT"},
                        Case{L"Q188A-BT", 0, &plain, L"Q188A-BT"}, Case{L"Q188A-B", 1, nullptr, L"Q188A-B"}}) {
    VLT_CMesh mesh;
    mesh.setType(c.type);
    stirrup.setSMLongDBX(c.smLong);
    EXPECT_EQ(mesh.getTypeNaked(c.mark), CString(c.naked)) << c.type << c.smLong;
  }

  VLT_CMesh mesh = filled();
  mesh.setAs(0, -1.0 + 1e-12);
  mesh.check();
  EXPECT_EQ(asserts.count(), 0);
  mesh.setAs(0, -0.5);
  mesh.check();
  EXPECT_EQ(asserts.count("m_As[0] >= 0. || EQUAL ( m_As[0], -1, GL_EPS )"), 1);
  VLT_CMesh unset;
  unset.check();
  EXPECT_EQ(asserts.count(), 1 + 7) << "name, sizes, areas and lap lengths";

  vlt::host::CommandLineCapture capture;
  vltBeep << filled() << endl;
  const std::wstring text = capture.text();
  for (const wchar_t* line : {L"Type:               Q188A", L"Max. Length:        6", L"Overlapping length in Y: 0.25",
                              L"Material:          B500A", L"Only complete meshes: YES"})
    EXPECT_NE(text.find(line), std::wstring::npos) << line;
}

}  // namespace
}  // namespace vlt::rebar::testing
