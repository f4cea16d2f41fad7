// The element grouper: its name and selectors, drawing, extents and record.
#include "vltstructelem/begrouper.h"

#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltgeometry/drawhelpers.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/handrecord.h"

#include <algorithm>
#include <sstream>

ACRX_DEFINE_MEMBERS_EX(vlt::be::VLT_BEGrouper, L"VLT_BEGrouper", L"AcDbEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::be::VLT_BEGrouper>, L"VLT_BEGROUPER",
                       L"VLT_OE_LOADER_191")

namespace vlt::be {

// Null until an extension is assigned; subGetClassID answers eNotApplicable as long as it is.
BEGrouperPE* VLT_BEGrouper::ms_protExt = nullptr;

VLT_BEGrouper::VLT_BEGrouper() = default;
VLT_BEGrouper::~VLT_BEGrouper() = default;

const std::wstring VLT_BEGrouper::getName() const {
  assertReadEnabled();
  return m_name;
}

void VLT_BEGrouper::setName(const std::wstring& name) {
  // During undo and redo the state comes back through the record's filers, so the call returns
  // before it asks for write access or touches the name.
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  m_name = name;
}

// Takes ownership of a raw pointer: the selector must come from new, and the caller must neither
// delete it nor give it to a second grouper.
void VLT_BEGrouper::addSelector(ISelector* sel) {
  assertWriteEnabled();
  VLT_ASSERT(sel);
  if (sel == nullptr) return;
  const auto held = [sel](const std::shared_ptr<ISelector>& s) { return s.get() == sel; };
  // Compares addresses, not contents. Adding the same pointer again would start a second reference
  // count for it and delete the selector twice; two separate selectors with equal contents are
  // both kept.
  if (std::any_of(m_selectors.begin(), m_selectors.end(), held)) return;
  m_selectors.emplace_back(sel);
}

const std::vector<std::shared_ptr<VLT_BEGrouper::ISelector>>& VLT_BEGrouper::selectors() const {
  assertReadEnabled();
  return m_selectors;
}

Adesk::Boolean VLT_BEGrouper::subWorldDraw(AcGiWorldDraw* mode) {
  VLT_ASSERT(mode);
  if (mode == nullptr) return Adesk::kFalse;
  AcDbObjectId linetype;
  vltg_getAnyLinetypeIdFromString(L"AUSGEZOGEN", linetype, database());
  // Set before the loop, so that selectors which choose no line type of their own are drawn with
  // this one.
  mode->subEntityTraits().setLineType(linetype);
  for (const auto& sel : m_selectors) {
    VLT_ASSERT(sel);
    if (sel) sel->worldDraw(*mode);
  }
  // False tells the graphics system that the drawing is not finished for all viewports, so it goes
  // on to the viewport drawing.
  return Adesk::kFalse;
}

Acad::ErrorStatus VLT_BEGrouper::subGetGeomExtents(AcDbExtents& ext) const {
  assertReadEnabled();
  for (const auto& sel : m_selectors) {
    VLT_ASSERT(sel);
    if (!sel) continue;
    // A fresh box for each selector, so that no earlier result is carried into the next one.
    AcDbExtents e;
    sel->getGeomExtents(e);
    ext.addExt(e);
  }
  // Widens the box by one unit along each axis, so selectors lying in one plane still give a box
  // with depth.
  ext.expandBy(AcGeVector3d(1, 1, 1));
  return Acad::eOk;
}

Acad::ErrorStatus VLT_BEGrouper::subGetClassID(GUID* clsid) const {
  return ms_protExt != nullptr ? ms_protExt->getClassID(clsid) : Acad::eNotApplicable;
}

// The selectors: the count, then per selector its class id, its record and
// the selector end marker. A class id without creator ends the read with
// eInvalidInput; the selectors read so far stay. A reader replaces the
// selectors the grouper held (undo, redo and clones read into objects that
// already hold some).
struct GrouperSelectorsStep {
  using Sel = VLT_BEGrouper::ISelector;

  // One function for the DWG and the DXF filer. The unique_ptr owns the selector until it has been
  // read, so a failed read deletes it.
  template <class F>
  static std::unique_ptr<Sel> make(F& filer, std::uint32_t id) {
    std::unique_ptr<Sel> sel(VLT_BEGrouper::SelectorFactory::instance().create(id));
    VLT_ASSERT(sel != 0);
    // The record stores no length per selector, so an unknown one cannot be stepped over; the
    // failed status stops the filer.
    if (!sel) filer.setFilerStatus(Acad::eInvalidInput);
    return sel;
  }
  // A wrong marker is reported with both versions and both markers, and reading goes on.
  static void checkEnd(int version, std::uint32_t magicNo) {
    constexpr Adesk::Int32 kVersion = VLT_BEGrouper::kVersion;
    constexpr Adesk::UInt32 kMagicSelEnd = VLT_BEGrouper::kMagicSelEnd;
    VLT_ASSERT_MSG(magicNo == kMagicSelEnd, "filing error")(kVersion)(version)(kMagicSelEnd)(magicNo);
  }

  void dwgOut(const VLT_BEGrouper& g, AcDbDwgFiler& f) const {
    f.writeUInt32(static_cast<Adesk::UInt32>(g.m_selectors.size()));
    // Selectors are used without a null test: addSelector refuses null, and the readers add none
    // that make could not create.
    for (const auto& sel : g.m_selectors) {
      f.writeUInt32(sel->uniqueClassId());
      sel->dwgOutFields(f);
      f.writeUInt32(VLT_BEGrouper::kMagicSelEnd);
    }
  }
  bool dwgIn(VLT_BEGrouper& g, AcDbDwgFiler& f, int version) const {
    // Cleared before the count is read, so a failing read does not bring the former selectors
    // back. With a count of 3 and an unknown id in second place, one selector remains.
    g.m_selectors.clear();
    Adesk::UInt32 n = 0;
    if (f.readUInt32(&n) != Acad::eOk) return false;
    for (Adesk::UInt32 i = 0; i < n; ++i) {
      Adesk::UInt32 id = 0;
      if (f.readUInt32(&id) != Acad::eOk) return false;
      std::unique_ptr<Sel> sel = make(f, id);
      if (!sel) return false;
      sel->dwgInFields(f);
      if (f.filerStatus() != Acad::eOk) return false;
      // Handed over before its end marker is read; if that read fails, this selector still stays
      // in the list.
      g.m_selectors.emplace_back(sel.release());
      Adesk::UInt32 magicNo = 0;
      if (f.readUInt32(&magicNo) != Acad::eOk) return false;
      checkEnd(version, magicNo);
    }
    return true;
  }
  void dxfOut(const VLT_BEGrouper& g, AcDbDxfFiler& f) const {
    // Count, class ids and end markers share group code 90 and are told apart by their position
    // alone. A selector must therefore read back exactly the items it wrote.
    f.writeInt32(90, static_cast<Adesk::Int32>(g.m_selectors.size()));
    for (const auto& sel : g.m_selectors) {
      // The unsigned id passes through a signed item: 0xFFFFFFFF is written as -1, and the cast in
      // dxfIn turns it back into the same id.
      f.writeInt32(90, static_cast<Adesk::Int32>(sel->uniqueClassId()));
      sel->dxfOutFields(f);
      f.writeInt32(90, static_cast<Adesk::Int32>(VLT_BEGrouper::kMagicSelEnd));
    }
  }
  bool dxfIn(VLT_BEGrouper& g, AcDbDxfFiler& f, int version) const {
    using vlt::kit::Item;
    g.m_selectors.clear();
    vlt::kit::DxfItemReader in(f);
    Adesk::Int32 n = 0;
    if (!in.take({90, Item::Int32}, n)) return false;
    // A count of zero or below runs no turn and leaves the grouper without selectors, with the
    // read counted as done.
    for (Adesk::Int32 i = 0; i < n; ++i) {
      Adesk::Int32 id = 0;
      if (!in.take({90, Item::Int32}, id)) return false;
      std::unique_ptr<Sel> sel = make(f, static_cast<std::uint32_t>(id));
      if (!sel) return false;
      // Both the selector's own result and the filer's status must be good, since either may carry
      // the failure.
      if (sel->dxfInFields(f) != Acad::eOk || f.filerStatus() != Acad::eOk) return false;
      g.m_selectors.emplace_back(sel.release());
      Adesk::Int32 magicNo = 0;
      if (!in.take({90, Item::Int32}, magicNo)) return false;
      checkEnd(version, static_cast<std::uint32_t>(magicNo));
    }
    return true;
  }
  // Starts with the count: two selectors with the texts A and B give "2; A; B", none gives "0".
  std::wstring text(const VLT_BEGrouper& g) const {
    std::wstring out = std::to_wstring(g.m_selectors.size());
    for (const auto& sel : g.m_selectors) out += L"; " + sel->text();
    return out;
  }
};

// The name, the selectors, the reserve and the end word follow each other in the record, so this
// order is part of the drawing format.
void VLT_BEGrouper::describe(vlt::kit::Record<VLT_BEGrouper>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_BEGrouper").version(Item::Int32, kVersion, {90, Item::Int32});
  r.versionAt(vlt::kit::VersionAt::BeforeBase);
  r.field(L"name", &VLT_BEGrouper::m_name, Item::String, 1);
  r.custom(L"selectors", GrouperSelectorsStep{});
  r.field(L"reserve", &VLT_BEGrouper::m_reserved, Item::BinaryChunk, 310);
  r.endWord({static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Report});
}

VLT_KIT_DEFINE_FILERS(VLT_BEGrouper, AcDbEntity);

}  // namespace vlt::be
