#pragma once
// The slab: a closed outline (the border) with what reinforcement design
// needs of it (concrete cover, slab width, three reinforcement directions,
// concrete and steel grade), an offset outline at the cover's distance and
// named plug-in objects that other modules attach. Spike vertices are taken
// out of the outline when it is built, replaced or repaired; the plug-ins
// decide whether the slab is shown and draw beside it.
#include "ge/vector2d.h"
#include "vltslabparts/offsetarea.h"
#include "vltslabparts/slabplugin.h"

#include <map>
#include <memory>

class AcGiCommonDraw;
class AcDbAuditInfo;

class VLT_CSlabObject : public vlt::slabparts::OffsetOutlineArea {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSlabObject);

  static constexpr Adesk::Int32 mc_VERSION = 3;
  static constexpr Adesk::Int32 ms_rEvezOdade = -292441542;  // 0xEE91B23A

  VLT_CSlabObject();
  // The cover in metres: positive widens the offset outline, negative
  // narrows it.
  VLT_CSlabObject(const AcDbPolyline& outline, double cover, double slabWidth);
  ~VLT_CSlabObject() override;

  double slabWidth() const;
  void slabWidth(double width);
  // The directions in the object coordinates of the border's plane; the
  // setters project the vector onto that plane.
  AcGeVector2d reinfMainDir() const;
  void reinfMainDir(const AcGeVector3d& direction);
  AcGeVector2d reinfCrossDir() const;
  void reinfCrossDir(const AcGeVector3d& direction);
  AcGeVector2d reinfThirdDir() const;
  void reinfThirdDir(const AcGeVector3d& direction);
  CString concreteGrade() const;
  void concreteGrade(const CString& grade);
  CString steelGrade() const;
  void steelGrade(const CString& grade);
  void changeCoverage(double cover);
  // The area object's, then the spikes removed and the offset outline rebuilt.
  void setPolyline(const AcDbPolyline& outline) override;

  // Takes the plug-in over: into the slab's drawing (the working one for a
  // slab in none), owned by the slab, entered under `name`. A plug-in it
  // replaces is erased.
  void addPlugin(const CString& name, std::unique_ptr<VLT_CSlabObjectPlugin> plugin);
  // The plug-in under exactly that name, or the null id.
  AcDbObjectId getPlugin(const CString& name) const;

  // The slab as shown: nothing when the plug-ins hide it; else the border
  // and what each plug-in draws.
  virtual void commonDraw(AcGiCommonDraw* draw);

  Acad::ErrorStatus setOwnerId(AcDbObjectId owner) override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  static void describe(vlt::kit::Record<VLT_CSlabObject>& record);

 protected:
  // The outline of `outline` with cover, width, directions, grades and the
  // plug-in entries of `source`.
  VLT_CSlabObject(const AcDbPolyline& outline, const VLT_CSlabObject& source);
  VLT_CSlabObject* makeNewObj(const AcDbPolyline& outline) const override;
  void borderChanged() override;
  void calcRealBorder();
  // No offset curve: the border's vertices listed, a copy of the border.
  AcDbPolyline* withoutOffset() const override;
  // False for fewer than two vertices, a spike, or two straight vertices.
  bool checkPolyline(AcDbPolyline* outline) const;
  // Removes the spikes; a slab of two straight vertices in a drawing erases itself.
  void fixPolyline(AcDbPolyline* outline);

  // Drawn per viewport: the world draw answers false.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;

 private:
  bool showObject(AcGiCommonDraw* draw) const;
  AcGeVector2d transformToPlane(const AcGeVector3d& direction) const;

  double m_dCoverage = -1.0;
  double m_dSlabWidth = -1.0;
  AcGeVector2d m_vecReinfMainDir{0.0, 0.0};
  AcGeVector2d m_vecReinfCrossDir{0.0, 0.0};
  AcGeVector2d m_vecReinfThirdDir{0.0, 0.0};
  CString m_strConcreteGrade;
  CString m_strSteelGrade;
  std::map<CString, AcDbObjectId> m_mapPlugins;
  // A copy (makeNewObj, the copy filer) names its source's plug-ins until
  // its first owner, which gives it clones of them. Not filed.
  bool m_clonePluginsOnOwner = false;
};
