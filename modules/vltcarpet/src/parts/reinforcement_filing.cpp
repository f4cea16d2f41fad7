// The layer's record: bar distance, bar diameter, required steel area, then
// the bars: their count and each bar with its type (from version 30) and
// its own record.
#include "vltcarpet/reinforcement.h"

#include "classes/recordsteps.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/handitems.h"

#include <type_traits>

using vlt::kit::hand::DwgIn;
using vlt::kit::hand::DwgOut;
using vlt::kit::hand::DxfIn;
using vlt::kit::hand::DxfOut;

std::vector<const VLT_CROLMAT_Steelbar*> VLT_CROLMAT_Reinforcement::filedBars() const {
  std::vector<const VLT_CROLMAT_Steelbar*> bars;
  for (unsigned i = 0; i < m_bars.size(); ++i) {
    if (isErased(i) || !m_bars[i].isValid()) continue;
    bars.push_back(m_bars[i].get());
  }
  return bars;
}

namespace {

// What stands before each bar's own record: its type, from version 30 on
// (the bars of older records are plain ones, type 0).
struct BarHead {
  std::uint32_t type = 0;
  static void describe(vlt::kit::Fields<BarHead>& f) {
    f.field(L"type", &BarHead::type, vlt::kit::Item::UInt32, 90).since(30);
  }
};

// DXF: the type's group under its code; a record that ends before it
// keeps the filer's own status.
constexpr vlt::kit::PositionalRules kHeadRules{.codesChecked = true};

template <class Filer>
bool readHead(BarHead& head, Filer& filer, int version) {
  if constexpr (std::is_same_v<Filer, AcDbDwgFiler>) {
    return vlt::kit::readPartDwg(head, filer, version) == Acad::eOk;
  } else {
    return vlt::kit::readPartDxf(head, filer, version, kHeadRules) == Acad::eOk;
  }
}

}  // namespace

// The layer's bars: each of the type it names, owned by the layer and
// reconnected to its realised bar (one the realisation does not take
// leaves an empty entry). The old list and its marks go first; as many as
// the count says and the record holds.
struct VLT_CROLMAT_Reinforcement::Bars {
  template <class Items, class Filer>
  static void read(VLT_CROLMAT_Reinforcement& layer, Items& in, Filer& filer, int version) {
    layer.eraseAllBars();
    std::uint32_t n = 0;
    if (!in.uint32(90, n)) return;
    vlt::carpet::reserveFor(layer.m_bars, n);
    for (std::uint32_t i = 0; i < n && filer.filerStatus() == Acad::eOk; ++i) {
      BarHead head;
      if (!readHead(head, filer, version)) return;
      VLT_CROLMAT_Steelbar* bar = VLT_CROLMAT_Steelbar::createBarType(head.type);
      layer.m_bars.emplace_back(bar);
      bar->setCarpet(layer.getCarpet());
      bar->owner(&layer);
      bool reconnected = false;
      if constexpr (std::is_same_v<Filer, AcDbDwgFiler>) {
        bar->dwgInFields(&filer, version, reconnected);
      } else {
        bar->dxfInFields(&filer, version, reconnected);
      }
      if (!reconnected) layer.m_bars.back() = VLT_CROLMAT_SteelbarPtr();
    }
  }
  template <class Out, class Filer>
  static void write(const VLT_CROLMAT_Reinforcement& layer, Out& out, Filer& filer) {
    const std::vector<const VLT_CROLMAT_Steelbar*> bars = layer.filedBars();
    out.int32(90, static_cast<int>(bars.size()));
    for (const VLT_CROLMAT_Steelbar* bar : bars) {
      const BarHead head{bar->barType()};
      if constexpr (std::is_same_v<Filer, AcDbDwgFiler>) {
        vlt::kit::writePartDwg(head, filer);
        bar->dwgOutFields(&filer);
      } else {
        vlt::kit::writePartDxf(head, filer);
        bar->dxfOutFields(&filer);
      }
    }
  }

  void dwgOut(const VLT_CROLMAT_Reinforcement& layer, AcDbDwgFiler& filer) const {
    DwgOut out(filer);
    write(layer, out, filer);
  }
  void dwgIn(VLT_CROLMAT_Reinforcement& layer, AcDbDwgFiler& filer, int version) const {
    DwgIn in(filer);
    read(layer, in, filer, version);
  }
  void dxfOut(const VLT_CROLMAT_Reinforcement& layer, AcDbDxfFiler& filer) const {
    DxfOut out(filer);
    write(layer, out, filer);
  }
  bool dxfIn(VLT_CROLMAT_Reinforcement& layer, AcDbDxfFiler& filer, int version) const {
    DxfIn in(filer);
    read(layer, in, filer, version);
    return filer.filerStatus() == Acad::eOk;
  }
  std::wstring text(const VLT_CROLMAT_Reinforcement& layer) const {
    return std::to_wstring(layer.filedBars().size()) + L" items";
  }
};

void VLT_CROLMAT_Reinforcement::describe(vlt::kit::Fields<VLT_CROLMAT_Reinforcement>& f) {
  using vlt::kit::Item;
  using T = VLT_CROLMAT_Reinforcement;
  f.field(L"bar distance", &T::m_barDistance, Item::Double, 140);
  f.field(L"bar diameter", &T::m_barDiameter, Item::Double, 140);
  f.field(L"required steel area", &T::m_erfAs, Item::Double, 140);
  f.custom(L"bars", Bars{});
}

Acad::ErrorStatus VLT_CROLMAT_Reinforcement::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_Reinforcement::dxfInFields(AcDbDxfFiler* filer, int version) {
  return vlt::kit::readPartDxf(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_Reinforcement::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_Reinforcement::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}
