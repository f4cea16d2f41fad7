// The records of a bending shape's additions, filed inside their owner's
// record (a bar mark's, a mesh field's) with the owner's version: the hook
// values of older drawings, the geometry and dimension additions and the
// extract additions. DXF holds the binary record's items in its order, read
// by position; the sentinels are read past whatever their kind.
#include "vltrebar/shapeadds.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/meshplaced.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using vlt::kit::Item;

constexpr Adesk::Int32 kSentinel = 12345663;
constexpr std::size_t kMostItems = 32767;
const vlt::kit::Group kInteger{70, Item::Int16};
const vlt::kit::Group kReal{40, Item::Double};
const vlt::kit::Group kWord{90, Item::Int32};
const vlt::kit::Group kChunk{310, Item::BinaryChunk};
const vlt::kit::EndWord kSentinelWord{static_cast<std::uint32_t>(kSentinel), Item::Int32, vlt::kit::EndCheck::Skip,
                                      false, 100};

vlt::kit::PositionalDxfReader positional(AcDbDxfFiler& filer) {
  return vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRulesAnyWord);
}

// A length read from text is taken as never given when it lies at the
// marker within the float's precision.
double snapped(double value) {
  const double difference = std::fabs(value - VLT_CHookValues::kNoLength);
  if (difference <= 1.1920928955078125e-3 || (value != 0.0 && difference <= std::fabs(value) * 1.1920928955078125e-5))
    return VLT_CHookValues::kNoLength;
  return value;
}

// DXF: a length just read, snapped to the marker.
struct SnappedLength {
  double VLT_CHookValues::*member;
  bool dxfIn(VLT_CHookValues& h, AcDbDxfFiler&, int) const {
    h.*member = snapped(h.*member);
    return true;
  }
};

// How many items a list writes: at most what a 16-bit count holds; more is
// reported (where its count is written).
std::size_t written(std::size_t count) {
  VLT_ASSERT(count <= kMostItems)(count);
  return std::min(count, kMostItems);
}
std::size_t held(std::size_t count) { return std::min(count, kMostItems); }

// A stored count; a negative one counts as none.
std::size_t storedCount(Adesk::Int16 count) { return count > 0 ? static_cast<std::size_t>(count) : 0u; }

// The text offsets of the dimension records: their count, then one vector
// each; a reader makes as many records as the count says.
template <class T>
struct DimensionOffsets {
  void dwgOut(const T& o, AcDbDwgFiler& filer) const {
    const std::vector<VLT_CDimValues>& values = o.getVecDimValues();
    const std::size_t records = written(values.size());
    vlt::kit::writeDwg(filer, Item::Int16, static_cast<Adesk::Int32>(records));
    for (std::size_t i = 0; i < records; ++i) vlt::kit::writeDwg(filer, Item::Vector3d, values[i].m_PosLegDim);
  }
  void dwgIn(T& o, AcDbDwgFiler& filer, int) const {
    std::vector<VLT_CDimValues>& values = o.getVecDimValuesNc();
    Adesk::Int16 count = -1;
    vlt::kit::readDwgKeeping(filer, Item::Int16, count);
    values.resize(storedCount(count));
    for (VLT_CDimValues& v : values) vlt::kit::readDwgKeeping(filer, Item::Vector3d, v.m_PosLegDim);
  }
  void dxfOut(const T& o, AcDbDxfFiler& filer) const {
    const std::vector<VLT_CDimValues>& values = o.getVecDimValues();
    const std::size_t records = written(values.size());
    VLT_ASSERT_STATUS(filer.writeInt16(70, static_cast<Adesk::Int16>(records)));
    for (std::size_t i = 0; i < records; ++i) VLT_ASSERT_STATUS(filer.writeVector3d(210, values[i].m_PosLegDim));
  }
  bool dxfIn(T& o, AcDbDxfFiler& filer, int) const {
    std::vector<VLT_CDimValues>& values = o.getVecDimValuesNc();
    vlt::kit::PositionalDxfReader in = positional(filer);
    Adesk::Int16 count = -1;
    if (in.int16(count)) values.resize(storedCount(count));
    for (VLT_CDimValues& v : values) in.vector(v.m_PosLegDim);
    return in.ok();
  }
};

// Whether each dimension record is shown, after the offsets.
struct DimensionShown {
  void dwgOut(const VLT_CExDimAdds& o, AcDbDwgFiler& filer) const {
    const std::vector<VLT_CDimValues>& values = o.getVecDimValues();
    for (std::size_t i = 0; i < held(values.size()); ++i) vlt::kit::writeDwg(filer, Item::Int32, values[i].m_ShowDim);
  }
  void dwgIn(VLT_CExDimAdds& o, AcDbDwgFiler& filer, int) const {
    for (VLT_CDimValues& v : o.getVecDimValuesNc()) vlt::kit::readDwgKeeping(filer, Item::Int32, v.m_ShowDim);
  }
  void dxfOut(const VLT_CExDimAdds& o, AcDbDxfFiler& filer) const {
    const std::vector<VLT_CDimValues>& values = o.getVecDimValues();
    for (std::size_t i = 0; i < held(values.size()); ++i)
      VLT_ASSERT_STATUS(filer.writeInt16(70, static_cast<Adesk::Int16>(values[i].m_ShowDim)));
  }
  bool dxfIn(VLT_CExDimAdds& o, AcDbDxfFiler& filer, int) const {
    vlt::kit::PositionalDxfReader in = positional(filer);
    for (VLT_CDimValues& v : o.getVecDimValuesNc()) in.int16Into(v.m_ShowDim);
    return in.ok();
  }
};

// The radial dimension entities: their count, then their ids (binary keeps
// the ids that are not null, DXF every one); a reader replaces them.
struct RadialDimensions {
  void dwgOut(const VLT_CExDimAdds& o, AcDbDwgFiler& filer) const {
    const std::vector<AcDbObjectId>& ids = o.getRadialDimIds();
    const std::size_t count = written(ids.size());
    vlt::kit::writeDwg(filer, Item::Int16, static_cast<Adesk::Int32>(count));
    for (std::size_t i = 0; i < count; ++i) VLT_ASSERT_STATUS(filer.writeHardPointerId(ids[i]));
  }
  void dwgIn(VLT_CExDimAdds& o, AcDbDwgFiler& filer, int) const {
    std::vector<AcDbObjectId>& ids = o.getRadialDimIdsNc();
    ids.clear();
    Adesk::Int16 count = 0;
    vlt::kit::readDwgKeeping(filer, Item::Int16, count);
    for (std::size_t i = 0; i < storedCount(count); ++i) {
      AcDbHardPointerId id;
      const Acad::ErrorStatus es = filer.readHardPointerId(&id);
      VLT_ASSERT_STATUS(es);
      if (es == Acad::eOk && !id.isNull()) ids.push_back(id);
    }
  }
  void dxfOut(const VLT_CExDimAdds& o, AcDbDxfFiler& filer) const {
    const std::vector<AcDbObjectId>& ids = o.getRadialDimIds();
    const std::size_t count = written(ids.size());
    VLT_ASSERT_STATUS(filer.writeInt16(70, static_cast<Adesk::Int16>(count)));
    for (std::size_t i = 0; i < count; ++i) VLT_ASSERT_STATUS(filer.writeObjectId(340, ids[i]));
  }
  bool dxfIn(VLT_CExDimAdds& o, AcDbDxfFiler& filer, int) const {
    std::vector<AcDbObjectId>& ids = o.getRadialDimIdsNc();
    vlt::kit::PositionalDxfReader in = positional(filer);
    ids.clear();
    Adesk::Int16 count = 0;
    in.int16(count);
    for (std::size_t i = 0; i < storedCount(count) && in.ok(); ++i) {
      AcDbObjectId id;
      if (in.id(id)) ids.push_back(id);
    }
    return in.ok();
  }
};

// A switch of the extract: a 32-bit word in binary, 0 or 1 in DXF.
struct Switch {
  int VLT_CExtractAdds::*member;
  void dwgOut(const VLT_CExtractAdds& o, AcDbDwgFiler& filer) const { vlt::kit::writeDwg(filer, Item::Int32, o.*member); }
  void dwgIn(VLT_CExtractAdds& o, AcDbDwgFiler& filer, int) const {
    vlt::kit::readDwgKeeping(filer, Item::Int32, o.*member);
  }
  void dxfOut(const VLT_CExtractAdds& o, AcDbDxfFiler& filer) const {
    VLT_ASSERT_STATUS(filer.writeInt32(90, o.*member != 0 ? 1 : 0));
  }
  bool dxfIn(VLT_CExtractAdds& o, AcDbDxfFiler& filer, int) const { return positional(filer).int16Into(o.*member); }
};

// The part of a base class B of the extract, filed at its place with the
// extract's version.
template <class B>
struct BasePart {
  void dwgOut(const VLT_CExtractAdds& o, AcDbDwgFiler& filer) const {
    vlt::kit::writePartDwg(static_cast<const B&>(o), filer);
  }
  void dwgIn(VLT_CExtractAdds& o, AcDbDwgFiler& filer, int v) const {
    vlt::kit::readPartDwg(static_cast<B&>(o), filer, v);
  }
  void dxfOut(const VLT_CExtractAdds& o, AcDbDxfFiler& filer) const {
    vlt::kit::writePartDxf(static_cast<const B&>(o), filer);
  }
  bool dxfIn(VLT_CExtractAdds& o, AcDbDxfFiler& filer, int v) const {
    return vlt::kit::readPartDxf(static_cast<B&>(o), filer, v, vlt::rebar::kDxfRulesAnyWord) == Acad::eOk;
  }
};

// Binary records of version 25: a placed mesh, read over.
struct OldPlacedMesh {
  void dwgIn(VLT_CExtractAdds&, AcDbDwgFiler& filer, int v) const {
    VLT_CMeshPlaced placed;
    long version = v;
    VLT_ASSERT_STATUS(placed.dwgInFields(&filer, nullptr, version));
  }
};

// Records before 34: pairs of vectors, read over.
struct OldVectorPairs {
  void dwgIn(VLT_CExtractAdds&, AcDbDwgFiler& filer, int) const {
    Adesk::Int16 pairs = 0;
    vlt::kit::readDwgKeeping(filer, Item::Int16, pairs);
    for (std::size_t i = 0; i < 2 * storedCount(pairs); ++i) {
      AcGeVector3d dropped(0, 0, 0);
      vlt::kit::readDwgKeeping(filer, Item::Vector3d, dropped);
    }
  }
  bool dxfIn(VLT_CExtractAdds&, AcDbDxfFiler& filer, int) const {
    vlt::kit::PositionalDxfReader in = positional(filer);
    Adesk::Int16 pairs = 0;
    in.int16(pairs);
    for (std::size_t i = 0; i < 2 * storedCount(pairs) && in.ok(); ++i) in.skip();
    return in.ok();
  }
};

}  // namespace

void VLT_CHookValues::describe(vlt::kit::Fields<VLT_CHookValues>& f) {
  using H = VLT_CHookValues;
  f.field(L"start type", &H::m_StartType, Item::Int16, kInteger);
  f.field(L"start flag", &H::m_StartFlag, Item::Int32, kInteger);
  f.field(L"end type", &H::m_EndType, Item::Int16, kInteger);
  f.field(L"end flag", &H::m_EndFlag, Item::Int32, kInteger);
  f.field(L"hook length", &H::m_HookLength, Item::Double, kReal);
  f.custom(L"hook length snapped", SnappedLength{&H::m_HookLength});
  f.field(L"second value", &H::m_Value2, Item::Double, kReal).sinceDerived(700, [](const H& h) {
    return h.m_HookLength;
  });
  f.custom(L"second value snapped", SnappedLength{&H::m_Value2}, 700);
}

Acad::ErrorStatus VLT_CHookValues::dwgInFields(AcDbDwgFiler* filer, long version) {
  return vlt::kit::readPartDwg(*this, *filer, static_cast<int>(version));
}

Acad::ErrorStatus VLT_CHookValues::dxfInFields(AcDbDxfFiler* filer, long version) {
  return vlt::kit::readPartDxf(*this, *filer, static_cast<int>(version), vlt::rebar::kDxfRulesAnyWord);
}

void VLT_CExGeoAdds::describe(vlt::kit::Fields<VLT_CExGeoAdds>& f) {
  using G = VLT_CExGeoAdds;
  f.field(L"diameter", &G::m_StDiam, Item::Double, kReal);
  // Owners before 1200 have a value, a vector or the hook values here.
  f.heldBelow(L"old value", 33, [](vlt::kit::Fields<G>& old) { old.readOver(L"value", Item::Double, kReal); });
  f.heldIn(L"old vector", 33, 111, [](vlt::kit::Fields<G>& old) {
    old.readOver(L"vector", Item::Vector3d, {210, Item::Vector3d});
  });
  f.heldIn(L"old hook values", 111, 1200, [](vlt::kit::Fields<G>& old) {
    old.part(L"hook values", &G::m_HookValues);
  });
  // A binary record that ends before the shape leaves none.
  vlt::kit::Step<G> noShape;
  noShape.dwgIn = [](G& g, AcDbDwgFiler&, int) { g.m_Shape = static_cast<VLT_CNBEnums::ShapeForm>(-1); };
  f.custom(L"no shape", noShape);
  f.field(L"shape", &G::m_Shape, Item::Int32, kInteger);
  f.field(L"reserved", &G::m_Reserved, Item::BinaryChunk, kChunk).since(100);
  f.word(L"sentinel", kSentinelWord);
}

Acad::ErrorStatus VLT_CExGeoAdds::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CExGeoAdds::dwgInFields(AcDbDwgFiler* filer, const long& version) {
  return vlt::kit::readPartDwg(*this, *filer, static_cast<int>(version));
}

Acad::ErrorStatus VLT_CExGeoAdds::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CExGeoAdds::dxfInFields(AcDbDxfFiler* filer, const long& version) {
  return vlt::kit::readPartDxf(*this, *filer, static_cast<int>(version), vlt::rebar::kDxfRulesAnyWord);
}

void VLT_CExDimAdds::describe(vlt::kit::Fields<VLT_CExDimAdds>& f) {
  using D = VLT_CExDimAdds;
  f.custom(L"dimension offsets", DimensionOffsets<D>{}, 35);
  f.custom(L"dimensions shown", DimensionShown{}, 119);
  f.custom(L"radial dimensions", RadialDimensions{}, 34);
  f.field(L"reserved", &D::m_Reserved, Item::BinaryChunk, kChunk).since(100);
  f.word(L"sentinel", kSentinelWord);
}

Acad::ErrorStatus VLT_CExDimAdds::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CExDimAdds::dwgInFields(AcDbDwgFiler* filer, const long& version) {
  return vlt::kit::readPartDwg(*this, *filer, static_cast<int>(version));
}

Acad::ErrorStatus VLT_CExDimAdds::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CExDimAdds::dxfInFields(AcDbDxfFiler* filer, const long& version) {
  return vlt::kit::readPartDxf(*this, *filer, static_cast<int>(version), vlt::rebar::kDxfRulesAnyWord);
}

void VLT_CExtractAdds::describe(vlt::kit::Fields<VLT_CExtractAdds>& f) {
  using E = VLT_CExtractAdds;
  f.field(L"translation", &E::m_TransVector, Item::Vector3d, 210);
  // Owners before 35 kept the text offsets here, before 34 with pairs of
  // vectors after them.
  f.heldBelow(L"old dimension offsets", 35, [](vlt::kit::Fields<E>& old) {
    old.custom(L"dimension offsets", DimensionOffsets<E>{});
    old.heldBelow(L"old vector pairs", 34,
                  [](vlt::kit::Fields<E>& pairs) { pairs.custom(L"vector pairs", OldVectorPairs{}); });
  });
  f.custom(L"long", Switch{&E::m_IsLong});
  f.custom(L"shown in the formwork", Switch{&E::m_ShowExtrFW}, 32);
  f.custom(L"mirrored", Switch{&E::MirrorFlag}, 118);
  f.custom(L"geometry", BasePart<VLT_CExGeoAdds>{}).reportsItself();
  // Owners before 33 of shape 0 have a flag and a value here.
  f.heldWhen(
      L"old shape values", [](const E& e, int v) { return v < 33 && e.getShape() == 0; },
      [](vlt::kit::Fields<E>& old) {
        old.readOver(L"flag", Item::Int32, kWord);
        old.readOver(L"value", Item::Double, kReal);
      });
  f.heldIn(L"old placed mesh", 25, 26,
           [](vlt::kit::Fields<E>& old) { old.custom(L"placed mesh", OldPlacedMesh{}); });
  f.custom(L"dimensions", BasePart<VLT_CExDimAdds>{}, 34).reportsItself();
  f.field(L"reserved", &E::m_Reserved, Item::BinaryChunk, kChunk).since(100);
  f.word(L"sentinel", kSentinelWord);
}

Acad::ErrorStatus VLT_CExtractAdds::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CExtractAdds::dwgInFields(AcDbDwgFiler* filer, const long& version) {
  return vlt::kit::readPartDwg(*this, *filer, static_cast<int>(version));
}

Acad::ErrorStatus VLT_CExtractAdds::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CExtractAdds::dxfInFields(AcDbDxfFiler* filer, const long& version) {
  return vlt::kit::readPartDxf(*this, *filer, static_cast<int>(version), vlt::rebar::kDxfRulesAnyWord);
}
