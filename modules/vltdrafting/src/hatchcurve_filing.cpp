// The hatch-curve reactor's record, version 3 (version 1 ends after the
// reserved chunk, version 2 before the numbering). A binary record whose
// curve, symbol definition or a symbol cannot be read erases the reactor
// and answers 301. The DXF reader takes each group under the code the
// writer puts at its place.
#include "vltdrafting/hatchcurve.h"

#include "common.h"
#include "poskinds_filing.h"
#include "vltmodulekit/handrecord.h"

namespace {

// A reference that does not read leaves the reactor without what it follows.
bool broken(VELThatchCurveReactor& reactor, AcDbDwgFiler& filer) {
  reactor.erase();
  filer.setFilerStatus(Acad::eMakeMeProxy);
  return false;
}

}  // namespace

// The curve or the symbol definition.
struct VELThatchCurveReactor::Reference {
  AcDbSoftPointerId VELThatchCurveReactor::*member;
  int code;

  void dwgOut(const VELThatchCurveReactor& o, AcDbDwgFiler& f) const { f.writeSoftPointerId(o.*member); }
  bool dwgIn(VELThatchCurveReactor& o, AcDbDwgFiler& f, int) const {
    return f.readSoftPointerId(&(o.*member)) == Acad::eOk || broken(o, f);
  }
  void dxfOut(const VELThatchCurveReactor& o, AcDbDxfFiler& f) const { f.writeObjectId(code, o.*member); }
  bool dxfIn(VELThatchCurveReactor& o, AcDbDxfFiler& f, int) const {
    vlt::kit::CodedDxfItems items(f);
    if (!items.expect({code})) return false;
    o.*member = items.id();
    return true;
  }
  std::wstring text(const VELThatchCurveReactor& o) const { return vlt::kit::listingId(o.*member); }
};

// The symbols: their count, then each reference; binary keeps those that
// read and name something.
struct VELThatchCurveReactor::Symbols {
  void dwgOut(const VELThatchCurveReactor& o, AcDbDwgFiler& f) const {
    f.writeInt32(o.m_symbIds.length());
    for (const AcDbObjectId& id : o.m_symbIds) f.writeSoftPointerId(AcDbSoftPointerId(id));
  }
  bool dwgIn(VELThatchCurveReactor& o, AcDbDwgFiler& f, int) const {
    Adesk::Int32 count = 0;
    VLT_DRAFTING_CHECK(f.readInt32(&count));
    o.m_iAnzSymb = count;
    o.m_symbIds.removeAll();
    for (Adesk::Int32 i = 0; i < count && f.filerStatus() == Acad::eOk; ++i) {
      AcDbSoftPointerId id;
      const Acad::ErrorStatus es = f.readSoftPointerId(&id);
      if (es == Acad::eBrokenHandle) return broken(o, f);
      if (es == Acad::eOk && vlt::drafting::usableId(id, f.filerType())) o.m_symbIds.append(id);
    }
    return true;
  }
  void dxfOut(const VELThatchCurveReactor& o, AcDbDxfFiler& f) const {
    f.writeInt32(90, o.m_symbIds.length());
    for (const AcDbObjectId& id : o.m_symbIds) f.writeObjectId(330, id);
  }
  bool dxfIn(VELThatchCurveReactor& o, AcDbDxfFiler& f, int) const {
    vlt::kit::CodedDxfItems items(f);
    if (!items.expect({90})) return false;
    const Adesk::Int32 count = items.int32();
    o.m_iAnzSymb = count;
    o.m_symbIds.removeAll();
    for (Adesk::Int32 i = 0; i < count; ++i) {
      if (!items.expect({330})) return false;
      o.m_symbIds.append(items.id());
    }
    return true;
  }
  std::wstring text(const VELThatchCurveReactor& o) const { return std::to_wstring(o.m_symbIds.length()) + L" items"; }
};

void VELThatchCurveReactor::describe(vlt::kit::Record<VELThatchCurveReactor>& r) {
  using vlt::kit::Item;
  using T = VELThatchCurveReactor;
  r.subclass(L"VELThatchCurveReactor").version(Item::UInt16, kCurrentVersion, {70, Item::Int16});
  r.missingSubclass(Acad::eBadDxfSequence)
      .expectedGroupTexts(vlt::drafting::kGroupExpected, vlt::drafting::kGroupExpected);
  r.custom(L"curve", Reference{&T::m_curveId, 330});
  r.field(L"hatch type", &T::m_hatchType, Item::Int16, 71);
  r.field(L"flag", &T::m_flag, Item::Int16, 72);
  r.field(L"direction normal", &T::m_boDirNormal, Item::Int16, 73);
  r.custom(L"symbol definition", Reference{&T::m_blkRecId, 331});
  r.field(L"from curve start", &T::m_boFromStartCurve, Item::Boolean, {290, Item::Bool});
  r.field(L"insert distance", &T::m_dInsDist, Item::Double, 40);
  r.field(L"scale", &T::m_dScalefact, Item::Double, 41);
  r.field(L"start width", &T::m_dStartWidth, Item::Double, 42);
  r.field(L"end width", &T::m_dEndWidth, Item::Double, 43);
  r.field(L"insert flag", &T::m_insFlag, Item::Int16, 74);
  r.field(L"offset", &T::m_offvec, Item::Vector3d, 10);
  r.field(L"start parameter", &T::m_startParam, Item::Double, 44);
  r.field(L"end parameter", &T::m_endParam, Item::Double, 45);
  r.custom(L"symbols", Symbols{});
  r.field(L"reserved", &T::m_reserved, Item::BinaryChunk, 310);
  r.field(L"angle", &T::m_dAng, Item::Double, 46).since(2);
  r.field(L"fixed count", &T::m_boFixAnz, Item::Int16, 75).since(2);
  r.field(L"fixed distance", &T::m_boFixDist, Item::Int16, 76).since(2);
  r.field(L"numbering", &T::m_boNumbering, Item::Int16, 77).since(3);
  r.field(L"numbering prefix", &T::m_strNumberingPraefix, Item::String, 1).since(3);
  r.field(L"numbering position", &T::m_strNumberingPosition, Item::String, 1).since(3);
}

VLT_KIT_DEFINE_FILERS(VELThatchCurveReactor, AcDbObject);

