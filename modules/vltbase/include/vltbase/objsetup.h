#pragma once
// The drawing's setup object: drawing-wide presentation settings (drawing
// scale, units per metre, seven graded colour / line-weight / text-height /
// dimension-style entries, rounding and display flags, the setup direction
// and angle, the layer-definition file, a version text and the last position
// name). One per drawing under "VELTCAD"/"SETUP" (see setupaccess.h); its
// registry defaults live under the setup key of the current user.
#include "acad/resbuf.h"
#include "core/adesk.h"
#include "db/dbenums.h"
#include "db/dbmain.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"

namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CObjSetup : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CObjSetup);

  // The number of graded entries and the record version written.
  static constexpr int kEntries = 7;
  static constexpr Adesk::Int16 kCurrentVersion = 100;
  // The marker word of the binary record.
  static const Adesk::Int32 ms_rEvezOdade;

  VLT_CObjSetup();
  ~VLT_CObjSetup() override;

  // The version of the record last read (100 for a new object); no access check.
  Adesk::Int16 getSetupObjDwgVersion() const { return m_SetupObjDwgVersion; }

  // Graded entries, index 0 to 6; any other index gives eInvalidInput and
  // changes nothing.
  Acad::ErrorStatus getColor(int index, short& color) const;
  Acad::ErrorStatus setColor(int index, const short& color);
  Acad::ErrorStatus getLineWeight(int index, AcDb::LineWeight& weight) const;
  Acad::ErrorStatus setLineWeight(int index, const AcDb::LineWeight& weight);
  Acad::ErrorStatus getTxtHeight(int index, double& height) const;
  Acad::ErrorStatus setTxtHeight(int index, const double& height);
  Acad::ErrorStatus getDimStyle(int index, CString& name) const;
  Acad::ErrorStatus setDimStyle(int index, const CString& name);

  Acad::ErrorStatus getUseAnnotativeMode(short& mode) const;
  Acad::ErrorStatus setUseAnnotativeMode(const short& mode);
  Acad::ErrorStatus getThp(double& thp) const;
  Acad::ErrorStatus setThp(const double& thp);
  Acad::ErrorStatus getLayDefFile(CString& file) const;
  Acad::ErrorStatus setLayDefFile(const CString& file);
  Acad::ErrorStatus getMasstab(double& scale) const;
  Acad::ErrorStatus setMasstab(const double& scale);
  Acad::ErrorStatus getDaradavUersion(CString& version) const;
  Acad::ErrorStatus setDaradavUersion(const CString& version);
  Acad::ErrorStatus getVportSecScale(short& flag) const;
  Acad::ErrorStatus setVportSecScale(const short& flag);
  Acad::ErrorStatus getDimRoundMode(short& mode) const;
  Acad::ErrorStatus setDimRoundMode(const short& mode);
  Acad::ErrorStatus getSmallMm(short& flag) const;
  Acad::ErrorStatus setSmallMm(const short& flag);
  // Drawing units per metre, derived from the drawing's insertion units.
  Acad::ErrorStatus getScaleFacToMeter(double& factor) const;
  Acad::ErrorStatus getSetupZDir(AcGeVector3d& dir) const;
  Acad::ErrorStatus setSetupZDir(const AcGeVector3d& dir);
  Acad::ErrorStatus getSetupAng(double& angle) const;
  Acad::ErrorStatus setSetupAng(const double& angle);
  Acad::ErrorStatus getByLayerOnly(long& flag) const;
  Acad::ErrorStatus setByLayerOnly(const long& flag);
  Acad::ErrorStatus getDispCoorZval(long& flag) const;
  Acad::ErrorStatus setDispCoorZval(const long& flag);
  Acad::ErrorStatus getLastPosition(CString& name) const;
  Acad::ErrorStatus setLastPosition(const CString& name);
  // The drawing's proxy-graphics setting belongs to the host database, not
  // to this object: both do nothing and say so (eNotApplicable).
  Acad::ErrorStatus getSaveProxy(long& flag) const;
  Acad::ErrorStatus setSaveProxy(const long& flag);
  // What the last record read held as its save-proxy value.
  long storedSaveProxy() const { return m_SaveProxy; }

  // The values the setup dialog edits, as a result-buffer list the caller
  // releases, and back. processLispList marks the cached drawing scale,
  // setup angle and direction of the object's drawing stale.
  resbuf* makeLispList() const;
  void processLispList(resbuf* list);

  // Reconciles the units per metre with the insertion units of the object's
  // drawing (the working one while the object is in none) after a read of a
  // record of `version`.
  void checkInsUnits(int version);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_CObjSetup>& record);

 private:
  struct SaveProxyStep;
  struct UnitsStep;
  static Acad::ErrorStatus readOldDxf(VLT_CObjSetup& setup, AcDbDxfFiler& filer, int version);
  AcDbDatabase* unitsDatabase() const;

  Adesk::Int16 m_SetupObjDwgVersion = kCurrentVersion;
  // The highest entry index the record last read stated (6 before any).
  Adesk::Int16 m_highestIndex = kEntries - 1;
  Adesk::Int16 m_Color[kEntries] = {7, 1, 2, 3, 4, 5, 6};
  AcDb::LineWeight m_LineWeight[kEntries] = {
      AcDb::LineWeight(18), AcDb::LineWeight(25),  AcDb::LineWeight(35),  AcDb::LineWeight(50),
      AcDb::LineWeight(70), AcDb::LineWeight(100), AcDb::LineWeight(140)};
  Adesk::Int16 m_UseAnnotativeMode = 1;
  double m_Thp = 0.0175;
  CString m_LayDefFile{L"Layers.ldf"};
  double m_Masstab = 50.0;
  CString m_DaradavUersion{L"19.1 Build"};
  Adesk::Int16 m_VportSecScale = 1;
  Adesk::Int16 m_DimRoundMode = 0;
  Adesk::Int16 m_SmallMm = 1;
  double m_ScaleFacToMeter = 1.0;
  AcGeVector3d m_SetupZDir{0.0, 0.0, 1.0};
  double m_SetupAng = 0.0;
  Adesk::Int32 m_ByLayerOnly = 0;
  Adesk::Int32 m_DispCoorZval = 0;
  Adesk::Int32 m_SaveProxy = 1;
  CString m_LastPosition{L"POS0"};
  double m_TxtHeight[kEntries] = {1.8, 2.5, 3.5, 5.0, 7.0, 10.0, 14.0};
  CString m_DimStyle[kEntries] = {L"VELT18", L"VELT25",  L"VELT35", L"VELT50",
                                  L"VELT70", L"VELT100", L"VELT140"};
  // Filed as a one-byte chunk; readers never take a stored one-byte chunk over.
  VLT_CBinaryChunk<unsigned char> m_opaque;
};

// Registry defaults (current user, setup key). Values not above
// 2.220446049250313e-10 (a missing value included) give 50 and 1.
double vlt_getDefaultModelScale();
void vlt_setDefaultModelScale(double scale);
double vlt_getDefaultScaleFacToMeter();
// Also forgets the cached metre factor of the working drawing.
void vlt_setDefaultScaleFacToMeter(double factor);

// The near-equality of the setup code: |x - y| <= t, or, for x not 0,
// |x - y| <= |x| * t * 0.01.
bool vlt_setupEqual(double x, double y, double tolerance);

namespace vlt::base {
// The setup key below the settings key.
inline constexpr const wchar_t* kSetupKey = L"SOFTWARE\\Veltrane\\2014\\CAD\\19.1\\VELTCAD\\Setup";
}  // namespace vlt::base
