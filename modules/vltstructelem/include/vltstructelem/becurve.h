#pragma once
// vlt::be::VLT_BECurve ("VLT_BECurve", DXF "VLT_BECURVE"): the structural
// line (beam, support line, edge line), a structural segmented curve with
// the element part. It has its own geometry (REF_FREE) or follows a stationed
// axis between two stations (REF_AXIS) or an area's boundary between two
// positions (REF_AREA).
//
// Record, after the structural segmented curve's: Int32 version 4, the
// element block, the normal (Vector3d), the reference mode (UInt32), the
// parameter mode (UInt32, from version 3; older records measure absolute),
// the two parameters (Double), the reference (soft pointer), the flags
// (UInt32) and the two cached end points (Point3d, all three from version
// 4), the reserved byte (one-byte chunk), Int32 0x1fe8a321 (a different one
// reported). A newer record answers 301 with its segments read and nothing
// else. The local y axis is not filed: reading computes it anew. DXF: after
// the structural segmented curve's groups the subclass marker, the version
// and the fields in order, then the element block's groups.
#include "vltgeometry/parameteroncurve.h"
#include "vltstructelem/bebase.h"
#include "vltstructelem/besegmentedcurve.h"

#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <memory>

class AcDbCurve;

namespace vlt {
class AcadCommonDraw;
class AcadWorldDraw;
class System;
}
namespace vlt::settings {
class Settings;
}
namespace vlt::geom {
class VLT_GeomAxis;
}

namespace vlt::be {

// Defined by the editor application; the module only keeps it.
class BECurvePE;
class VLT_BEArea;

class VLT_BECurve : public VLT_BESegmentedCurve, public BEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_BECurve);

  enum ReferenceMode : Adesk::UInt32 { REF_FREE = 0, REF_AXIS = 1, REF_AREA = 2 };

  // What the line follows and where.
  struct RefData {
    // Bit 0: the cached end points are valid for an area reference.
    Adesk::UInt32 flags = 0;
    vlt::ParameterOnCurve::Mode paramMode = vlt::ParameterOnCurve::M_ABSOLUTE;
    AcDbObjectId axisId;
    double param1 = 0.0;
    double param2 = 0.0;
    AcGePoint3d startPoint;
    AcGePoint3d endPoint;
  };

  static constexpr Adesk::Int32 kVersion = 4;
  static constexpr Adesk::Int32 kMagic = 0x1FE8A321;
  static constexpr int s_coordinateSystemGsMarker = 1200;
  static constexpr int s_startPointGsMarker = 1201;
  static constexpr int s_endPointGsMarker = 1202;
  // The shortest length that counts as a line.
  static constexpr double GL_EPS = 2.220446049250313e-10;

  VLT_BECurve();
  // The line of one segment wrapping the curve.
  explicit VLT_BECurve(std::shared_ptr<AcDbCurve> curve);
  ~VLT_BECurve() override;

  ReferenceMode getReferenceMode() const;
  AcDbObjectId getRefElement() const;
  vlt::ParameterOnCurve::Mode getReferenceParameterMode() const;
  double getRefParameter1() const;
  double getRefParameter2() const;
  const RefData& refData() const;
  AcGeVector3d normal() const;
  AcGeVector3d localY() const;

  // Guarded: refused (reported) while the host undoes or redoes. The mode
  // also switches the segment grips on for REF_FREE and off otherwise.
  void setReferenceMode(ReferenceMode mode);
  void setRefElement(const AcDbObjectId& id);
  void setReferenceParameterMode(vlt::ParameterOnCurve::Mode mode);
  // Also guarded; reported (and set all the same) on a line without
  // reference; then the geometry is rebuilt (updateGeometry).
  void setRefParameter1(double param);
  void setRefParameter2(double param);
  void setRefParameters(double param1, double param2);
  // Not guarded: marks the graphics of the elements connected through the
  // line's load and link-source plug-ins modified, keeps the vector as
  // given and computes the local y axis anew.
  void setNormal(const AcGeVector3d& normal);

  // Rebuilds the segments from the reference: the piece of the axis between
  // the two stations clamped to its range (REF_AXIS; param1 < param2), or
  // the piece of the area boundary between the two positions, across the
  // boundary's start when the second lies before the first (REF_AREA). A
  // position is a distance along the boundary (M_ABSOLUTE) or a fraction of
  // its length (M_RELATIVE). With bit 0 of the flags set the positions are
  // first taken anew from the cached end points; the end points are cached
  // after every area update. A missing reference leaves the segments.
  void updateGeometry();
  // The move of an end grip of an area line: the end (start or end) placed
  // at the boundary point closest to that end moved by the offset.
  void moveEndOnArea(bool start, const AcGeVector3d& offset);

  static BECurvePE* getProtExt() { return ms_protExt; }
  static void setProtExt(BECurvePE* ext) { ms_protExt = ext; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  static void describe(vlt::kit::Record<VLT_BECurve>& record);

  // ---- drawing and selection ----
  // Nothing without an analysis system or with display switch 0 off; a
  // line with a general plug-in (an element line) nothing with switch 106
  // off. Element lines take colour 102 (switch 117) or their own, the
  // linetype "AUSGEZOGEN" ("STRICHLINIE" when disabled), discs at both ends
  // (switch 7, markers 1201 and 1202) and the coordinate-system symbol
  // (marker 1200). Area lines draw an arrow per segment towards the area.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  // Proxy graphics keep what is drawn per viewport too, seen from above.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType) override { saveWithViewportDraw(mode); }
  // The two end points of element lines are vertex sub-entities (1201,
  // 1202).
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& subPath,
                                                AcArray<Adesk::GsMarker>& gsMarkers) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& id) const override;
  // A line open for write keeps element property 1011 while highlighted.
  Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const override;
  Acad::ErrorStatus subUnhighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const override;

  // ---- editing (refused without the protocol extension) ----
  // No grips for axis lines; the two end grips on the boundary for area
  // lines; none with a line-to-line elastic or constraint link.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The other element's data, plug-ins (by id, through their key/value
  // form), layer, colour, analysis-database link and group.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  void appendElementInfo(vlt::ElementInfoContext& context) const override;


  VLT_BE_HOST_ACCESS_OVERRIDES;

 protected:
  void onGeometryChanged() override;
  void onReversed() override;
  void onMoved() override;
  void onPostClone() override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subHandOverTo(AcDbObject* newObject) override;
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  // A line whose property tree says "can_be_cloned" false, or whose
  // plug-ins refuse, is left out of clones (no error).
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;

 private:
  friend struct BECurveFiling;

  void assertReference() const;
  // The segmented curve's hooks.
  void markAsCloned(AcDbDatabase* db) override;
  void onGetGripPoints(vlt::GripManager::ScopedCreator& creator) const override;
  bool canBeSplit() const override;
  bool canBeModified() const override;
  bool canBeCloned(AcDbIdMapping* mapping) const override;

  bool hasGeneralPlugin() const;
  bool hasLineToLineLink() const;
  bool isDisplayCS() const;
  void setElementColour(vlt::AcadCommonDraw& draw, const vlt::settings::Settings& settings) const;
  void drawAreaArrows(vlt::AcadWorldDraw& wd, vlt::System& system) const;
  // The line recorded in its drawing's moved elements.
  void recordMoved() const;
  void recordGraphicsModifiedForLinks();
  void copyElementFrom(const vlt::elem::ElementBase& other, const AcDbEntity& otherEnt);
  // The referenced axis or area, open for read while the caller's
  // transaction scope on the line's drawing (else the reference's) lasts;
  // null (reported) without one.
  const vlt::geom::VLT_GeomAxis* acquireAxis() const;
  const VLT_BEArea* acquireArea() const;
  // The drawing references are opened in: the line's, else the reference's.
  AcDbDatabase* referenceDatabase() const;
  void updateGeometryFromAxis();
  void updateGeometryFromArea();
  // Appends copies of the segments of the boundary piece between the
  // parameters (reported and skipped when there is none).
  void appendBoundaryPiece(const VLT_BEArea& area, double from, double to);
  // The length of the line's distance range; 0 when not available.
  double distanceRange() const;
  // The coordinate-system symbol: at 49 % of the length (moved by the
  // general plug-in's label offset), x along the line, z the normal; false
  // on a line not longer than GL_EPS or without analysis system.
  bool getCSParameter(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z, double& size) const;
  // localY = normalize(normal x the unit tangent at the line's relative
  // middle); kept on a line not longer than GL_EPS. A line read computes it
  // when first asked (the middle of a spline is a search along its length).
  void calculateAndSetLocalY() const;
  // The graphics of the elements connected through the line's load and
  // link-source plug-ins marked modified.
  void markConnectedElements();

  AcGeVector3d m_normal{0.0, 0.0, -1.0};
  mutable AcGeVector3d m_localY{0.0, -1.0, 0.0};
  mutable bool m_localYPending = false;  // read since last computed
  ReferenceMode m_refMode = REF_FREE;
  RefData m_refData;
  VLT_CBinaryChunk<unsigned char> m_reservedLine;

  static BECurvePE* ms_protExt;
};

}  // namespace vlt::be
