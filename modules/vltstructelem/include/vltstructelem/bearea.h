#pragma once
// vlt::be::VLT_BEArea ("VLT_BEArea", DXF "VLT_BEAREA"): the structural
// area, a structural segmented curve (its outer loop) with the element part,
// local axes, a surface description (a polygon mesh's points, a NURBS
// surface or an external surface object), transient inner loops and an
// optional SubD mesh. Its surface type is the element property 20001.
//
// Record, after the structural segmented curve's: Int32 version 8, the
// element block, Bool geometry valid, the local x axis (from version 6) and
// the normal (Vector3d each); version 2 the legacy loads inline, version 3
// the lists of the loads and of the edge properties; from version 5 the mesh
// (UInt32 type, rows, columns, point count, the points row-major); from
// version 7 the NURBS surface (type 3: Bool, the surface) or the external
// surface (type 5: soft pointer); from version 8 Bool and the SubD mesh's
// own record; the reserved byte (one-byte chunk) and Int32 0xAFFE6325 (a
// different one reported). A newer record answers 301 after the version
// notice. DXF: after the structural segmented curve's groups the subclass
// marker, the version (90), the element block's groups, the binary form of
// the fields from geometry valid to the reserved byte in 310 chunks, their
// references (330 soft and 340 hard pointers, 350 and 360 ownerships) and
// the end word (90); a DXF record without the area's part reads as the
// structural segmented curve leaves the area.
#include "vltstructelem/bebase.h"
#include "vltstructelem/besegmentedcurve.h"
#include "vltstructelem/protext.h"

#include "ge/matrix3d.h"
#include "ge/point3d.h"

#include <boost/optional.hpp>

#include <memory>
#include <utility>
#include <vector>

class AcDbPolygonMesh;
class AcDbSubDMesh;
class AcGeNurbSurface;
class AcGiDrawable;

namespace vlt {
class AcadWorldDraw;
class System;
}

namespace vlt::settings {
class Settings;
}

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt::be {

class VLT_BEArea : public VLT_BESegmentedCurve, public BEBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_BEArea);

  static constexpr Adesk::Int32 kVersion = 8;
  static constexpr Adesk::Int32 kMagic = static_cast<Adesk::Int32>(0xAFFE6325u);

  enum SurfaceType : int {
    ST_PLANAR = 0,
    ST_QUADRILATERAL_PATCH = 1,
    ST_POLYMESH = 2,
    ST_LOOP_ON_NURB_SURFACE = 3,
    ST_EXTERNAL_SURFACE = 5,
  };

  static constexpr int PropId_SurfaceType = 20001;
  static constexpr int PropId_ShowSegmentArrows = 20002;
  static constexpr int PropId_MeshDensityGlobal = 20100;
  static constexpr int PropId_MeshDensityCorners = 20101;
  static constexpr int PropId_ReferenceElement = 20110;
  static constexpr int PropId_XAxisAngle = 20111;
  static constexpr int PropId_ShowCoordinateSystem = 1011;
  static constexpr int PropId_Modifiable = 30004;

  // Element log entries of the geometry checks.
  static constexpr unsigned int kMsgNoSegment = 100;
  static constexpr unsigned int kMsgNotClosed = 101;
  static constexpr unsigned int kMsgSelfIntersection = 102;
  static constexpr unsigned int kMsgNotPlanar = 103;

  struct CurvedSurface {
    Adesk::UInt32 polyMeshType = 0;
    Adesk::UInt32 mSize = 0;
    Adesk::UInt32 nSize = 0;
    AcGePoint3dArray points;
    std::shared_ptr<AcDbEntity> previewEntity;
    std::shared_ptr<AcGeNurbSurface> nurbSurface;
    std::vector<std::shared_ptr<AcGiDrawable>> drawables;
    AcDbSoftPointerId externalSurfaceId;
  };

  VLT_BEArea();
  ~VLT_BEArea() override;

  // ---- axes ----
  const AcGeMatrix3d& getXform() const;
  AcGeVector3d localX() const;
  AcGeVector3d localY() const;
  AcGeVector3d normal() const;
  // Each tells the connected elements first, then rebuilds the axes.
  void setNormal(const AcGeVector3d& z);
  void setLocalX(const AcGeVector3d& x);
  void setLocalY(const AcGeVector3d& y);
  void setLocalXZ(const AcGeVector3d& x, const AcGeVector3d& z);
  // The mean of the segments' end points plus the general plug-in's text
  // offset; none without segments.
  boost::optional<AcGePoint3d> getCSOrigin() const;

  // ---- surface ----
  int getSurfaceType() const;
  void setSurfaceType(int type);
  Adesk::UInt32 getSurfaceMeshM() const;
  Adesk::UInt32 getSurfaceMeshN() const;
  const AcGePoint3dArray& getSurfaceMeshPoints() const;
  Adesk::UInt32 getPolyMeshType() const;
  bool hasNurbSurface() const;
  // The loop's (or the external) surface; reported for another type, and
  // without a surface reported and thrown as vlt::Exception.
  const AcGeNurbSurface& getNurbSurface() const;
  AcDbObjectId getExternalSurfaceId() const;
  // A loop on a copy of the surface (type 3); the border and the mesh stay.
  bool setGeometry(const AcGeNurbSurface& surface);
  // The grid of the mesh's simple vertices (type 2; a smoothed mesh's
  // surface densities give rows and columns) and the border rebuilt from
  // it. False, reported, with nothing changed when the vertices do not fill
  // a grid of at least 2 x 2.
  bool setGeometry(const AcDbPolygonMesh& mesh);
  // Follows the surface of that object (type 5; false for a null id). Only
  // type and id change: whoever keeps the area on the object hands its
  // surface over through setGeometry first, then names the object here.
  bool setExternalGeometry(const AcDbObjectId& id);
  // The outer loop anew from the border of the mesh points: four splines
  // (first column, first row, last column, last row). Only for a mesh of at
  // least 2 x 2 whose point count is rows x columns; otherwise reported,
  // the segments kept.
  void rebuildBorderFromMesh();
  bool geometryValid() const;

  // ---- inner loops (never filed) ----
  void addInnerLoop(std::shared_ptr<VLT_BEArea> loop);
  unsigned numInnerLoops() const;
  std::shared_ptr<VLT_BEArea> getInnerLoop(unsigned idx) const;

  // ---- SubD mesh ----
  void setVeltMSHC(AcDbSubDMesh* mesh);
  const AcDbSubDMesh* subDMesh() const { return m_subDMesh.get(); }

  // ---- geometry checks ----
  bool checkGeometry();
  bool recalcNormalFromSegments();

  // Areas with a general plug-in only: "Structural Area", the number, name
  // and thickness, the log's size (the editor application's text of the
  // log in the long form), then the element's own lines.
  void appendElementInfo(vlt::ElementInfoContext& context) const override;

  // ---- display (bearea_draw.cpp) ----
  // Nothing without the analysis system or with its structure display off;
  // otherwise marker 1, the material (its own, else "Veltrane_StructuralArea"
  // of its drawing), the plug-ins' preparation, colour 1 for an area whose
  // geometry check failed, the surface by its type (the planar face or slab
  // and the patch only in hide/shade and render regenerations of an area
  // with area data, a sound loop and an empty log; the dashed outline of an
  // external surface), the SubD mesh (always or while highlighted), arrows
  // at the check log's points with the distances off the plane, the local
  // coordinate system (marker 1202), the segments' direction arrows (not for
  // openings), the plug-ins and the inner loops. An exception ends the
  // drawing with the module's critical-error notice, given once.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  // Marker 1203: the plug-ins, the local coordinate system with its labels
  // and, turned towards a reference element, the angle's arc and text.
  void subViewportDraw(AcGiViewportDraw* mode) override;
  // Proxy graphics keep what is drawn per viewport too, seen from above.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType) override { saveWithViewportDraw(mode); }
  // Whether the local coordinate system is shown (display switches 1 and
  // 111 with area data, else switch 5 with property 1011; an attribute area
  // with a reference element).
  bool isDisplayCS() const;
  // The local coordinate system as drawn: the origin of getCSOrigin, the
  // axes (x towards the reference element's extents centre, turned by
  // property 20111) and display size 6. False without an origin or system.
  bool getCSParameter(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis,
                      double& size) const;
  // The filled face of the loop, or with drawThickness the slab of the area
  // data's thickness and alignment (edge thicknesses of the edge data);
  // the outline's result when fewer than three vertices remain.
  int _worlddraw_Planar(AcGiWorldDraw* mode, vlt::System& system, const AcDbObjectId& materialId, double deviation,
                        bool drawThickness);
  // The preview entity, the drawables and the mesh of the surface points
  // (more than 2 x 2 points that fill the mesh); 1 when drawing stops.
  int _worlddraw_PolyMesh(AcGiWorldDraw* mode, const AcDbObjectId& materialId);
  // Draws nothing (the surface is drawn elsewhere); 0.
  int _worlddraw_NurbSurface(AcGiWorldDraw* mode, const AcDbObjectId& materialId);
  // A four-sided area as the Coons patch of its sides, one shell of about 22
  // intervals over both directions; nothing for another segment count or
  // sides without length, gaps between the sides reported; 0.
  int _worlddraw_quadrilateralPatch(AcGiWorldDraw* mode, const AcDbObjectId& materialId);
  // The whole area (not an edge) keeps the "is_highlighted" mark (and
  // property 1011 when open for write); both go with any unhighlight. Each
  // queues the area for regeneration.
  Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const override;
  Acad::ErrorStatus subUnhighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const override;

  // ---- grips and subentities (bearea_grips.cpp) ----
  // Without the editor application eNotImplementedYet and no grips; else
  // the segment grips, the label-offset grip (with a general plug-in), a
  // grip per surface point (where the points fill the mesh) and the
  // application's own.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  // Drops the SubD mesh, then the segmented curve's move.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  void subGripStatus(const AcDb::GripStat status) override;
  // What the custom grips do: the general plug-in's text offset moved by
  // the offset (reported without one); the mesh point of that index moved
  // and the border rebuilt, unless the drag is shorter than a tenth of the
  // analysis system's point size.
  void moveLabelOffset(const AcGeVector3d& offset);
  void moveSurfacePoint(unsigned index, const AcGeVector3d& offset);
  // Subentities: one class path (type 5, index = marker) for any marker
  // and type; markers 2 .. c + 1 are the segments as curves, c + 2 .. 2c + 1
  // as structural lines (with general, beam and support-line plug-ins).
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& subPath,
                                                AcArray<Adesk::GsMarker>& gsMarkers) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& id) const override;
  Acad::ErrorStatus subGetSubentPathGeomExtents(const AcDbFullSubentPath& path, AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                                 const double curViewUnitSize, const int gripSize,
                                                 const AcGeVector3d& curViewDir, const int bitflags) const override;
  // Moves the grips of the curve subentities, checks the area again; eOk.
  Acad::ErrorStatus subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                   const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   const int bitflags) override;

  // ---- hooks ----
  bool isReversible() const override;
  void onClear() override;
  void onGeometryCopied(const vlt::geom::VLT_SegmentedCurve* source) override;
  void onPreTransform(AcGeMatrix3d& xform) override;
  // Without the editor application eNotImplementedYet, for an area that
  // cannot be modified (property 30004, an external surface, which moves
  // with its own object) eNotApplicable, nothing moved; else the axes, the
  // border and the mesh points or the loop's surface by the matrix as the
  // plug-ins leave it, and the area entered among the moved elements; the
  // border's status.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  void onPreMoveGrips(AcGeVector3d& offset) override;
  void onGeometryChanged() override;
  void onWorldDrawForSegment(AcGiWorldDraw* mode, unsigned index, const vlt::geom::VLT_GeomCurve& segment) override;
  void onGetGripPoints(vlt::GripManager::ScopedCreator& creator) const override;
  bool canBeModified() const override;
  bool canBeCloned(AcDbIdMapping* mapping) const override;
  void modified(const AcDbObject* object) override;

  // Without the editor application erasing and cloning answer
  // eNotImplementedYet; a clone its surface type refuses answers eOk
  // without a copy.
  AcRxObject* clone() const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;
  Acad::ErrorStatus subGetSubentClassId(const AcDbFullSubentPath& path, GUID* clsid) const override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

  static BEAreaPE* getProtExt() { return ms_protExt; }
  static void setProtExt(BEAreaPE* ext) { ms_protExt = ext; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  static void describe(vlt::kit::Record<VLT_BEArea>& record);

  VLT_BE_HOST_ACCESS_OVERRIDES;

 private:
  friend struct BEAreaFiling;

  bool isPlanarLoop(vlt::ElementLog::Entry* entry, bool useSegmentNormal) const;
  Adesk::Boolean drawAfterSurface(AcGiWorldDraw* mode, vlt::AcadWorldDraw& wd, vlt::System& system);
  bool drawLogMarkers(vlt::AcadWorldDraw& wd, const vlt::settings::Settings& settings,
                      const std::pair<bool, AcGePoint3d>& centre) const;
  void checkSelfIntersection();
  void checkPlanar();
  void clearSurfaceExtras();

  static BEAreaPE* ms_protExt;

  bool m_geometryValid = false;
  AcGeMatrix3d m_xform;
  CurvedSurface m_curvedSurface;
  std::vector<std::shared_ptr<VLT_BEArea>> m_innerLoops;
  std::shared_ptr<AcDbSubDMesh> m_subDMesh;
  VLT_CBinaryChunk<unsigned char> m_reserved;
};

}  // namespace vlt::be
