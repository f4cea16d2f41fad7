// The carpet area's fields inside its owner's record, binary and DXF, read
// with the owner's version. The lists grow element by element while the
// filer holds data, so a count sizes nothing ahead of what was read; an
// outline, sub-area or hole the record ends in ends the read.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltcarpet/area.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/handitems.h"


using vlt::kit::hand::DwgIn;
using vlt::kit::hand::DwgOut;
using vlt::kit::hand::DxfIn;
using vlt::kit::hand::DxfOut;

namespace {

using ControlPoint = VLT_CROLMAT_Area::ControlPoint;
using ReinforcementArea = VLT_CROLMAT_Area::ReinforcementArea;

// The outlines' and the lists' counts.
const vlt::kit::Count kCount{vlt::kit::Item::UInt32, {90, vlt::kit::Item::UInt32}};

// One item through the kit's hand items, as the area's writers gave it: a
// 2d point in the geometry library's forms, a flag word that only 1 sets
// (DXF: any value but 0). False when it did not read whole.
template <class P, class M>
struct HandItem {
  M P::*member;
  int code = 0;

  static bool get(DwgIn& in, int, AcGePoint2d& v) { return in.point(v); }
  static bool get(DxfIn& in, int, AcGePoint2d& v) { return in.point(v); }
  static bool get(DwgIn& in, int code, bool& v) { return in.boolean(code, v); }
  static bool get(DxfIn& in, int code, bool& v) { return in.boolean(code, v); }
  template <class Out>
  static void put(Out& out, int, const AcGePoint2d& v) {
    out.point(v);
  }
  template <class Out>
  static void put(Out& out, int code, bool v) {
    out.boolean(code, v);
  }

  void dwgOut(const P& o, AcDbDwgFiler& f) const {
    DwgOut out(f);
    put(out, code, o.*member);
  }
  bool dwgIn(P& o, AcDbDwgFiler& f, int) const {
    DwgIn in(f);
    return get(in, code, o.*member);
  }
  void dxfOut(const P& o, AcDbDxfFiler& f) const {
    DxfOut out(f);
    put(out, code, o.*member);
  }
  bool dxfIn(P& o, AcDbDxfFiler& f, int) const {
    DxfIn in(f, Acad::eBadDxfSequence);
    return get(in, code, o.*member);
  }
  std::wstring text(const P& o) const { return vlt::kit::listingTextOf(o.*member); }
};

// A vertex of an outline: bulge, staggering length (not for holes; from
// version 17) and point.
void describeVertex(vlt::kit::Fields<ControlPoint>& f, bool staggering) {
  using vlt::kit::Item;
  f.field(L"bulge", &ControlPoint::m_dBulge, Item::Double, 40);
  if (staggering) f.field(L"staggering length", &ControlPoint::m_dStaggeringLength, Item::Double, 40).since(17);
  f.custom(L"point", HandItem<ControlPoint, AcGePoint2d>{&ControlPoint::m_pt});
}
void describeStaggeredVertex(vlt::kit::Fields<ControlPoint>& f) { describeVertex(f, true); }
void describeHoleVertex(vlt::kit::Fields<ControlPoint>& f) { describeVertex(f, false); }

// The sub-area's type: filed as a 32-bit number (a type no kind has as 0);
// one read beyond the kinds keeps the member.
struct SubAreaType {
  static std::uint32_t filed(VLT_CROLMAT_Area::AreaType type) {
    return type >= VLT_CROLMAT_Area::kErfAs && type <= VLT_CROLMAT_Area::kInbetween ? static_cast<std::uint32_t>(type)
                                                                                  : 0;
  }
  template <class In>
  static bool take(In& in, ReinforcementArea& a) {
    std::uint32_t type = 0;
    if (!in.uint32(90, type)) return false;
    if (type <= VLT_CROLMAT_Area::kInbetween) a.m_eType = static_cast<VLT_CROLMAT_Area::AreaType>(type);
    return true;
  }
  void dwgOut(const ReinforcementArea& a, AcDbDwgFiler& f) const { DwgOut(f).uint32(90, filed(a.m_eType)); }
  bool dwgIn(ReinforcementArea& a, AcDbDwgFiler& f, int) const {
    DwgIn in(f);
    return take(in, a);
  }
  void dxfOut(const ReinforcementArea& a, AcDbDxfFiler& f) const { DxfOut(f).uint32(90, filed(a.m_eType)); }
  bool dxfIn(ReinforcementArea& a, AcDbDxfFiler& f, int) const {
    DxfIn in(f, Acad::eBadDxfSequence);
    return take(in, a);
  }
};

// The flags of versions 11 to 17 that fold into the type: made by the FE
// import (from 11), else from the required steel area unless its flag (from
// 15) says otherwise (type B).
template <bool kCreatedByFE>
struct OlderTypeFlag {
  template <class In>
  static bool take(In& in, ReinforcementArea& a) {
    bool flag = false;
    if (!in.boolean(290, flag)) return false;
    if constexpr (kCreatedByFE) {
      a.m_eType = flag ? VLT_CROLMAT_Area::kCreatedByFE : VLT_CROLMAT_Area::kErfAs;
    } else if (!flag && a.m_eType != VLT_CROLMAT_Area::kCreatedByFE) {
      a.m_eType = VLT_CROLMAT_Area::kTypeB;
    }
    return true;
  }
  bool dwgIn(ReinforcementArea& a, AcDbDwgFiler& f, int) const {
    DwgIn in(f);
    return take(in, a);
  }
  bool dxfIn(ReinforcementArea& a, AcDbDxfFiler& f, int) const {
    DxfIn in(f, Acad::eBadDxfSequence);
    return take(in, a);
  }
};

// A sub-area of the stored version.
void describeSubArea(vlt::kit::Fields<ReinforcementArea>& f) {
  using vlt::kit::Item;
  using R = ReinforcementArea;
  f.grownList(L"outline", &R::m_vecOfPoints, kCount, describeStaggeredVertex);
  f.field(L"upper xsi", &R::m_dErfAsUpperXsi, Item::Double, 40);
  f.field(L"upper eta", &R::m_dErfAsUpperEta, Item::Double, 40);
  f.field(L"lower xsi", &R::m_dErfAsLowerXsi, Item::Double, 40);
  f.field(L"lower eta", &R::m_dErfAsLowerEta, Item::Double, 40);
  f.field(L"user data", &R::m_ulUserData, Item::UInt32, 90).since(9);
  f.custom(L"created by FE", OlderTypeFlag<true>{}).since(11).before(18).olderSets([](R& a) {
    a.m_eType = VLT_CROLMAT_Area::kErfAs;
  });
  f.custom(L"uses the required area", OlderTypeFlag<false>{}).since(15).before(18);
  f.field(L"parameter 1", &R::m_dAddParam1, Item::Double, 40).since(15);
  f.field(L"parameter 2", &R::m_dAddParam2, Item::Double, 40).since(15);
  f.custom(L"upper layer", HandItem<R, bool>{&R::m_bUpperLayer, 290}).since(15).olderSets([](R& a) {
    a.m_bUpperLayer = true;
  });
  f.custom(L"xsi direction", HandItem<R, bool>{&R::m_bXsiDirection, 290}).since(15).olderSets([](R& a) {
    a.m_bXsiDirection = true;
  });
  f.custom(L"type", SubAreaType{}).since(18);
}

void describeHole(vlt::kit::Fields<std::vector<ControlPoint>>& f) {
  f.grownElements(L"vertices", kCount, describeHoleVertex);
}

// A step of the area's own in both formats through the kit's hand items:
// `Part` reads (false when the record ended in it) and writes one piece.
template <class Part>
struct HandStep {
  void dwgOut(const VLT_CROLMAT_Area& a, AcDbDwgFiler& f) const {
    DwgOut out(f);
    Part::write(a, out);
  }
  bool dwgIn(VLT_CROLMAT_Area& a, AcDbDwgFiler& f, int version) const {
    DwgIn in(f);
    return Part::read(a, in, f, version);
  }
  void dxfOut(const VLT_CROLMAT_Area& a, AcDbDxfFiler& f) const {
    DxfOut out(f);
    Part::write(a, out);
  }
  bool dxfIn(VLT_CROLMAT_Area& a, AcDbDxfFiler& f, int version) const {
    DxfIn in(f, Acad::eBadDxfSequence);
    return Part::read(a, in, f, version) && in.ok();
  }
};

}  // namespace

// The pieces of the record that are the area's own.
struct VLT_CROLMAT_Area::Pieces {
  struct Edge {
    template <class Items, class Filer>
    static bool read(VLT_CROLMAT_Area& a, Items& in, Filer&, int) {
      in.line(a.m_lineStartingEdge);
      return true;
    }
    template <class Items>
    static void write(const VLT_CROLMAT_Area& a, Items& out) {
      out.line(a.m_lineStartingEdge);
    }
  };
  struct Material {
    template <class Items, class Filer>
    static bool read(VLT_CROLMAT_Area& a, Items& in, Filer&, int) {
      in.text(300, a.m_strConcreteMaterial);
      return true;
    }
    template <class Items>
    static void write(const VLT_CROLMAT_Area& a, Items& out) {
      out.text(300, a.m_strConcreteMaterial);
    }
  };
};

void VLT_CROLMAT_Area::describe(vlt::kit::Fields<VLT_CROLMAT_Area>& f) {
  using vlt::kit::Item;
  using T = VLT_CROLMAT_Area;
  using P = Pieces;
  f.custom(L"starting edge", HandStep<P::Edge>{});
  // The linetypes: first in the binary record, after the listed items in
  // DXF (from version 50; a record written without them keeps the area's).
  f.field(L"boundary linetype", &T::m_idBoundaryLinetype, Item::HardPointer, 340).binaryOnly();
  f.field(L"area linetype", &T::m_idAreaLinetype, Item::HardPointer, 340).binaryOnly();
  f.field(L"hole linetype", &T::m_idHoleLinetype, Item::HardPointer, 340).binaryOnly();
  f.grownList(L"boundary", &T::m_vecOfBoundary, kCount, describeStaggeredVertex);
  f.field(L"basic upper xsi", &T::m_dBasicErfAsUpperXsi, Item::Double, 40);
  f.field(L"basic upper eta", &T::m_dBasicErfAsUpperEta, Item::Double, 40);
  f.field(L"basic lower xsi", &T::m_dBasicErfAsLowerXsi, Item::Double, 40);
  f.field(L"basic lower eta", &T::m_dBasicErfAsLowerEta, Item::Double, 40);
  f.grownList(L"sub-areas", &T::m_lstOfAreas, kCount, describeSubArea);
  f.grownList(L"holes", &T::m_lstOfHoles, kCount, describeHole);
  f.field(L"area spec", &T::m_idAreaSpec, Item::HardPointer, 340).since(2, AcDbObjectId::kNull);
  // From version 3; the older binary and DXF forms stood for different grades.
  f.custom(L"concrete material", HandStep<P::Material>{})
      .since(3)
      .olderSets([](T& a) { a.m_strConcreteMaterial = L"B25"; })
      .dxfOlderSets([](T& a) { a.m_strConcreteMaterial = L"B35"; });
  for (double T::*laying : {&T::m_dBasicDiamUpperXsi, &T::m_dBasicDistUpperXsi, &T::m_dBasicDiamUpperEta,
                            &T::m_dBasicDistUpperEta, &T::m_dBasicDiamLowerXsi, &T::m_dBasicDistLowerXsi,
                            &T::m_dBasicDiamLowerEta, &T::m_dBasicDistLowerEta}) {
    f.field(L"basic laying", laying, Item::Double, 40).since(5, 0.0);
  }
  f.field(L"own FE area", &T::m_bUseOwnFEArea, Item::Boolean, 290).since(13, false);
  f.field(L"base area object", &T::m_idBaseAreaObject, Item::HardPointer, 340)
      .since(24, AcDbObjectId::kNull);
  f.field(L"boundary linetype", &T::m_idBoundaryLinetype, Item::HardPointer, 340)
      .dxfOnly().since(50).optional();
  f.field(L"area linetype", &T::m_idAreaLinetype, Item::HardPointer, 340)
      .dxfOnly().since(50).optional();
  f.field(L"hole linetype", &T::m_idHoleLinetype, Item::HardPointer, 340)
      .dxfOnly().since(50).optional();
}

// What every read starts from: empty lists, the sub-areas' form, and after
// an undo the stamps compare afresh.
void VLT_CROLMAT_Area::startRead(AcDb::FilerType type, int version) {
  m_vecOfBoundary.clear();
  m_lstOfAreas.clear();
  m_lstOfHoles.clear();
  if (type == AcDb::kUndoFiler) {
    m_ulHoleChangeStamp = 0;
    m_ulReinfAreaChangeStamp = 0;
  }
  m_bLegacySubAreas = version <= 18;
}

Acad::ErrorStatus VLT_CROLMAT_Area::dwgInFields(AcDbDwgFiler* filer, int version) {
  startRead(filer->filerType(), version);
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_Area::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

// An item not under its writer's code ends the read with status 52.
Acad::ErrorStatus VLT_CROLMAT_Area::dxfInFields(AcDbDxfFiler* filer, int version) {
  startRead(filer->filerType(), version);
  if (vlt::kit::readPartDxf(*this, *filer, version) != Acad::eOk) filer->setFilerStatus(Acad::eBadDxfSequence);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Area::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}
