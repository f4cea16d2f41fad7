// The height a level mark shows and its label: the measurement by the
// chain, the caches, the secondary scale and the drawing scale taken up, and
// the number formatted by the rules of the mark's dimension style.
#include "common.h"
#include "lmmark_style.h"
#include "db/dbheadervar.h"
#include "db/dbsymtb.h"
#include "db/dbunits.h"
#include "vltbase/doclock.h"
#include "vltbase/printednumber.h"
#include "vltbase/rbutil.h"
#include "vltbase/setupaccess.h"
#include "vltbase/sscale.h"
#include "vltdrafting/infodialog.h"
#include "vltdrafting/lmchain.h"
#include "vltdrafting/lmmark.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>

using vlt::drafting::kTol;
using vlt::drafting::nearlyEqual;
using vlt::drafting::Scope;

namespace {

// Measures a level mark's height and prints it as MText. getHoehe returns the stored height where
// measuresHeight refuses; otherwise heightShown asks the chain and keeps the results in m_hoehe
// and m_lastChainHeight, even though it is const. formatForLMMark reads neither of them and
// formats the height its caller passes. The unit mode in dimaltd ties both halves together: mode 1
// divides by 1000 here and adds 3 decimals in decimalsAdded, mode 3 divides by 100 and adds 2, so
// the two functions must change together.
double unitDivisor(int unitMode) { return unitMode == 1 ? 1000.0 : unitMode == 3 ? 100.0 : 1.0; }

// The open style of an id, within the caller's scope.
AcDbDimStyleTableRecord* openStyle(Scope& scope, AcDbObjectId id) {
  return id.isValid() ? scope.open<AcDbDimStyleTableRecord>(id, AcDb::kForRead) : nullptr;
}

}  // namespace

bool VLT_CHoehenKote::measuresHeight() const {
  AcDbDatabase* db = database();
  AcDbDatabase* working = vlt::drafting::workingDatabase();
  if (db != nullptr && db == working) {
    // A mark in a named block definition shows what it stored (the model
    // space's name, like every space's, begins with '*': it is not read).
    if (ownerId() == db->modelSpaceId()) return true;
    const wchar_t* owner = vlt_BlockTable(this);
    // Anonymous blocks also have names starting with '*', so a mark inside one still measures.
    if (owner != nullptr && owner[0] != L'*') return false;
  } else if (db != nullptr && db->xrefBlockId().isValid()) {
    // The record that stands for an attached drawing lives in the host's database, so the scope is
    // opened there and not on db.
    Scope scope(db->xrefBlockId().database());
    auto* xref = scope.open<AcDbBlockTableRecord>(db->xrefBlockId(), AcDb::kForRead);
    if (xref == nullptr || xref->isFromExternalReference()) return false;
  }
  return true;
}

// On the early return factor keeps the caller's value, so it must be initialised before the call.
double VLT_CHoehenKote::getHoehe(double& factor) const {
  if (!measuresHeight()) return m_hoehe;
  Scope scope(ownOrWorkingDatabase());
  VLT_CHoehenKotenKette* chain = getKotenKette();
  return heightShown(chain, openDimStyle(), factor);
}

double VLT_CHoehenKote::heightShown(VLT_CHoehenKotenKette* chain, const AcDbDimStyleTableRecord* style,
                                    double& factor) const {
  // Nothing to measure with: the stored height.
  if (chain == nullptr || style == nullptr) return m_hoehe;
  const vlt::drafting::MarkStyleValues& values = vlt::drafting::markStyleValues(*style);
  const AcGePoint3d point = m_blockTransform * m_refPoint;
  // The chain gets the point as the block transform places it. The length factor joins style and
  // unit mode: dimlfac 1.0 in mode 1 is passed as 0.001.
  const double height = chain->hoehe(point, values.dimrnd, m_blockTransform, factor,
                                     values.dimlfac / unitDivisor(values.dimaltd), this);
  // Written before the test for a fixed height, so the chain's last result is tracked even for
  // marks that go on showing m_hoehe.
  if (!nearlyEqual(height, m_lastChainHeight) && objectId().isValid()) m_lastChainHeight = height;
  if (m_hoeheAbsolut != 0) return m_hoehe;
  // A difference within the tolerance keeps the old value, which stops the stored height from
  // drifting. An exact zero on either side is always taken over, so a tiny remainder never stands
  // in for zero.
  if (height == 0.0 || m_hoehe == 0.0 || !nearlyEqual(height, m_hoehe)) m_hoehe = height;
  return m_hoehe;
}

namespace {

// The decimals a unit mode adds to the style's (thousandths, hundredths).
int decimalsAdded(int unitMode) { return unitMode == 1 ? 3 : unitMode == 3 ? 2 : 0; }

}  // namespace

int VLT_CHoehenKote::dimdecAdd(AcDbObjectId dimStyle) {
  Scope scope(dimStyle.database());
  AcDbDimStyleTableRecord* style = openStyle(scope, dimStyle);
  return style != nullptr ? decimalsAdded(style->dimaltd()) : 0;
}

// The scope here keeps the style open while the other overload reads it. An id that does not open
// gives just prefix and suffix, without a number.
CString VLT_CHoehenKote::formatForLMMark(AcDbObjectId dimStyle, double height, const CString& prefix,
                                         const CString& suffix, bool plus, SuppressSuperScript superscript) {
  Scope scope(dimStyle.database());
  return formatForLMMark(openStyle(scope, dimStyle), height, prefix, suffix, plus, superscript);
}

CString VLT_CHoehenKote::formatForLMMark(const AcDbDimStyleTableRecord* style, double height, const CString& prefix,
                                         const CString& suffix, bool plus, SuppressSuperScript superscript) {
  if (style == nullptr) return prefix + suffix;
  // (copied: the chain's or the setup's reads below may ask for another style)
  const vlt::drafting::MarkStyleValues values = vlt::drafting::markStyleValues(*style);
  const int unitMode = values.dimaltd;
  // With dimdec 0 and mode 1 a height of 2.375 prints as "2.375", which splits into i "2", j "37"
  // and k "5". A negative dimdec can use up the added decimals, hence the clamp to 0.
  const int decimals = values.dimdec + decimalsAdded(unitMode);
  const std::wstring s = vlt::printedNumber(vlt::NumberForm::fixed(decimals < 0 ? 0 : decimals), height);
  // The digits before the separator, the first two after it and the rest.
  std::size_t at = s.find(L'.');
  if (at == std::wstring::npos) at = s.find(L',');
  // The three parts are views into s, so s must stay alive and unchanged until the label is built.
  std::wstring_view i = s, j, k;
  if (at != std::wstring::npos) {
    i = i.substr(0, at);
    j = std::wstring_view(s).substr(at + 1, 2);
    k = at + 3 < s.size() ? std::wstring_view(s).substr(at + 3) : std::wstring_view();
  }
  std::wstring label(prefix.GetString(), static_cast<std::size_t>(prefix.GetLength()));
  label.reserve(label.size() + s.size() + 24 + static_cast<std::size_t>(suffix.GetLength()));
  label += L"\\A1;";
  if (plus) {
    if (std::fabs(height) < kTol) {
      label += L"%%P";
    } else if (height > kTol) {
      label += L'+';
    }
  }
  // The minus is written first and cut off so that the modes below can compare i with "0": in mode
  // 1 "-0.250" becomes "-250".
  if (!i.empty() && i[0] == L'-') {
    label += L'-';
    i.remove_prefix(1);
  }
  bool fullSize = !vlt_getSmallMmFromSetup(vlt::drafting::workingDatabase());
  // An open dialog decides over the argument, and the argument over the setup; kFromSetup leaves
  // the setup's value standing.
  if (VLT_CInfoDialogBase* editor = VLT_CInfoDialogBase::instance()) {
    editor->getSuperscript(fullSize);
  } else if (superscript != kFromSetup) {
    fullSize = superscript == kFullSize;
  }
  // Stacks the digits over an empty lower part, which MText shows as a superscript. The braces
  // confine the 0.7 height to these digits.
  auto raise = [&](std::wstring_view digits) {
    label += fullSize ? L"{\\S" : L"{\\H.7x;\\S";
    label += digits;
    label += L"^;}";
  };
  wchar_t separator = values.dimdsep;
  if (separator == 0) separator = L'.';
  switch (unitMode) {
    case 1:
      // Leading zeros go, since the digits are joined into one whole number: "0.050" gives "50"
      // and "0.005" gives "5". With dimdec 2, "0.01234" gives "12.34".
      if (i == L"0") {
        i = {};
        if (j == L"00") {
          j = {};
        } else if (!j.empty() && j[0] == L'0') {
          j.remove_prefix(1);
        }
      }
      // Fewer than three decimals leave k empty; the zero fills the thousandths place, so "2.37"
      // reads "2370", and makes k[0] valid.
      if (k.empty()) k = L"0";
      label += i;
      label += j;
      label += k[0];
      if (k.size() > 1) {
        label += separator;
        label += k.substr(1);
      }
      break;
    case 2:
      label += i;
      label += separator;
      label += j;
      label += k;
      break;
    case 3:
      if (i == L"0") {
        i = {};
        // One zero is kept so that "0.00" does not end as an empty number.
        if (j == L"00") j = L"0";
      }
      label += i;
      label += j;
      // Trailing zeros are raised too: "2.370" gives 237 with a raised 0, whereas the default mode
      // trims them and shows 2.37.
      if (!k.empty()) raise(k);
      break;
    default:
      label += i;
      label += separator;
      label += j;
      while (!k.empty() && k.back() == L'0') k.remove_suffix(1);
      if (!k.empty()) raise(k);
      break;
  }
  label.append(suffix.GetString(), static_cast<std::size_t>(suffix.GetLength()));
  return CString(std::move(label));
}

void VLT_CHoehenKote::adjustToChangedScale() {
  assertWriteEnabled();
  ads_point world = {m_refPoint.x, m_refPoint.y, m_refPoint.z};
  ads_point ucs = {0.0, 0.0, 0.0};
  if (!acdbWcs2Ucs(world, ucs, false)) {
    VLT_ASSERT_MSG(false, "acdbWcs2Ucs(asDblArray(m_bezugsPunkt), asDblArray(pointUCS), Adesk::kFalse) == Adesk::kTrue");
    ucs[0] = ucs[1] = ucs[2] = 0.0;
  }
  const double measured = vlt_nm_checkEnt(ucs, 1, this);
  // An unchanged scale ends here, so the mark is not repositioned.
  if (nearlyEqual(measured, m_heightScaleFactor)) return;
  Scope scope(ownOrWorkingDatabase());
  // The member goes in by reference with its old value and may be overwritten; the newly measured
  // scale is therefore stored last.
  const double height = getHoehe(m_heightScaleFactor);
  if (VLT_CHoehenKotenKette* chain = getKotenKette()) chain->positionMarkAt(this, this, height);
  m_heightScaleFactor = measured;
}

void VLT_CHoehenKote::refreshMassstab() const {
  const double s = vlt_getDwgScaleFromSetup(ownOrWorkingDatabase());
  double& m = m_massstab;
  // The sign records the source: a scale from the setup is stored as it is, the mark's own as
  // negative. With a setup scale of 1, 50 becomes -50 and stays so on later calls; once the setup
  // says 100, 100 replaces it.
  if (std::fabs(m) < kTol || std::fabs(s - 1.0) >= kTol || std::fabs(std::fabs(m) - 1.0) < kTol) {
    m = s;
  } else {
    // The setup has no scale of its own: the mark keeps its own.
    m = -std::fabs(m);
  }
}

Adesk::UInt16 VLT_CHoehenKote::dimLineColorIndex(const AcDbDimStyleTableRecord& style, const AcDbEntity& entity) {
  const Adesk::UInt16 color = style.dimclrdIndex();
  // Colour index 0 is ByBlock, for which the mark's own colour is used.
  return color == 0 ? entity.colorIndex() : color;
}

Adesk::UInt16 VLT_CHoehenKote::dimTextColorIndex(const AcDbDimStyleTableRecord& style, const AcDbEntity& entity) {
  const Adesk::UInt16 color = style.dimclrtIndex();
  return color == 0 ? entity.colorIndex() : color;
}

bool vlt_isDimStyleAnnotative(AcDbObject* dimStyle) {
  if (dimStyle == nullptr) return false;
  resbuf* data = dimStyle->xData(L"AcadAnnotative");
  if (data == nullptr) return false;
  bool found = false;
  Adesk::Int16 value = 0;
  int seen = 0;
  for (const resbuf* rb = data; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype != 1070) continue;
    // The first one is the data's version.
    if (++seen == 2) {
      found = true;
      value = rb->resval.rint;
      break;
    }
  }
  // xData hands over an allocated list that the caller must free; value was copied out before
  // this.
  vlt_relrb(data);
  return found && value != 0;
}
