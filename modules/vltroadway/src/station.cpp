// Station texts and keys, angle units and the secondary-scale relation.
#include "stationtext.h"

#include "common.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbunits.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/sscale.h"
#include "vltbase/transactionmanager.h"
#include "vltroadway/station.h"
#include "vltroadway/stcs.h"
#include "vltroadway/values.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace vlt::roadway {

namespace {

// Turns stations into texts and integer keys, converts angles between radians and the drawing's
// units, and compares doubles with a tolerance. Texts go through formatStation, which asks the
// drawing for the precision and for the options of cross section "0001" where the caller gave
// none. That lookup opens a chain of dictionaries, so a StationOptionsScope can hold the answers
// for its thread while many texts are made; stationText uses them when the drawing matches.
AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// The entry `key` of the dictionary `dictionaryId`, null when it has none.
AcDbObject* openEntry(VLT_DOZTransactionManager& tm, AcDbObjectId dictionaryId, const wchar_t* key) {
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus opened = tm.getObject(object, dictionaryId, AcDb::kForRead);
  VLT_ASSERT_STATUS(opened);
  auto* dictionary = AcDbDictionary::cast(object);
  if (opened != Acad::eOk || dictionary == nullptr) return nullptr;
  AcDbObjectId entryId;
  // A missing key is an ordinary outcome and is not asserted, unlike a failed open.
  if (dictionary->getAt(key, entryId) != Acad::eOk) return nullptr;
  AcDbObject* entry = nullptr;
  const Acad::ErrorStatus entryOpened = tm.getObject(entry, entryId, AcDb::kForRead);
  VLT_ASSERT_STATUS(entryOpened);
  return entryOpened == Acad::eOk ? entry : nullptr;
}

// The metre part rounded as it will be printed.
double printedValue(double value, int precision) {
  // The clamp keeps the power of ten finite and at least 1. With precision 2, 999.996 becomes
  // 1000.
  const double scale = std::pow(10.0, std::clamp(precision, 0, 15));
  return std::round(value * scale) / scale;
}

}  // namespace

namespace {
unsigned g_optionLookups = 0;
thread_local const StationOptionsScope* t_stationOptions = nullptr;
}  // namespace

unsigned stationOptionLookups() { return g_optionLookups; }

int hektoFrom0001(AcDbDatabase* db, int& leadingZeros) {
  // On each early return leadingZeros keeps the caller's value, and 0 means no hectometres.
  if (db == nullptr) return 0;
  ++g_optionLookups;
  VLT_DOZTransactionManager tm(db, false);
  AcDbObject* roads = openEntry(tm, db->namedObjectsDictionaryId(), L"DARADAVU");
  if (roads == nullptr) return 0;
  AcDbObject* sections = openEntry(tm, roads->objectId(), L"STCS");
  if (sections == nullptr) return 0;
  const auto* options = VLT_CV164StCrSect::cast(openEntry(tm, sections->objectId(), L"0001"));
  if (options == nullptr) return 0;
  leadingZeros = options->getiLeeding0();
  return options->getBoolHektoOption();
}

void formatStation(double station, CString& text, int precision, int hekto, int leadingZeros, AcDbDatabase* db) {
  if (precision == kVltvNotGiven) precision = linearPrecision(db);
  // A successful lookup also overwrites a leadingZeros the caller passed; with hekto given,
  // nothing is looked up for either.
  if (hekto == kVltvNotGiven) hekto = hektoFrom0001(db, leadingZeros);
  const bool hectometres = hekto == 1;
  const double p = std::fabs(station);
  double first = 0.0;
  double metres = 0.0;
  double part = 0.0;  // the size of the metre part
  if (hectometres) {
    // 12.3456 splits into 12.3 and 45.6 with hectometres, else into 12 and 345.6; with two
    // decimals that prints 12.3+45.60 or 12+345.60.
    first = std::floor(p * 10.0) / 10.0;
    metres = (p - first) * 1000.0;
    part = 100.0;
  } else {
    first = std::floor(p);
    metres = (p - first) * 1000.0;
    part = 1000.0;
  }
  // A metre part that prints as the whole part carries into the first.
  if (part - metres < 1e-7 || printedValue(metres, precision) >= part) {
    first += hectometres ? 0.1 : 1.0;
    metres = 0.0;
  }
  const int integerDigits = hectometres ? 2 : 3;
  // The width counts the decimal point and decimals too: three digits with precision 2 give 6, so
  // 5 m prints as 005.00. Width 0 pads nothing.
  const int width = leadingZeros == 1 ? integerDigits + (precision > 0 ? precision + 1 : 0) : 0;
  // The sign is set by hand because the parts come from the absolute value; -0.05 must print as
  // -0+50.00 although its first part is zero.
  text.Format(station < 0.0 ? L"-%.*f+%0*.*f" : L"%.*f+%0*.*f", hectometres ? 1 : 0, first, width, precision,
              metres);
}

StationOptionsScope::StationOptionsScope(AcDbDatabase* db)
    : m_db(db), m_precision(linearPrecision(db)), m_leadingZeros(kVltvNotGiven), m_outer(t_stationOptions) {
  m_hekto = hektoFrom0001(db, m_leadingZeros);
  // Published only after the lookup has filled the options. Scopes have to end in reverse order on
  // the thread that began them, since each restores its predecessor.
  t_stationOptions = this;
}

StationOptionsScope::~StationOptionsScope() { t_stationOptions = m_outer; }

CString stationText(double station, AcDbDatabase* db) {
  CString text;
  const StationOptionsScope* scope = t_stationOptions;
  // Only the innermost scope is asked; with one of another drawing on top, the options are looked
  // up anew.
  if (scope != nullptr && scope->m_db == db) {
    formatStation(station, text, scope->m_precision, scope->m_hekto, scope->m_leadingZeros, db);
  } else {
    formatStation(station, text, kVltvNotGiven, kVltvNotGiven, kVltvNotGiven, db);
  }
  return text;
}

}  // namespace vlt::roadway

void vltv_station_real2cstr(double station, CString& text, int precision, int hekto, int leadingZeros) {
  vlt::roadway::formatStation(station, text, precision, hekto, leadingZeros, vlt::roadway::workingDatabase());
}

int vltv_station_real2sword(double station) {
  const double e = station * 1000000.0;
  const double fl = std::floor(e);
  // Rounds to the nearest millionth with halves going up: 1.5 gives 2 and -1.5 gives -1. Station
  // 12.3456 has the key 12345600.
  const double key = e - fl < 0.5 ? fl : std::ceil(e);
  // Written as a negated range test so that NaN, which fails every comparison, lands here too.
  // Casting such values to int would be undefined, so stations beyond about 2147.48 in size share
  // the limit keys.
  if (!(key >= static_cast<double>(INT_MIN) && key <= static_cast<double>(INT_MAX))) {
    VLT_ASSERT(key >= static_cast<double>(INT_MIN) && key <= static_cast<double>(INT_MAX))(station);
    if (std::isnan(key)) return 0;
    return key < 0.0 ? INT_MIN : INT_MAX;
  }
  return static_cast<int>(key);
}

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kGradsPerRadian = 63.66197723675813;

double angleUnitFactor() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Without a drawing the angles count as degrees; units other than 0 and 2 are left as radians.
  switch (db != nullptr ? db->aunits() : 0) {
    case 0: return kDegreesPerRadian;
    case 2: return kGradsPerRadian;
    default: return 1.0;
  }
}

}  // namespace

void vltv_angleInAunitsToRad(double angle, double& result) { result = angle / angleUnitFactor(); }

void vltv_angleInRadToAunits(double angle, double& result) { result = angle * angleUnitFactor(); }

double vltv_GetNmForPoint(AcGePoint3d point) {
  ads_point world = {point.x, point.y, point.z};
  ads_point user = {0.0, 0.0, 0.0};
  const bool converted = acdbWcs2Ucs(world, user, false);
  VLT_ASSERT(converted);
  if (!converted) user[0] = user[1] = user[2] = 0.0;
  const double relation = vlt_nm_checkEnt(user, 0, nullptr);
  // The relation 1e10 is answered with 1.0, so callers can multiply by the result without testing
  // for it.
  return vltv_isEqual(relation, 1e10) ? 1.0 : relation;
}

int vlt_getStationInHektoFrom0001STCS(int& leadingZeros) {
  return vlt::roadway::hektoFrom0001(vlt::roadway::workingDatabase(), leadingZeros);
}

bool vltv_isEqual(double a, double b) {
  const double d = std::fabs(a - b);
  if (d <= 2.220446049250313e-10) return true;
  // The relative test takes over for large values: 1000 and 1000.000000001 differ by 1e-9, above
  // the absolute limit but within 2.2e-9.
  return a != 0.0 && b != 0.0 && d <= std::fabs(a) * 2.220446049250313e-12;
}

bool vltv_isUndefined(double value) { return vltv_isEqual(value, kVltvUndefined); }
