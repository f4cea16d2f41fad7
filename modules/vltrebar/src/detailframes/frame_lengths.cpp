// The lengths of a detail frame's layings and its label text.
#include "vltrebar/cprmframe.h"

#include "detailframes/opener.h"
#include "gi/gicontext.h"
#include "gi/gidraw.h"
#include "vltbase/utilities.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/rcparam.h"

#include <map>
#include <string>

namespace {

// The layings of the frame that open, in set order.
template <class Visit>
void forEachLaying(const VLT_CCPRMFrame& frame, Visit&& visit) {
  // The ids come from a sorted set, so the order follows the object ids and not the order in which
  // layings were added.
  for (const AcDbObjectId& id : frame.getAddedCPRMLayings()) {
    if (const VLT_CCPRMLaying* laying = vlt::rebar::frames::openForRead<VLT_CCPRMLaying>(frame.database(), id, false))
      visit(*laying);
  }
}

CString frameLengthsFormatted(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

}  // namespace

double VLT_CCPRMFrame::getLengthOfAllLayings() const {
  double sum = 0.0;
  // Each length is rounded before it is added, so the total agrees with the printed parts: 1.004
  // and 1.004 give 2.00, where rounding afterwards would give 2.01.
  forEachLaying(*this, [&](const VLT_CCPRMLaying& laying) { sum += vlt_round(laying.getLength(1, 1), 2); });
  return sum;
}

void VLT_CCPRMFrame::getLengthOfEveryLaying(std::list<double>& lengths) const {
  // These lengths are left unrounded, unlike those in the sum; the list is appended to and not
  // cleared first.
  forEachLaying(*this, [&](const VLT_CCPRMLaying& laying) { lengths.push_back(laying.getLength(1, 1)); });
}

const VLT_CCPRMLaying* VLT_CCPRMFrame::getLayingNr(unsigned int n) const {
  auto it = m_AddedLayings.begin();
  // n counts from zero, and an n past the last laying gives null. Adding or removing a laying can
  // shift the numbers of the others.
  for (unsigned int i = 0; i < n && it != m_AddedLayings.end(); ++i) ++it;
  if (it == m_AddedLayings.end() || it->isNull()) return nullptr;
  return vlt::rebar::frames::openForRead<VLT_CCPRMLaying>(database(), *it, true);
}

CString VLT_CCPRMFrame::getStrLengthsDemerged() const {
  // Ordered by the text, character by character: 10.00 before 9.50.
  std::map<std::wstring, int> counts;
  double sum = 0.0;
  forEachLaying(*this, [&](const VLT_CCPRMLaying& laying) {
    const double l = vlt_round(laying.getLength(1, 1), 2);
    sum += l;
    // Counting by the formatted text merges lengths that print alike. Layings of 2.50, 2.50 and
    // 3.00 become "2*2.50+3.00=8.00".
    ++counts[frameLengthsFormatted(l).GetString()];
  });
  CString text;
  for (const auto& [length, count] : counts) {
    if (!text.IsEmpty()) text += L"+";
    if (count > 1) {
      CString times;
      times.Format(L"%d*", count);
      text += times;
    }
    text += length.c_str();
  }
  // The number of layings decides, not the number of different lengths: two of 2.50 still give
  // "2*2.50=5.00", while a single laying shows no total.
  if (m_AddedLayings.size() > 1) text += L"=" + frameLengthsFormatted(sum);
  return text;
}

CString VLT_CCPRMFrame::getText2Draw(AcGiCommonDraw* draw) const {
  // The parameters of the frame's own drawing.
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  CString text;
  const bool plotting = draw != nullptr && draw->context() != nullptr && draw->context()->isPlotGeneration();
  // With the show-frame parameter at 0, a plot carries the detail name alone; on screen the full
  // label remains.
  if (params != nullptr && params->getCPRMShowFrame() == 0 && plotting) {
    text.Format(L"%s", m_strDetail.GetString());
    return text;
  }
  const CString lengths = params != nullptr && params->getCPRMSumDemerge() != 0
                              ? getStrLengthsDemerged()
                              : frameLengthsFormatted(getLengthOfAllLayings());
  // Detail A with a total of 5 and the unit text m reads "A, 5.00 m"; without parameters the unit
  // text is empty.
  text.Format(L"%s, %s %s", m_strDetail.GetString(), lengths.GetString(),
              params != nullptr ? params->getText4CPRM().GetString() : L"");
  return text;
}
