// The realisation's record inside the carpet's: grid, the realised bars,
// the slots with their bar indices, the position list, the label sets (scale
// and labels), weight, roll direction, the gap slots (from 6) and the
// staggering flag (from 17). DXF items are taken in order, each under the
// code its writer gives. Counts are bounded by the data left; entries of
// slots and labels that name no bar are dropped after the read.
#include "vltcarpet/carpetrealisation.h"

#include "classes/recordsteps.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/handitems.h"

#include <algorithm>
#include <string>
#include <type_traits>

using vlt::kit::hand::DwgIn;
using vlt::kit::hand::DwgOut;
using vlt::kit::hand::DxfIn;
using vlt::kit::hand::DxfOut;

namespace {

// Whether `n` elements of at least `least` bytes may still follow; DXF
// elements are read one by one until the groups run out.
template <class Filer>
bool mayFollow(Filer& filer, std::uint32_t n, std::uint64_t least) {
  // A binary record cannot hold more elements than its remaining bytes allow, so a wild count is
  // refused before room is made for it: 1,000,000 bars at 4 bytes or more each need at least
  // 4,000,000 bytes.
  if constexpr (vlt::carpet::kBinaryFiler<Filer>) {
    if (vlt::kit::mayHold(filer, n, least)) return true;
    // An error the filer already carries is kept; eInvalidInput only replaces eOk, and it ends the
    // reading loops, which test the status on each pass.
    if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(Acad::eInvalidInput);
    return false;
  } else {
    return filer.filerStatus() == Acad::eOk;
  }
}

}  // namespace

// Nested so that its helpers can reach the private members. Each helper reads, writes and lists
// one part of the record, and describe() puts them in order.
struct VLT_CROLMAT_CarpetRealisation::Filing {
  using T = VLT_CROLMAT_CarpetRealisation;

  // The realised bars: the old ones go; each new one has the carpet before
  // it reads.
  struct Bars : vlt::carpet::BothForms<Bars, T> {
    template <class Filer>
    static void read(T& r, Filer& filer, int version) {
      vlt::carpet::HandIn<Filer> in(filer);
      // Cleared before the count is read, so a failed count leaves no bars rather than the old
      // ones.
      r.m_bars.clear();
      std::uint32_t n = 0;
      if (!in.uint32(90, n) || !mayFollow(filer, n, 4)) return;
      vlt::carpet::reserveFor(r.m_bars, n);
      for (std::uint32_t i = 0; i < n && filer.filerStatus() == Acad::eOk; ++i) {
        r.m_bars.emplace_back();
        r.m_bars.back().setCarpet(r.getCarpet());
        vlt::carpet::readPartOf(r.m_bars.back(), filer, version);
      }
    }
    template <class Filer>
    static void write(const T& r, Filer& filer) {
      vlt::carpet::HandOut<Filer> out(filer);
      out.int32(90, static_cast<int>(r.m_bars.size()));
      // The place in this list is the descriptor: slots and labels name bars by their index in
      // m_bars, so the bars have to go out and come back in the same order.
      for (const VLT_CROLMAT_SteelbarRealisation& bar : r.m_bars) vlt::carpet::writePartOf(bar, filer);
    }
    std::wstring text(const T& r) const { return std::to_wstring(r.m_bars.size()) + L" items"; }
  };

  // The slots, each its count and bar indices.
  struct Slots : vlt::carpet::BothForms<Slots, T> {
    template <class Filer>
    static void read(T& r, Filer& filer, int) {
      vlt::carpet::HandIn<Filer> in(filer);
      r.m_rawLayout.clear();
      std::uint32_t s = 0;
      if (!in.uint32(90, s) || !mayFollow(filer, s, 4)) return;
      vlt::carpet::reserveFor(r.m_rawLayout, s);
      for (std::uint32_t k = 0; k < s && filer.filerStatus() == Acad::eOk; ++k) {
        // A slot of count 0 is still added, so the slots after it keep their places.
        std::vector<std::uint32_t>& slot = r.m_rawLayout.emplace_back();
        std::uint32_t n = 0;
        if (!in.uint32(90, n) || !mayFollow(filer, n, 4)) return;
        vlt::carpet::reserveFor(slot, n);
        for (std::uint32_t i = 0; i < n && filer.filerStatus() == Acad::eOk; ++i) {
          std::uint32_t descriptor = 0;
          if (!in.uint32(90, descriptor)) return;
          // Taken as read, without a range test: dropStrayEntries removes indices past the last
          // bar once the whole record is in.
          slot.push_back(descriptor);
        }
      }
    }
    template <class Filer>
    static void write(const T& r, Filer& filer) {
      vlt::carpet::HandOut<Filer> out(filer);
      // Slots {0, 2}, {} and {1} go out as 3, 2, 0, 2, 0, 1, 1: the number of slots, then for each
      // its size and its indices.
      out.uint32(90, static_cast<std::uint32_t>(r.m_rawLayout.size()));
      for (const std::vector<std::uint32_t>& slot : r.m_rawLayout) {
        out.uint32(90, static_cast<std::uint32_t>(slot.size()));
        for (std::uint32_t descriptor : slot) out.uint32(90, descriptor);
      }
    }
    std::wstring text(const T& r) const { return std::to_wstring(r.m_rawLayout.size()) + L" items"; }
  };

  struct PositionList {
    void dwgOut(const T& r, AcDbDwgFiler& f) const { r.m_positionManagement.dwgOutFields(&f); }
    void dwgIn(T& r, AcDbDwgFiler& f, int version) const { r.m_positionManagement.dwgInFields(&f, version); }
    void dxfOut(const T& r, AcDbDxfFiler& f) const { r.m_positionManagement.dxfOutFields(&f); }
    bool dxfIn(T& r, AcDbDxfFiler& f, int version) const {
      r.m_positionManagement.dxfInFields(&f, version);
      return f.filerStatus() == Acad::eOk;
    }
    std::wstring text(const T& r) const {
      return std::to_wstring(r.m_positionManagement.positions().size()) + L" positions";
    }
  };

  // The label sets: per set its scale, count and labels, each label under
  // its own position number after those already there; the list sorted
  // stably by scale.
  struct Labels : vlt::carpet::BothForms<Labels, T> {
    template <class Filer>
    static void read(T& r, Filer& filer, int version) {
      vlt::carpet::HandIn<Filer> in(filer);
      r.m_labelSets.clear();
      std::uint32_t m = 0;
      // Twelve bytes are the least a set takes: 8 for its scale and 4 for its label count.
      if (!in.uint32(90, m) || !mayFollow(filer, m, 12)) return;
      for (std::uint32_t k = 0; k < m && filer.filerStatus() == Acad::eOk; ++k) {
        double scale = 0.0;
        std::uint32_t c = 0;
        if (!in.real(40, scale) || !in.uint32(90, c) || !mayFollow(filer, c, 4)) return;
        LabelMap labels;
        for (std::uint32_t i = 0; i < c && filer.filerStatus() == Acad::eOk; ++i) {
          VLT_CROLMAT_PositionLabel label;
          label.setCarpet(r.getCarpet());
          vlt::carpet::readPartOf(label, filer, version);
          // A half-read label is not filed. The break ends only the inner loop, so the labels read
          // whole up to there still go into the list as a set.
          if (filer.filerStatus() != Acad::eOk) break;
          // Taken before the move: a moved-from label need not keep its number, and the arguments
          // of a call have no fixed order of evaluation.
          const int position = label.position();
          // upper_bound gives the place behind equal numbers, so labels A and B, both of position
          // 3, come back as A, B in the order they were written.
          labels.emplace_hint(labels.upper_bound(position), position, std::move(label));
        }
        r.m_labelSets.emplace_back(scale, std::move(labels));
      }
      // Ascending order is relied on elsewhere: getLabelsForScale takes the front set as the
      // pattern for new ones.
      r.m_labelSets.sort([](const auto& a, const auto& b) { return a.first < b.first; });
    }
    template <class Filer>
    static void write(const T& r, Filer& filer) {
      vlt::carpet::HandOut<Filer> out(filer);
      out.uint32(90, static_cast<std::uint32_t>(r.m_labelSets.size()));
      for (const auto& [scale, labels] : r.m_labelSets) {
        out.real(40, scale);
        out.uint32(90, static_cast<std::uint32_t>(labels.size()));
        // The map key is not written; reading takes it from the label's own position(), so the two
        // have to agree.
        for (const auto& entry : labels) vlt::carpet::writePartOf(entry.second, filer);
      }
    }
    std::wstring text(const T& r) const {
      std::wstring listed;
      for (const auto& [scale, labels] : r.m_labelSets) {
        if (!listed.empty()) listed += L" ";
        listed += vlt::kit::listingReal(scale) + L":" + std::to_wstring(labels.size());
      }
      return listed;
    }
  };

  // Records before 17 hold no flag: it keeps its value.
  struct Staggering {
    void dwgOut(const T& r, AcDbDwgFiler& f) const { f.writeBoolean(r.m_staggeringIsOffset); }
    void dwgIn(T& r, AcDbDwgFiler& f, int) const { vlt::carpet::readStrictFlag(f, r.m_staggeringIsOffset); }
    void dxfOut(const T& r, AcDbDxfFiler& f) const { f.writeBool(290, r.m_staggeringIsOffset); }
    bool dxfIn(T& r, AcDbDxfFiler& f, int) const {
      DxfIn in(f);
      return in.boolean(290, r.m_staggeringIsOffset);
    }
    std::wstring text(const T& r) const { return r.m_staggeringIsOffset ? L"1" : L"0"; }
  };
};

// The order of these calls is the order of the items in the record, for reading and writing alike,
// so moving, adding or removing one without a version changes how existing records are read.
void VLT_CROLMAT_CarpetRealisation::describe(vlt::kit::Fields<VLT_CROLMAT_CarpetRealisation>& f) {
  using vlt::kit::Item;
  using T = VLT_CROLMAT_CarpetRealisation;
  const auto vector = [](const AcGeVector2d& v) { return vlt::kit::listingTextOf(AcGePoint2d(v.x, v.y)); };
  f.field(L"grid", &T::m_grid, Item::Double, 40);
  f.custom(L"bars", Filing::Bars{});
  f.custom(L"slots", Filing::Slots{});
  f.custom(L"position list", Filing::PositionList{});
  f.custom(L"label sets", Filing::Labels{});
  f.field(L"weight", &T::m_weight, Item::Double, 40);
  f.custom(L"roll direction", vlt::carpet::geometryValue<T, AcGeVector2d>(&T::m_rollDirection, vector));
  f.list(L"gap slots", &T::m_gapSlots, {Item::UInt32, {90, Item::UInt32}}, Item::UInt32, 90)
      .since(6, std::set<std::uint32_t>());
  f.custom(L"staggering", Filing::Staggering{}, 17);
}

// Runs after a failed read too, so a partly read record keeps no index past the bars that did
// arrive. The status goes back unchanged: dropped entries are counted and asserted on, but do not
// fail the read.
Acad::ErrorStatus VLT_CROLMAT_CarpetRealisation::afterRead(Acad::ErrorStatus status) {
  m_strayEntriesRead = dropStrayEntries();
  VLT_ASSERT(m_strayEntriesRead == 0)(m_strayEntriesRead);
  return status;
}

// Restores the rule that each descriptor in slots and labels is below m_bars.size(). With 4 bars,
// slot {1, 4, 2} becomes {1, 2} and adds 1 to the result.
std::uint32_t VLT_CROLMAT_CarpetRealisation::dropStrayEntries() {
  std::uint32_t dropped = 0;
  const std::size_t n = m_bars.size();
  for (std::vector<std::uint32_t>& slot : m_rawLayout) {
    const auto stray = std::remove_if(slot.begin(), slot.end(), [n](std::uint32_t d) { return d >= n; });
    dropped += static_cast<std::uint32_t>(slot.end() - stray);
    // A slot emptied here stays in the list, whereas a label that loses its last bar is erased
    // below.
    slot.erase(stray, slot.end());
  }
  for (auto& [scale, labels] : m_labelSets) {
    for (auto it = labels.begin(); it != labels.end();) {
      VLT_CROLMAT_PositionLabel::Entries& entries = it->second.bars();
      const std::size_t before = entries.size();
      std::erase_if(entries, [n](const VLT_CROLMAT_PositionLabel::Entry& e) { return e.first >= n; });
      // A label read without entries has equal sizes here and is kept; only one emptied by the
      // drop goes.
      if (entries.size() != before) {
        dropped += static_cast<std::uint32_t>(before - entries.size());
        if (entries.empty()) {
          // erase returns the next label, so the step at the foot of the loop has to be skipped,
          // or that label would go unchecked.
          it = labels.erase(it);
          continue;
        }
      }
      ++it;
    }
  }
  return dropped;
}

Acad::ErrorStatus VLT_CROLMAT_CarpetRealisation::dwgInFields(AcDbDwgFiler* filer, int version) {
  vlt::kit::readPartDwg(*this, *filer, version);
  return afterRead(filer->filerStatus());
}

Acad::ErrorStatus VLT_CROLMAT_CarpetRealisation::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_CarpetRealisation::dxfInFields(AcDbDxfFiler* filer, int version) {
  vlt::kit::readPartDxf(*this, *filer, version);
  return afterRead(filer->filerStatus());
}

Acad::ErrorStatus VLT_CROLMAT_CarpetRealisation::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}
