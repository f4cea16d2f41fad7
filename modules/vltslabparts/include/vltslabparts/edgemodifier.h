#pragma once
// The edge modifier: a linear object along edges of other components that
// carries plug-in objects under names (the carpet module's is "ROLMAT").
// The edge modifiers of a drawing under a list name come through the
// drawing's edge-modifier cache.
#include "vltbase/docdata.h"
#include "vltslabparts/edgemodifierplugin.h"
#include "vltslabparts/linearobject.h"

#include <map>
#include <memory>

class AcDbAuditInfo;
class VLT_CEdgeModifier;

// The editor application's protocol object: it audits edge modifiers.
class VLT_CEdgeModifierDBX2ARX {
 public:
  virtual Acad::ErrorStatus audit(VLT_CEdgeModifier* edgeModifier, AcDbAuditInfo* info) = 0;
};

class VLT_CEdgeModifier : public VLT_CLinearObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CEdgeModifier);

  static constexpr Adesk::Int32 mc_VERSION = 3;
  static constexpr Adesk::Int32 ms_rEvezOdade = -291892648;  // 0xEE9A1258
  // The edge-modifier lists of each drawing.
  static VLT_CDocData<VLT_CConstrCompObjectCache> m_objCache;

  VLT_CEdgeModifier();
  explicit VLT_CEdgeModifier(const AcDbPolyline& polyline);
  ~VLT_CEdgeModifier() override;

  // Takes the plug-in over: into the edge modifier's drawing (the working
  // one for an edge modifier in none), owned by it, entered under `name`. A
  // plug-in it replaces is erased.
  void addPlugin(const CString& name, std::unique_ptr<VLT_CEdgeModifierPlugin> plugin);
  // The plug-in under exactly that name, or the null id.
  AcDbObjectId getPlugin(const CString& name) const;

  // The edge modifiers of the list name in `db` (null: the working drawing).
  static std::vector<AcDbObjectId> getEdgeModifiers(const CString& listName, AcDbDatabase* db = nullptr);
  // The same into `ids`; true when the list was rebuilt since the caller's
  // sequence number, which becomes the cache's.
  static bool getChangeStatus(const CString& listName, std::vector<AcDbObjectId>& ids, Adesk::UInt32& sequenceNumber,
                              AcDbDatabase* db = nullptr);
  // Registers the editor application's protocol object (null: none).
  static void setDBX2ARX(VLT_CEdgeModifierDBX2ARX* protocol);

  // The protocol object's audit; eOk without one.
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus setOwnerId(AcDbObjectId owner) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  static void describe(vlt::kit::Record<VLT_CEdgeModifier>& record);

 protected:
  // The outline of `polyline` with the plug-in entries of `source`.
  VLT_CEdgeModifier(const AcDbPolyline& polyline, const VLT_CEdgeModifier& source);
  VLT_CEdgeModifier* makeNewObj(const AcDbPolyline& polyline) const override;
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
  // The border, then each plug-in with the origin at the centre of the extents.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;

 private:
  static VLT_CEdgeModifierDBX2ARX* m_pDBX2ARX;
  std::map<CString, AcDbObjectId> m_mapPlugins;
  // A copy (makeNewObj, the copy filer) names its source's plug-ins until
  // its first owner, which gives it clones of them. Not filed.
  bool m_clonePluginsOnOwner = false;
};
