#pragma once
// Access to a drawing's setup object: where it lives ("VELTCAD"/"SETUP" in
// the named-object dictionary), per-value getters and setters, the units per
// metre and the conversions between metres and drawing units, the save-proxy
// query and the reactor that takes the setup dictionary along on WBLOCK.
//
// Every function acts on the database it is given (the working database when
// it is null); the cached values are kept per that database.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "rx/rxevent.h"
#include "vltbase/docdata.h"

class AcDbDatabase;
class AcDbIdMapping;
class VLT_CObjSetup;

// The id of the setup object of db, creating the setup dictionary and the
// object when they are missing; null when none can be had. A drawing whose
// setup entry is a proxy (written by a newer version) keeps that proxy, so
// that the newer data survives a save; the functions below then work on a
// default setup object kept in memory for that drawing, and this returns null.
AcDbObjectId vlt_setupDictId(AcDbDatabase* db);

namespace vlt::base::setup {
// While one lives on this thread, looking up a setup that a drawing does not
// have yet adds nothing to it: the getters answer what a new setup holds. Drawing
// the proxy graphics while a drawing is written takes one, so that the file
// never names an object it does not hold.
class NoSetupMadeScope {
 public:
  NoSetupMadeScope();
  ~NoSetupMadeScope();
  NoSetupMadeScope(const NoSetupMadeScope&) = delete;
  NoSetupMadeScope& operator=(const NoSetupMadeScope&) = delete;
  static bool active();
  // A setup as a new one holds, while a scope lives; null otherwise.
  static VLT_CObjSetup* defaults();
};
}  // namespace vlt::base::setup

// Cached per drawing (a setter or processLispList makes the next query read
// the object again).
double vlt_getDwgScaleFromSetup(AcDbDatabase* db);
AcGeVector3d vlt_getSetupZDirFromSetup(AcDbDatabase* db);
double vlt_getSetupAngFromSetup(AcDbDatabase* db);
bool vlt_getSmallMmFromSetup(AcDbDatabase* db);
bool vlt_getByLayerOnlyFromSetup(AcDbDatabase* db);
bool vlt_getDispCoorZvalFromSetup(AcDbDatabase* db);
CString vlt_getLastPosition(AcDbDatabase* db);
void vlt_getLayDefFile(CString& out, AcDbDatabase* db);

// Setters: eOk when stored; eNotApplicable (2), nothing stored, when the
// setup object cannot be opened, and for the setup direction and angle also
// while the host runs UNDO or REDO.
Acad::ErrorStatus vlt_setDwgScaleToSetup(const double& scale, AcDbDatabase* db);
Acad::ErrorStatus vlt_setSetupZDirToSetup(const AcGeVector3d& dir, AcDbDatabase* db);
Acad::ErrorStatus vlt_setSetupAngToSetup(const double& angle, AcDbDatabase* db);
Acad::ErrorStatus vlt_setSmallMmToSetup(const bool& flag, AcDbDatabase* db);
Acad::ErrorStatus vlt_setByLayerOnlyToSetup(const bool& flag, AcDbDatabase* db);
Acad::ErrorStatus vlt_setDispCoorZvalToSetup(const bool& flag, AcDbDatabase* db);
Acad::ErrorStatus vlt_setLastPosition(const CString& name, AcDbDatabase* db);
// The proxy-graphics setting is the host's: nothing is stored (eNotApplicable).
Acad::ErrorStatus vlt_setSaveProxyToSetup(const bool& flag, AcDbDatabase* db);

// Drawing units per metre (1000 for a millimetre drawing) and conversions.
double vlt_getScaleFacFromSetup(AcDbDatabase* db);
double vlt_scaleFacFromMeter(double x, AcDbDatabase* db);
double vlt_scaleFacToMeter(double x, AcDbDatabase* db);

// The save-proxy holder of a drawing: no state of its own.
class VLT_CSaveProxyDbx {
 public:
  VLT_CSaveProxyDbx() = default;
  VLT_CSaveProxyDbx(const VLT_CSaveProxyDbx&) = default;
  VLT_CSaveProxyDbx& operator=(const VLT_CSaveProxyDbx&) = default;
  ~VLT_CSaveProxyDbx() {}

  // The working drawing's instance, created on first use.
  static VLT_CSaveProxyDbx* instance();
  static void destroy();
  // The working database's proxy-graphics setting.
  int saveProxy() const;

  static VLT_CDocDataP<VLT_CSaveProxyDbx*> m_pInstance;
};

// The proxy-graphics setting of the working database, and of db (the
// working one when null); both make sure the drawing's holder exists.
int vlt_getSaveProxy();
bool vlt_getSaveProxyFromSetup(AcDbDatabase* db);

// Takes the "VELTCAD" dictionary along into the drawing a WBLOCK writes.
// The application adds it to the host's event reactors.
class VLT_NODEdReactor : public AcRxEventReactor {
 public:
  VLT_NODEdReactor();
  VLT_NODEdReactor(const VLT_NODEdReactor& other);
  ~VLT_NODEdReactor() override;
  void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status) override;
};

namespace vlt::base::setup {
// The per-drawing caches behind the getters.
struct Cache {
  double dwgScale = 0.0;
  AcGeVector3d zDir{0.0, 0.0, 1.0};
  double angle = -1.0;
  int dwgScaleStale = 1;
  int zDirStale = 1;
  int angleStale = 1;
  // Metres per drawing unit of a unitless drawing; negative: not yet known.
  double metresPerUnit = -1.0;
};
Cache& cache(AcDbDatabase* db);
// Marks the drawing scale, setup angle and direction of db stale.
void markStale(AcDbDatabase* db);
// The save-proxy holder of db (the working drawing when null), created on
// first use.
VLT_CSaveProxyDbx* saveProxyHolder(AcDbDatabase* db);
// The in-memory setup object of a drawing whose setup entry is a proxy;
// null for other drawings.
VLT_CObjSetup* memorySetup(AcDbDatabase* db);
}  // namespace vlt::base::setup
