// The variable-length table's record: every filing path at 1200, the
// version gates, the E2 renumbering, malformed counts and the tables that
// come without a bar mark.
#include "barmarkfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "recorditems.h"

#include <cfloat>

namespace vlt::rebar::testing {
namespace {

class StVarRecord : public BarMarkTest {
 protected:
  // An old record of the table, item by item.
  static RecordItems tableRecord(int v, const AcDbObjectId& mark, std::int64_t legsVar = 1, std::int64_t lengths = 2) {
    RecordItems r;
    // A temporary entity of another class supplies the common entity part. The qualified call
    // bypasses its override, so none of that class's own data gets into the record.
    r.sub([](AcDbDwgFiler* f) { VLT_CSetList().AcDbEntity::dwgOutFields(f); },
          [](AcDbDxfFiler* f) {
            VLT_CSetList().AcDbEntity::dxfOutFields(f);
            f->writeString(100, L"VLT_CRcBMStVar");
          });
    r.int32(v).sub([mark](AcDbDwgFiler* f) { f->writeSoftPointerId(mark); },
                   [mark](AcDbDxfFiler* f) { f->writeObjectId(330, mark); });
    r.sub([](AcDbDwgFiler* f) { f->writePoint3d(AcGePoint3d(1, 2, 0)); },
          [](AcDbDxfFiler* f) { f->writePoint3d(10, AcGePoint3d(1, 2, 0)); });
    r.real(0.5);
    if (v >= 900) r.real(0.25);
    r.real(2.0);
    r.int32(1);
    // One column.
    r.int16(legsVar).int32(lengths, 70);
    // With the default count of 2 this writes 1.0 and 1.1. A negative count is still written
    // above, but no lengths follow it.
    for (std::int64_t i = 0; i < lengths; ++i) r.real(1.0 + 0.1 * static_cast<double>(i));
    r.real(1.0).real(1.1).int16(2);
    if (v >= 900) r.real(0.07).int16(1).int16(0);
    r.flag(0).flag(1);
    if (v >= 900) r.flag(0, 290).flag(1, 290).flag(1, 290);
    // The reference record exists from 600 on. Both formats carry the same values, but DWG puts
    // the two doubles before the three ids while DXF mixes them, so a single shared item list
    // would not do.
    if (v >= 600) {
      // The reference record, in each format's order.
      r.sub(
          [](AcDbDwgFiler* f) {
            f->writeDouble(3.0);
            f->writeDouble(4.0);
            for (int i = 0; i < 3; ++i) f->writeSoftPointerId(AcDbObjectId::kNull);
            f->writeInt32(1);
            f->writeInt32(VLT_CRcBMStVar::kEndMarker);
          },
          [](AcDbDxfFiler* f) {
            f->writeDouble(40, 3.0);
            f->writeObjectId(330, AcDbObjectId::kNull);
            f->writeDouble(40, 4.0);
            f->writeObjectId(330, AcDbObjectId::kNull);
            f->writeObjectId(330, AcDbObjectId::kNull);
            f->writeInt32(90, 1);
            f->writeInt32(90, VLT_CRcBMStVar::kEndMarker);
          });
    }
    r.int32(7);
    // Two rows.
    r.int32(2).int16(3).int16(1).int16(4).int16(0);
    r.flag(1, 90);
    if (v >= 900) r.flag(1, 290).flag(0, 290).flag(1, 290);
    r.chunk({0}).int32(12345);
    return r;
  }
};

TEST_F(StVarRecord, TheCurrentRecordRoundTripsInBothFormatsWithItsBarMark) {
  vlt::kit::testing::TestDrawing drawing;
  auto* mark = new VLT_CBarMark();
  mark->setLabel(L"4");
  auto* view = withVertices(new VLT_CRcBMView(), {{0, 0}, {1, 0}});
  // The view is stored first, then the mark, then the table, because each one needs the id of the
  // one before.
  mark->getViewIdsNc().append(vlt::kit::testing::addEntity(drawing.db(), view));
  const AcDbObjectId markId = vlt::kit::testing::addEntity(drawing.db(), mark);
  auto* table = new VLT_CRcBMStVar(nullptr, 3, AcGePoint3d(4, 5, 0));
  table->setBarMarkId(markId);
  // The angle is negative on purpose: it comes back as a full turn minus 0.5, about 5.783.
  table->setAngle(-0.5);
  table->setDisplaySum(0);
  VLT_CStVarLeg column(1, 0.5, 0.7);
  // The column must be sized to three lengths before they are set one by one, as 0.5, 0.6 and 0.7.
  column.setLegLength(3);
  for (int r = 0; r < 3; ++r) column.setLeg(r, 0.5 + 0.1 * r);
  column.setTypeOfInput(VLT_CRcEnums::kAngle4Arc);
  VLT_CStVarFW reference;
  reference.m_Value1 = 2.5;
  reference.m_Id1 = markId;
  reference.m_Flag = 1;
  column.setStVarFW(reference);
  table->getColumnsNc().push_back(column);
  table->getNumRowNc(1).setNumAdds(2);
  // The handle survives saving and reopening, whereas an object id belongs to the open drawing.
  // That is also why the reference's id is only checked for not being null below.
  const AcDbHandle handle = vlt::kit::testing::addEntity(drawing.db(), table).handle();
  std::string dxf;
  // The first pass goes through DWG and the second through DXF. Only the second fills the text
  // that is audited after the loop.
  for (bool useDxf : {false, true}) {
    auto back = useDxf ? vlt::kit::testing::dxfOutAndIn(drawing.db(), &dxf) : vlt::kit::testing::saveAndReopen(drawing.db());
    ASSERT_NE(back, nullptr);
    Open<VLT_CRcBMStVar> got(vlt::kit::testing::idOfHandle(*back, handle));
    ASSERT_NE(got.ptr, nullptr) << useDxf;
    EXPECT_FALSE(got->isErased());
    EXPECT_TRUE(got->getPtInsert().isEqualTo(AcGePoint3d(4, 5, 0)));
    EXPECT_NEAR(got->getAngle(), 6.283185307179586 - 0.5, 1e-12);
    EXPECT_EQ(got->displaySum(), 0);
    ASSERT_EQ(got->getNumColumns(), 1);
    EXPECT_EQ(got->getColumn(0).getLeg(), column.getLeg());
    EXPECT_EQ(got->getColumn(0).getTypeOfInput(), VLT_CRcEnums::kAngle4Arc);
    EXPECT_EQ(got->getColumn(0).getStVarFW().m_Value1, 2.5);
    EXPECT_FALSE(got->getColumn(0).getStVarFW().m_Id1.isNull());
    EXPECT_EQ(got->getNumber(), 3);
    EXPECT_EQ(got->getNumRow(1).getNumAdds(), 2);
    ASSERT_NE(got->getBarMark(), nullptr);
    EXPECT_EQ(got->getBarMark()->getLabel(), CString(L"4"));
  }
  EXPECT_TRUE(vlt::kit::testing::ezdxfAuditsClean(dxf));
}

// The record always names leg 1. It becomes leg 2 only when the bar mark has shape E2 and the
// version is 712 or lower; 713 keeps it, and so does a B1 mark at 712. The cases also pin the
// readable versions: DWG starts at 110 and DXF at 200, while 1201 is too new.
TEST_F(StVarRecord, OlderVersionsAndTheE2Renumbering) {
  const AcDbObjectId e2 = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"1", VLT_CNBEnums::kE2);
  const AcDbObjectId b1 = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"2", VLT_CNBEnums::kB1);
  const struct {
    int version;
    bool dxf;
    AcDbObjectId mark;
    short legAfter;
    Acad::ErrorStatus status;
  } cases[] = {
      {712, false, e2, 2, Acad::eOk},   {712, true, e2, 2, Acad::eOk},  {713, false, e2, 1, Acad::eOk},
      {712, false, b1, 1, Acad::eOk},   {110, false, e2, 2, Acad::eOk}, {109, false, e2, 1, Acad::eMakeMeProxy},
      {1201, false, e2, 1, Acad::eMakeMeProxy}, {199, true, e2, 1, Acad::eMakeMeProxy}, {200, true, e2, 2, Acad::eOk},
  };
  for (const auto& c : cases) {
    // The trace number joins version and format: 7120 is version 712 from DWG, 7121 the same from
    // DXF.
    SCOPED_TRACE(c.version * 10 + c.dxf);
    VLT_CRcBMStVar table;
    const RecordItems items = tableRecord(c.version, c.mark);
    Acad::ErrorStatus es;
    if (c.dxf) {
      vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, db.get());
      items.toDxf(&filer);
      filer.rewindFiler();
      es = table.dxfInFields(&filer);
    } else {
      vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
      items.toDwg(&filer);
      filer.rewind();
      es = table.dwgInFields(&filer);
      if (es == Acad::eOk) {
        // The DWG record has to be used up to its last item. A reader that missed or added a field
        // at some version would stop elsewhere.
        EXPECT_TRUE(filer.atEnd());
      }
    }
    EXPECT_EQ(es, c.status);
    if (es != Acad::eOk) {
      // A refused version must leave the table without columns, so the leg number given for such a
      // case is never compared.
      EXPECT_EQ(table.getNumColumns(), 0) << "nothing read";
      continue;
    }
    ASSERT_EQ(table.getNumColumns(), 1);
    EXPECT_EQ(table.getColumn(0).getLegsVar(), c.legAfter);
    EXPECT_EQ(table.getNumber(), 2);
    EXPECT_EQ(table.getNumRow(0).getNumber(), 3);
    // Records below 900 leave out the fields added then, so these values are the reader's own
    // defaults. The record would otherwise carry 0.25 as the bars' angle, for example.
    if (c.version < 900) {
      EXPECT_EQ(table.getAngleBars(), 0.0);
      EXPECT_EQ(table.displayColumnF(), 0) << "below 900";
      EXPECT_EQ(table.getColumn(0).getGroupedDist(), 0.05);
      EXPECT_EQ(table.getColumn(0).getTypeOfInput(), VLT_CRcEnums::kLength4Line);
    }
    if (c.version < 600) {
      EXPECT_EQ(table.getColumn(0).getStVarFW().m_Value1, 0.0) << "no reference record";
    } else {
      EXPECT_EQ(table.getColumn(0).getStVarFW().m_Value1, 3.0);
    }
  }
}

TEST_F(StVarRecord, MalformedCountsAndTablesWithoutABarMark) {
  // A negative count of lengths reads as an empty column.
  {
    vlt::host::BinaryDwgFiler filer;
    // The count of lengths is -1 and the rest of the record is well formed, so the read must
    // succeed and go on to the fields behind the column.
    RecordItems r = tableRecord(1200, AcDbObjectId::kNull, 1, -1);
    r.toDwg(&filer);
    filer.rewind();
    VLT_CRcBMStVar table;
    EXPECT_EQ(table.dwgInFields(&filer), Acad::eOk);
    EXPECT_TRUE(table.getColumn(0).getLeg().isEmpty());
  }
  // Column and row counts beyond any table fail the read, in both formats.
  for (bool dxf : {false, true}) {
    RecordItems r;
    r.sub([](AcDbDwgFiler* f) { VLT_CSetList().AcDbEntity::dwgOutFields(f); },
          [](AcDbDxfFiler* f) {
            VLT_CSetList().AcDbEntity::dxfOutFields(f);
            f->writeString(100, L"VLT_CRcBMStVar");
          });
    r.int32(1200).sub([](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbObjectId::kNull); },
                      [](AcDbDxfFiler* f) { f->writeObjectId(330, AcDbObjectId::kNull); });
    r.sub([](AcDbDwgFiler* f) { f->writePoint3d(AcGePoint3d::kOrigin); },
          [](AcDbDxfFiler* f) { f->writePoint3d(10, AcGePoint3d::kOrigin); });
    // The record stops right after a column count of two billion. The reader must end with an
    // error and keep no columns, whichever error it chooses.
    r.real(0).real(0).real(1).int32(2000000000);
    VLT_CRcBMStVar table;
    Acad::ErrorStatus es;
    if (dxf) {
      vlt::host::MemoryDxfFiler filer;
      r.toDxf(&filer);
      filer.rewindFiler();
      es = table.dxfInFields(&filer);
    } else {
      vlt::host::BinaryDwgFiler filer;
      r.toDwg(&filer);
      filer.rewind();
      es = table.dwgInFields(&filer);
    }
    EXPECT_NE(es, Acad::eOk) << dxf;
    EXPECT_EQ(table.getNumColumns(), 0);
  }
  // A table read without a bar mark goes: from DXF always, from DWG only
  // while the editor application is there.
  TableApp tables;
  // A table refuses to be erased without its own application, so this one is installed for all the
  // cases below. What differs between the passes is then only the bar mark's application.
  VLT_CRcBMStVar::setProtExt(&tables);
  for (bool app : {false, true}) {
    VLT_CBarMark::setProtExt(app ? &barMarkApp : nullptr);
    // Each pass stores a new table, since the pass with the application leaves its table erased.
    const AcDbObjectId id = vlt::kit::testing::addEntity(*db, new VLT_CRcBMStVar());
    Open<VLT_CRcBMStVar> table(id, AcDb::kForWrite);
    vlt::host::BinaryDwgFiler filer;
    tableRecord(1200, AcDbObjectId::kNull).toDwg(&filer);
    filer.rewind();
    // The read reports success even when it erases the table, so a caller can't tell from the
    // status.
    EXPECT_EQ(table->dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(table->isErased(), app);
  }
  // The bar mark's application is taken away before the DXF read, which shows that the erasure
  // there does not depend on it.
  VLT_CBarMark::setProtExt(nullptr);
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, new VLT_CRcBMStVar());
  Open<VLT_CRcBMStVar> table(id, AcDb::kForWrite);
  vlt::host::MemoryDxfFiler filer;
  tableRecord(1200, AcDbObjectId::kNull).toDxf(&filer);
  filer.rewindFiler();
  EXPECT_EQ(table->dxfInFields(&filer), Acad::eOk);
  EXPECT_TRUE(table->isErased());
}

}  // namespace
}  // namespace vlt::rebar::testing
