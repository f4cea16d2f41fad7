// Placed meshes: records of every version of their row, copies,
// comparison and resizing, sizes, multipliers and the list-mesh warning.
#include "meshfixture.h"

#include "acad/commandline.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"

#include <cmath>

namespace vlt::rebar::testing {
namespace {

using Placed = MeshTest;

// Sheets are put through their DWG and DXF records, through comparison and resizing, and through
// their size, multiplier and listing queries. Much of what they answer depends on state outside
// the sheet: its row and field, whether that field is rectangular, the extension given to
// setProtExt and whether transactions are allowed. The order in which a test sets these therefore
// matters. Comparison needs the most care, since operator== can enlarge its left operand.
constexpr double kHalfPi = 1.5707963267948966;

TEST_F(Placed, OlderRecordsReadThroughTheirGates) {
  struct Case {
    long version;
    double x, y;
    double shownAngle;
    short shownIndex;
    double shownLength;
    std::size_t layouts;
  };
  // Version 1200 brings a y displacement and its own shown angle and index. At 650, 250 and 99 the
  // y reads as 0, the angle as pi / 2 and the index as 0, and only 650 yields a layout entry. At
  // 20 all three shown values come back as -1.
  for (const Case& c : {Case{650, 0.5, 0.0, kHalfPi, 0, 0.75, 1}, Case{250, 0.5, 0.0, kHalfPi, 0, 0.75, 0},
                        Case{99, 0.5, 0.0, kHalfPi, 0, 0.75, 0}, Case{1200, 0.5, 0.25, 1.5, 3, 0.75, 0},
                        Case{20, 0.5, 0.0, -1.0, -1, -1.0, 0}}) {
    for (bool dxf : {false, true}) {
      RecordItems items;
      placedRecord(items, c.version, 2.0, dxf);
      VLT_CMeshRow row;
      VLT_CMeshPlaced back;
      long version = c.version;
      Acad::ErrorStatus es;
      if (dxf) {
        vlt::host::MemoryDxfFiler filer;
        items.toDxf(&filer);
        // A probe behind the record: a reader that takes an item too many or stops too early would
        // not find group code 1 next.
        filer.writeString(1, L"after");
        filer.rewindFiler();
        es = back.dxfInFields(&filer, &row, version);
        resbuf next{};
        filer.readResBuf(&next);
        EXPECT_EQ(next.restype, 1) << c.version;
      } else {
        vlt::host::BinaryDwgFiler filer;
        items.toDwg(&filer);
        // DWG data carries no group codes, so a version gate that reads one value too many or too
        // few shifts everything after it. This number shows whether the reader stopped in the
        // right place.
        filer.writeInt32(4711);
        filer.rewind();
        es = back.dwgInFields(&filer, &row, version);
        Adesk::Int32 next = 0;
        filer.readInt32(&next);
        EXPECT_EQ(next, 4711) << c.version;
      }
      ASSERT_EQ(es, Acad::eOk) << c.version << dxf;
      EXPECT_EQ(back.getMeshRow(), &row);
      EXPECT_EQ(back.getDisplacement(), AcGeVector2d(c.x, c.y)) << c.version << dxf;
      EXPECT_EQ(back.getRealWidth(), 2.0);
      EXPECT_EQ(back.getLabel(), CString(L"M1"));
      EXPECT_EQ(back.getMulti(), 2);
      EXPECT_EQ(back.getText(), CString(L"free"));
      EXPECT_EQ(back.getDrawBars(), 1);
      EXPECT_NEAR(back.getShownAngle(), c.shownAngle, 1e-12) << c.version;
      EXPECT_EQ(back.getShownIndex(), c.shownIndex) << c.version;
      EXPECT_EQ(back.getShownLength(), c.shownLength) << c.version;
      EXPECT_EQ(back.textBlockMap().size(), c.layouts) << c.version;
      if (c.version < 800) {
        EXPECT_EQ(back.getPlDataIdNc().getMBView(), VLT_CNBEnums::kOnlyPos);
        // Of the cases below 800, versions 650 and 250 give 0.1, while 99 and 20 lie under the
        // gate at 109 and give 0.
        EXPECT_EQ(back.getPlDataIdNc().getLocationDist(), c.version >= 109 ? 0.1 : 0.0);
      }
    }
  }
}

TEST_F(Placed, CurrentRecordsKeepEverythingAndCopiesTheSheetUnderEdit) {
  VLT_CAcMeshField field;
  field.setRectangular(0);
  VLT_CMeshRow& row = field.rowNc(0);
  VLT_CMeshPlaced& sheet = row[0];
  const AcGeVector2d d(1.5, 0.5);
  const double length = 4.0;
  const double width = 2.0;
  const double location = 0.3;
  sheet.initGeoPL(&d, &length, &width, &location);
  sheet.setLabel(L"M3");
  sheet.setMulti(3);
  sheet.setText(L"t");
  sheet.setShownAngle(0.5);
  sheet.setShownIndex(2);
  VLT_CMesh own;
  own.setType(L"R257");
  own.setKindOfMesh(VLT_MeshInfo::kDrawingMesh);
  sheet.setOwnMesh(&own);
  sheet.getTextBlockVecsNc(nullptr).setNeeded(1, 1);
  field.setMesh4Edit(&sheet);
  for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kCopyFiler}) {
    for (bool dxf : {false, true}) {
      VLT_CAcMeshField target;
      target.setRectangular(0);
      VLT_CMeshRow& into = target.rowNc(0);
      long version = 1200;
      VLT_CMeshPlaced& back = into[0];
      const Acad::ErrorStatus es =
          dxf ? throughDxf([&](AcDbDxfFiler* f) { sheet.dxfOutFields(f); },
                           [&](AcDbDxfFiler* f) { return back.dxfInFields(f, &into, version); }, type)
              : throughDwg([&](AcDbDwgFiler* f) { sheet.dwgOutFields(f); },
                           [&](AcDbDwgFiler* f) { return back.dwgInFields(f, &into, version); }, type, type);
      ASSERT_EQ(es, Acad::eOk) << type << dxf;
      EXPECT_EQ(back.getDisplacement(), d);
      EXPECT_EQ(back.getRealLength(), 4.0);
      EXPECT_EQ(back.getLabel(), CString(L"M3"));
      EXPECT_EQ(back.getMeshType(), CString(L"R257"));
      EXPECT_EQ(back.getMesh()->kindOfMesh(), VLT_MeshInfo::kDrawingMesh);
      EXPECT_EQ(back.getPlDataIdNc().getLocationMB(), 0.3);
      EXPECT_EQ(back.getTextBlockVecsNc(nullptr).getNeeded(1), 1);
      // Of the four combinations only the DWG copy carries the edit mark over, and it then points
      // to the target's own sheet, not to the source.
      EXPECT_EQ(target.getMesh4Edit() == &back, type == AcDb::kCopyFiler && !dxf) << type << dxf;
    }
  }
  VLT_CMeshPlaced& self = sheet;
  // An assignment that emptied its maps before copying would lose them here, where source and
  // target are one object.
  sheet = self;
  EXPECT_EQ(sheet.getPlDataIdNc().getLocationMB(), 0.3) << "assigned to itself, the maps stay";
  const VLT_CMeshPlaced copy(sheet);
  EXPECT_NE(copy.getOwnMesh(), sheet.getOwnMesh()) << "the own mesh type is copied";
  EXPECT_EQ(copy.getNotDrawnTillNow(), 1);
}

TEST_F(Placed, SimilarSheetsOfPolygonalFieldsCompareEqualAndTakeTheLargerSize) {
  VLT_CAcMeshField field;
  field.setRectangular(0);
  VLT_CMeshRow& row = field.rowNc(0);
  row.resize(2);
  const double l0 = 5.0, w0 = 2.0, l1 = 5.04, w1 = 2.03;
  row[0].initGeoPL(nullptr, &l0, &w0);
  row[1].initGeoPL(nullptr, &l1, &w1);
  EXPECT_TRUE(row[0] == row[1]);
  EXPECT_EQ(row[0].getRealLength(), 5.0) << "without the application nothing is resized";
  VLT_CAcMeshField::setProtExt(&app);
  // With the extension set, the comparison itself writes: row[0] takes the larger of each size,
  // 5.04 over 5.0 and 2.03 over 2.0.
  EXPECT_TRUE(row[0] == row[1]);
  EXPECT_EQ(row[0].getRealLength(), 5.04);
  EXPECT_EQ(row[0].getRealWidth(), 2.03);
  field.setRectangular(1);
  // Only 0.02 above the 2.03 of row[0], less than the differences accepted above, and the lengths
  // are equal by now. The switch to a rectangular field alone makes the sheets differ.
  const double w2 = 2.05;
  row[1].initGeoPL(nullptr, nullptr, &w2);
  EXPECT_FALSE(row[0] == row[1]) << "a rectangular field compares within the equality tolerance";

  // Both sizes have to fit. The length is unchanged, but 2.09 - 2.03 = 0.06 is refused, and the
  // sheet stays as it was. The next call asks for 0.01 and 0.03 more and is accepted.
  EXPECT_EQ(row[0].minimalChangeSize(5.04, 2.09), 0) << "0.06 is beyond the similarity tolerance";
  EXPECT_EQ(row[0].getRealWidth(), 2.03);
  EXPECT_EQ(row[0].minimalChangeSize(5.05, 2.06), 1);
  EXPECT_EQ(row[0].getRealWidth(), 2.06);
}

TEST_F(Placed, AFieldInADrawingIsResizedOnlyWhereItMayBeWritten) {
  auto* field = new VLT_CAcMeshField();
  field->setRectangular(0);
  VLT_CMeshRow& row = field->rowNc(0);
  row.resize(2);
  const double l0 = 5.0, l1 = 5.04, w = 2.0;
  row[0].initGeoPL(nullptr, &l0, &w);
  row[1].initGeoPL(nullptr, &l1, &w);
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, field);
  // The extension is set, so only the lack of write access can keep the length at 5.0 below.
  VLT_CAcMeshField::setProtExt(&app);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  auto* open = static_cast<VLT_CAcMeshField*>(object);
  {
    // Transactions are off only within this block. The field is open for read, so the comparison
    // can't gain write access and has to answer without resizing.
    VLT_OverrideTransactionManagerMethod noTransactions(false);
    EXPECT_TRUE(open->rowNc(0)[0] == open->rowNc(0)[1]);
    EXPECT_EQ(open->rowNc(0)[0].getRealLength(), 5.0) << "compared only";
  }
  object->close();
}

TEST_F(Placed, MultipliersCornersAndTooSmallSheets) {
  VLT_CAcMeshField field;
  field.setLength(6.0);
  field.setWidth(2.5);
  VLT_CMeshRow& row = field.rowNc(0);
  VLT_CMeshPlaced& sheet = row[0];
  // Width runs in x and length in y, so corner 3 lies at (2.5, 6).
  EXPECT_TRUE(sheet.getCornerPt(VLT_CNBEnums::kCorner3).isEqualTo(AcGePoint3d(2.5, 6, 0))) << "unset sizes: the field's";
  sheet.setMulti(2);
  field.setNrMPOS(3);
  EXPECT_EQ(sheet.getRealMulti(-1, 0), 2.0);
  EXPECT_EQ(sheet.getRealMulti(4, 0), 0.0) << "another stage";
  field.setMeshView(kMPOS);
  // The 3 mesh positions count only in the mesh-position view: 2 * 3 = 6, where the same call gave
  // 2 before the switch.
  EXPECT_EQ(sheet.getRealMulti(-1, 0), 6.0);
  sheet.getPlDataIdNc().setMBView(VLT_CNBEnums::kOnlyPos);
  EXPECT_EQ(sheet.getRealMulti(-1, 0), 0.0);

  field.setRectangular(0);
  field.setMinLapLength(0, 0.2);
  field.setMinLapLength(1, 0.4);
  const double length = 0.6, width = 0.5;
  sheet.initGeoPL(nullptr, &length, &width);
  // A size on the limit still counts as too small: 0.6 gives 1, 0.61 gives 0.
  EXPECT_EQ(sheet.tooSmall4Poly(), 1) << "0.6 is the default minimal length";
  const double longer = 0.61;
  sheet.initGeoPL(nullptr, &longer, nullptr);
  EXPECT_EQ(sheet.tooSmall4Poly(), 0);
  // x limits the width and y the length. The width 0.5 sits on its limit while the length 0.61 is
  // well above 0.1, so the width alone decides.
  field.getPolyMeshDataNc().setMinimalSize(AcGePoint2d(0.5, 0.1));
  EXPECT_EQ(sheet.tooSmall4Poly(), 1) << "a width at the minimal size";
}

TEST_F(Placed, ListMeshesWarnOncePerDrawingAndFormatWithoutTheApplication) {
  VLT_CMeshPlaced sheet(nullptr, L"LM1", 2.0, 1.0);
  VLT_CMesh list;
  list.setType(L"LM1");
  list.setKindOfMesh(VLT_MeshInfo::kListMesh);
  sheet.setOwnMesh(&list);
  // Taken as a base, since dialogs may have been counted before this point.
  const std::size_t before = dialogCount();
  for (int i = 0; i < 2; ++i) {
    vlt::host::BinaryDwgFiler dwg;
    sheet.dwgOutFields(&dwg);
    vlt::host::MemoryDxfFiler dxf;
    sheet.dxfOutFields(&dxf);
    EXPECT_GT(dxf.items().size(), 20u) << "the record is written all the same";
  }
  vlt::host::BinaryDwgFiler undo(AcDb::kUndoFiler);
  sheet.dwgOutFields(&undo);
  // Two rounds in two formats make four writes and the undo filer a fifth, yet only two dialogs
  // appear.
  EXPECT_EQ(dialogCount(), before + 2) << "one DWG and one DXF warning";
  EXPECT_NE(lastDialogText().find(L"list meshes"), std::wstring::npos);
}

TEST_F(Placed, CheckAndListing) {
  VLT_CMeshPlaced unset;
  unset.setMulti(-1);
  // The multiplier -1 would break a condition of check(), so a count of 0 shows that it leaves a
  // sheet without sizes alone.
  unset.check();
  EXPECT_EQ(asserts.count(), 0) << "an unset sheet is not checked";
  VLT_CMeshPlaced sheet(nullptr, CString(), 2.0, 1.0);
  // Each of the three expected asserts has its own cause: -2 is below 0, 7.0 is above 2 pi (about
  // 6.28), and the constructor was given no row.
  sheet.setMulti(-2);
  sheet.setShownAngle(7.0);
  sheet.check();
  EXPECT_EQ(asserts.count("m_Multiplicator >= 0"), 1);
  EXPECT_EQ(asserts.count("m_pMeshRow"), 1);
  // Asserts are looked up by the text of their condition, so a rewording in check(), even of its
  // blanks, has to be repeated here.
  EXPECT_EQ(asserts.count("m_ShownAngle == -1. ||(m_ShownAngle >= 0. && m_ShownAngle <= M_2PI )"), 1);

  vlt::host::CommandLineCapture capture;
  // The blanks around the label are cut off when it is set, so the listing below shows it as "M7".
  sheet.setLabel(L"  M7 ");
  EXPECT_EQ(sheet.getLabel(), CString(L"M7"));
  // The cast selects the operator<< of the base class, and the listing still contains the sheet's
  // own sizes and multiplier.
  vltBeep << static_cast<const VLT_CMeshBarBase&>(sheet) << endl;
  const std::wstring text = capture.text();
  // Blanks are part of the searched text: one follows "Real length:", none follows "Real width:".
  for (const wchar_t* line : {L"Offset:         ", L"Real length: 2", L"Real width:1", L"Position:           \"M7\"",
                              L"Multiplier:      -2"})
    EXPECT_NE(text.find(line), std::wstring::npos) << line;
}

}  // namespace
}  // namespace vlt::rebar::testing
