#pragma once
// vlt::System: what the drawing side needs of one analysis database of a
// drawing: its structural system type, gravity orientation, the
// transformation between drawing coordinates and the database's axes and
// length unit (vlt::Converter), the system box, node counters, the point
// size, the visual settings and named properties. A system is filled from
// the records of its store and written back to them:
//
//   10/0    the system record (typeADB_SYST), kept byte for byte
//   10/100  the visual settings (vlt::detail::readVisSettings)
//   10/101  the settings block (two words carried, the point size)
//   10/102  the unit information (vlt::PersistentSystemInfo)
//   0/98    the legacy symbol setup, read only
//
// The system manager (vlt::SystemManager) makes one system per store of a
// drawing when it is loaded; drawing code reaches it through vlt::UseSystem.
#include "vltadbaccess/adb.h"
#include "vltadbaccess/blob.h"
#include "vltdocument/properties.h"
#include "vltdocument/systemtype.h"
#include "vltgeometry/settings.h"

#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vlt {

// Record 10/102, 16 bytes, little-endian.
struct PersistentSystemInfo {
  std::int32_t version = 2;
  std::int32_t drawing_unit = 13;  // 13 (factor 1.0), 15 (0.01), 16 (0.001)
  double drawing_unit_wcs2adb = 1.0;
};
static_assert(sizeof(PersistentSystemInfo) == 16);

// The interpreted start of record 10/0; a valid record is longer than these
// 96 bytes, and the system keeps every byte of it.
struct tagADB_SYST {
  std::int32_t iprob;   // system type code
  std::int32_t iachs;   // gravity axis: 1, 2, 3 for +X, +Y, +Z, negative for -X, -Y, -Z
  std::int32_t anzkn;
  std::int32_t maxkn;
  std::int32_t igdiv;
  std::int32_t igres;   // set on every load from the system type
  float box_min[3];     // the system box, in database coordinates
  float box_max[3];
  float m_tg[12];       // origin, x, y, z axis of a frame in drawing coordinates
};
using typeADB_SYST = tagADB_SYST;
static_assert(sizeof(tagADB_SYST) == 96);

// The size of a system record the system manager builds.
inline constexpr std::uint32_t kBuiltSystemRecordSize = 352;

enum GravityOrientation : std::int32_t {
  kGravityMinusZ = -3,
  kGravityMinusY = -2,
  kGravityMinusX = -1,
  kGravityUnknown = 0,
  kGravityPlusX = 1,
  kGravityPlusY = 2,
  kGravityPlusZ = 3,
};

// Conversion between drawing coordinates (WCS, drawing units) and those of
// an analysis database: a transformation of the axes and a length factor.
class Converter {
 public:
  // The transformation WCS to database and the factor for lengths from
  // drawing to database units. Entries of the inverse below 1e6 times the
  // double epsilon in size are set to 0.
  void prepare(const AcGeMatrix3d& wcs2adb, double wcs2adbScale);

  double toAdb(const double& d) const { return m_wcs2adbScale * d; }
  double fromAdb(const double& d) const { return d * m_adb2wcsScale; }
  AcGePoint3d toAdb(const AcGePoint3d& p) const;
  AcGePoint3d fromAdb(const AcGePoint3d& p) const;
  AcGeVector3d toAdb(const AcGeVector3d& v) const;
  AcGeVector3d fromAdb(const AcGeVector3d& v) const;
  AcGeVector3d normalToAdb(const AcGeVector3d& n) const;
  AcGeVector3d normalFromAdb(const AcGeVector3d& n) const;
  AcGeVector2d scaleToAdb(const AcGeVector2d& v) const;
  AcGeVector2d scaleFromAdb(const AcGeVector2d& v) const;

  const AcGeMatrix3d& getWcs2Adb() const { return m_wcs2adb; }
  const AcGeMatrix3d& getAdb2Wcs() const { return m_adb2wcs; }
  double wcs2adbScale() const { return m_wcs2adbScale; }
  double adb2wcsScale() const { return m_adb2wcsScale; }

 private:
  AcGeMatrix3d m_wcs2adb;
  AcGeMatrix3d m_adb2wcs;
  double m_adb2wcsScale = 1.0;
  double m_wcs2adbScale = 1.0;
};

class System {
 public:
  enum GroupLayerMode : std::int32_t { kGroupLayerModeDefault = 1 };

  // Record 10/101, 16 bytes: two words carried as they stand, the point size.
  struct SettingsBlock {
    std::int32_t word0 = 10;
    std::int32_t word1 = 1;
    double pointSize = 0.01;
  };
  static_assert(sizeof(SettingsBlock) == 16);

  // No record 10/0, unit information {2, 13, 1.0}, identity transformation,
  // the visual settings' defaults, settings block {10, 1, 0.01}.
  System();
  ~System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  // Records 10/0 and 10/102 (the unit information; without it, the unit is
  // measured from the frame in 10/0), the transformation from the gravity
  // axis, the legacy symbol setup 0/98; false only without record 10/0.
  bool updateFrom(vlt::adb::IAdb& adb);
  // The visual settings from 10/100, or all defaults; true.
  bool updateVisFrom(vlt::adb::IAdb& adb);
  // The settings block reset, then the first 16 bytes of 10/101 over it; true.
  bool updateSettingsFrom(vlt::adb::IAdb& adb);
  // Writes 10/102 and 10/0; false when the store is not open or a write fails.
  bool updateTo(vlt::adb::IAdb& adb);
  // Writes 10/100; false when the store is not open or the write fails.
  bool updateVisTo(vlt::adb::IAdb& adb);
  // Writes 10/101; false when the write fails.
  bool updateSettingsTo(vlt::adb::IAdb& adb);

  // The type from the record's iprob: 0 and 20 give 0, 10 to 19 give 1, 30,
  // 31, 34 and 35 give 3; other codes are reported and give 0.
  SYSTEM get_type() const;
  SYSTEM get_system() const { return get_type(); }
  static SYSTEM get_type(const tagADB_SYST& record);

  // iachs when it is one of -3..-1, 1..3; otherwise 0 (reported when there
  // is a record).
  GravityOrientation gravityDirection() const;
  // (0, -1, 0) for type 1, else (0, 0, -1).
  AcGeVector3d gravityDirectionVectorWcs() const;
  AcGeVector3d gravityDirectionVectorWcs2() const { return gravityDirectionVectorWcs(); }
  static AcGeVector3d gravityDirectionVectorWcs(SYSTEM type);
  // The WCS gravity vector in database axes.
  AcGeVector3d gravityDirectionVector() const;

  const AcGeMatrix3d& xformWcs2Adb() const { return m_xform; }
  const Converter& converter() const { return m_converter; }

  // The database's axes (and origin) in drawing coordinates.
  void getCoordinateSystem(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const;
  void getCoordinateSystem(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const;
  // The matrix that takes the world frame onto the database's frame.
  void getCoordinateSystem(AcGeMatrix3d& matrix) const;

  // The system box in database coordinates; (0,0,0)-(20,20,0) without record.
  void getExtents(AcGePoint3d& min, AcGePoint3d& max) const;
  // The same in drawing coordinates (the corners not re-ordered).
  void getExtentsWCS(AcGePoint3d& min, AcGePoint3d& max) const;
  // Stores the box given in drawing coordinates; corners out of order are
  // reported and stored as given.
  void set_sys_box(const AcGePoint3d& min, const AcGePoint3d& max);
  // A box of two zero corners becomes (0,0,0)-(20,20,0).
  void setDefaultExtents();

  // Words of record 10/0. A word that a short record does not hold reads as
  // 0 and is not written; without record the getters give 0 (igdiv 10000)
  // and the setters do nothing, both reported.
  int get_igdiv() const;
  int get_sys_maxkn() const;
  void set_sys_maxkn(int value);
  int get_sys_anzkn() const;
  void set_sys_anzkn(int value);
  void set_sys_numkn(int value);

  int drawingUnit() const { return m_sysInfo->drawing_unit; }
  double scaleWcs2Adb() const { return m_sysInfo->drawing_unit_wcs2adb; }
  // 1 / scaleWcs2Adb(); a factor that is not a finite number above 0 is
  // reported and gives 1.0.
  double scaleAdb2Wcs() const;

  double pointSize() const { return m_settings.pointSize; }
  void setPointSize(double size) { m_settings.pointSize = size; }

  vlt::settings::Settings& visSettings() { return m_vis; }
  const vlt::settings::Settings& visSettings() const { return m_vis; }
  vlt::property_owner<std::string>& properties() { return m_properties; }
  const vlt::property_owner<std::string>& properties() const { return m_properties; }

  bool editable() const { return m_editable; }
  // Not filed: a system is read as not editable; the editing session (and
  // tests) open it for editing.
  void setEditable(bool editable) { m_editable = editable; }
  bool isPrestressed() const { return false; }
  GroupLayerMode getGroupLayerMode() const { return kGroupLayerModeDefault; }

  // The system's copy of record 10/0 (empty without one).
  const vlt::Blob& systemRecord() const { return m_data_10_0; }
  const PersistentSystemInfo& systemInfo() const { return *m_sysInfo; }
  const SettingsBlock& settingsBlock() const { return m_settings; }

 private:
  bool hasRecord() const;
  std::int32_t word(std::size_t offset) const;
  void setWord(std::size_t offset, std::int32_t value);
  // The same for the word getters and setters: without record reported.
  std::int32_t recordWord(std::size_t offset, std::int32_t fallback) const;
  void setRecordWord(std::size_t offset, std::int32_t value);
  float real(std::size_t offset) const;
  void setReal(std::size_t offset, float value);
  void deriveUnitFromFrame();
  void buildTransformation();
  void importLegacySymbolSetup(const vlt::adb::IAdb& adb);
  double validScaleWcs2Adb() const;

  vlt::Blob m_data_10_0;
  vlt::settings::Settings m_vis;
  std::shared_ptr<PersistentSystemInfo> m_sysInfo;
  AcGeMatrix3d m_xform;
  bool m_editable = false;
  Converter m_converter;
  SettingsBlock m_settings;
  vlt::property_owner<std::string> m_properties;
};

}  // namespace vlt
