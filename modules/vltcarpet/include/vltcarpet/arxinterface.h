#pragma once
// The callback interface of the carpet application: what the module asks of
// the editor side (standard values, the allowed diameters with their
// weights and colours, the application's settings file, directories, the
// current viewport, title blocks, the layout of additional layers, dialogs
// of the plug-ins) and the notifications it sends. The application derives
// one class from it and registers one object through setInstance; the
// module never creates, deletes or replaces it. Every caller asks for the
// registered object afresh and has its own fallback while there is none.
//
// The 41 operations are pure and stand in this order (rows 0 to 40 of the
// table of virtual functions); the protected destructor comes last.
#include "db/dbid.h"
#include "db/dbidar.h"
#include "ge/arrays.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "mfc/dialog.h"
#include "vltcarpet/properties.h"

#include <memory>
#include <utility>
#include <vector>

class AcDbBlockTableRecord;
class AcGeMatrix3d;
class VLT_CROLMAT_SteelbarRealisation;
class VLT_CROLMAT_AdditionalReinforcement;
class VLT_CROLMAT_AdditionalReinforcementTypeB;
class VLT_CROLMAT_AdditionalReinforcementInbetween;
class VLT_CROLMAT_PartitionEdgePlugin;
class VLT_CROLMAT_SlabPlugin;

class VLT_CROLMAT_ARX_Interface {
 public:
  // 0: at the start of every erase and unerase of a carpet.
  virtual void beforeCarpetErase() = 0;
  // 1: the bar diameters the application allows (mm), in its order.
  virtual std::vector<double> allowedDiameters() = 0;
  // 2: candidate (diameter, bar distance) pairs for a required steel area.
  virtual std::vector<std::pair<double, double>> distancesForErfAs(double erfAs, bool flag) = 0;
  // 3: the bar distance of a diameter for a required steel area.
  virtual double distanceForErfAs(double erfAs, double diameter, bool flag) = 0;
  // 4: the steel area (cm²/m) of a diameter at a bar distance.
  virtual double getAs(double diameter, double distance) = 0;
  // 5: the diameter chosen for a realised bar; negative cancels the change.
  virtual double chooseDiameter(const VLT_CROLMAT_SteelbarRealisation& bar, double proposed,
                                VLT_CROLMAT_Properties::InputUnit diameterUnit) = 0;
  // 6: the weight per metre of a diameter.
  virtual double weightPerMeter(double diameter) = 0;
  // 7: not called by the module.
  virtual void reservedOperation7() = 0;
  // 8: the drawing's scale, standard and steel-list table, from proposals.
  virtual void standardSettings(double proposedScale, const CString& proposedStandard,
                                const CString& proposedStliTab, double& scale, CString& standard,
                                CString& stliTab) = 0;
  // 9: the settings of a drawing were read or merged again.
  virtual void settingsChanged() = 0;
  // 10: the colour index of bars of a diameter.
  virtual int barColorIndex(double diameter) = 0;
  // 11 to 13: keys of the application's settings file.
  virtual CString getProfileString(const CString& section, const CString& key, const CString& defaultValue) = 0;
  virtual double getProfileDouble(const CString& section, const CString& key, double defaultValue) = 0;
  virtual int getProfileInt(const CString& section, const CString& key, int defaultValue) = 0;
  // 14: creates a layer of that name when it is missing.
  virtual void createLayer(const CString& name) = 0;
  // 15: not called by the module.
  virtual void reservedOperation15() = 0;
  // 16: the current viewport (null when none).
  virtual AcDbObjectId currentViewport() = 0;
  // 17 to 19: directories and the steel-list table files.
  virtual CString templateDirectory() = 0;
  virtual CString stliTabDirectory() = 0;
  virtual std::vector<CString> stliTabFiles() = 0;
  // 20 to 23: anchorage and overlap lengths (diameter in metres).
  virtual double anchorageLength(const CString& standard, bool flag, double diameter, const CString& concrete,
                                 const CString& steel, double value, double zero, double extra1,
                                 double extra2) = 0;
  virtual double anchorageLength(const CString& standard, bool flag, double diameter, const CString& concrete,
                                 const CString& steel, double value, double zero) = 0;
  virtual double overlapLength(const CString& standard, bool flag, double diameter, const CString& concrete,
                               const CString& steel, double value, double zero, double extra1, double extra2,
                               double zero2, double minusOne) = 0;
  virtual double overlapLength(const CString& standard, bool flag, double diameter, const CString& concrete,
                               const CString& steel, double value, double zero, double zero2,
                               double minusOne) = 0;
  // 24 to 26: viewport lists of plan definitions and legends.
  virtual void refreshPlanViewports(AcDbObjectIdArray& viewports) = 0;
  virtual void viewportsOfLayout(AcDbObjectId layoutBlock, AcDbObjectIdArray& viewports) = 0;
  virtual void refreshLegendViewports(AcDbObjectIdArray& viewports) = 0;
  // 27: the title block in a space.
  virtual AcDbObjectId findTitleBlock(AcDbBlockTableRecord* space, const CString& name, bool flag) = 0;
  // 28: appends a grip point.
  virtual int appendPointToArray(AcGePoint3dArray& points, const AcGePoint3d& point) = 0;
  // 29: a carpet was erased.
  virtual void carpetErased(AcDbObjectId carpetId) = 0;
  // 30 to 32: lays out the bars of an additional layer.
  virtual void calculateBars(VLT_CROLMAT_AdditionalReinforcement& layer, const AcGeMatrix3d& transform, bool flag,
                             bool& outFlag) = 0;
  virtual void calculateBars(VLT_CROLMAT_AdditionalReinforcementTypeB& layer, const AcGeMatrix3d& transform,
                             bool flag, bool& outFlag) = 0;
  virtual void calculateBars(VLT_CROLMAT_AdditionalReinforcementInbetween& layer, const AcGeMatrix3d& transform,
                             bool flag, bool& outFlag) = 0;
  // 33, 34: not called by the module.
  virtual void reservedOperation33() = 0;
  virtual void reservedOperation34() = 0;
  // 35: whether a carpet tied to an FE object may be transformed.
  virtual bool confirmTransform(AcDbObjectId feObject) = 0;
  // 36: a text of the application's string table.
  virtual CString getString(int id) = 0;
  // 37 to 40: the plug-ins' property pages.
  virtual std::unique_ptr<CPropertyPage> infoEdit(VLT_CROLMAT_PartitionEdgePlugin& plugin) = 0;
  virtual std::unique_ptr<CPropertyPage> infoEdit(VLT_CROLMAT_SlabPlugin& plugin) = 0;
  virtual void transferFromDlgToObj(VLT_CROLMAT_PartitionEdgePlugin& plugin, CPropertyPage* page) = 0;
  virtual void transferFromDlgToObj(VLT_CROLMAT_SlabPlugin& plugin, CPropertyPage* page) = 0;

  // The registered object, or null.
  static VLT_CROLMAT_ARX_Interface* instance();
  // Text `id`: the application's getString while one is registered, else the
  // module's own string table (empty for an id it lacks). The resource
  // handle in force before the call is in force after it.
  static CString getStringFromResource(int id);

 protected:
  VLT_CROLMAT_ARX_Interface() = default;
  VLT_CROLMAT_ARX_Interface(const VLT_CROLMAT_ARX_Interface&) = default;
  VLT_CROLMAT_ARX_Interface& operator=(const VLT_CROLMAT_ARX_Interface&) = default;
  // The module never deletes the object.
  virtual ~VLT_CROLMAT_ARX_Interface() = default;

  // Registers the application's object; null unregisters.
  static void setInstance(VLT_CROLMAT_ARX_Interface* object);

 private:
  static VLT_CROLMAT_ARX_Interface* ms_instance;
};
