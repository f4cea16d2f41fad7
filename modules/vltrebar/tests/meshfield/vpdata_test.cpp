// The field's per-viewport distance-label memories in both filers, the
// entries a foreign drawing's record keeps, and the references a purge
// keeps; the field's record itself is still a proxy's.
#include "fieldfixture.h"

#include "db/binarydwgfiler.h"
#include "db/dbviewport.h"
#include "db/memorydxffiler.h"
#include "vltbase/gidraw.h"

#include <cfloat>
#include <limits>

namespace vlt::rebar::testing {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::MemoryDxfFiler;

using FieldData = FieldTest;

AcDbObjectId addViewport(AcDbDatabase& database) {
  return vlt::kit::testing::addEntity(database, new AcDbViewport());
}

// Sets both memories and leaves whatever else the record holds at its defaults.
VLT_CMeshFieldData memories(double a, double b) {
  VLT_CMeshFieldData d;
  d.m_DistLabelMem[0] = a;
  d.m_DistLabelMem[1] = b;
  return d;
}

// Writes a map of three entries, reads it into a fresh field and compares, first through the DWG
// filer and then through the DXF one. The values are exact in binary, so plain equality is enough.
TEST_F(FieldData, MemoriesTravelPerViewportInBothFilers) {
  const AcDbObjectId vp1 = addViewport(*db);
  const AcDbObjectId vp2 = addViewport(*db);
  VLT_CAcMeshField field;
  auto& map = field.meshFieldDataMapNc();
  // get makes the entry if the key is missing. The null id is a valid key beside the real
  // viewports, and -FLT_MAX marks a memory that has not been set.
  map.get(AcDbObjectId::kNull) = memories(0.5, -FLT_MAX);
  map.get(vp1) = memories(1.0, 2.0);
  map.get(vp2) = memories(3.0, 4.0);

  BinaryDwgFiler out(AcDb::kFileFiler, db.get());
  ASSERT_EQ(map.dwgOutFields(&out, &field), Acad::eOk);
  // Object ids travel apart from the data bytes, so the reading filer needs both the data and the
  // list of references to restore the viewport keys.
  BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db.get());
  Adesk::Int32 n = 0;
  in.readInt32(&n);
  EXPECT_EQ(n, 3);
  // The number of entries stands first in the record. It was read only to look at it, and
  // dwgInFields reads it again, so the filer must go back to the start.
  in.rewind();
  VLT_CAcMeshField back;
  ASSERT_EQ(back.meshFieldDataMapNc().dwgInFields(&in, 1200), Acad::eOk);
  ASSERT_EQ(back.meshFieldDataMap().size(), 3u);
  EXPECT_EQ(back.meshFieldDataMapNc().get(vp2).m_DistLabelMem[1], 4.0);
  // getMeshFieldDataId gives the entry stored under the null id here, so this also shows that the
  // null key survived the trip.
  EXPECT_EQ(back.getMeshFieldDataId().m_DistLabelMem[1], -FLT_MAX) << "unset stays unset";

  MemoryDxfFiler dxf(AcDb::kFileFiler, db.get());
  ASSERT_EQ(map.dxfOutFields(&dxf), Acad::eOk);
  // The same filer is written and then read, so it has to be set back to its first item in
  // between.
  dxf.rewindFiler();
  VLT_CAcMeshField fromDxf;
  ASSERT_EQ(fromDxf.meshFieldDataMapNc().dxfInFields(&dxf, 1200), Acad::eOk);
  ASSERT_EQ(fromDxf.meshFieldDataMap().size(), 3u);
  EXPECT_EQ(fromDxf.meshFieldDataMapNc().get(vp1).m_DistLabelMem[0], 1.0);
}

// The field sits in a drawing that is not the working one. Both forms are written from the same
// map of two entries: DWG gives a count of 1, DXF a count of 2.
TEST_F(FieldData, AFieldOfAnotherDrawingKeepsItsFirstEntryInDwg) {
  auto other = std::make_unique<AcDbDatabase>();
  const AcDbObjectId vp = addViewport(*other);
  auto* field = new VLT_CAcMeshField();
  field->meshFieldDataMapNc().get(AcDbObjectId::kNull) = memories(1.0, 1.0);
  field->meshFieldDataMapNc().get(vp) = memories(2.0, 2.0);
  const AcDbObjectId id = vlt::kit::testing::addEntity(*other, field);
  // Declared after the drawing, so the field is closed before the drawing is destroyed at the end
  // of the test.
  Opened<> open(id, AcDb::kForRead);
  BinaryDwgFiler out(AcDb::kFileFiler, other.get());
  open->meshFieldDataMap().dwgOutFields(&out, open.ptr);
  BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, other.get());
  Adesk::Int32 n = 0;
  in.readInt32(&n);
  EXPECT_EQ(n, 1) << "written while another drawing is the working one";
  MemoryDxfFiler dxf(AcDb::kFileFiler, other.get());
  open->meshFieldDataMap().dxfOutFields(&dxf);
  dxf.rewindFiler();
  resbuf item{};
  ASSERT_EQ(dxf.readResBuf(&item), Acad::eOk);
  // The first DXF item carries the number of entries: the null id and the viewport make 2.
  EXPECT_EQ(item.resval.rlong, 2) << "DXF keeps every entry";
}

TEST_F(FieldData, ADxfMemoryOfAnotherKindKeepsTheValueAndEndsTheRecord) {
  struct Case {
    bool secondIsText;
    double first;
    double second;
    bool ok;
  };
  // With two doubles both memories are read and the result is eOk. With text in second place the
  // first memory keeps 1.25, the second stays at -FLT_MAX although the text reads 2.5, and the
  // status is an error.
  for (const Case& c : {Case{false, 1.25, 2.5, true}, Case{true, 1.25, -FLT_MAX, false}}) {
    MemoryDxfFiler dxf(AcDb::kFileFiler, db.get());
    dxf.writeDouble(40, 1.25);
    if (c.secondIsText)
      dxf.writeString(1, L"2.5");
    else
      dxf.writeDouble(40, 2.5);
    dxf.rewindFiler();
    // A fresh record for each case, so the -FLT_MAX of the second case is the default and not left
    // over from the first.
    VLT_CMeshFieldData d;
    const Acad::ErrorStatus es = d.dxfInFields(&dxf, 1200);
    EXPECT_EQ(es == Acad::eOk, c.ok);
    EXPECT_EQ(d.m_DistLabelMem[0], c.first);
    EXPECT_EQ(d.m_DistLabelMem[1], c.second);
  }
  // A DWG record that ends early reads what it holds.
  BinaryDwgFiler out;
  // One double is written where the record needs two, so reading fails at the second memory after
  // the first has already been stored.
  out.writeDouble(3.0);
  BinaryDwgFiler in(out.data(), out.references());
  VLT_CMeshFieldData d;
  EXPECT_NE(d.dwgInFields(&in, 1200), Acad::eOk);
  EXPECT_EQ(d.m_DistLabelMem[0], 3.0);
  EXPECT_EQ(d.m_DistLabelMem[1], -FLT_MAX);
  // Earlier reports are dropped, so the one counted below comes from check alone: the infinite
  // memory is reported, the 3.0 beside it is not.
  asserts.clear();
  d.m_DistLabelMem[1] = std::numeric_limits<double>::infinity();
  d.check();
  EXPECT_EQ(asserts.count(), 1u);
}

// The plain filer gives the baseline. The purge filer must write the same number of references and
// then, as hard pointers, first the style's linetypes and then its text styles.
TEST_F(FieldData, APurgeKeepsTheStylesLinetypesThenItsTextStyles) {
  init_MeshStyle(db.get());
  const AcDbObjectId styleId = get_MeshStyleObj(L"STANDARD", db.get());
  auto* field = new VLT_CAcMeshField();
  field->setMeshStyle(styleId);
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, field);
  Opened<> open(id, AcDb::kForRead);
  const VLT_CMeshStyle* style = open->getMS();
  ASSERT_NE(style, nullptr);
  AcDbObjectIdArray linetypes;
  AcDbObjectIdArray textStyles;
  style->getAllLinetypes(linetypes);
  style->getAllTextstyles(textStyles);
  // With both arrays empty the loops below would compare nothing and the test would pass without
  // proof.
  ASSERT_GT(linetypes.length() + textStyles.length(), 0);

  BinaryDwgFiler plain(AcDb::kFileFiler, db.get());
  ASSERT_EQ(open->dwgOutFields(&plain), Acad::eOk);
  BinaryDwgFiler purge(AcDb::kPurgeFiler, db.get());
  ASSERT_EQ(open->dwgOutFields(&purge), Acad::eOk);
  const auto& refs = purge.references();
  ASSERT_EQ(refs.size(), plain.references().size() + linetypes.length() + textStyles.length());
  // Starts at the first reference beyond those of the plain record. The index runs on through both
  // loops, which is what fixes linetypes before text styles.
  std::size_t at = plain.references().size();
  for (const AcDbObjectId& lt : linetypes) {
    EXPECT_EQ(refs[at].kind, vlt::host::ReferenceKind::kHardPointer);
    // The index moves on only here, so the kind checked above and this id belong to the same
    // reference.
    EXPECT_EQ(refs[at++].id, lt);
  }
  for (const AcDbObjectId& ts : textStyles) {
    EXPECT_EQ(refs[at].kind, vlt::host::ReferenceKind::kHardPointer);
    EXPECT_EQ(refs[at++].id, ts);
  }
  // A field whose style does not open writes nothing more.
  VLT_CAcMeshField loose;
  BinaryDwgFiler none(AcDb::kPurgeFiler, db.get());
  // A missing style is no error: the status stays eOk and no reference is written.
  EXPECT_EQ(loose.dwgOutFieldsPurge(&none), Acad::eOk);
  EXPECT_TRUE(none.references().empty());
}

}  // namespace
}  // namespace vlt::rebar::testing
