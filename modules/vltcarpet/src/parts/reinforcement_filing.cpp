// The layer's record: bar distance, bar diameter, required steel area, the
// number of bars filed and each bar with its type (from version 30).
#include "vltcarpet/reinforcement.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/handitems.h"

#include <type_traits>

using vlt::kit::hand::DwgIn;
using vlt::kit::hand::DwgOut;
using vlt::kit::hand::DxfIn;
using vlt::kit::hand::DxfOut;

namespace {

// The bar's own record through the filer the layer reads or writes.
Acad::ErrorStatus readBar(VLT_CROLMAT_Steelbar& bar, DwgIn&, AcDbDwgFiler* filer, int version, bool& reconnected) {
  return bar.dwgInFields(filer, version, reconnected);
}
Acad::ErrorStatus readBar(VLT_CROLMAT_Steelbar& bar, DxfIn&, AcDbDxfFiler* filer, int version, bool& reconnected) {
  return bar.dxfInFields(filer, version, reconnected);
}

}  // namespace

std::vector<const VLT_CROLMAT_Steelbar*> VLT_CROLMAT_Reinforcement::filedBars() const {
  std::vector<const VLT_CROLMAT_Steelbar*> bars;
  for (unsigned i = 0; i < m_bars.size(); ++i) {
    if (isErased(i) || !m_bars[i].isValid()) continue;
    bars.push_back(m_bars[i].get());
  }
  return bars;
}

template <class Items, class Filer>
static void readLayerBars(Items& in, Filer* filer, int version, VLT_CROLMAT_Reinforcement& layer,
                          std::vector<VLT_CROLMAT_SteelbarPtr>& bars) {
  std::uint32_t n = 0;
  if (!in.uint32(90, n)) return;
  // As many as the count says and the record holds.
  for (std::uint32_t i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    std::uint32_t type = 0;
    if (version >= 30 && !in.uint32(90, type)) return;
    VLT_CROLMAT_Steelbar* bar = VLT_CROLMAT_Steelbar::createBarType(type);
    bars.emplace_back(bar);
    bar->setCarpet(layer.getCarpet());
    bar->owner(&layer);
    bool reconnected = false;
    readBar(*bar, in, filer, version, reconnected);
    // A bar its realised bar does not take leaves an empty entry.
    if (!reconnected) bars.back() = VLT_CROLMAT_SteelbarPtr();
  }
}

Acad::ErrorStatus VLT_CROLMAT_Reinforcement::dwgInFields(AcDbDwgFiler* filer, int version) {
  DwgIn in(*filer);
  in.real(140, m_barDistance);
  in.real(140, m_barDiameter);
  in.real(140, m_erfAs);
  // The old list and its marks go before the new bars come.
  eraseAllBars();
  readLayerBars(in, filer, version, *this, m_bars);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Reinforcement::dxfInFields(AcDbDxfFiler* filer, int version) {
  DxfIn in(*filer);
  in.real(140, m_barDistance);
  in.real(140, m_barDiameter);
  in.real(140, m_erfAs);
  eraseAllBars();
  if (!in.ended()) readLayerBars(in, filer, version, *this, m_bars);
  return filer->filerStatus();
}

template <class Out, class Filer>
static void writeLayer(Out& out, Filer* filer, double distance, double diameter, double erfAs,
                       const std::vector<const VLT_CROLMAT_Steelbar*>& bars) {
  out.real(140, distance);
  out.real(140, diameter);
  out.real(140, erfAs);
  out.int32(90, static_cast<int>(bars.size()));
  for (const VLT_CROLMAT_Steelbar* bar : bars) {
    out.uint32(90, bar->barType());
    if constexpr (std::is_same_v<Filer, AcDbDwgFiler>) {
      bar->dwgOutFields(filer);
    } else {
      bar->dxfOutFields(filer);
    }
  }
}

Acad::ErrorStatus VLT_CROLMAT_Reinforcement::dwgOutFields(AcDbDwgFiler* filer) const {
  DwgOut out(*filer);
  writeLayer(out, filer, m_barDistance, m_barDiameter, m_erfAs, filedBars());
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Reinforcement::dxfOutFields(AcDbDxfFiler* filer) const {
  DxfOut out(*filer);
  writeLayer(out, filer, m_barDistance, m_barDiameter, m_erfAs, filedBars());
  return filer->filerStatus();
}
