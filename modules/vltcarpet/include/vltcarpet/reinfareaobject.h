#pragma once
// The reinforcement area object: an area component of a slab whose outline
// marks where one layer of the carpet (upper or lower) needs reinforcement
// besides the basic layer. Each of the carpet's two directions has its
// record: whether it carries reinforcement, and whether by a required steel
// area, by bar diameter and distance or by bar diameter and count, with the
// flags for anchorage and exclusive reinforcement and the place where its
// parameters are shown. Carpet areas turn the active directions into
// sub-areas. The object draws its outline, a text and an arrow line per
// active direction and a hatch when a direction is exclusive.
#include "db/dbcolor.h"
#include "db/dbpl.h"
#include "ge/point3d.h"
#include "gi/gitextstyle.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/docdata.h"
#include "vltslabparts/areaobject.h"
#include "vltslabparts/objectcache.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AcDbExtents;
class AcDbMText;
class AcGeCompositeCurve2d;
class AcGeMatrix3d;
class AcGePlane;
class AcGiCommonDraw;

namespace vlt::kit {
template <class T>
class Record;
template <class T>
class Fields;
}

class VLT_CReinfAreaObject : public VLT_CAreaObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CReinfAreaObject);
  // The DWG record's end marker (0x91F3AC98), read past without comparing.
  static constexpr Adesk::Int32 ms_rEvezOdade = static_cast<Adesk::Int32>(0x91F3AC98u);

  // A value outside the three may be set (its text is "Undefined"), so the
  // type is fixed.
  enum ReinfTypes : std::int32_t { kReqAs = 0, kDiamDist = 1, kDiamCount = 2 };

  // The reinforcement of one direction. Every value stays stored whatever
  // the type; the type says which count.
  class Direction {
   public:
    Direction() = default;
    Direction(const Direction&) = default;
    Direction& operator=(const Direction&) = default;

    void setReqAs(double reqAs);
    void setDiamDist(double diameter, double distance);
    void setDiamCount(double diameter, int count);
    void setAllParameters(double reqAs, double diameter, double distance, int count, ReinfTypes type);
    ReinfTypes type() const { return m_eType; }
    void active(bool active) { m_bActive = active; }
    bool active() const { return m_bActive; }
    void includesAnchorage(bool includes) { m_bIncludesAnchorage = includes; }
    bool includesAnchorage() const { return m_bIncludesAnchorage; }
    void exclusive(bool exclusive) { m_bExclusive = exclusive; }
    bool exclusive() const { return m_bExclusive; }
    void getReqAs(double& reqAs) const { reqAs = m_dReqAs; }
    void getReqAsRaw(double& reqAs) const { reqAs = m_dReqAs; }
    void getDiamDist(double& diameter, double& distance) const;
    void getDiamDistRaw(double& diameter, double& distance) const { getDiamDist(diameter, distance); }
    void getDiamCount(double& diameter, int& count) const;
    void getDiamCountRaw(double& diameter, int& count) const { getDiamCount(diameter, count); }
    void parameterDisplay(AcGePoint3d& point, AcGeVector3d& vector) const;
    void setParameterDisplay(const AcGePoint3d& point, const AcGeVector3d& vector);
    // Moves the display point; the vector stays.
    void transformBy(const AcGeMatrix3d& xform);
    // The parameters as a multi-line text (stacked square, diameter code)
    // and as plain text (0 for the diameter sign).
    std::pair<std::wstring, std::wstring> formatParameters() const;

    // The record's part of the object's record, read with its version.
    void dwgOutFields(AcDbDwgFiler* filer) const;
    void dwgInFields(AcDbDwgFiler* filer, int version);
    void dxfOutFields(AcDbDxfFiler* filer) const;
    void dxfInFields(AcDbDxfFiler* filer, int version);

    // The listing of the record.
    std::wstring text() const;
    static void describe(vlt::kit::Fields<Direction>& fields);

    bool m_bActive = false;
    ReinfTypes m_eType = kReqAs;
    double m_dReqAs = 0.0;
    double m_dDiameter = 8.0;
    double m_dDistance = 0.15;
    int m_nCount = 1;
    bool m_bIncludesAnchorage = false;
    bool m_bExclusive = false;
    AcGePoint3d m_ptParamDisplay;
    AcGeVector3d m_vecParamDisplay;
  };

  VLT_CReinfAreaObject();
  explicit VLT_CReinfAreaObject(const AcDbPolyline& outline);
  VLT_CReinfAreaObject(const VLT_CReinfAreaObject& other);
  VLT_CReinfAreaObject& operator=(const VLT_CReinfAreaObject& other);
  ~VLT_CReinfAreaObject() override;

  bool upperLayer() const { return m_bUpperLayer; }
  ReinfTypes getType(bool xsi) const { return dir(xsi).type(); }
  bool isActive(bool xsi) const { return dir(xsi).active(); }
  bool containsAnchorage(bool xsi) const { return dir(xsi).includesAnchorage(); }
  bool isExclusive(bool xsi) const { return dir(xsi).exclusive(); }
  void getReqAs(bool xsi, double& reqAs) const { dir(xsi).getReqAs(reqAs); }
  void getDistDiam(bool xsi, double& diameter, double& distance) const { dir(xsi).getDiamDist(diameter, distance); }
  void getDiamCount(bool xsi, double& diameter, int& count) const { dir(xsi).getDiamCount(diameter, count); }
  // Asks for no write access.
  void setActive(bool xsi, bool active) { dir(xsi).active(active); }
  // Both directions by required steel areas, active.
  void setReqAs(bool upper, double reqAsXsi, double reqAsEta);
  // One direction by diameter and distance, active; the other untouched.
  void setDistDiam(bool upper, bool xsi, double diameter, double distance);
  void setDiamCount(bool upper, bool xsi, double diameter, int count);
  // The display vector runs across the bars: the unit vector of
  // barDirection × the outline's normal.
  void setBarDirection(bool xsi, const AcGeVector3d& barDirection);
  const AcDbPolyline& getAreaPoly() const { return m_border; }

  // The objects of the list in the drawing (the working one for null).
  static std::vector<AcDbObjectId> getAreas(const CString& listName, AcDbDatabase* db);
  // The list into ids; true when it was built again since `sequence`,
  // which becomes the cache's number.
  static bool getChangeStatus(const CString& listName, std::vector<AcDbObjectId>& ids, unsigned long& sequence,
                              AcDbDatabase* db);

  // The drawing for either kind of draw context.
  void commonDraw(AcGiCommonDraw* draw);
  // Proxy graphics: the world drawing, when the drawing keeps them.
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) override;

  Acad::ErrorStatus setOwnerId(AcDbObjectId owner) override;
  void setPropertiesToSubobjects() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  static void describe(vlt::kit::Record<VLT_CReinfAreaObject>& record);

  bool m_bUpperLayer = false;
  Direction m_dirXsi;
  Direction m_dirEta;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
  // Without the carpet application an erase is refused (2); an unerase
  // always goes through.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // Without the carpet application: 2 and nothing changes.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // Without the carpet application: no grips.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // Without the carpet application: 2 and nothing moves.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  VLT_CAreaObject* makeNewObj(const AcDbPolyline& outline) const override;
  void borderChanged() override {}

 private:
  Direction& dir(bool xsi) { return xsi ? m_dirXsi : m_dirEta; }
  const Direction& dir(bool xsi) const { return xsi ? m_dirXsi : m_dirEta; }
  // The visibility list, the layer flag and both records of `other`.
  void copyValues(const VLT_CReinfAreaObject& other);
  // The cache of the object's drawing (the working one while in none).
  void clearCache() const;
  bool showMe(AcDbObjectId viewport) const;

  // The outline's plane, world to plane coordinates, the outline in the
  // plane and the scale (drawing units per metre times the settings'
  // factor).
  void prepareDrawParameters(AcGePlane& plane, AcGeMatrix3d& toPlane, AcGeCompositeCurve2d& outline2d,
                             double& scale) const;
  AcGePlane planeFromBoundary() const;
  void curveFromBoundary(AcGeCompositeCurve2d& outline2d) const;
  // The hatch and the values, under the parameters worked out once a draw.
  void commonDrawHatchExclusive(AcGiCommonDraw* draw, const AcGeMatrix3d& toPlane,
                                const AcGeCompositeCurve2d& outline2d, double scale) const;
  void commonDrawValues(AcGiCommonDraw* draw, double viewportScale, const AcGePlane& plane,
                        const AcGeMatrix3d& toPlane, const AcGeCompositeCurve2d& outline2d, double scale);
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> hatchSegments(const AcGeMatrix3d& toPlane,
                                                                 const AcGeCompositeCurve2d& outline2d,
                                                                 double scale) const;
  // What the texts of one draw share, made at the first of them: the colour
  // of their background boxes and the style they are measured in.
  struct TextShared {
    std::optional<AcCmColor> wipeOut;
    std::optional<AcGiTextStyle> style;
  };
  void commonDrawValuesForDir(AcGiCommonDraw* draw, const Direction& record, const AcGePlane& plane,
                              const AcGeMatrix3d& toPlane, const AcGeCompositeCurve2d& outline2d, double scale,
                              double viewportScale, TextShared& shared);
  // The arrow line across the outline through the point and its two heads.
 public:
  void calculateArrow(const AcGePoint3d& point, const AcGeVector3d& vector, const AcGePlane& plane,
                      const AcGeMatrix3d& toPlane, const AcGeCompositeCurve2d& outline2d, double scale,
                      std::vector<std::vector<AcGePoint3d>>& polylines) const;
  // The hatch lines of the outline (pairs of points), empty for an outline
  // whose extents are unknown or that would need more lines than any real
  // outline does.
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> hatchSegments() const;

 private:
  void commonDrawArrows(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeVector3d& vector,
                        const AcGePlane& plane, const AcGeMatrix3d& toPlane, const AcGeCompositeCurve2d& outline2d,
                        double scale);
  void formatText(AcDbMText* text, AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeVector3d& vector,
                  const AcDbObjectId& layer, double viewportScale, const CString& contents, const CString& plainText,
                  AcGePoint3d frame[5], std::optional<AcGiTextStyle>& style) const;
  void commonDrawText(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeVector3d& vector,
                      double viewportScale, const CString& text, const CString& plainText, TextShared& shared);
  void explodeOneDir(AcDbVoidPtrArray& entities, const AcGePoint3d& point, const AcGeVector3d& vector,
                     const AcGePlane& plane, const AcGeMatrix3d& toPlane, const AcGeCompositeCurve2d& outline2d,
                     double scale, double viewportScale, const CString& text) const;
  void limitToInside(AcGePoint3d& point, const AcDbExtents& extents) const;

  static VLT_CDocData<VLT_CConstrCompObjectCache> m_objCache;
};
