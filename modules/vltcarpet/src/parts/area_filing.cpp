// The carpet area's fields inside its owner's record, binary and DXF, read
// with the owner's version. The lists grow item by item while the filer
// holds data, so a count sizes nothing ahead of what was read beyond a
// bounded room for an outline's vertices; an
// outline, sub-area or hole the record ends in ends the read.
#include "classes/recordsteps.h"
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

using ControlPoints = std::vector<VLT_CROLMAT_Area::ControlPoint>;

template <class Filer>
bool holdsData(const Filer& filer) {
  return filer.filerStatus() == Acad::eOk;
}

// An outline: the count, then per vertex bulge, staggering length (not for
// holes; from version 17) and point. False when the record ended in it.
template <class Items, class Filer>
bool readPoints(Items& in, Filer& filer, int version, bool staggering, ControlPoints& points) {
  points.clear();
  std::uint32_t n = 0;
  if (!in.uint32(90, n)) return false;
  vlt::carpet::reserveFor(points, n);
  for (std::uint32_t i = 0; i < n && holdsData(filer); ++i) {
    VLT_CROLMAT_Area::ControlPoint vertex;
    if (!in.real(40, vertex.m_dBulge)) return false;
    if (staggering && version > 16 && !in.real(40, vertex.m_dStaggeringLength)) return false;
    if (!in.point(vertex.m_pt)) return false;
    points.push_back(vertex);
  }
  return holdsData(filer);
}

template <class Items>
void writePoints(Items& out, const ControlPoints& points, bool staggering) {
  out.uint32(90, static_cast<std::uint32_t>(points.size()));
  for (const VLT_CROLMAT_Area::ControlPoint& vertex : points) {
    out.real(40, vertex.m_dBulge);
    if (staggering) out.real(40, vertex.m_dStaggeringLength);
    out.point(vertex.m_pt);
  }
}

// One sub-area of the stored version; false when the record ended in it.
// The flags of versions 11 to 17 fold into the area type.
template <class Items, class Filer>
bool readSubArea(Items& in, Filer& filer, int version, VLT_CROLMAT_Area::ReinforcementArea& area) {
  if (!readPoints(in, filer, version, true, area.m_vecOfPoints)) return false;
  in.real(40, area.m_dErfAsUpperXsi);
  in.real(40, area.m_dErfAsUpperEta);
  in.real(40, area.m_dErfAsLowerXsi);
  in.real(40, area.m_dErfAsLowerEta);
  if (version > 8) in.uint32(90, area.m_ulUserData);
  bool createdByFE = false;
  bool usesErfAs = true;
  if (version >= 11 && version <= 17) in.boolean(290, createdByFE);
  if (version >= 15 && version <= 17) in.boolean(290, usesErfAs);
  if (version > 14) {
    in.real(40, area.m_dAddParam1);
    in.real(40, area.m_dAddParam2);
    in.boolean(290, area.m_bUpperLayer);
    in.boolean(290, area.m_bXsiDirection);
  } else {
    area.m_bUpperLayer = true;
    area.m_bXsiDirection = true;
  }
  if (version > 17) {
    std::uint32_t type = 0;
    if (in.uint32(90, type) && type <= VLT_CROLMAT_Area::kInbetween) {
      area.m_eType = static_cast<VLT_CROLMAT_Area::AreaType>(type);
    }
  } else {
    area.m_eType = createdByFE ? VLT_CROLMAT_Area::kCreatedByFE
                   : usesErfAs ? VLT_CROLMAT_Area::kErfAs
                               : VLT_CROLMAT_Area::kTypeB;
  }
  return holdsData(filer) && !in.ended();
}

std::uint32_t filedType(VLT_CROLMAT_Area::AreaType type) {
  return type >= VLT_CROLMAT_Area::kErfAs && type <= VLT_CROLMAT_Area::kInbetween ? static_cast<std::uint32_t>(type)
                                                                                : 0;
}

template <class Items>
void writeSubArea(Items& out, const VLT_CROLMAT_Area::ReinforcementArea& area) {
  writePoints(out, area.m_vecOfPoints, true);
  out.real(40, area.m_dErfAsUpperXsi);
  out.real(40, area.m_dErfAsUpperEta);
  out.real(40, area.m_dErfAsLowerXsi);
  out.real(40, area.m_dErfAsLowerEta);
  out.uint32(90, area.m_ulUserData);
  out.real(40, area.m_dAddParam1);
  out.real(40, area.m_dAddParam2);
  out.boolean(290, area.m_bUpperLayer);
  out.boolean(290, area.m_bXsiDirection);
  out.uint32(90, filedType(area.m_eType));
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
  struct Boundary {
    template <class Items, class Filer>
    static bool read(VLT_CROLMAT_Area& a, Items& in, Filer& f, int version) {
      return readPoints(in, f, version, true, a.m_vecOfBoundary);
    }
    template <class Items>
    static void write(const VLT_CROLMAT_Area& a, Items& out) {
      writePoints(out, a.m_vecOfBoundary, true);
    }
  };
  struct SubAreas {
    template <class Items, class Filer>
    static bool read(VLT_CROLMAT_Area& a, Items& in, Filer& f, int version) {
      std::uint32_t count = 0;
      if (!in.uint32(90, count)) return false;
      for (std::uint32_t i = 0; i < count && holdsData(f); ++i) {
        ReinforcementArea area;
        if (!readSubArea(in, f, version, area)) return false;
        a.m_lstOfAreas.push_back(std::move(area));
      }
      return true;
    }
    template <class Items>
    static void write(const VLT_CROLMAT_Area& a, Items& out) {
      out.uint32(90, static_cast<std::uint32_t>(a.m_lstOfAreas.size()));
      for (const ReinforcementArea& area : a.m_lstOfAreas) writeSubArea(out, area);
    }
  };
  struct Holes {
    template <class Items, class Filer>
    static bool read(VLT_CROLMAT_Area& a, Items& in, Filer& f, int version) {
      std::uint32_t count = 0;
      if (!in.uint32(90, count)) return false;
      for (std::uint32_t i = 0; i < count && holdsData(f); ++i) {
        ControlPoints hole;
        if (!readPoints(in, f, version, false, hole)) return false;
        a.m_lstOfHoles.push_back(std::move(hole));
      }
      return true;
    }
    template <class Items>
    static void write(const VLT_CROLMAT_Area& a, Items& out) {
      out.uint32(90, static_cast<std::uint32_t>(a.m_lstOfHoles.size()));
      for (const ControlPoints& hole : a.m_lstOfHoles) writePoints(out, hole, false);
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
  f.custom(L"boundary", HandStep<P::Boundary>{});
  f.field(L"basic upper xsi", &T::m_dBasicErfAsUpperXsi, Item::Double, 40);
  f.field(L"basic upper eta", &T::m_dBasicErfAsUpperEta, Item::Double, 40);
  f.field(L"basic lower xsi", &T::m_dBasicErfAsLowerXsi, Item::Double, 40);
  f.field(L"basic lower eta", &T::m_dBasicErfAsLowerEta, Item::Double, 40);
  f.custom(L"sub-areas", HandStep<P::SubAreas>{});
  f.custom(L"holes", HandStep<P::Holes>{});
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
