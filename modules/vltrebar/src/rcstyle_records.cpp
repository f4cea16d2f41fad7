/*
 * Decides, for records of older versions, which line and text entries are stored, kept, derived or
 * read over, and converts what was read to the present form. The walks readLines and readTexts ask
 * lineStep and TextWalk at each place. After the walks come the conversions that need complete
 * entries, and last the values taken from the extension block.
 */
#include "rcstyle_records.h"

#include "db/dbapserv.h"
#include "vltbase/utilities.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/resources.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace vlt::rebar::style {

namespace {
constexpr double kTolerance = 2.220446049250313e-10;
}

Step lineStep(int v, int i) {
  if ((v < 104 && i == 9) || (v < 400 && i == 23) || (v < 711 && i == 10) || (v < 900 && i == 29)) return Step::kKeep;
  if (v < 704 && (i == 1 || i == 3 || i == 12)) return Step::kDerive;
  return Step::kRead;
}

void deriveDashedLine(VLT_CStyleLine* lines, int i) {
  lines[i] = lines[i - 1];
  vlt_loadResString(lines[i].m_Linetype, 319, L"STRICHLINIE");
}

void clearNoWidthOfLine23(VLT_CStyleLine* lines) {
  double& width = lines[23].m_Size;
  const double difference = std::fabs(width - kVltNoWidth);
  if (difference <= kTolerance || (width != 0.0 && difference <= std::fabs(width) * kTolerance * 0.01)) width = 0.0;
}

Step TextWalk::step() const {
  const int j = text();
  if ((m_v < 114 && (j == 12 || j == 13)) || (m_v < 400 && (j == 14 || j == 15)) || (m_v < 900 && j == 25))
    return Step::kKeep;
  if (m_v < 900 && (m_place == 1 || m_place == 3 || m_place == 8 || m_place == 21)) return Step::kDrop;
  return Step::kRead;
}

void TextWalk::next() {
  // Each entry read over moves later texts one place on: below version 900, place 4 follows two
  // such entries and holds text 2.
  if (step() == Step::kDrop) ++m_dropped;
  ++m_place;
}

void convertOldEntries(int v, VLT_CStyleLine* lines, VLT_CStyleText* texts) {
  if (v < 711) lines[10].m_Color = texts[15].m_Color;
  if (v < 900) {
    texts[25] = texts[15];
    texts[4] = texts[24];
  }
}

// A stored 100 gives 4.0, and a stored 10 gives 0.4, raised to 0.6.
double convertedMinDiameter(double stored) { return std::max(0.6, vlt_round(stored * 0.04, 1)); }

}  // namespace vlt::rebar::style

void VLT_CRcStyle::takeOldBlockValues(int v, AcDbDatabase* joinedDb) {
  const ExtBlock& block = m_ExtBlock.value();
  // This changes the drawing's parameters, not the style; a 0 leaves them alone.
  if (block.BarNumberAsDiamOld != 0) {
    AcDbDatabase* db = database() != nullptr ? database() : joinedDb;
    if (db != nullptr) VLT_CRcParam::instanceNc(db)->setBarNumberAsDiam(1);
  }
  if (v < 800) {
    // The length is bounded because the sign may fill its array without a closing zero.
    const std::string sign(block.DiamSignOld, strnlen(block.DiamSignOld, sizeof(block.DiamSignOld)));
    DiamSign = CString(sign.c_str());
  }
}
