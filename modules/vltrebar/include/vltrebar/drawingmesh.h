#pragma once
// A drawing mesh: a reinforcement mesh given as its single bars, the bars
// along its local y axis (group 0) and those along its local x axis
// (group 1), each with its end points, diameter and double-bar flag, in the
// mesh's local system (x across the width, y along the length, metres).
// Owned by a mesh field, kept by name in the list-mesh catalogue, or made
// for a moment to draw a list mesh.
#include "core/acad_status.h"
#include "db/dbextents.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"

#include <map>
#include <vector>

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcGiCommonDraw;
class AcGiTextStyle;
class VLT_CAcMeshField;
class VLT_CMeshPlaced;

struct VLT_CPtsDiam {
  static constexpr double kUnset = -1.7976931348623157e+308;

  AcGePoint3d m_Pts[2];
  double m_Diam = kUnset;
  Adesk::Int32 m_DoppelStab = 0;

  // The points and the diameter within the mesh tolerance; the double-bar
  // flag is not compared.
  bool operator==(const VLT_CPtsDiam& other) const;
};

// Points ordered by x, y, z, coordinates within 2.220446049250313e-10
// counting as equal.
struct VLT_CDimPts {
  bool operator()(const AcGePoint3d& a, const AcGePoint3d& b) const;
};

class VLT_CDrawingMesh {
 public:
  static constexpr Adesk::Int32 kEndMarker = 34445663;

  explicit VLT_CDrawingMesh(const VLT_CAcMeshField* meshField = nullptr);
  VLT_CDrawingMesh(const VLT_CDrawingMesh& other);
  VLT_CDrawingMesh& operator=(const VLT_CDrawingMesh& other);
  virtual ~VLT_CDrawingMesh() = default;

  void setMeshField(const VLT_CAcMeshField* meshField) { m_pAcMeshField = meshField; }
  const VLT_CAcMeshField* getMeshField() const { return m_pAcMeshField; }
  const CString& getName() const { return m_Name; }
  void setName(const CString& name) { m_Name = name; }
  const AcDbExtents& getExtents() const { return m_Extents; }
  void setExtents(const AcDbExtents& extents) const { m_Extents = extents; }
  bool getUsedFlag() const { return m_Used; }
  void setUsedFlag(bool used) { m_Used = used; }
  // Group 0 the Y bars, 1 the X bars.
  const std::vector<VLT_CPtsDiam>& getBars(int group) const { return m_Bars[group == 0 ? 0 : 1]; }
  int getNrOfAllBars() const { return static_cast<int>(m_Bars[0].size() + m_Bars[1].size()); }
  double getNmCorrect() const;

  // 1 when the bar joined the first group of its direction: any bar of a
  // list-mesh owner, else only a bar crossing two bars of the other group.
  int addBar(const VLT_CPtsDiam& bar);
  // Removes the first equal bar (group 0 first).
  void deleteBar(const VLT_CPtsDiam& bar);
  // 1 when the bar crosses at least two bars of the group.
  int isLongEnough(const VLT_CPtsDiam& bar, int group) const;
  void invertYBarSequence();
  void invertXBarSequence();
  // The lengths of the first X and Y bar, else the owner's width and length.
  void getMaxBarLengths(double& lenX, double& lenY) const;
  // Local to world (turn about the owner's normal, scale correction, at the
  // origin, the owner's insertion point when null); the inverse form is the
  // exact inverse.
  void getTransformMat(AcGeMatrix3d& matrix, int inverse, const AcGePoint3d* origin) const;

  // Drawing. The bars of both groups (group 0 first) with their double
  // bars, and for list-mesh and drawing-mesh types of fields that show
  // them the diameter and distance dimensions of each group, laid along
  // the edges of the field's first sheet that the direction of the group's
  // bars calls for, with their position records; the bars are
  // appended to `collect` (then no dimensions), and with `edgeDist` no bar
  // is drawn and the edge distances (mm) are answered. Nothing without an
  // owner that has a sheet. Answers 1.
  int commonDraw(AcGiCommonDraw* draw, std::vector<VLT_CPtsDiam>* collect, double* edgeDist, int force,
                 const VLT_CMeshPlaced* placed) const;
  void cDrawSingleBars(AcGiCommonDraw* draw, int group, int& marker, std::vector<VLT_CPtsDiam>* collect,
                       const AcGeMatrix3d& transform, int withDouble) const;
  void cDrawSingleBarsDbl(AcGiCommonDraw* draw, const VLT_CPtsDiam& bar) const;
  void cDrawDimDiam(AcGiCommonDraw* draw, int group, unsigned& counter, const AcGeVector3d& xAxis) const;
  void cDrawDimDiamPart(AcGiCommonDraw* draw, int group, std::vector<const VLT_CPtsDiam*>& run, unsigned n,
                        const AcGeVector3d& xAxis, std::map<AcGePoint3d, double, VLT_CDimPts>& placedTexts) const;
  void cDrawDimDist(AcGiCommonDraw* draw, int group, unsigned& counter, const AcGeVector3d& xAxis,
                    double* edgeDist) const;
  void getDimDistFirstLast(int group, VLT_CPtsDiam& first, VLT_CPtsDiam& last, std::vector<const VLT_CPtsDiam*>& run,
                           double& spacing) const;
  void cDrawDimDistPart(AcGiCommonDraw* draw, int group, std::vector<const VLT_CPtsDiam*>& run, unsigned n,
                        double& spacing, const AcGeVector3d& xAxis, int flip) const;
  void getDimBLPts(const std::vector<const VLT_CPtsDiam*>& run, int group, AcGePoint3d pts[2], double dist,
                   int diameterMode, AcGeVector3d& offset, AcGeVector3d& along) const;
  void getDimBLMarkerPts(AcGeVector3d offset, double size, const AcGePoint3d pts[2], AcGePoint3d* out,
                         int noDiagonal) const;
  void getDimTextPt(const AcGePoint3d pts[2], AcGeVector3d& along, int group, AcGeVector3d offset, AcGePoint3d& at,
                    AcGeVector3d displacement, const AcGiTextStyle& style) const;
  void getDistTextPt(const AcGePoint3d pts[2], AcGeVector3d& along, int group, AcGePoint3d& at, AcGePoint3d& decimalAt,
                     AcGeVector3d displacement, const AcGiTextStyle& style, const CString& text,
                     const CString& decimal, int flip) const;
  void correctTextAngle(AcGePoint3d& at, AcGeVector3d& direction, AcGiCommonDraw* draw, const CString& text,
                        const AcGeVector3d& xAxis, const AcGiTextStyle& style) const;

  // Name, both groups, extents, used flag, reserved chunk, end marker. A
  // read replaces the bars; a bar lying across its group is dropped; counts
  // beyond the record fail it.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long ownerVersion);
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;

 private:
  // Whether a bar read into a group keeps to its direction.
  static bool fitsGroup(const VLT_CPtsDiam& bar, int group);

  CString m_Name;
  std::vector<VLT_CPtsDiam> m_Bars[2];
  mutable AcDbExtents m_Extents;
  bool m_Used = false;
  VLT_CBinaryChunk<char> m_Reserved;
  const VLT_CAcMeshField* m_pAcMeshField = nullptr;
};

// Pointers to the bars, leaving out a bar at no distance from the line of
// the bar before it.
void copyNonZero(const std::vector<VLT_CPtsDiam>& bars, std::vector<const VLT_CPtsDiam*>& out);
// Bars alike for a diameter dimension: lengths, diameters and double-bar
// flags.
int equalBar(const VLT_CPtsDiam& a, const VLT_CPtsDiam& b);
// The distance of a's start from the line of b; the first distance (dist
// below the tolerance) is taken, later ones compared with it.
int equalDist(const VLT_CPtsDiam& a, const VLT_CPtsDiam& b, double& dist);
