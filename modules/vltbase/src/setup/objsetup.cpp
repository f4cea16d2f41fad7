// The setup object: defaults, accessors, the value list of the setup dialog,
// the unit reconciliation and the registry defaults.
#include "vltbase/objsetup.h"

#include "acad/rescodes.h"
#include "db/dbdatabase.h"
#include "db/dbunits.h"
#include "setupinternal.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/registry.h"
#include "win/winreg.h"
#include "vltbase/setupaccess.h"

#include <cmath>

// The DXF class name and the application name are stored with drawings that hold the object, so
// changing them cuts off existing drawings.
ACRX_DXF_DEFINE_MEMBERS(VLT_CObjSetup, AcDbObject, 31, 7, 0, L"VLT_CObjSetup", L"VLT_OE_LOADER_191")

const Adesk::Int32 VLT_CObjSetup::ms_rEvezOdade = static_cast<Adesk::Int32>(0xE5A914ECu);

namespace {

constexpr double kPositive = 2.220446049250313e-10;

// One comparison covers both ends: cast to unsigned, -1 becomes 4294967295 and is refused like any
// index past the last entry.
bool validIndex(int index) { return static_cast<unsigned>(index) <= VLT_CObjSetup::kEntries - 1; }

double readSetupDouble(const wchar_t* name, double fallback) {
  double value = -1.0;
  vlt_readKey(value, name, vlt::base::kSetupKey, HKEY_CURRENT_USER);
  // A value still at the -1 set above, as well as a stored zero, negative or NaN, gives way to the
  // fallback.
  return value > kPositive ? value : fallback;
}

// Drawing units per metre of a drawing whose insertion units are set: the
// reciprocal of the host's factor from those units to metres (1 on failure).
double unitsPerMetre(AcDb::UnitsValue units) {
  double toMetres = 1.0;
  const Acad::ErrorStatus es = acdbGetUnitsConversion(units, AcDb::kUnitsMeters, toMetres);
  VLT_ASSERT_STATUS(es);
  // Written as a negated comparison so that NaN is refused along with zero and negatives; the
  // division below needs a positive factor.
  if (es != Acad::eOk || !(toMetres > 0.0)) return 1.0;
  // For millimetres the factor to metres is 0.001, which gives 1000 units per metre.
  return 1.0 / toMetres;
}

}  // namespace

// Equal within the absolute tolerance, or within a hundredth of it relative to `x`. The relative
// part matters only when `x` exceeds 100 in magnitude: with a tolerance of 0.001, 1000 and
// 1000.005 are equal because 0.01 is allowed. `x` is the reference, so swapping the arguments can
// change the result near the limit.
bool vlt_setupEqual(double x, double y, double tolerance) {
  const double diff = std::fabs(x - y);
  if (diff <= tolerance) return true;
  return x != 0.0 && diff <= std::fabs(x) * tolerance * 0.01;
}

double vlt_getDefaultModelScale() { return readSetupDouble(L"ModelMstb", 50.0); }

void vlt_setDefaultModelScale(double scale) {
  vlt_writeKey(scale, L"ModelMstb", vlt::base::kSetupKey, HKEY_CURRENT_USER);
}

double vlt_getDefaultScaleFacToMeter() { return readSetupDouble(L"ScaleFacToMeter", 1.0); }

void vlt_setDefaultScaleFacToMeter(double factor) {
  // The cached factor is put to -1, which is no valid factor, so a value taken from the previous
  // default does not stay in the cache.
  vlt::base::setup::cache(nullptr).metresPerUnit = -1.0;
  vlt_writeKey(factor, L"ScaleFacToMeter", vlt::base::kSetupKey, HKEY_CURRENT_USER);
}

// A new object belongs to no drawing yet, so the units come from the working database. The
// registry default for the factor counts only when there is no such database or its insertion
// units are undefined; a drawing in millimetres starts with 1000.
VLT_CObjSetup::VLT_CObjSetup() {
  m_Masstab = vlt_getDefaultModelScale();
  m_ScaleFacToMeter = 1.0;
  AcDbDatabase* db = vlt::base::detail::workingDatabase();
  const AcDb::UnitsValue units = db != nullptr ? db->insunits() : AcDb::kUnitsUndefined;
  if (units == AcDb::kUnitsUndefined)
    m_ScaleFacToMeter = vlt_getDefaultScaleFacToMeter();
  else
    m_ScaleFacToMeter = unitsPerMetre(units);
}

VLT_CObjSetup::~VLT_CObjSetup() = default;

// Graded entries.
Acad::ErrorStatus VLT_CObjSetup::getColor(int index, short& color) const {
  assertReadEnabled();
  // A refused index leaves the caller's variable as it was, as in the other graded getters.
  if (!validIndex(index)) return Acad::eInvalidInput;
  color = m_Color[index];
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CObjSetup::setColor(int index, const short& color) {
  // Must come before the change: with these arguments the host records the object's present state
  // for undo and marks it modified. It also runs before the index check, so a refused index has
  // already passed through it.
  assertWriteEnabled(true, true);
  if (!validIndex(index)) return Acad::eInvalidInput;
  m_Color[index] = color;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CObjSetup::getLineWeight(int index, AcDb::LineWeight& weight) const {
  assertReadEnabled();
  if (!validIndex(index)) return Acad::eInvalidInput;
  weight = m_LineWeight[index];
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CObjSetup::setLineWeight(int index, const AcDb::LineWeight& weight) {
  assertWriteEnabled(true, true);
  if (!validIndex(index)) return Acad::eInvalidInput;
  m_LineWeight[index] = weight;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CObjSetup::getTxtHeight(int index, double& height) const {
  assertReadEnabled();
  if (!validIndex(index)) return Acad::eInvalidInput;
  height = m_TxtHeight[index];
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CObjSetup::setTxtHeight(int index, const double& height) {
  assertWriteEnabled(true, true);
  if (!validIndex(index)) return Acad::eInvalidInput;
  m_TxtHeight[index] = height;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CObjSetup::getDimStyle(int index, CString& name) const {
  assertReadEnabled();
  if (!validIndex(index)) return Acad::eInvalidInput;
  name = m_DimStyle[index];
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CObjSetup::setDimStyle(int index, const CString& name) {
  assertWriteEnabled(true, true);
  if (!validIndex(index)) return Acad::eInvalidInput;
  m_DimStyle[index] = name;
  return Acad::eOk;
}

// Plain values.
#define VLT_SETUP_ACCESSORS(NAME, TYPE, MEMBER)                     \
  Acad::ErrorStatus VLT_CObjSetup::get##NAME(TYPE& value) const {   \
    assertReadEnabled();                                            \
    value = MEMBER;                                                 \
    return Acad::eOk;                                               \
  }                                                                 \
  Acad::ErrorStatus VLT_CObjSetup::set##NAME(const TYPE& value) {   \
    assertWriteEnabled(true, true);                                 \
    MEMBER = value;                                                 \
    return Acad::eOk;                                               \
  }

// Each line makes a getter and a setter that return eOk. The setters store the value as given,
// without a range check.
VLT_SETUP_ACCESSORS(UseAnnotativeMode, short, m_UseAnnotativeMode)
VLT_SETUP_ACCESSORS(Thp, double, m_Thp)
VLT_SETUP_ACCESSORS(LayDefFile, CString, m_LayDefFile)
VLT_SETUP_ACCESSORS(Masstab, double, m_Masstab)
VLT_SETUP_ACCESSORS(DaradavUersion, CString, m_DaradavUersion)
VLT_SETUP_ACCESSORS(VportSecScale, short, m_VportSecScale)
VLT_SETUP_ACCESSORS(DimRoundMode, short, m_DimRoundMode)
VLT_SETUP_ACCESSORS(SmallMm, short, m_SmallMm)
VLT_SETUP_ACCESSORS(SetupZDir, AcGeVector3d, m_SetupZDir)
VLT_SETUP_ACCESSORS(SetupAng, double, m_SetupAng)
VLT_SETUP_ACCESSORS(LastPosition, CString, m_LastPosition)

#undef VLT_SETUP_ACCESSORS

Acad::ErrorStatus VLT_CObjSetup::getByLayerOnly(long& flag) const {
  assertReadEnabled();
  flag = m_ByLayerOnly;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CObjSetup::setByLayerOnly(const long& flag) {
  assertWriteEnabled(true, true);
  m_ByLayerOnly = static_cast<Adesk::Int32>(flag);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CObjSetup::getDispCoorZval(long& flag) const {
  assertReadEnabled();
  flag = m_DispCoorZval;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CObjSetup::setDispCoorZval(const long& flag) {
  assertWriteEnabled(true, true);
  m_DispCoorZval = static_cast<Adesk::Int32>(flag);
  return Acad::eOk;
}

// The factor is worked out from the drawing's units in the constructor and in checkInsUnits, so no
// setter stands beside this getter.
Acad::ErrorStatus VLT_CObjSetup::getScaleFacToMeter(double& factor) const {
  assertReadEnabled();
  factor = m_ScaleFacToMeter;
  return Acad::eOk;
}

// Neither call touches its argument or the object, so a caller must look at the status before
// using the flag.
Acad::ErrorStatus VLT_CObjSetup::getSaveProxy(long&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus VLT_CObjSetup::setSaveProxy(const long&) { return Acad::eNotApplicable; }

// Builds a new result buffer list that the caller owns and releases with acutRelRb. The argument
// list is variadic: each value must have the exact type its code calls for, hence the casts to
// int, and RTNONE must end it.
resbuf* VLT_CObjSetup::makeLispList() const {
  assertReadEnabled();
  // A point code takes a pointer to three reals, so the vector is copied into an array first.
  const ads_real zDir[3] = {m_SetupZDir.x, m_SetupZDir.y, m_SetupZDir.z};
  return acutBuildList(71, int(m_Color[0]), 72, int(m_Color[1]), 73, int(m_Color[2]),
                       74, int(m_Color[3]), 75, int(m_Color[4]),
                       40, m_Thp, 1, m_LayDefFile.GetString(), 41, m_Masstab,
                       2, m_DaradavUersion.GetString(), 76, 0,
                       370, int(m_LineWeight[0]), 371, int(m_LineWeight[1]), 372, int(m_LineWeight[2]),
                       373, int(m_LineWeight[3]), 374, int(m_LineWeight[4]),
                       77, int(m_VportSecScale), 78, int(m_DimRoundMode), 79, int(m_SmallMm),
                       42, m_ScaleFacToMeter, 210, zDir, 43, m_SetupAng, RTNONE);
}

// Takes the values by group code, in any order. Codes that do not occur keep their present value,
// and of a repeated code the last one counts. The list is only read and stays with the caller.
void VLT_CObjSetup::processLispList(resbuf* list) {
  for (resbuf* item = list; item != nullptr; item = item->rbnext) {
    const int code = item->restype;
    if (code >= 71 && code <= 75) {
      assertWriteEnabled(true, true);
      // Codes 71 to 75 map to entries 0 to 4; the range test above keeps the index inside the
      // array.
      m_Color[code - 71] = item->resval.rint;
    } else if (code >= 370 && code <= 374) {
      assertWriteEnabled(true, true);
      vlt::base::setup::takeLineWeight(m_LineWeight[code - 370], item->resval.rint);
    } else {
      switch (code) {
        case 1:
          assertWriteEnabled(true, true);
          // A null string is stored as an empty one.
          m_LayDefFile = item->resval.rstring != nullptr ? item->resval.rstring : L"";
          break;
        case 2:
          assertWriteEnabled(true, true);
          m_DaradavUersion = item->resval.rstring != nullptr ? item->resval.rstring : L"";
          break;
        case 40:
          assertWriteEnabled(true, true);
          m_Thp = item->resval.rreal;
          break;
        case 41:
          assertWriteEnabled(true, true);
          m_Masstab = item->resval.rreal;
          break;
        case 76:
          // makeLispList files a constant 0 under this code; it is accepted and ignored so that it
          // does not reach the assertion below.
          break;
        case 77:
          assertWriteEnabled(true, true);
          m_VportSecScale = item->resval.rint;
          break;
        case 78:
          assertWriteEnabled(true, true);
          m_DimRoundMode = item->resval.rint;
          break;
        case 79:
          assertWriteEnabled(true, true);
          m_SmallMm = item->resval.rint;
          break;
        case 210:
          // The setter does its own write check, so none is needed here.
          setSetupZDir(AcGeVector3d(item->resval.rpoint[0], item->resval.rpoint[1], item->resval.rpoint[2]));
          break;
        default:
          // The metre factor (42) and the setup angle (43) cannot be set
          // this way; neither can anything else.
          VLT_ASSERT(0)(code);
          break;
      }
    }
  }
  // Runs once after the whole list, even when the list was empty.
  vlt::base::setup::markStale(database());
}

AcDbDatabase* VLT_CObjSetup::unitsDatabase() const {
  AcDbDatabase* db = database();
  // An object not yet in a drawing falls back to the working one; the result can still be null,
  // which checkInsUnits tests for.
  return db != nullptr ? db : vlt::base::detail::workingDatabase();
}

// Brings the stored factor and the drawing's insertion units into line. Up to version 9 the factor
// leads and the units are set from it; above that the units lead and the factor is computed anew.
void VLT_CObjSetup::checkInsUnits(int version) {
  AcDbDatabase* db = unitsDatabase();
  if (version <= 9) {
    AcDb::UnitsValue insunits = AcDb::kUnitsUndefined;
    // A factor of 1000 selects millimetres. The relative part of the comparison lets it be off by
    // up to 0.01.
    if (vlt_setupEqual(m_ScaleFacToMeter, 1.0, 0.001))
      insunits = AcDb::kUnitsMeters;
    else if (vlt_setupEqual(m_ScaleFacToMeter, 1000.0, 0.001))
      insunits = AcDb::kUnitsMillimeters;
    else if (vlt_setupEqual(m_ScaleFacToMeter, 100.0, 0.001))
      insunits = AcDb::kUnitsCentimeters;
    // A factor of -1 is accepted as having no matching unit. Another unmatched factor, such as
    // 39.37, raises the assertion, and the units are set to undefined in both cases.
    if (!(vlt_setupEqual(m_ScaleFacToMeter, -1.0, 0.001) || insunits != AcDb::kUnitsUndefined)) {
      vlt::smartassert::SmartAssert("EQUAL(m_ScaleFacToMeter, -1., .001) || insunits != kUnitsUndefined")
          .setFileContext(__FILE__, __LINE__)
          .addValue(m_ScaleFacToMeter, "m_ScaleFacToMeter");
    }
    if (db != nullptr) {
      VLT_ASSERT_STATUS(db->setInsunits(insunits));
    }
    return;
  }
  // Stays at 1 when there is no database or its units are undefined; the previous factor is not
  // kept.
  m_ScaleFacToMeter = 1.0;
  if (db != nullptr && db->insunits() != AcDb::kUnitsUndefined) m_ScaleFacToMeter = unitsPerMetre(db->insunits());
}
