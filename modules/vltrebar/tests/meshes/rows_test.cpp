// Mesh rows: ownership of their sheets, geometry, whole-row tests, and
// their records of every version with the sheets too small to keep.
#include "meshfixture.h"

#include "recorditems.h"

#include <map>
#include <set>

namespace vlt::rebar::testing {
namespace {

using Rows = MeshTest;
using Sizes = std::initializer_list<std::pair<double, double>>;

// A polygonal field whose first row holds sheets of the given sizes.
struct Field {
  // Lives on the stack and in no drawing; its rows and their sheets go when the struct does.
  VLT_CAcMeshField field;
  explicit Field(Sizes sizes, bool rectangular = false) {
    field.setRectangular(rectangular ? 1 : 0);
    VLT_CMesh mesh;
    mesh.setType(L"Q188A");
    mesh.setMaxSize(6.0, 2.15);
    field.initMesh(mesh);
    VLT_CMeshRow& row = field.rowNc(0);
    // With an empty list of sizes the row is left without sheets, the case the checks for zero
    // width and length need.
    row.resize(0);
    for (const auto& [length, width] : sizes) row.append(new VLT_CMeshPlaced(nullptr, CString(), length, width));
  }
  VLT_CMeshRow& row() { return field.rowNc(0); }
};

TEST_F(Rows, LengthsAndWidthsOfRectangularAndPolygonalRows) {
  Field empty(Sizes{});
  EXPECT_EQ(empty.row().getWidth(), 0.0);
  EXPECT_EQ(empty.row().getLength(), 0.0);
  Field one({{5.0, 2.0}});
  // A single sheet has no lap to subtract, so the direction of displacement makes no difference to
  // its width and length.
  for (auto d : {VLT_CNBEnums::kInX, VLT_CNBEnums::kInY}) {
    one.field.setDisplace2nd(d);
    EXPECT_EQ(one.row().getWidth(), 2.0);
    EXPECT_EQ(one.row().getLength(), 5.0);
  }
  Field three({{5.0, 2.15}, {5.0, 2.15}, {5.0, 2.15}});
  three.field.setMinLapLength(0, 0.3);
  three.field.setMinLapLength(1, 0.5);
  three.field.setDisplace2nd(VLT_CNBEnums::kInY);
  // Three sheets in a line along their length overlap twice by lap 1: 3 x 5.0 - 2 x 0.5 = 14.0.
  // The width stays that of one sheet.
  EXPECT_DOUBLE_EQ(three.row().getLength(), 14.0);
  EXPECT_DOUBLE_EQ(three.row().getWidth(), 2.15);
  three.field.setDisplace2nd(VLT_CNBEnums::kInX);
  // Side by side it is lap 0 that counts: 3 x 2.15 - 2 x 0.3 = 5.85, and now the length is that of
  // one sheet.
  EXPECT_DOUBLE_EQ(three.row().getWidth(), 5.85);
  EXPECT_DOUBLE_EQ(three.row().getLength(), 5.0);
  Field rect({{4.0, 2.0}}, true);
  rect.field.setDisplace2nd(VLT_CNBEnums::kInY);
  EXPECT_EQ(rect.row().getWidth(), 2.0) << "the first sheet's width";
}

TEST_F(Rows, CornersOutlinesAndWholeRows) {
  Field f({{5.0, 2.0}, {5.0, 2.0}, {5.0, 2.0}});
  f.field.setDisplace2nd(VLT_CNBEnums::kInX);
  // The step of 1.85 is the widest mesh size less the lap, 2.15 - 0.3, and not the sheets' own
  // width of 2.0; the whole-row test below depends on it.
  const double displacements[] = {0.0, 1.85, 3.7};
  for (int i = 0; i < 3; ++i) {
    const AcGeVector2d d(displacements[i], 0.0);
    f.row()[i].initGeoPL(&d, nullptr, nullptr);
  }
  // Corner 1 runs along the arbitrary y axis (length), 2 along x (width).
  EXPECT_TRUE(f.row().getCornerPt(VLT_CNBEnums::kCorner1, 1).isEqualTo(AcGePoint3d(0, 5, 0)));
  // The last sheet begins at 3.7 and is 2.0 wide, which gives 5.7. With 1 as the second argument,
  // as on the next check, the corner is the first sheet's: 0 + 2.0.
  EXPECT_TRUE(f.row().getCornerPt(VLT_CNBEnums::kCorner2, 0).isEqualTo(AcGePoint3d(5.7, 0, 0))) << "of the last sheet";
  EXPECT_TRUE(f.row().getCornerPt(VLT_CNBEnums::kCorner2, 1).isEqualTo(AcGePoint3d(2, 0, 0)));
  // A value outside the corner names gives the origin and no corner of a sheet.
  EXPECT_TRUE(f.row().getCornerPt(static_cast<VLT_CNBEnums::CornerPT>(5), 1).isEqualTo(AcGePoint3d::kOrigin));
  // Five points, since the outline from sheet 0 to sheet 2 is closed by repeating its first
  // corner.
  AcGePoint3d pts[5];
  f.row().rowsCornerPts(pts, 0, 2);
  EXPECT_TRUE(pts[2].isEqualTo(AcGePoint3d(5.7, 5, 0)));
  EXPECT_TRUE(pts[4].isEqualTo(pts[0]));

  f.field.getMeshNc()->setMaxSize(6.0, 2.15);
  f.field.setMinLapLength(0, 0.3);
  EXPECT_EQ(f.row().wholeRowSameType(), 1) << "inner sheets one pitch (2.15 - 0.3) apart";
  // Along the row the sheet stays at its pitch of 1.85. The other component alone breaks the
  // whole, and 1e-9 is enough, so no tolerance of the usual size is applied to it.
  const AcGeVector2d across(1.85, 1e-9);
  f.row()[1].initGeoPL(&across, nullptr, nullptr);
  EXPECT_EQ(f.row().wholeRowSameTypePoly(), 0) << "an inner sheet displaced across the row";
  Field two({{5.0, 2.0}, {5.0, 2.0}});
  two.row()[0].setLabel(L"M1");
  two.row()[1].setLabel(L"M2");
  // For two sheets wholeRowSameTypePoly passes although the labels are M1 and M2; it takes
  // wholeRowSameLabel to tell them apart.
  EXPECT_EQ(two.row().wholeRowSameTypePoly(), 1) << "two sheets whatever their labels";
  EXPECT_EQ(two.row().wholeRowSameLabel(), 0);

  Field labels({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
  const wchar_t* names[] = {L"M1", L"M1", L"", L"M2"};
  for (int i = 0; i < 4; ++i) labels.row()[i].setLabel(names[i]);
  std::map<CString, int> positions;
  // The sheet with the empty label is left out, so four sheets give counts of 2 and 1.
  labels.row().getAllPositions(positions);
  EXPECT_EQ(positions, (std::map<CString, int>{{L"M1", 2}, {L"M2", 1}}));
  labels.row()[1].setGSMarker(7);
  std::set<const VLT_CMeshPlaced*> found;
  labels.row().findGSMarker(found, 7);
  EXPECT_EQ(found, (std::set<const VLT_CMeshPlaced*>{&labels.row()[1]}));
  // The set is added to and not cleared. The sheet found by marker 7 is in it already, and the
  // call with -1 brings in the other three, which makes 4.
  labels.row().findGSMarker(found, -1);
  EXPECT_EQ(found.size(), 4u);
}

TEST_F(Rows, CopiesOwnTheirSheetsAndReplacedSheetsGo) {
  Field f({{5.0, 2.0}, {4.0, 2.0}});
  // A value set by hand, so that the copy can be seen to take over the row's own data along with
  // its sheets.
  f.row().getRWDataIdNc().setLocationMB(0.25);
  VLT_CMeshRow copy(f.row());
  ASSERT_EQ(copy.getSize(), 2u);
  // The copy makes sheets of its own, and each must name the copy as its row. A sheet still
  // pointing at the source would be left with a dangling row once the source is gone.
  EXPECT_NE(&copy[0], &f.row()[0]);
  EXPECT_EQ(copy[1].getMeshRow(), &copy);
  EXPECT_EQ(copy.getRwDataId().getLocationMB(), 0.25);
  VLT_CMeshRow& self = f.row();
  // An assignment that deleted the old sheets before copying would lose them here, where source
  // and target are one row. The length 4.0 of the second sheet shows that the contents survive
  // too.
  self = f.row();  // assigned to itself
  EXPECT_EQ(f.row().getSize(), 2u);
  EXPECT_EQ(f.row()[1].getRealLength(), 4.0);
  VLT_CMeshRow other(&f.field);
  other = f.row();
  EXPECT_EQ(other[0].getMeshRow(), &other);
  other.resize(1);
  EXPECT_EQ(other.getSize(), 1u);
  // Growing from 1 to 3 appends new sheets, which belong to this row at once but have no length
  // until one is set.
  other.resize(3);
  EXPECT_EQ(other[2].getMeshRow(), &other);
  EXPECT_EQ(other[2].getRealLength(), VLT_CMeshPlaced::kUnset);
}

// A row record of a version, holding sheets of the given widths (length 5).
RecordItems rowRecord(long version, std::initializer_list<double> widths, bool dxf) {
  // Items have to come in the order in which the reader takes them: displacement, the old text
  // settings, the number of sheets, the sheets. What follows the sheets in a record is added by
  // the test.
  RecordItems items;
  items.vector(1, 2, 3);
  // Below version 800 the text settings stand in the row's record itself. The two reals 0.1 and
  // 0.2 are there from 109 on, so a record of 107 goes from 0.4 straight to 0.3, and one of 500
  // has all four.
  if (version < 800) {
    items.int32(VLT_CNBEnums::kOnlyPos).real(0.4);
    if (version > 108) items.real(0.1).real(0.2);
    items.real(0.3);
  }
  items.int32(static_cast<int>(widths.size()));
  for (double width : widths) placedRecord(items, version, width, dxf);
  return items;
}

TEST_F(Rows, FileReadsDropSheetsTooSmallButNeverEmptyTheRow) {
  // Sheet 0 and sheet 3 are large enough. Sheet 1 is too narrow by its own width, and sheet 2 by
  // the width it takes from the field.
  Field f({{5.0, 2.0}, {5.0, 0.001}, {5.0, VLT_CMeshPlaced::kUnset}, {5.0, 2.0}});
  f.field.setWidth(0.0005);  // the unset width takes the field's, which is too small
  f.row()[3].setLabel(L"after");
  for (bool dxf : {false, true}) {
    for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kUndoFiler}) {
      VLT_CMeshRow back(&f.field);
      long version = 1200;
      if (dxf)
        throughDxf([&](AcDbDxfFiler* w) { f.row().dxfOutFields(w); },
                   [&](AcDbDxfFiler* r) { return back.dxfInFields(r, &f.field, version); }, type);
      else
        throughDwg([&](AcDbDwgFiler* w) { f.row().dwgOutFields(w); },
                   [&](AcDbDwgFiler* r) { return back.dwgInFields(r, &f.field, version); }, type, type);
      // Dropping is limited to DWG reads from a file: there sheets 1 and 2 go and two of four
      // remain. An undo has to restore the row as it was, and the DXF reads keep all four as well.
      const bool drops = !dxf && type == AcDb::kFileFiler;
      ASSERT_EQ(back.getSize(), drops ? 2u : 4u) << dxf << type;
      // A dropped sheet's record still has to be read to its end, or the label of the sheet behind
      // it would be taken from the wrong place.
      EXPECT_EQ(back[back.getSize() - 1].getLabel(), CString(L"after")) << "the sheets after are read right";
    }
  }
  // Four passes ran and one of them dropped sheets, two in number; the other three must have
  // reported nothing.
  EXPECT_EQ(asserts.count(), 2u) << "each drop reported";

  Field small({{5.0, 0.001}, {5.0, 0.0002}});
  small.field.setWidth(1.0);
  VLT_CMeshRow back(&small.field);
  long version = 1200;
  throughDwg([&](AcDbDwgFiler* w) { small.row().dwgOutFields(w); },
             [&](AcDbDwgFiler* r) { return back.dwgInFields(r, &small.field, version); });
  // Both sheets are too small, yet one has to stay, and the width of 0.001 shows that it is the
  // first.
  ASSERT_EQ(back.getSize(), 1u) << "a row keeps one sheet";
  EXPECT_EQ(back[0].getRealWidth(), 0.001);
}

TEST_F(Rows, OlderRecordsReadThroughTheirGates) {
  Field f(Sizes{});
  struct Case {
    long version;
    double locationDist;
    std::size_t layouts;
    bool chunk;
  };
  // Version 107 lies below the gate for the location distance, which therefore stays 0.0; 99 has
  // no closing chunk either; 500 passes the gate, reads 0.1 and carries one old text layout.
  for (const Case& c : {Case{107, 0.0, 0, true}, Case{99, 0.0, 0, false}, Case{500, 0.1, 1, true}}) {
    for (bool dxf : {false, true}) {
      RecordItems items = rowRecord(c.version, {2.0, 2.2}, dxf);
      if (c.layouts == 1) oldLayout(items, c.version, dxf);
      if (c.chunk) items.chunk({0});
      // The end marker is left out in one case alone, the DXF record of version 99. The reader has
      // to find the end of the row without it there.
      if (c.chunk || !dxf) items.int32(VLT_CMeshRow::kEndMarker);
      VLT_CMeshRow back(&f.field);
      long version = c.version;
      Acad::ErrorStatus es;
      if (dxf) {
        vlt::host::MemoryDxfFiler filer;
        items.toDxf(&filer);
        // A string placed right behind the row. If the reader stops where the row ends, the next
        // item is this one with group code 1; an item too many or too few would show another.
        filer.writeString(1, L"after");
        filer.rewindFiler();
        es = back.dxfInFields(&filer, &f.field, version);
        resbuf next{};
        filer.readResBuf(&next);
        EXPECT_EQ(next.restype, 1) << c.version;
      } else {
        vlt::host::BinaryDwgFiler filer;
        items.toDwg(&filer);
        // The same check for DWG, where items carry no codes: a read that is off by one item would
        // not meet this number next.
        filer.writeInt32(4711);
        filer.rewind();
        es = back.dwgInFields(&filer, &f.field, version);
        Adesk::Int32 next = 0;
        filer.readInt32(&next);
        EXPECT_EQ(next, 4711) << c.version;
      }
      // Both branches leave their status here, so one set of checks serves the two formats.
      ASSERT_EQ(es, Acad::eOk) << c.version << dxf;
      EXPECT_EQ(back.getSize(), 2u);
      EXPECT_TRUE(back.getDisplacement().isEqualTo(AcGeVector3d(1, 2, 3)));
      EXPECT_EQ(back.getRwDataId().getMBView(), VLT_CNBEnums::kOnlyPos);
      EXPECT_EQ(back.getRwDataId().getLocationDist(), c.locationDist) << c.version;
      EXPECT_EQ(back.getRwDataId().getDistLabel(), 0.3);
      EXPECT_EQ(back.textBlockMap().size(), c.layouts) << c.version;
    }
  }
}

TEST_F(Rows, TheOldStirrupSplitIsToldOncePerDrawing) {
  Field mixed({{1, 1}, {1, 1}});
  mixed.row()[0].setLabel(L"M1");
  mixed.row()[1].setLabel(L"M2");
  // Taken before the calls, because what counts is how many dialogs these two calls add.
  const std::size_t before = dialogCount();
  EXPECT_EQ(getOldStirrupSplit(1, mixed.row().getMeshPlacedArray()), 1);
  // The second call has to give the same answer as the first but without another dialog, so the
  // count rises by one and not by two.
  EXPECT_EQ(getOldStirrupSplit(1, mixed.row().getMeshPlacedArray()), 1);
  EXPECT_EQ(dialogCount(), before + 1);
  EXPECT_EQ(getOldStirrupSplit(0, mixed.row().getMeshPlacedArray()), 0);
}

}  // namespace
}  // namespace vlt::rebar::testing
