// The standard, steel-list table and scale in use, material matching,
// anchorage and overlap lengths, weights per metre, blocking lengths and the
// diameters to be used.
#include "settings/textlists.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/properties.h"

#include "core/wcrt.h"
#include "mfc/messagebox.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/gl.h"

#include <cmath>
#include <limits>

namespace {

// A diameter selector: one diameter, or a range "lower-upper" whose empty
// bounds are 0 and the largest double.
struct Selector {
  bool range = false;
  double value = 0.0;
  double lower = 0.0;
  double upper = std::numeric_limits<double>::max();

  // The first dash makes a range: "10-14" runs from 10 to 14, "-12" from 0 to 12 and "16-" has no
  // practical upper limit. A dash in front is therefore never a minus sign. Text that does not
  // start with a number reads as 0.
  explicit Selector(const CString& text) {
    const int dash = text.Find(L'-');
    if (dash < 0) {
      value = _wtof(text.GetString());
      return;
    }
    range = true;
    const CString low = text.Left(dash);
    const CString high = text.Mid(dash + 1);
    if (!low.IsEmpty()) lower = _wtof(low.GetString());
    if (!high.IsEmpty()) upper = _wtof(high.GetString());
  }

  // Both bounds belong to the range, and GL_EPS absorbs rounding: "10-14" takes 10, 12 and 14.
  bool takes(double diameter) const {
    if (!range) return std::fabs(diameter - value) < GL_EPS;
    return diameter - lower > -GL_EPS && diameter - upper < GL_EPS;
  }
};

CString trimmedRight(CString text) {
  text.TrimRight();
  return text;
}

// The last `count` characters of `text` (all of it when shorter).
CString tail(const CString& text, int count) { return text.Right(std::min(count, text.GetLength())); }

}  // namespace

// A negative scale marks one not yet fixed. The getter then has fixStandards fill the member,
// although the method is const, and later calls return the stored value.
double VLT_CROLMAT_Properties::internalScale() const {
  if (m_internalScale >= 0.0) return m_internalScale;
  fixStandards();
  return m_internalScale;
}

CString VLT_CROLMAT_Properties::standard() const {
  if (m_standard.IsEmpty()) fixStandards();
  return m_standard;
}

CString VLT_CROLMAT_Properties::stliTabToUse() const {
  if (m_stliTabToUse.IsEmpty()) fixStandards();
  return m_stliTabToUse;
}

// Any of the three getters above can lead here, and one call settles scale, standard and table
// together. A scale below GL_EPS counts as not set.
void VLT_CROLMAT_Properties::fixStandards() const {
  // What the drawing holds stays; only what it lacks is filled, by the
  // application's choice (never while the drawing is being opened) or by
  // the defaults.
  const bool scaleSet = !(m_internalScale < GL_EPS);
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app != nullptr && m_curLoadingDBs.count(m_db) == 0) {
    const double scale = scaleSet ? m_internalScale : m_defaultScale;
    const CString standard = m_standard.IsEmpty() ? m_defaultStandard : m_standard;
    const CString table = m_stliTabToUse.IsEmpty() ? m_defaultStliTabFile : m_stliTabToUse;
    // The first three arguments are the proposals, each the drawing's own value or else the
    // default; the members passed after them are there to take the outcome. The proposals are
    // copies, so they stay unchanged while the members are written. No default is filled in after
    // this call.
    app->standardSettings(scale, standard, table, m_internalScale, m_standard, m_stliTabToUse);
    return;
  }
  if (!scaleSet) m_internalScale = m_defaultScale;
  if (m_standard.IsEmpty()) m_standard = m_defaultStandard;
  if (m_stliTabToUse.IsEmpty()) m_stliTabToUse = m_defaultStliTabFile;
}

std::vector<CString> VLT_CROLMAT_Properties::stliTabFiles() {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  // The application is asked only while the list is empty; once filled, it is kept for later
  // calls.
  if (m_stliTabFiles.empty() && app != nullptr) m_stliTabFiles = app->stliTabFiles();
  return m_stliTabFiles;
}

// Names are compared in normalized form, but the candidate is returned in its own spelling. Each
// candidate goes through all the tests before the next one, so the earliest in the list wins even
// if a later one would match more directly. An empty result means no match.
CString VLT_CROLMAT_Properties::findMatchingMaterial(const CString& material, const std::vector<CString>& candidates,
                                                     const CString& suffix) {
  const CString s = normalizeMaterialName(standard());
  const CString m = normalizeMaterialName(material);
  const CString x = normalizeMaterialName(suffix);
  for (const CString& c : candidates) {
    CString n = normalizeMaterialName(c);
    if (n == m) return c;
    // A name ending in the standard is tried again without its last bracket. The bracket is looked
    // up in the original spelling, and the rest is trimmed and normalized before comparing. n
    // keeps this shortened form, so the suffix test below works without the bracket too.
    if (tail(n, s.GetLength()) == s) {
      const int paren = c.ReverseFind(L'(');
      if (paren >= 0) {
        n = normalizeMaterialName(trimmedRight(c.Left(paren)));
        if (n == m) return c;
      }
    }
    // The check for an empty suffix is needed because an empty tail would fit any name. With
    // suffix "S", a normalized "B500S" is compared as "B500".
    if (!suffix.IsEmpty() && tail(n, x.GetLength()) == x) {
      n = trimmedRight(n.Left(n.GetLength() - x.GetLength()));
      if (n == m) return c;
    }
  }
  return {};
}

namespace {

// The carpet application's length (0 without one). A negative length, or
// an exception out of the application, is told with text 1149; after an
// exception the length is 0.
template <class Ask>
double applicationLength(Ask&& ask) {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) return 0.0;
  double length = 0.0;
  bool failed = false;
  try {
    length = ask(*app);
  } catch (...) {
    failed = true;
  }
  if (failed || length < 0.0)
    AfxMessageBox(VLT_CROLMAT_ARX_Interface::getStringFromResource(1149).GetString(), MB_ICONWARNING);
  // Only an exception is turned into 0. A negative length is reported to the user and still
  // returned, so callers must be ready for it.
  return failed ? 0.0 : length;
}

}  // namespace

double VLT_CROLMAT_Properties::anchorageLength(bool flag, double diameter, const CString& concrete,
                                               const CString& steel, double value) const {
  // standard() is called inside the lambda, so it runs only when there is an application, and an
  // exception from it is caught by applicationLength as well.
  return applicationLength([&](VLT_CROLMAT_ARX_Interface& app) {
    return app.anchorageLength(standard(), flag, diameter, concrete, steel, value, 0.0);
  });
}

double VLT_CROLMAT_Properties::anchorageLength(bool flag, double diameter, const CString& concrete,
                                               const CString& steel, double value, double extra1,
                                               double extra2) const {
  return applicationLength([&](VLT_CROLMAT_ARX_Interface& app) {
    return app.anchorageLength(standard(), flag, diameter, concrete, steel, value, 0.0, extra1, extra2);
  });
}

double VLT_CROLMAT_Properties::overlapLength(bool flag, double diameter, const CString& concrete,
                                             const CString& steel, double value) const {
  // The result follows the same rules as the anchorage length: 0 without an application or after
  // an exception, and a negative length passed on after the message.
  return applicationLength([&](VLT_CROLMAT_ARX_Interface& app) {
    return app.overlapLength(standard(), flag, diameter, concrete, steel, value, 0.0, 0.0, -1.0);
  });
}

double VLT_CROLMAT_Properties::overlapLength(bool flag, double diameter, const CString& concrete,
                                             const CString& steel, double value, double extra1,
                                             double extra2) const {
  return applicationLength([&](VLT_CROLMAT_ARX_Interface& app) {
    return app.overlapLength(standard(), flag, diameter, concrete, steel, value, 0.0, extra1, extra2, 0.0, -1.0);
  });
}

// With an application the map is built anew from its allowed diameters at each call, and the
// cached weights are neither read nor updated. Without one the cache is the answer.
std::map<double, double> VLT_CROLMAT_Properties::getWeightPerMeter() const {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) return m_cachedWeightPerMeter;
  std::map<double, double> weights;
  for (double diameter : app->allowedDiameters()) weights[diameter] = app->weightPerMeter(diameter);
  return weights;
}

double VLT_CROLMAT_Properties::getCachedWeightPerMeter(double diameter) const {
  // The lookup needs exactly the stored double, with no tolerance: a diameter that differs by a
  // rounding error is not found. That gives -1, which triggers the assertion and is still
  // returned.
  const auto it = m_cachedWeightPerMeter.find(diameter);
  const double weight = it != m_cachedWeightPerMeter.end() ? it->second : -1.0;
  if (weight > GL_EPS) return weight;
  VLT_ASSERT(weight > GL_EPS)(diameter);
  return weight;
}

// Returns a pair for each allowed diameter, starting at 0, and applies the entries
// "selector:length" in order, so later ones override earlier ones. With ":0.3" followed by
// "16:0.5", 16 gets 0.5 and the others 0.3. General entries must therefore come before special
// ones. Without an application the result is empty.
std::vector<std::pair<double, double>> VLT_CROLMAT_Properties::blockingLength(const CString& text) const {
  std::vector<std::pair<double, double>> lengths;
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) return lengths;
  for (double d : app->allowedDiameters()) lengths.emplace_back(d, 0.0);
  for (const CString& entry : vlt::carpet::splitEntries(text)) {
    const int colon = entry.Find(L':');
    // An entry without a colon has no length to give and is passed over; the others still count.
    if (entry.IsEmpty() || colon < 0) continue;
    const CString selector = entry.Left(colon);
    const double length = _wtof(entry.Mid(colon + 1).GetString());
    const Selector which(selector);
    for (auto& [diameter, blocking] : lengths) {
      // The empty selector, which means every diameter, is tested first: parsed by Selector it
      // would be the single diameter 0 and match none of the usual ones.
      if (selector.IsEmpty() || which.takes(diameter)) blocking = length;
    }
  }
  return lengths;
}

// Works by exclusion: each allowed diameter starts as usable, and an entry that takes it switches
// it off for good, so the order of the entries does not matter. With 8, 10, 12 and 16 allowed,
// "10-14" leaves 8 and 16. An empty text keeps them all.
std::vector<std::pair<double, bool>> VLT_CROLMAT_Properties::diametersToBeUsed(const CString& text) const {
  std::vector<std::pair<double, bool>> usable;
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) return usable;
  for (double d : app->allowedDiameters()) usable.emplace_back(d, true);
  for (const CString& entry : vlt::carpet::splitEntries(text)) {
    if (entry.IsEmpty()) continue;
    const Selector which(entry);
    for (auto& [diameter, use] : usable) {
      if (which.takes(diameter)) use = false;
    }
  }
  return usable;
}

// This and the three methods below parse their stored text at each call, so a changed text takes
// effect at the next one.
std::vector<std::pair<double, double>> VLT_CROLMAT_Properties::blockingLengthsBasicReinforcement() const {
  return blockingLength(m_blockingLengthsBasicText);
}
std::vector<std::pair<double, double>> VLT_CROLMAT_Properties::blockingLengthsAdditionalReinforcement() const {
  return blockingLength(m_blockingLengthsAdditionalText);
}
std::vector<std::pair<double, bool>> VLT_CROLMAT_Properties::diametersToBeUsedBasicReinforcement() const {
  return diametersToBeUsed(m_diametersBasicText);
}
std::vector<std::pair<double, bool>> VLT_CROLMAT_Properties::diametersToBeUsedAdditionalReinforcement() const {
  return diametersToBeUsed(m_diametersAdditionalText);
}
