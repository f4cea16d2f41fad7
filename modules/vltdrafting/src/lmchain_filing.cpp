// The chain's record, version 2 (version 1 lacks useNormalAsDir). The binary
// form lists every entry of the mark ids; the DXF form only the entries that
// are set, and its reader takes the groups in any order (by code).
#include "common.h"
#include "module.h"
#include "vltbase/setupaccess.h"
#include "vltdrafting/infodialog.h"
#include "vltdrafting/lmchain.h"
#include "vltdrafting/lmmark.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/handrecord.h"

// The marks: binary every entry (a reader keeps those that read and are
// set; the count bounded by what the record holds), DXF the count of the
// set ones under 91 and each under 330 (a group of another code ends the
// list and is read by its own code).
struct VLT_CHoehenKotenKette::Marks {
  int code = 91;

  void dwgOut(const VLT_CHoehenKotenKette& o, AcDbDwgFiler& f) const {
    f.writeInt32(o.m_markIds.length());
    for (const AcDbObjectId& id : o.m_markIds) f.writeSoftPointerId(AcDbSoftPointerId(id));
  }
  void dwgIn(VLT_CHoehenKotenKette& o, AcDbDwgFiler& f, int) const {
    Adesk::Int32 count = 0;
    f.readInt32(&count);
    o.m_markIds.removeAll();
    for (Adesk::Int32 i = 0; i < count && f.filerStatus() == Acad::eOk; ++i) {
      AcDbSoftPointerId id;
      if (f.readSoftPointerId(&id) == Acad::eOk && vlt::drafting::usableId(id, f.filerType())) o.m_markIds.append(id);
    }
  }
  void dxfOut(const VLT_CHoehenKotenKette& o, AcDbDxfFiler& f) const {
    Adesk::Int32 set = 0;
    for (const AcDbObjectId& id : o.m_markIds) set += id.isNull() ? 0 : 1;
    f.writeInt32(91, set);
    for (const AcDbObjectId& id : o.m_markIds) {
      if (!id.isNull()) f.writeObjectId(AcDb::kDxfSoftPointerId, id);
    }
  }
  bool dxfIn(VLT_CHoehenKotenKette& o, AcDbDxfFiler& f, int version) const {
    resbuf item{};
    if (!vlt::kit::expectGroup(f, item, code)) return false;
    return dxfTake(o, f, item, version);
  }
  bool dxfTake(VLT_CHoehenKotenKette& o, AcDbDxfFiler& f, const resbuf& item, int) const {
    std::int64_t count = 0;
    if (!vlt::kit::takeDxf(f, item, count)) {
      vlt::kit::refuseGroup(f, code);
      return false;
    }
    vlt::kit::CodedDxfItems items(f);
    o.m_markIds.removeAll();
    for (std::int64_t i = 0; i < static_cast<Adesk::Int16>(count) && items.take({AcDb::kDxfSoftPointerId}); ++i) {
      const AcDbObjectId id = items.id();
      if (!id.isNull()) o.m_markIds.append(id);
    }
    return true;
  }
  std::wstring text(const VLT_CHoehenKotenKette& o) const { return std::to_wstring(o.m_markIds.length()) + L" items"; }
  // Each entry names a level mark.
  void references(VLT_CHoehenKotenKette& o, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) const {
    for (int i = 0; i < o.m_markIds.length(); ++i)
      vlt::kit::addReference(out, name + L" " + std::to_wstring(i), o.m_markIds[i], false, &VLT_CHoehenKote::desc);
  }
};

// The display options: the superscript choice comes from the drawing's
// setup on every binary write (undo and copies too); only a file asks the
// editor application, and a file read tells it the choice read.
struct VLT_CHoehenKotenKette::Display {
  int code = 310;

  void dwgOut(const VLT_CHoehenKotenKette& o, AcDbDwgFiler& f) const {
    bool fullSize = !vlt_getSmallMmFromSetup(o.workingOrOwnDatabase());
    if (f.filerType() == AcDb::kFileFiler) {
      if (VLT_CInfoDialogBase* editor = VLT_CInfoDialogBase::instance()) {
        try {
          editor->getSuperscript(fullSize);
        } catch (...) {
        }
      }
    }
    o.m_options.value().superscript = fullSize ? 1 : 0;
    vlt::kit::writeDwg(f, vlt::kit::Item::BinaryChunk, o.m_options);
  }
  void dwgIn(VLT_CHoehenKotenKette& o, AcDbDwgFiler& f, int) const {
    vlt::kit::readDwg(f, vlt::kit::Item::BinaryChunk, o.m_options);
    if (f.filerType() == AcDb::kFileFiler) {
      if (VLT_CInfoDialogBase* editor = VLT_CInfoDialogBase::instance()) editor->setSuperscript(o.superscript());
    }
  }
  void dxfOut(const VLT_CHoehenKotenKette& o, AcDbDxfFiler& f) const {
    vlt::kit::writeDxf(f, {310, vlt::kit::Item::BinaryChunk}, o.m_options);
  }
  bool dxfIn(VLT_CHoehenKotenKette& o, AcDbDxfFiler& f, int) const { return vlt::kit::takeGroup(f, 310, o.m_options); }
  bool dxfTake(VLT_CHoehenKotenKette& o, AcDbDxfFiler& f, const resbuf& item, int) const {
    if (vlt::kit::takeDxf(f, item, o.m_options)) return true;
    vlt::kit::refuseGroup(f, code);
    return false;
  }
};

void VLT_CHoehenKotenKette::describe(vlt::kit::Record<VLT_CHoehenKotenKette>& r) {
  using vlt::kit::Item;
  using T = VLT_CHoehenKotenKette;
  r.subclass(L"VLT_CHoehenKotenKette").version(Item::Int32, kCurrentVersion, {90, Item::Int32});
  r.warnAs(vlt::drafting::kRecordApp).missingSubclass(Acad::eBadDxfSequence).dxfForm(vlt::kit::DxfForm::ByCode);
  // What a DXF record may leave out.
  r.beforeRead([](T& o) {
    o.m_koordinatenZuwachs = vlt::drafting::kHalfPi;
    o.m_basisHoehe = 0.0;
    o.m_referenzPunkt = AcGePoint3d(0.0, 0.0, 0.0);
    o.m_useNormalAsDir = false;
  });
  r.field(L"zero direction", &T::m_zeroDirection, Item::Vector3d, 10);
  r.field(L"coordinate step", &T::m_koordinatenZuwachs, Item::Double, 40);
  r.field(L"base height", &T::m_basisHoehe, Item::Double, 41);
  r.field(L"reference point", &T::m_referenzPunkt, Item::Point3d, 11);
  r.field(L"plus prefix", &T::m_plusPrefix, Item::Bool, {70, Item::Int16});
  r.custom(L"marks", Marks{});
  r.field(L"normal as direction", &T::m_useNormalAsDir, Item::Bool, {71, Item::Int16}).since(2, false);
  r.custom(L"options", Display{});
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CHoehenKotenKette, AcDbEntity);

