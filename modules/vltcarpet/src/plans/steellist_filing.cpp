// The steel list's record: version 50, the carpet, the placement, the text
// style, the five settings, the layout caches (binary, and only through
// filers other than the file filer: undo, copies), a reserved byte and the
// binary end marker. DXF carries the text style after the listed groups
// (340), read when present. A list read in binary registers with its
// carpet.
#include "classes/recordsteps.h"
#include "db/dwgfiler.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/steellist.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/listing.h"
#include "vltmodulekit/record.h"

#include <string>

namespace {

void reportSteelList(Acad::ErrorStatus status) {
  if (status != Acad::eOk && vlt::kit::moduleHooks().failedCall != nullptr) vlt::kit::moduleHooks().failedCall(status);
}

}  // namespace

struct VLT_CROLMAT_SteelList::Filing {
  using T = VLT_CROLMAT_SteelList;

  // The layout caches, through filers other than the file filer only.
  struct Caches {
    void dwgOut(const T& o, AcDbDwgFiler& f) const {
      if (f.filerType() == AcDb::kFileFiler) return;
      reportSteelList(f.writeDouble(o.m_dRowHeight));
      reportSteelList(f.writeDouble(o.m_dHeight));
      reportSteelList(f.writeUInt32(static_cast<Adesk::UInt32>(o.m_vecCellWidths.size())));
      for (double w : o.m_vecCellWidths) reportSteelList(f.writeDouble(w));
      reportSteelList(f.writeDouble(o.m_dVerticalScale));
      reportSteelList(f.writeDouble(o.m_dHorizontalScale));
    }
    void dwgIn(T& o, AcDbDwgFiler& f, int) const {
      if (f.filerType() == AcDb::kFileFiler) return;
      reportSteelList(f.readDouble(&o.m_dRowHeight));
      reportSteelList(f.readDouble(&o.m_dHeight));
      Adesk::UInt32 count = 0;
      reportSteelList(f.readUInt32(&count));
      // The count is not trusted: widths are read while the filer holds them.
      o.m_vecCellWidths.clear();
      for (Adesk::UInt32 i = 0; i < count && f.filerStatus() == Acad::eOk; ++i) {
        double w = 0.0;
        reportSteelList(f.readDouble(&w));
        if (f.filerStatus() == Acad::eOk) o.m_vecCellWidths.push_back(w);
      }
      reportSteelList(f.readDouble(&o.m_dVerticalScale));
      reportSteelList(f.readDouble(&o.m_dHorizontalScale));
    }
    std::wstring text(const T& o) const {
      return L"row height " + vlt::kit::listingReal(o.m_dRowHeight) + L", height " +
             vlt::kit::listingReal(o.m_dHeight) + L", " + std::to_wstring(o.m_vecCellWidths.size()) + L" cells";
    }
  };

  // After a binary read: the list joins its carpet's lists.
  struct Register {
    void dwgOut(const T&, AcDbDwgFiler&) const {}
    void dwgIn(T& o, AcDbDwgFiler&, int) const {
      if (!o.objectId().isValid() || !o.m_idCarpet.isValid()) return;
      VLT_CROLMAT_Carpet* carpet = nullptr;
      if (acdbOpenObject(carpet, o.m_idCarpet, AcDb::kForWrite) != Acad::eOk) return;
      carpet->addSteellist(o.objectId());
      carpet->close();
    }
  };
};

void VLT_CROLMAT_SteelList::describe(vlt::kit::Record<VLT_CROLMAT_SteelList>& r) {
  using vlt::kit::Item;
  using T = VLT_CROLMAT_SteelList;
  r.subclass(L"VLT_CROLMAT_SteelList")
      .version(Item::Int32, 50, {90, Item::Int32})
      .warnAs(L"VLT_ROLMAT.ARX")
      .missingSubclass(Acad::eBadDxfSequence)
      .dxfForm(vlt::kit::DxfForm::ByPosition, vlt::kit::PositionalRules{.report = true})
      .lenient();
  r.field(L"carpet", &T::m_idCarpet, Item::HardPointer, 340);
  r.custom(L"placement", vlt::carpet::geometryValue<T, AcGeMatrix3d>(&T::m_matPlacement, vlt::carpet::matrixText));
  r.field(L"text style", &T::m_idTextStyle, Item::HardPointer, 340).dxfAfter().optional();
  r.field(L"text height", &T::m_dTextHeight, Item::Double, 140);
  r.field(L"width factor", &T::m_dWidthFactor, Item::Double, 140);
  r.field(L"oblique angle", &T::m_dObliqueAngle, Item::Double, 140);
  r.field(L"largest height", &T::m_dMaxHeight, Item::Double, 140);
  r.field(L"width", &T::m_dWidth, Item::Double, 140);
  r.custom(L"layout", Filing::Caches{}).binaryOnly();
  r.field(L"reserved", &T::m_reserved, Item::BinaryChunk, 310);
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
  r.custom(L"registration", Filing::Register{}).binaryOnly().unlisted();
}

VLT_KIT_DEFINE_FILERS(VLT_CROLMAT_SteelList, AcDbEntity);



