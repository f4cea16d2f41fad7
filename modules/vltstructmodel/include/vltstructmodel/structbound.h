#pragma once
// VLT_CStructBound: the boundary list of a structural area or hole: the
// structural lines that bound it, in the editor's order, a flag that tells
// an area's outer boundary (1) from a hole's (0), and optionally one edge
// property record per line (filed by the area). A base of both entities,
// never an object of its own; the operations on the lines open them in the
// owner's drawing.
#include "core/acarray.h"
#include "core/acad_status.h"
#include "db/dbid.h"
#include "ge/point3d.h"

#include <set>
#include <vector>

class AcDbCurve;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbObject;
class AcDbDatabase;

// One edge property record: an integer and five reals, kept and filed.
struct tagDWG_GAR_BOUN {
  Adesk::Int32 value = 0;
  double reals[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  bool operator==(const tagDWG_GAR_BOUN&) const = default;
};

class VLT_CStructBound {
 public:
  VLT_CStructBound() = default;
  VLT_CStructBound(const VLT_CStructBound&) = default;
  VLT_CStructBound& operator=(const VLT_CStructBound&) = default;
  virtual ~VLT_CStructBound() = default;

  void getEdgeIdArray(AcArray<AcDbObjectId>& ids) const;
  // The ids ordered, each once.
  void getEdgeIdArray(std::set<AcDbObjectId>& ids) const;
  // No open check; counters and records stay.
  void setEdgeIdArray(const AcArray<AcDbObjectId>& ids);
  // 1 and the first position of the id; 0 (index kept) when absent.
  int HasEdge(AcDbObjectId id, int& index) const;
  // Up or down by one on every bounding line's counter (never below 0).
  void EdgeRefsPlus() const;
  void EdgeRefsMinus() const;
  // The distance to the nearest bounding line and its number; the largest
  // double (number kept) without one.
  double Dist2NearestEdge(AcGePoint3d point, int& number) const;
  // Moves p2 towards p1 along the curve, halving the parameter span, until
  // the chord's midpoint lies within `tolerance` of the curve; ends at once
  // for a tolerance not above 0, a failing curve query or after 64 halvings.
  void getFacetPointOnCurve(AcDbCurve* curve, AcGePoint3d& p1, AcGePoint3d& p2, double tolerance) const;
  // Switched off: reported, the points stay.
  void getPoints4Worlddraw(AcArray<AcGePoint3d>& points, double) const;

  // The sub-record: binary UInt32 n and n hard pointers (a reader drops
  // null ids; n is bounded by the data left), DXF one 340 per line.
  Acad::ErrorStatus dwgOutBound(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInBound(AcDbDwgFiler* filer);
  Acad::ErrorStatus dxfOutBound(AcDbDxfFiler* filer) const;

  int outerBoundary() const { return m_outerBoundary; }
  void setOuterBoundary(int outer) { m_outerBoundary = outer; }
  const std::vector<tagDWG_GAR_BOUN>& edgeRecords() const { return m_edgeRecords; }
  void setEdgeRecords(const std::vector<tagDWG_GAR_BOUN>& records) { m_edgeRecords = records; }
  // -1: no records (absent or discarded); 0: read and current.
  int recordValid() const { return m_recordValid; }
  void setRecordValid(int valid) { m_recordValid = valid; }

 protected:
  const AcDbObject* ownerObject() const;
  // The drawing the owner lives in (else the first line's).
  AcDbDatabase* ownerDrawing() const;

  Adesk::Int32 m_outerBoundary = 1;
  AcArray<AcDbObjectId> m_edgeIdArr{0, 8};
  std::vector<tagDWG_GAR_BOUN> m_edgeRecords;
  Adesk::Int32 m_recordValid = -1;

 private:
  virtual void dummy() {}
  void countEdges(bool plus) const;
};
