#pragma once
// VLT_CKsectionPolygon ("VLT_CKsectionPolygon", DXF "VLT_CK_SECTION_POLYGON"):
// the closed outline of one part of a cross section (a solid part, an
// opening "Aussparung" or an outline "Umfahrung", told apart by its element
// type), a structural area whose segments are lines and arcs. Beside the
// segments it keeps a list of named vertices (vertex i belongs to segment i:
// its position is the segment's start, its edge fields describe the
// segment), the part's analysis-database record, its material number, its
// construction stages, its sub-element index and whether reinforcement is
// attached. The editor keeps vertices and segments in step; the vertex
// operations never touch the segments.
//
// Record: Int32 version 110 before the segmented curve's record (nothing of
// the structural area is filed), UInt32 size and the record's bytes, Bool
// has reinforcement, Int32 sub-element index, Int32 vertex count and per
// vertex String name, Double edge value, Boolean edge flag and (from 110)
// String edge text, Int32 birth and death, String element type, (from 102)
// UInt32 section material, Int32 123456789 (another word is reported and
// refused, 301). A newer version answers 301 before the base part.
#include "vltsection/elementpart.h"
#include "vltstructelem/bearea.h"
#include "vltmodulekit/filers.h"
#include "vltsection/protext.h"

#include "ge/point2d.h"
#include "mfc/cstring.h"
#include "vltadbaccess/blob.h"

#include <boost/container/small_vector.hpp>

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace vlt {
class AcadCommonDraw;
class System;
}  // namespace vlt

namespace vlt::kit {
template <class T>
class Fields;
template <class T>
class Record;
}  // namespace vlt::kit

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKsectionPolygon_2ARX);

class VLT_CKsectionPolygon : public vlt::be::VLT_BEArea {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKsectionPolygon);

  static constexpr Adesk::Int32 kVersion = 110;
  static constexpr Adesk::Int32 kTestValue = 123456789;
  // Arc marks closer than this (or relatively closer than a hundredth of
  // it) are one mark; a mark at most this far from 0 is a corner.
  static constexpr double kArcMarkTolerance = 2.220446049250313e-10;

  struct Vertex {
    CString externalName;
    // Kept, copied and filed; their meaning is the editor application's.
    double edgeValue = 0.0;
    Adesk::Boolean edgeFlag = Adesk::kFalse;
    // The label drawn along the edge that starts at the vertex (ANSI code page).
    std::string edgeText;

    static void describe(vlt::kit::Fields<Vertex>& fields);
  };
  // Room for the usual four vertices in the polygon itself.
  using VertexList = boost::container::small_vector<Vertex, 4>;

  VLT_CKsectionPolygon();
  // The curves of an existing curve entity, one internally named vertex per
  // segment; an id that does not open or names no curve gives neither.
  VLT_CKsectionPolygon(AcDbObjectId& curveId, long subElemIndex);
  // The closed polygon of straight edges through the points, one
  // internally named vertex per point.
  VLT_CKsectionPolygon(AcGePoint2dArray& points, long subElemIndex);
  // The closed polygon of straight and arc edges through the points, the
  // z of bulges[i] the bulge of the edge from point i (a missing one 0, with
  // a report); the vertex list the given one.
  VLT_CKsectionPolygon(AcGePoint2dArray& points, const VertexList& vertices, AcGePoint3dArray& bulges,
                       const int& birth, const int& death, long subElemIndex);
  // The polygon of init on a new object.
  VLT_CKsectionPolygon(AcGePoint2dArray& points, const VertexList& vertices, std::vector<double>& arcMarks,
                       const int& birth, const int& death, long subElemIndex);
  ~VLT_CKsectionPolygon() override;

  // Replaces the vertex list, sets the sub-element index and the stages and
  // appends the segments the points and their arc marks give: a point of
  // mark 0 is a corner, consecutive points of one non-zero mark lie on one
  // arc (from the corner before them to the corner after them, through the
  // third of them, or the last when fewer). The first point is a corner
  // whatever its mark; a missing mark is 0, with a report.
  void init(AcGePoint2dArray& points, const VertexList& vertices, std::vector<double>& arcMarks, const int& birth,
            const int& death, long subElemIndex);

  // ---- vertices (names compared exactly) ----
  const VertexList& getVertices() const;
  void setVertices(const VertexList& vertices);
  void addExternalNameOfVertexI(const CString& name);
  // An index outside the list is reported: the getter gives an empty name,
  // the setter changes nothing.
  CString getExternalNameOfVertexI(int indexVertex) const;
  void setExternalNameOfVertexI(int indexVertex, const CString& name);
  bool isNameUsedAsExternalName(const CString& name) const;
  int getVertexIndexByExternalName(const CString& name) const;
  // The start of the segment of the first vertex of that name; false, the
  // point unchanged, without such a vertex or segment (the latter reported).
  bool getVertexPositionByExternalName(const CString& name, AcGePoint3d& point) const;
  // The internal name of (sub-element index, n) for the first n from the
  // vertex count on that no vertex carries.
  void getNextFreeVertexName(CString& name) const;
  // A vertex of the next free name before vertex pos, copying the edge
  // fields of vertex pos - 1; std::out_of_range unless 1 <= pos <= count.
  void insertVertexAtPos(unsigned pos);
  // std::out_of_range unless pos < count.
  CString eraseVertexAtPos(unsigned pos);
  void reverseVertexList();

  // ---- attributes ----
  vlt::Blob getBlob() const;
  void setBlob(const vlt::Blob& record);
  bool hasReinforcement() const;
  void setHasReinforcement(bool has);
  int getSubElemIndex() const { return m_nSubElemIndex; }
  void setSubElemIndex(long index);
  int getConstructionStageBirth() const;
  void setConstructionStageBirth(const int& stage);
  int getConstructionStageDeath() const;
  void setConstructionStageDeath(const int& stage);
  CString getElemType() const { return m_elemType; }
  void setElemType(const CString& type);
  Adesk::UInt32 getSectionMaterial() const;
  // Opens for write only while no undo or redo runs.
  void setSectionMaterial(Adesk::UInt32 material);
  void check() const {}

  // Vertices the editor application wants emphasised (never filed).
  std::set<unsigned> m_markedVertices;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKsectionPolygon>& record);

  // ---- display (sectionpolygon_draw.cpp) ----
  // The outline (a region with its material in shaded displays) and, in a
  // drawing with the analysis system "DIZID", the vertex discs; true
  // without that system.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  // The vertex labels and the edge texts beside their dashed lines.
  void subViewportDraw(AcGiViewportDraw* vd) override;

  // ---- editing ----
  // Grips and their moves only while the current main frame may be edited.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  bool isReversible() const override;
  bool canBeSplit() const override;
  bool canBeModified() const override;

  void onPostClone() override;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // The proxy graphics: the world drawing and, in a drawing with "DIZID",
  // the labels and edge texts of the viewport drawing.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType type) override;

  VLT_CK_PROTEXT_SLOT(VLT_CKsectionPolygon_2ARX);

 private:
  void appendCurves(const std::deque<std::shared_ptr<AcDbCurve>>& curves, unsigned flags);
  void appendArcMarkSegments(const AcGePoint2dArray& points, const std::vector<double>& arcMarks);
  void drawLabels(vlt::AcadCommonDraw& draw, const vlt::System& system);
  bool isVertexIndex(int indexVertex) const;

  vlt::Blob m_ckBlob;
  bool m_bHasReinforcement = false;
  Adesk::Int32 m_nSubElemIndex = 0;
  Adesk::Int32 m_nConstructionStageBirth = 0;
  Adesk::Int32 m_nConstructionStageDeath = 0;
  CString m_elemType;
  Adesk::UInt32 m_sectionMaterial = 0;
  VertexList m_vertices;
};
