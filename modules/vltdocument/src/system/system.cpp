/*
 * Holds the analysis system's settings in memory and derives from them the transformation between
 * world and database coordinates. updateFrom() reads record 10/0 as raw bytes and 10/102 as the
 * unit information, builds the rotation from the gravity axis and hands it with the unit factor to
 * the converter. updateVisFrom() scales by that converter, so it belongs after updateFrom().
 * Setters change only the bytes in memory; updateTo() writes them back. Without a record the
 * getters report the fact and return fallbacks.
 */
#include "vltdocument/system.h"

#include "vlt_assert/report.h"
#include "vltadbaccess/adbmanager.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/log.h"
#include "vltdocument/vissettings.h"

#include "ge/tol.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>

namespace vlt {
namespace {

// Offsets of the words of record 10/0.
constexpr std::size_t kIprob = offsetof(tagADB_SYST, iprob);
constexpr std::size_t kIachs = offsetof(tagADB_SYST, iachs);
constexpr std::size_t kAnzkn = offsetof(tagADB_SYST, anzkn);
constexpr std::size_t kMaxkn = offsetof(tagADB_SYST, maxkn);
constexpr std::size_t kIgdiv = offsetof(tagADB_SYST, igdiv);
constexpr std::size_t kIgres = offsetof(tagADB_SYST, igres);
constexpr std::size_t kBoxMin = offsetof(tagADB_SYST, box_min);
constexpr std::size_t kBoxMax = offsetof(tagADB_SYST, box_max);
constexpr std::size_t kFrame = offsetof(tagADB_SYST, m_tg);

// Absolute tolerance for matching an axis length to a unit factor. It has to stay well below
// 0.009, the gap between 0.01 and 0.001, or the two units could no longer be told apart.
constexpr double kUnitTolerance = 0.0005;

void log(const std::string& line) { vlt::LogStream("sys", vlt::LogLevel::DEBUG) << line << "\n"; }

template <class T>
std::string tripleText(const char* kind, const T& v) {
  std::ostringstream text;
  text << kind << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return text.str();
}

// An unknown unit code returns 0.0 with `known` false, so the caller has to test `known` before
// using the factor as a scale.
double unitFactor(std::int32_t unit, bool& known) {
  known = true;
  switch (unit) {
    case 13: return 1.0;
    case 15: return 0.01;
    case 16: return 0.001;
    default: known = false; return 0.0;
  }
}

// The finite test is needed as well as the sign test, since infinity is also greater than zero.
bool factorUsable(double factor) { return std::isfinite(factor) && factor > 0.0; }

void reportNoRecord() { VLT_REPORT("!m_data_10_0.is_empty()"); }

}  // namespace

// The converter starts with the default matrix and scale 1, so conversions are defined even before
// a record has been loaded.
System::System()
    : m_vis(&vlt::detail::setVisDefaults), m_sysInfo(std::make_shared<PersistentSystemInfo>()) {
  m_converter.prepare(AcGeMatrix3d(), 1.0);
}

System::~System() = default;

bool System::hasRecord() const { return !m_data_10_0.empty(); }

// Reads through memcpy because the record is a plain byte buffer with no promise of alignment. An
// offset whose four bytes do not fit in the record gives 0, so a short or empty record reads as
// zeros.
std::int32_t System::word(std::size_t offset) const {
  std::int32_t value = 0;
  if (offset + sizeof value <= m_data_10_0.size()) std::memcpy(&value, m_data_10_0.data() + offset, sizeof value);
  return value;
}

// A write that does not fit is dropped without notice; the record never grows.
void System::setWord(std::size_t offset, std::int32_t value) {
  if (offset + sizeof value <= m_data_10_0.size()) std::memcpy(m_data_10_0.data() + offset, &value, sizeof value);
}

float System::real(std::size_t offset) const {
  float value = 0;
  if (offset + sizeof value <= m_data_10_0.size()) std::memcpy(&value, m_data_10_0.data() + offset, sizeof value);
  return value;
}

void System::setReal(std::size_t offset, float value) {
  if (offset + sizeof value <= m_data_10_0.size()) std::memcpy(m_data_10_0.data() + offset, &value, sizeof value);
}

bool System::updateFrom(vlt::adb::IAdb& adb) {
  // The old record is replaced before the check, so a failed load leaves the system without a
  // record while the converter keeps its former state.
  m_data_10_0 = vlt::adb::readBlob(adb, 10, 0, vlt::adb::kFirst);
  if (m_data_10_0.empty()) {
    log("no system settings 10/0 available!");
    return false;
  }
  VLT_ASSERT(m_data_10_0.size() > sizeof(tagADB_SYST))(m_data_10_0.size()).error("10/0 system entry is corrupt.");

  // Starting from a new object means that fields beyond the end of a short 10/102 record keep
  // their initial values instead of those of an earlier load.
  m_sysInfo = std::make_shared<PersistentSystemInfo>();
  const vlt::Blob info = vlt::adb::readBlob(adb, 10, 102, vlt::adb::kFirst);
  if (!info.empty()) {
    log("10/102 exists.");
    std::memcpy(m_sysInfo.get(), info.data(), std::min<std::size_t>(info.size(), sizeof(PersistentSystemInfo)));
    // Before version 2 the factor is worked out from the unit code: code 16 gives 0.001. An
    // unknown code is reported and the factor stays as it was read.
    if (m_sysInfo->version < 2) {
      log("10/102: upgrading from previous version.");
      bool known = false;
      const double factor = unitFactor(m_sysInfo->drawing_unit, known);
      if (known) {
        m_sysInfo->drawing_unit_wcs2adb = factor;
      } else {
        VLT_REPORT("0")(m_sysInfo->drawing_unit);
      }
    }
    // Marks the data as upgraded, so that once updateTo() has saved it the next load takes the
    // stored factor as it is.
    m_sysInfo->version = 2;
  } else {
    log("10/102: does not exist. updating from 10/0.");
    deriveUnitFromFrame();
  }

  // The order matters from here on: the rotation needs the loaded record, the converter needs the
  // rotation and the unit factor, and the scaling of the visual settings needs the converter.
  buildTransformation();
  switch (get_type()) {
    // igres is overwritten in the loaded record according to the system type, whatever the store
    // held. The new value reaches the store only through updateTo().
    case 0: setWord(kIgres, 127); break;
    case 1: setWord(kIgres, 35); break;
    case 3: setWord(kIgres, 28); break;
    default: break;
  }
  m_converter.prepare(m_xform, validScaleWcs2Adb());
  log("iprob = " + std::to_string(word(kIprob)));
  importLegacySymbolSetup(adb);
  m_vis.scaleBy(m_vis.getRawSize(1).value * m_converter.adb2wcsScale());
  return true;
}

// Used when there is no 10/102 record. The factor is the length of the stored x axis: (0.01, 0, 0)
// gives 0.01 and unit code 15.
void System::deriveUnitFromFrame() {
  const AcGePoint3d origin(real(kFrame), real(kFrame + 4), real(kFrame + 8));
  const AcGeVector3d x(real(kFrame + 12), real(kFrame + 16), real(kFrame + 20));
  const AcGeVector3d y(real(kFrame + 24), real(kFrame + 28), real(kFrame + 32));
  const AcGeVector3d z(real(kFrame + 36), real(kFrame + 40), real(kFrame + 44));
  const std::string originText = tripleText("Point3d", origin);
  const std::string xText = tripleText("Vector3d", x);
  const std::string yText = tripleText("Vector3d", y);
  const std::string zText = tripleText("Vector3d", z);
  VLT_ASSERT(!x.isZeroLength())(originText)(xText)(yText)(zText).error("invalid xform");
  VLT_ASSERT(!y.isZeroLength())(originText)(xText)(yText)(zText).error("invalid xform");
  VLT_ASSERT(!z.isZeroLength())(originText)(xText)(yText)(zText).error("invalid xform");
  // The frame's matrix takes the world X axis onto the stored x axis: the
  // unit factor is that axis's length.
  AcGeMatrix3d frame;
  frame.setCoordSystem(origin, x, y, z);
  AcGeVector3d unitX = AcGeVector3d::kXAxis;
  const double length = unitX.transformBy(frame).length();
  m_sysInfo->drawing_unit_wcs2adb = length;
  if (std::fabs(length - 1.0) < kUnitTolerance) {
    m_sysInfo->drawing_unit = 13;
  } else if (std::fabs(length - 0.01) < kUnitTolerance) {
    m_sysInfo->drawing_unit = 15;
  } else if (std::fabs(length - 0.001) < kUnitTolerance) {
    m_sysInfo->drawing_unit = 16;
  } else {
    // A length that matches no known unit gets code 13, but the measured length stays in force as
    // the factor.
    m_sysInfo->drawing_unit = 13;
  }
}

// Finds the rotation that carries the world gravity direction onto the database axis named by the
// record, and stores it in m_xform. It is a pure rotation; the unit factor is kept apart and
// applied by the converter.
void System::buildTransformation() {
  // Gravity along -Z applies when the record names none of the six axes below.
  AcGeVector3d gAdb(0, 0, -1);
  switch (gravityDirection()) {
    case -3: gAdb.set(0, 0, -1); break;
    case -2: gAdb.set(0, -1, 0); break;
    case -1: gAdb.set(-1, 0, 0); break;
    case 1: gAdb.set(1, 0, 0); break;
    case 2: gAdb.set(0, 1, 0); break;
    case 3: gAdb.set(0, 0, 1); break;
    default: break;
  }
  const AcGeVector3d gWcs = gravityDirectionVectorWcs();
  AcGeMatrix3d m;
  if (gWcs.isCodirectionalTo(gAdb)) {
    // The axes agree.
  } else if (gWcs.isParallelTo(gAdb)) {
    // For opposite directions the cross product is zero and gives no axis. World gravity is -Y or
    // -Z, both at right angles to X, so half a turn about X reverses it.
    m = AcGeMatrix3d::rotation(M_PI, AcGeVector3d::kXAxis);
  } else {
    // Example: world gravity (0,-1,0) and database gravity (0,0,-1) give 90 degrees about (1,0,0),
    // which takes -Y to -Z.
    m = AcGeMatrix3d::rotation(gWcs.angleTo(gAdb), gWcs.crossProduct(gAdb));
  }
  // No world axis may end up more than 10 degrees from the database's +X
  // when none did: the frame is turned half about the gravity axis then.
  AcGeTol frameTol;
  frameTol.setEqualVector(0.17453292519943295);
  const AcGeMatrix3d inverse = m.inverse();
  bool alongX = false;
  for (const AcGeVector3d& axis : {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis}) {
    AcGeVector3d image = axis;
    if (image.transformBy(inverse).isCodirectionalTo(AcGeVector3d::kXAxis, frameTol)) alongX = true;
  }
  // The half turn acts first and leaves gravity where it is, so the alignment above survives.
  // Example: with world gravity -Z and axis code -1, the inverse takes Z to -X and no axis reaches
  // +X; after the turn it takes Z to +X.
  if (!alongX) m = m * AcGeMatrix3d::rotation(M_PI, gWcs);
  m_xform = m;
}

bool System::updateVisFrom(vlt::adb::IAdb& adb) {
  const vlt::Blob record = vlt::adb::readBlob(adb, 10, 100, vlt::adb::kFirst);
  if (!record.empty()) {
    log("visual: loading");
    vlt::serialization::BinaryInArchive archive(record.data(), record.size());
    const std::int32_t version = vlt::detail::readVisSettings(m_vis, archive);
    VLT_ASSERT(version > 0).error("failed to load vis settings");
    // Defaults are applied after reading, with the version found in the record, while the branch
    // below passes the current version and true.
    vlt::detail::setVisDefaults(m_vis, static_cast<std::uint32_t>(version), false);
  } else {
    log("visual: defaulting");
    vlt::detail::setVisDefaults(m_vis, m_vis.getVersion(), true);
  }
  m_vis.scaleBy(m_vis.getRawSize(1).value * m_converter.adb2wcsScale());
  return true;
}

bool System::updateSettingsFrom(vlt::adb::IAdb& adb) {
  // Resetting first gives fields that a shorter record does not cover their default values.
  m_settings = SettingsBlock();
  const vlt::Blob record = vlt::adb::readBlob(adb, 10, 101, vlt::adb::kFirst);
  if (!record.empty())
    std::memcpy(&m_settings, record.data(), std::min<std::size_t>(record.size(), sizeof m_settings));
  return true;
}

// Writes the unit information first and then record 10/0. Without a record only the former is
// stored, and the result then speaks for that write alone.
bool System::updateTo(vlt::adb::IAdb& adb) {
  VLT_REPORT_IF(adb.isOpen(), "db.isOpen()");
  if (!adb.isOpen()) return false;
  const ad_error_t infoStatus = adb.write(10, 102, m_sysInfo.get(), sizeof(PersistentSystemInfo), vlt::adb::kFirst);
  VLT_ASSERT(infoStatus == AD_ERR_NONE)(infoStatus);
  if (m_data_10_0.empty()) {
    reportNoRecord();
    return infoStatus == AD_ERR_NONE;
  }
  const ad_error_t status = adb.write(10, 0, m_data_10_0.data(), m_data_10_0.size(), vlt::adb::kFirst);
  VLT_ASSERT(status == AD_ERR_NONE)(status);
  return infoStatus == AD_ERR_NONE && status == AD_ERR_NONE;
}

bool System::updateVisTo(vlt::adb::IAdb& adb) {
  VLT_REPORT_IF(adb.isOpen(), "db.isOpen()");
  if (!adb.isOpen()) return false;
  vlt::serialization::BinaryOutArchive archive;
  vlt::detail::writeVisSettings(m_vis, archive);
  // The archive's marker is the number of bytes to store.
  const ad_error_t status = adb.write(10, 100, archive.data(), archive.marker(), vlt::adb::kFirst);
  VLT_ASSERT(status == AD_ERR_NONE)(status);
  return status == AD_ERR_NONE;
}

bool System::updateSettingsTo(vlt::adb::IAdb& adb) {
  const ad_error_t status = adb.write(10, 101, &m_settings, sizeof m_settings, vlt::adb::kFirst);
  VLT_ASSERT(status == AD_ERR_NONE)(status);
  return status == AD_ERR_NONE;
}

// Maps iprob to the system type: 0 and 20 are RAUM, 10 to 19 SYSTEM_1, and 30, 31, 34 and 35
// SYSTEM_3. Other values, such as 9 or 25, are reported and treated as RAUM.
SYSTEM System::get_type(const tagADB_SYST& record) {
  const std::int32_t iprob = record.iprob;
  switch (iprob) {
    case 0:
    case 20: return RAUM;
    case 30:
    case 31:
    case 34:
    case 35: return SYSTEM_3;
    default: break;
  }
  if (iprob >= 10 && iprob <= 19) return SYSTEM_1;
  VLT_ASSERT(iprob != 9)(iprob).error("invalid/unsupported system type");
  VLT_REPORT("0")(iprob).error("System::get_type() encountered an invalid system type. Using 'RAUM'.");
  return RAUM;
}

SYSTEM System::get_type() const {
  if (!hasRecord()) {
    reportNoRecord();
    return RAUM;
  }
  // Only iprob is filled in, as it is the one field the static overload reads.
  tagADB_SYST record{};
  record.iprob = word(kIprob);
  return get_type(record);
}

GravityOrientation System::gravityDirection() const {
  if (!hasRecord()) return kGravityUnknown;
  const std::int32_t iachs = word(kIachs);
  VLT_REPORT_IF(iachs != 0 && iachs >= -3 && iachs <= 3, "iachs!=0 && iachs >= -3 && iachs <= 3")(iachs)
      .error("unknown/unhandled IACHS");
  if (iachs == 0 || iachs < -3 || iachs > 3) return kGravityUnknown;
  // The cast relies on the enumerators having the same numbers as the stored axis codes.
  return static_cast<GravityOrientation>(iachs);
}

AcGeVector3d System::gravityDirectionVectorWcs(SYSTEM type) {
  return type == SYSTEM_1 ? AcGeVector3d(0, -1, 0) : AcGeVector3d(0, 0, -1);
}

AcGeVector3d System::gravityDirectionVectorWcs() const {
  return gravityDirectionVectorWcs(hasRecord() ? get_type() : RAUM);
}

// World gravity turned into database axes by m_xform, so it reflects the last
// buildTransformation().
AcGeVector3d System::gravityDirectionVector() const {
  AcGeVector3d g = gravityDirectionVectorWcs();
  return g.transformBy(m_xform).normal();
}

// Returns the database axes as unit vectors in world coordinates, by sending each one through the
// inverse matrix.
void System::getCoordinateSystem(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const {
  const AcGeMatrix3d& a = m_converter.getAdb2Wcs();
  x = AcGeVector3d::kXAxis;
  y = AcGeVector3d::kYAxis;
  z = AcGeVector3d::kZAxis;
  x = x.transformBy(a).normal();
  y = y.transformBy(a).normal();
  z = z.transformBy(a).normal();
}

void System::getCoordinateSystem(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const {
  getCoordinateSystem(x, y, z);
  origin = (m_converter.getAdb2Wcs() * AcGePoint3d::kOrigin) * m_converter.adb2wcsScale();
}

void System::getCoordinateSystem(AcGeMatrix3d& matrix) const {
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  getCoordinateSystem(origin, x, y, z);
  matrix = AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                       AcGeVector3d::kZAxis, origin, x, y, z);
}

void System::getExtents(AcGePoint3d& min, AcGePoint3d& max) const {
  if (!hasRecord()) {
    reportNoRecord();
    // Without a record the extents are a flat 20 by 20 square at the origin.
    min.set(0, 0, 0);
    max.set(20, 20, 0);
    return;
  }
  min.set(real(kBoxMin), real(kBoxMin + 4), real(kBoxMin + 8));
  max.set(real(kBoxMax), real(kBoxMax + 4), real(kBoxMax + 8));
}

void System::getExtentsWCS(AcGePoint3d& min, AcGePoint3d& max) const {
  getExtents(min, max);
  const AcGeMatrix3d& a = m_converter.getAdb2Wcs();
  min = (a * min) * m_converter.adb2wcsScale();
  max = (a * max) * m_converter.adb2wcsScale();
}

// Takes the box in world coordinates and stores its corners in database units: with no rotation
// and factor 0.001, a corner at x = 5000 is stored as 5.
void System::set_sys_box(const AcGePoint3d& min, const AcGePoint3d& max) {
  if (!hasRecord()) {
    reportNoRecord();
    return;
  }
  const std::string minText = tripleText("Point3d", min);
  const std::string maxText = tripleText("Point3d", max);
  VLT_ASSERT(min.x <= max.x)(minText)(maxText).error("invalid system box");
  VLT_ASSERT(min.y <= max.y)(minText)(maxText).error("invalid system box");
  VLT_ASSERT(min.z <= max.z)(minText)(maxText).error("invalid system box");
  const double s = m_converter.wcs2adbScale();
  const AcGePoint3d lo = (m_xform * min) * s;
  const AcGePoint3d hi = (m_xform * max) * s;
  for (unsigned i = 0; i < 3; ++i) {
    setReal(kBoxMin + 4 * i, static_cast<float>(lo[i]));
    setReal(kBoxMax + 4 * i, static_cast<float>(hi[i]));
  }
}

void System::setDefaultExtents() {
  if (!hasRecord()) {
    reportNoRecord();
    return;
  }
  AcGePoint3d min, max;
  getExtents(min, max);
  // Only a box with both corners at the origin counts as unset; it becomes (0,0,0) to (20,20,0). A
  // box that has been set is left alone.
  if (!min.asVector().isZeroLength() || !max.asVector().isZeroLength()) return;
  setReal(kBoxMax, static_cast<float>(max.x + 20));
  setReal(kBoxMax + 4, static_cast<float>(max.y + 20));
  setReal(kBoxMax + 8, static_cast<float>(max.z));
}

std::int32_t System::recordWord(std::size_t offset, std::int32_t fallback) const {
  if (!hasRecord()) {
    reportNoRecord();
    return fallback;
  }
  return word(offset);
}

void System::setRecordWord(std::size_t offset, std::int32_t value) {
  if (!hasRecord()) {
    reportNoRecord();
    return;
  }
  setWord(offset, value);
}

int System::get_igdiv() const { return recordWord(kIgdiv, 10000); }
int System::get_sys_maxkn() const { return recordWord(kMaxkn, 0); }
void System::set_sys_maxkn(int value) { setRecordWord(kMaxkn, value); }
int System::get_sys_anzkn() const { return recordWord(kAnzkn, 0); }
void System::set_sys_anzkn(int value) { setRecordWord(kAnzkn, value); }

void System::set_sys_numkn(int value) { set_sys_anzkn(value); }

// A factor that is zero, negative, infinite or not a number is replaced by 1.0, so that neither
// the converter nor scaleAdb2Wcs() divides by zero.
double System::validScaleWcs2Adb() const {
  const double factor = m_sysInfo->drawing_unit_wcs2adb;
  VLT_ASSERT(factorUsable(factor))(factor).error("m_sysInfo->drawing_unit_wcs2adb > 0.");
  return factorUsable(factor) ? factor : 1.0;
}

double System::scaleAdb2Wcs() const { return 1.0 / validScaleWcs2Adb(); }

}  // namespace vlt
