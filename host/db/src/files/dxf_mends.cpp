// Entity data peers write that a CAD program's audit mends on reading,
// mended the same way before the entity reads it.
#include "files/dxf_reader.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>
#include <vector>

#include "rx/rxclass.h"

#include "core/quoted.h"

namespace vlt::host {

using namespace std::string_view_literals;

// An ellipse of ratio r > 1 about the major axis M (normal N) is the one of
// ratio 1/r about r (N x M), its parameters a quarter turn back: the point
// at t, M cos t + r (N x M) sin t, is the point at t - pi/2 about the other
// axis.
void DxfReader::mendEllipse() {
  std::size_t from = 1;
  for (std::size_t k = 1; k < items_.size(); ++k)
    if (isText(k, AcDb::kDxfSubclass, L"AcDbEllipse"sv)) from = k + 1;
  DxfItem *axis = nullptr, *ratio = nullptr, *start = nullptr, *end = nullptr;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  for (std::size_t k = from; k < items_.size() && items_[k].code < 1000; ++k) {
    DxfItem& item = items_[k];
    if (item.code == 11 && item.kind == DxfValue::kPoint) axis = &item;
    else if (item.code == 40 && item.kind == DxfValue::kReal) ratio = &item;
    else if (item.code == 41 && item.kind == DxfValue::kReal) start = &item;
    else if (item.code == 42 && item.kind == DxfValue::kReal) end = &item;
    else if (item.code == 210 && item.kind == DxfValue::kPoint) normal = AcGeVector3d(item.real[0], item.real[1], item.real[2]);
  }
  if (axis == nullptr || ratio == nullptr || !(ratio->real[0] > 1.0) || !std::isfinite(ratio->real[0])) return;
  if (!(normal.length() > 0.0) || !std::isfinite(normal.length())) normal = AcGeVector3d::kZAxis;
  const double r = ratio->real[0];
  const AcGeVector3d major(axis->real[0], axis->real[1], axis->real[2]);
  const AcGeVector3d turned = normal.normal().crossProduct(major) * r;
  if (!std::isfinite(turned.length()) || turned.length() == 0.0) return;
  const double quarter = std::acos(0.0), turn = 4.0 * quarter;
  const double s = start != nullptr ? start->real[0] : 0.0, e = end != nullptr ? end->real[0] : turn;
  double s2 = std::fmod(s - quarter, turn);
  if (s2 < 0.0) s2 += turn;
  wchar_t shown[32];
  std::swprintf(shown, 32, L"%g", r);
  pendingNotes_.push_back(L"its ratio " + std::wstring(shown) +
                          L" is above 1: the axes are swapped, the ratio inverted and the parameters turned back by a quarter turn");
  axis->real[0] = turned.x;
  axis->real[1] = turned.y;
  axis->real[2] = turned.z;
  axis->dimensions = 3;
  ratio->real[0] = 1.0 / r;
  ratio->precision = -1;
  const std::size_t after = static_cast<std::size_t>(ratio - items_.data()) + 1;
  const double e2 = s2 + (e - s);
  if (end != nullptr) *end = DxfItem::makeReal(42, e2);
  if (start != nullptr) *start = DxfItem::makeReal(41, s2);
  // Parameters the record left out (a whole ellipse) are given.
  if (end == nullptr) items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(after), DxfItem::makeReal(42, e2));
  if (start == nullptr) items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(after), DxfItem::makeReal(41, s2));
  filer_.setReadWindow(0, items_.size());
}

// The names of the class and its parents, the root's first, kept for each
// class: a drawing's records come in few classes, whose names and parents
// stay as they are.
const std::vector<std::wstring_view>& DxfReader::chainOf(const AcRxClass* cls) {
  for (const ClassChain& kept : chains_)
    if (kept.cls == cls) return kept.names;
  constexpr std::size_t kChainsKept = 64;
  if (chains_.size() >= kChainsKept) chains_.clear();
  ClassChain& made = chains_.emplace_back();
  made.cls = cls;
  for (const AcRxClass* c = cls; c != nullptr; c = c->myParent()) made.names.insert(made.names.begin(), c->name());
  return made.names;
}

// A record whose subclass parts stand out of their classes' order (its own
// class's groups before "100 AcDbEntity"): in recover mode the parts are
// put in order, from the root class down, and the mend noted; a strict read
// only remembers that recover mode would read it.
void DxfReader::orderSubclassParts(const AcRxClass* cls) {
  partsOutOfOrder_ = false;
  if (cls == nullptr) return;
  // The parts: the object groups, then one from each marker to the next,
  // then the extended data.
  // The items are looked at in place, their count and start taken once.
  const DxfItem* const items = items_.data();
  const std::size_t count = items_.size();
  std::size_t xdata = count;
  std::vector<std::size_t>& markers = markers_;
  markers.clear();
  for (std::size_t k = 1; k < count; ++k) {
    if (items[k].code >= 1000) {
      xdata = k;
      break;
    }
    if (items[k].code == AcDb::kDxfSubclass && items[k].kind == DxfValue::kText) markers.push_back(k);
  }
  // Most entities: the AcDbEntity part, then their own.
  if (markers.size() < 2 || (markers.size() == 2 && items_[markers[0]].text == L"AcDbEntity"sv)) return;
  const std::vector<std::wstring_view>& chain = chainOf(cls);
  // Most records name their classes root first: each marker is looked for
  // from the class of the one before it on (the names of a chain are those
  // of different classes), so that the chain is passed once; only a marker
  // not found there is looked for before it (out of order) or stays with
  // the part before it (of no class of the chain).
  std::size_t from = 0;
  bool inOrder = true;
  for (const std::size_t k : markers) {
    const std::wstring& text = items_[k].text;
    std::size_t at = from;
    while (at < chain.size() && text != chain[at]) ++at;
    if (at < chain.size()) {
      from = at;
    } else if (std::find(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(from), text) !=
               chain.begin() + static_cast<std::ptrdiff_t>(from)) {
      inOrder = false;
      break;
    }
  }
  if (inOrder) return;
  // Each part ranks by its class in the chain; a marker of no class of the
  // chain goes with the part before it.
  std::vector<std::size_t>& ranks = ranks_;
  ranks.clear();
  for (const std::size_t k : markers) {
    const auto at =
        std::find_if(chain.begin(), chain.end(), [&](std::wstring_view name) { return items_[k].text == name; });
    ranks.push_back(at != chain.end() ? static_cast<std::size_t>(at - chain.begin()) : ranks.empty() ? 0 : ranks.back());
  }
  if (std::is_sorted(ranks.begin(), ranks.end())) return;
  if (!options_.recover) {
    partsOutOfOrder_ = true;
    return;
  }
  std::vector<std::pair<std::size_t, std::vector<DxfItem>>> parts;
  for (std::size_t m = 0; m < markers.size(); ++m) {
    const std::size_t end = m + 1 < markers.size() ? markers[m + 1] : xdata;
    parts.emplace_back(ranks[m], std::vector<DxfItem>(
                                     std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(markers[m])),
                                     std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(end))));
  }
  std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<DxfItem> out(std::make_move_iterator(items_.begin()),
                           std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(markers[0])));
  for (auto& [rank, part] : parts)
    out.insert(out.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  out.insert(out.end(), std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(xdata)),
             std::make_move_iterator(items_.end()));
  items_ = std::move(out);
  filer_.setReadWindow(0, items_.size());
  pendingMends_.push_back(L"its subclass groups stand out of their classes' order: read in that order");
}

}  // namespace vlt::host
