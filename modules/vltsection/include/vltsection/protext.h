#pragma once
// The protocol extensions through which the cross-section editor application
// takes part. The application owns the objects and registers them with the
// setProtExt statics; a null pointer means the application is not loaded,
// and every caller then falls back to its default.
//
// VLT_CKDbxArxProtExt is the module-wide extension; VLT_CKclassProtExt is
// the part every class extension (the class name followed by _2ARX) shares:
// the erase notice at the same place in each.
#include "core/acad_status.h"
#include "db/dbid.h"

#include <cstdint>

class AcDbEntity;
class AcGiViewportDraw;
class AcGiWorldDraw;
class VLT_CKcsecPointRef99;
class VLT_CKlineReinforcement;
class VLT_CKpointReinforcement;
class VLT_CKsectionNonEffective;
class VLT_CKsectionPanel;
class VLT_CKsectionPolygon;
class VLT_CKsectionWeld;
class VLT_CKshearCut;
class VLT_CKstressPoint;

class VLT_CKDbxArxProtExt {
 public:
  VLT_CKDbxArxProtExt() = default;
  VLT_CKDbxArxProtExt(const VLT_CKDbxArxProtExt&) {}
  VLT_CKDbxArxProtExt& operator=(const VLT_CKDbxArxProtExt&) { return *this; }
  virtual ~VLT_CKDbxArxProtExt() = default;

  // Up to four 8-bit characters of the packed name word into the zeroed
  // five-byte buffer.
  virtual void packedNameToText(const std::int32_t* word, char* buffer) = 0;
  // The main frame current in the editor; null when none.
  virtual void getCurrentMainFrameId(AcDbObjectId& id) = 0;
  // The factor record lengths are divided by.
  virtual double getUnitFactor() = 0;
  // Kept for the editor application; the module never calls it.
  virtual void reserved(AcDbEntity* entity) = 0;
  virtual void onShearCutCloned(VLT_CKshearCut* entity) = 0;
  virtual void onCsecPointRef99Cloned(VLT_CKcsecPointRef99* entity) = 0;
  virtual void onLineReinforcementCloned(VLT_CKlineReinforcement* entity) = 0;
  virtual void onPointReinforcementCloned(VLT_CKpointReinforcement* entity) = 0;
  virtual void onSectionNonEffectiveCloned(VLT_CKsectionNonEffective* entity) = 0;
  virtual void onSectionWeldCloned(VLT_CKsectionWeld* entity) = 0;
  virtual void onSectionPanelCloned(VLT_CKsectionPanel* entity) = 0;
  virtual void onSectionPolygonCloned(VLT_CKsectionPolygon* entity) = 0;
  virtual void onStressPointCloned(VLT_CKstressPoint* entity) = 0;
  virtual void onViewportDraw(const AcDbEntity* entity, AcGiViewportDraw* vd) = 0;
  virtual void onWorldDraw(const AcDbEntity* entity, AcGiWorldDraw* wd) = 0;

  static VLT_CKDbxArxProtExt* getProtExt();
  static void setProtExt(VLT_CKDbxArxProtExt* ext);

 private:
  static VLT_CKDbxArxProtExt* ms_pProtExt;
};

// The part of every class extension: the erase notice.
class VLT_CKclassProtExt {
 public:
  virtual ~VLT_CKclassProtExt() = default;
  virtual void onErase(AcDbEntity* entity, bool erasing) = 0;
};

// A class's extension slot: its interface type and the static pointer.
#define VLT_CK_PROTEXT_SLOT(PE)              \
 public:                                     \
  static PE* getProtExt() { return ms_pProtExt; } \
  static void setProtExt(PE* ext) { ms_pProtExt = ext; } \
                                             \
 private:                                    \
  static PE* ms_pProtExt

#define VLT_CK_DEFINE_PROTEXT_SLOT(CLASS, PE) PE* CLASS::ms_pProtExt = nullptr

// A class extension that adds nothing to the shared part (the classes whose
// further operations are still to come).
#define VLT_CK_DECLARE_CLASS_PROTEXT(PE) \
  class PE : public VLT_CKclassProtExt {}
