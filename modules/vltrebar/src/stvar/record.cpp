// The variable-length table's record: the current form (1200) and the
// readers of every older version.
#include "vltrebar/bmstvar.h"

#include "vltmodulekit/olderdxfformat.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/vltrebar.h"

namespace {

const wchar_t kSubclass[] = L"VLT_CRcBMStVar";
// More columns or rows than a table holds: a count beyond it (or below 0)
// is a malformed record.
constexpr Adesk::Int32 kMostEntries = 100000;
// Binary records before 110 and DXF records before 200 are not read; the
// flags after the first and the bars' angle stand in records from 900 on.
constexpr int kOldestDwgVersion = 110;
constexpr int kOldestDxfVersion = 200;
constexpr int kFlagsVersion = 900;

// Records before 713 numbered the varying leg of shape form 7 as 1.
constexpr int kLegRenumberedBefore = 713;

// 0 and 100000 pass, -1 and 100001 do not. The test comes before any resize, so a damaged count
// cannot ask for a huge allocation.
bool malformedCount(Adesk::Int32 count) { return count < 0 || count > kMostEntries; }

}  // namespace

// The columns and rows: a count (beyond what a table holds, or below 0, a
// malformed record), then each; a column that fails ends the record.
struct VLT_CRcBMStVar::Filing {
  // Writer and reader mirror each other in both formats: the count first, then the columns in
  // table order. The record's version goes on to each column, whose own fields depend on it; the
  // rows are read without one.
  struct Columns {
    void dwgOut(const VLT_CRcBMStVar& t, AcDbDwgFiler& f) const {
      vlt::kit::writeDwg(f, vlt::kit::Item::Int32, static_cast<Adesk::Int32>(t.m_Columns.size()));
      for (const VLT_CStVarLeg& column : t.m_Columns) column.dwgOutFields(&f);
    }
    bool dwgIn(VLT_CRcBMStVar& t, AcDbDwgFiler& f, int version) const {
      Adesk::Int32 n = 0;
      if (!count(f, n)) return false;
      t.m_Columns.resize(static_cast<std::size_t>(n));
      for (VLT_CStVarLeg& column : t.m_Columns) {
        column.dwgInFields(&f, version);
        // Stops at the first failure, as later columns would be read from the wrong place. The
        // vector already has its full size then, so the columns after the failed one hold no
        // values from the record.
        if (f.filerStatus() != Acad::eOk) return false;
      }
      return true;
    }
    void dxfOut(const VLT_CRcBMStVar& t, AcDbDxfFiler& f) const {
      vlt::kit::writeDxf(f, {90, vlt::kit::Item::Int32}, static_cast<Adesk::Int32>(t.m_Columns.size()));
      for (const VLT_CStVarLeg& column : t.m_Columns) column.dxfOutFields(&f);
    }
    bool dxfIn(VLT_CRcBMStVar& t, AcDbDxfFiler& f, int version) const {
      Adesk::Int32 n = 0;
      if (!count(f, n)) return false;
      t.m_Columns.resize(static_cast<std::size_t>(n));
      for (VLT_CStVarLeg& column : t.m_Columns) {
        column.dxfInFields(&f, version);
        if (f.filerStatus() != Acad::eOk) return false;
      }
      return true;
    }
  };
  struct Rows {
    void dwgOut(const VLT_CRcBMStVar& t, AcDbDwgFiler& f) const {
      vlt::kit::writeDwg(f, vlt::kit::Item::Int32, static_cast<Adesk::Int32>(t.m_Rows.size()));
      for (const VLT_CStVarNum& row : t.m_Rows) row.dwgOutFields(&f);
    }
    bool dwgIn(VLT_CRcBMStVar& t, AcDbDwgFiler& f, int) const {
      Adesk::Int32 n = 0;
      if (!count(f, n)) return false;
      t.m_Rows.resize(static_cast<std::size_t>(n));
      for (VLT_CStVarNum& row : t.m_Rows) row.dwgInFields(&f);
      return true;
    }
    void dxfOut(const VLT_CRcBMStVar& t, AcDbDxfFiler& f) const {
      vlt::kit::writeDxf(f, {90, vlt::kit::Item::Int32}, static_cast<Adesk::Int32>(t.m_Rows.size()));
      for (const VLT_CStVarNum& row : t.m_Rows) row.dxfOutFields(&f);
    }
    bool dxfIn(VLT_CRcBMStVar& t, AcDbDxfFiler& f, int) const {
      Adesk::Int32 n = 0;
      if (!count(f, n)) return false;
      t.m_Rows.resize(static_cast<std::size_t>(n));
      for (VLT_CStVarNum& row : t.m_Rows) row.dxfInFields(&f);
      // The status is looked at once, after the last row, and not after each as for the columns.
      return f.filerStatus() == Acad::eOk;
    }
  };

  static bool count(AcDbDwgFiler& f, Adesk::Int32& n) {
    vlt::kit::readDwg(f, vlt::kit::Item::Int32, n);
    return sound(f, n);
  }
  static bool count(AcDbDxfFiler& f, Adesk::Int32& n) {
    // The count shares group 90 with other values of the record, so it is found by its position
    // and not by its code.
    if (!vlt::kit::PositionalDxfReader(f, vlt::rebar::kDxfRules).int32(n)) return false;
    return sound(f, n);
  }
  template <class Filer>
  static bool sound(Filer& f, Adesk::Int32 n) {
    // An error already on the filer is left as it is, so the first cause is the one reported. Only
    // a count that was read properly but lies out of range sets eInvalidInput, which then stops
    // the record.
    if (f.filerStatus() != Acad::eOk) return false;
    if (!malformedCount(n)) return true;
    f.setFilerStatus(Acad::eInvalidInput);
    return false;
  }

  // A table whose bar mark is gone is erased once read (binary: with the
  // editor application only).
  struct Orphan {
    void dwgIn(VLT_CRcBMStVar& t, AcDbDwgFiler&, int) const {
      // A table that is already erased is left alone, so reading it does not erase it a second
      // time.
      if (t.m_BarMarkId.isNull() && VLT_CBarMark::getProtExt() != nullptr && !t.isErased()) {
        VLT_ASSERT_STATUS(t.erase());
      }
    }
    bool dxfIn(VLT_CRcBMStVar& t, AcDbDxfFiler&, int) const {
      if (t.m_BarMarkId.isNull() && !t.isErased()) {
        VLT_ASSERT_STATUS(t.erase());
      }
      // An orphan is no read error: the record counts as read whether or not the table was erased.
      return true;
    }
  };
};

// One description serves reading and writing in both formats, so the order of these calls is the
// file format. Moving, adding or dropping an entry makes existing drawings unreadable unless it is
// tied to a version with since() or older().
void VLT_CRcBMStVar::describe(vlt::kit::Record<VLT_CRcBMStVar>& r) {
  using vlt::kit::Item;
  using V = VLT_CRcBMStVar;
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group flag{290, Item::Int16};
  r.subclass(kSubclass).version(Item::Int32, kVersion, {90, Item::Int32});
  r.warnAs(vlt::rebar::kRecordAppName).lenient().missingSubclass(Acad::eBadDxfSequence);
  r.caughtDwgReadStatus(Acad::eDwgReadFailed);
  // Group codes repeat in this record: 40 stands for both angles and the correction, 90 for the
  // version, both counts and the first flag. Only the position tells them apart.
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::rebar::kDxfRules);
  r.oldestRead(kOldestDwgVersion, kOldestDxfVersion);
  r.field(L"bar mark", &V::m_BarMarkId, Item::SoftPointer, 330);
  r.field(L"insertion point", &V::m_PtInsert, Item::Point3d, 10);
  r.field(L"angle", &V::m_Angle, Item::Double, real);
  // A record of version 899 goes from the angle straight to the correction; one of version 900 has
  // this value between them.
  r.field(L"bar angle", &V::m_AngleBars, Item::Double, real).since(kFlagsVersion);
  r.field(L"correction", &V::m_nmCorrection, Item::Double, real);
  r.custom(L"columns", Filing::Columns{});
  r.custom(L"rows", Filing::Rows{});
  r.field(L"show table", &V::m_ShowTable, Item::Int32, 90);
  r.field(L"short table", &V::m_ShortTable, Item::Int32, flag).since(kFlagsVersion);
  r.field(L"display sum", &V::m_DisplaySum, Item::Int32, flag).since(kFlagsVersion);
  r.field(L"display column F", &V::m_DisplayColumnF, Item::Int32, flag).since(kFlagsVersion, 0);
  r.field(L"reserved", &V::m_Reserved, Item::BinaryChunk, 310);
  r.word(L"end marker", {static_cast<std::uint32_t>(kEndMarker), Item::Int32});
  // Stands after the end marker, so that the table is erased only once its whole record has been
  // taken from the filer. It has no writing side and adds nothing to the record.
  r.custom(L"orphan", Filing::Orphan{});
  // The varying leg of shape form 7 is leg 2 now.
  r.older(kLegRenumberedBefore, [](V& t, int) {
    // The shape is not in the table's own record but comes from the bar mark; if that cannot be
    // had, the columns keep their old numbering. In a record of version 712 a column for leg 1
    // becomes one for leg 2, while from 713 on nothing is changed.
    const VLT_CBarMark* mark = t.getBarMark();
    if (mark == nullptr || mark->getShape() != VLT_CNBEnums::kE2) return;
    for (VLT_CStVarLeg& column : t.m_Columns)
      if (column.getLegsVar() == 1) column.setLegsVar(2);
  });
}

// The base class's fields go through the same filer as the table's own. Each of the four filing
// methods hands the kit the matching AcDbEntity call, and reading and writing must stay paired in
// this.
Acad::ErrorStatus VLT_CRcBMStVar::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbEntity::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CRcBMStVar::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbEntity::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CRcBMStVar::dxfOutFields(AcDbDxfFiler* filer) const {
  // The filer is tested first because the check dereferences it; a null one goes on to the kit.
  // Where the check answers yes, none of the table's own fields are written and the status is
  // still eOk.
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbEntity::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CRcBMStVar::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbEntity::dxfInFields(filer); });
}
