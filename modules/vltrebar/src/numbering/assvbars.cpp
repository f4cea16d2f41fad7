// Associated bars in the position numbering: their labels, free labels,
// bar counts, their consistency with the bar marks and their steel-list
// lines.
#include "vltrebar/assvbars.h"

#include "vltbase/ostream.h"
#include "vltrebar/barmark.h"
#include "vltrebar/labels.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/slview.h"
#include "vltrebar/soclist.h"

#include <algorithm>
#include <vector>

// Gives groups of associated bars their position labels and keeps those labels in step with the
// bar marks. Groups are filed by label in the manager from getASSVPM, and the search for a free
// label also looks at bar marks and layings. A new group takes the label of an equal group, else
// of a bar mark it fits, else the next free one. After bar marks change, extractsChanged must run:
// it moves groups off marks they no longer fit and then onto marks they do fit. m_greatest is
// shared by all groups and has to be recomputed after labels change.
CString VLT_CAssvBars::m_greatest;

namespace {

using Lengths = std::map<const VLT_CBarMark*, double>;

// The objects of a manager from the first one under `label` on, while they
// bear exactly that label.
template <class T>
std::vector<T*> bearersOf(const VLT_CPM<T>& manager, const CString& label) {
  // The pointers are copied into a vector, so the result stays usable when the objects are later
  // moved within the manager.
  std::vector<T*> found;
  auto it = manager.positions().find(label);
  if (it == manager.positions().end()) return found;
  for (; it != manager.positions().end(); ++it)
    for (T* object : it->second) {
      if (object->getLabel() != label) return found;
      found.push_back(object);
    }
  return found;
}

// Whether a manager holds the label with at least one object.
template <class T>
bool holds(const VLT_CPM<T>& manager, const CString& label) {
  // An entry whose last object has gone doesn't count, so its label is free again.
  const auto* members = manager.find(label);
  return members != nullptr && !members->empty();
}

}  // namespace

// The managers hold plain pointers, so an object has to be taken out of them before it goes.
VLT_CAssvBars::~VLT_CAssvBars() { vlt_forgetEverywhere(this); }

bool VLT_CAssvBars::posSort(const CString& a, const CString& b) { return vlt::rebar::meshLabelLess(a, b); }
CString VLT_CAssvBars::nextPos(const CString& label) { return vlt::rebar::nextBarMarkPos(label); }
CString VLT_CAssvBars::firstPos() { return vlt::rebar::firstBarMarkPos(); }

CString VLT_CAssvBars::nextFreePos(const CString& from) {
  // The search starts behind the given label, not at it. An empty one starts the numbering:
  // counting in numbers with prefix P and count variable 1, the first candidate is P1.
  CString candidate = nextPos(from);
  const VLT_CPM<VLT_CAssvBars>& assv = getASSVPM();
  const VLT_CPM<VLT_CBarMark>& marks = vlt_RcEnginePM(nullptr);
  const VLT_CPM<VLT_CRcSLView>& layings = vlt_getNSPM(nullptr);
  for (int steps = 0;; ++steps) {
    bool used = false;
    for (const auto& [label, members] : assv.positions())
      if (!members.empty() && (*members.begin())->getLabel() == candidate) used = true;
    if (!used) used = holds(marks, candidate) || holds(layings, candidate);
    if (!used) return candidate;
    const CString next = nextPos(candidate);
    // In a count mode without a stepping rule the next label can equal the candidate, and the loop
    // would never end. The step limit covers numberings that move but find nothing free. The
    // caller then gets an empty label.
    if (next == candidate || steps > VLT_CPM<VLT_CAssvBars>::kMaxSteps) {
      VLT_ASSERT(next != candidate)(steps).warning("the position numbering does not advance");
      return CString();
    }
    candidate = next;
  }
}

void VLT_CAssvBars::newGreatest() {
  CString greatest;
  for (const auto& [label, members] : getASSVPM().positions()) {
    if (members.empty()) continue;
    // The first object stands for its entry. The start value is empty and sorts before other
    // labels, so the first one found replaces it, and with no groups m_greatest becomes empty.
    const CString first = (*members.begin())->getLabel();
    if (posSort(greatest, first)) greatest = first;
  }
  m_greatest = greatest;
}

bool VLT_CAssvBars::fitsBarmark(const VLT_CBarMark& mark, Lengths& lengths) const {
  if (mark.getShape() != VLT_CNBEnums::kA1 && mark.getShape() != VLT_CNBEnums::k00) return false;
  if (mark.getNrOfHooks() != 0) return false;
  // Each mark's length is measured once and kept under its pointer. The map is valid only while
  // the marks stay unchanged, so callers make a new one for each run.
  auto it = lengths.find(&mark);
  if (it == lengths.end()) it = lengths.emplace(&mark, mark.getLegLength(0, 1, nullptr)).first;
  return isCompatible(mark.getDiameter(), it->second, mark.getMaterial());
}

const VLT_CBarMark* VLT_CAssvBars::findExtract(const VLT_CAssvBars* bars) {
  Lengths lengths;
  for (const auto& [label, members] : vlt_RcEnginePM(nullptr).positions()) {
    if (members.empty()) continue;
    const VLT_CBarMark* mark = *members.begin();
    // Only the first mark of each entry is tested, and the first fit in the manager's order wins.
    if (bars->fitsBarmark(*mark, lengths)) return mark;
  }
  return nullptr;
}

CString VLT_CAssvBars::findPosition(const VLT_CAssvBars* bars) {
  for (const auto& [label, members] : getASSVPM().positions()) {
    if (members.empty()) continue;
    const VLT_CAssvBars* first = *members.begin();
    // A group already in the manager must not find itself as its equal, or it would just get its
    // own label back.
    if (first != bars && *bars == *first) return first->getLabel();
  }
  if (const VLT_CBarMark* mark = findExtract(bars)) return mark->getLabel();
  // Starting from an empty label fills gaps: with plain numbers and only 1 and 3 in use, the
  // answer is 2.
  return nextFreePos(CString());
}

void VLT_CAssvBars::addToPM(VLT_CAssvBars* bars, const CString& label) {
  if (bars == nullptr) return;
  // The group leaves the manager before a label is sought, since its old label would otherwise
  // count as used.
  getASSVPM().forget(bars);
  const CString chosen = label.IsEmpty() ? findPosition(bars) : label;
  // The manager is given no label when the group is added, so the group has to bear the new one by
  // then.
  bars->setBLabel(chosen);
  getASSVPM().add(bars);
  newGreatest();
}

void VLT_CAssvBars::removeFromPM(VLT_CAssvBars* bars) {
  if (bars != nullptr && getASSVPM().contains(bars)) getASSVPM().remove(bars);
  // This runs for a null or unknown group too, so the call can also serve just to refresh the
  // greatest label.
  newGreatest();
}

unsigned int VLT_CAssvBars::barNumberForLabel(const CString& label) {
  unsigned int sum = 0;
  for (const VLT_CAssvBars* bars : bearersOf(getASSVPM(), label)) sum += bars->numberOfBars();
  return sum;
}

void VLT_CAssvBars::extractsChanged() {
  VLT_CPM<VLT_CAssvBars>& assv = getASSVPM();
  const VLT_CPM<VLT_CBarMark>& marks = vlt_RcEnginePM(nullptr);
  // Both sets are copies taken before any group moves, because the loop below changes the manager.
  // With marks 1 and 2 and groups 2 and 3, only label 2 is checked.
  const std::set<CString> markLabels = marks.labels();
  const std::set<CString> assvLabels = assv.labels();
  std::vector<CString> common;
  std::set_intersection(markLabels.begin(), markLabels.end(), assvLabels.begin(), assvLabels.end(),
                        std::back_inserter(common));
  Lengths lengths;
  for (const CString& label : common) leaveUnfitMark(label, lengths);
  // This comes second, so that groups which have just left a mark can still join another one that
  // fits.
  syncA1Extracts();
}

void VLT_CAssvBars::extractsChanged(const CString& label) {
  if (getASSVPM().empty()) return;
  Lengths lengths;
  leaveUnfitMark(label, lengths);
  syncA1Extracts();
}

void VLT_CAssvBars::leaveUnfitMark(const CString& label, Lengths& lengths) {
  VLT_CPM<VLT_CAssvBars>& assv = getASSVPM();
  VLT_CAssvBars* first = assv.first(label);
  const VLT_CBarMark* mark = vlt_RcEnginePM(nullptr).first(label);
  // Only a label borne by both a group and a mark can be in conflict, and the first of each is
  // compared.
  if (first == nullptr || mark == nullptr || first->fitsBarmark(*mark, lengths)) return;
  const CString moved = findPosition(first);
  // The loop below runs until no group is left under the label. If the new label were the same, it
  // would put each group back and never end.
  if (moved == label) return;
  while (VLT_CAssvBars* bars = assv.first(label)) {
    assv.remove(bars);
    bars->setBLabel(moved);
    assv.add(bars);
  }
}

void VLT_CAssvBars::syncA1Extracts() {
  VLT_CPM<VLT_CAssvBars>& assv = getASSVPM();
  Lengths lengths;
  // The moves are collected first and carried out afterwards, as moving a group would change the
  // positions being walked.
  std::vector<std::pair<VLT_CAssvBars*, CString>> moves;
  for (const auto& [markLabel, markMembers] : vlt_RcEnginePM(nullptr).positions()) {
    if (markMembers.empty()) continue;
    const VLT_CBarMark* mark = *markMembers.begin();
    if ((mark->getShape() != VLT_CNBEnums::kA1 && mark->getShape() != VLT_CNBEnums::k00) || mark->getNrOfHooks() != 0)
      continue;
    for (const auto& [label, members] : assv.positions()) {
      if (members.empty() || !(*members.begin())->fitsBarmark(*mark, lengths)) continue;
      for (VLT_CAssvBars* bars : bearersOf(assv, (*members.begin())->getLabel()))
        moves.emplace_back(bars, mark->getLabel());
    }
  }
  for (auto& [bars, label] : moves) {
    if (assv.contains(bars)) assv.remove(bars);
    bars->setBLabel(label);
    assv.add(bars);
  }
  // leaveUnfitMark doesn't refresh the greatest label, so both forms of extractsChanged rely on
  // this call.
  newGreatest();
}

int VLT_CAssvBars::printSTLI(FILE* file, double value, int stageId, std::vector<CString>&) const {
  // A label that a bar mark bears gets no line from here, and the caller sees 0.
  if (holds(vlt_RcEnginePM(nullptr), getLabel())) return 0;
  const VLT_CRcParam* params = VLT_CRcParam::instance(nullptr);
  const bool norm = params->getNorm4Shape() != 1;
  const CString stage = params->getSoCList() != nullptr ? params->getSoCList()->getName(stageId) : CString();
  // With a null file the lines are formed but not written, and the result is still 1. It is 1 for
  // several lines as well.
  for (const CString& line : formatForSTLI(value, stage, VLT_CBarMark::getBGFM() == 1, norm))
    if (file != nullptr) std::fwprintf(file, L"%ls\n", line.GetString());
  return 1;
}

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CAssvBars&) { return stream; }
