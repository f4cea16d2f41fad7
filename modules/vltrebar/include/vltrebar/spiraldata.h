#pragma once
// The spiral of a spiral bar: up to three sections along the spiral's axis,
// each with its length and pitch, and the display switches of its
// dimensions. A plain value the bar mark owns and files inside its record.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "ge/arrays.h"
#include "vltbase/binarychunk.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcGePoint3d;
class AcGeVector3d;
class VLT_CBarMark;
namespace vlt::kit {
template <class T>
class Fields;
}

class VLT_CSpiralData {
 public:
  // The maximum bar length comes from the working drawing's parameters.
  explicit VLT_CSpiralData(VLT_CBarMark* pOwner = nullptr);
  VLT_CSpiralData(const VLT_CSpiralData& other);
  ~VLT_CSpiralData() = default;
  // Copies everything but the reserved byte, the owner included.
  VLT_CSpiralData& operator=(const VLT_CSpiralData& other);
  // Switches, distances, pitches (within the tolerance) and layout.
  bool operator==(const VLT_CSpiralData& other) const;
  bool operator!=(const VLT_CSpiralData& other) const { return !(*this == other); }

  // Section i is 0, 1 or 2.
  double getDist(int i) const { return m_Dist[i]; }
  double getPitch(int i) const { return m_Pitch[i]; }
  void setDist(int i, double value) { m_Dist[i] = value; }
  void setPitch(int i, double value) { m_Pitch[i] = value; }
  int getShowSingleDims() const { return m_ShowSingleDims; }
  int getShowSummaryDim() const { return m_ShowSummaryDim; }
  void setShowSingleDims(int value) { m_ShowSingleDims = value; }
  void setShowSummaryDim(int value) { m_ShowSummaryDim = value; }
  short getLayout() const { return m_Layout; }
  double getMaxBarLen() const { return m_MaxBarLen; }
  void setMaxBarLen(double value) { m_MaxBarLen = value; }

  const VLT_CBarMark* getOwner() const { return m_pOwnerBarMark; }
  VLT_CBarMark* getOwnerNc() { return m_pOwnerBarMark; }
  void setOwner(VLT_CBarMark* owner) { m_pOwnerBarMark = owner; }

  // The three section lengths added; an undefined middle section counts as
  // no length.
  double getSumLength() const;
  // The windings of the sections whose pitch is positive; at least 1 (and
  // at most kMaxWindings, beyond which a spiral is reported as invalid).
  int getNrOfWindings() const;
  // Appends the points of the drawn spiral (side view, in WCS) to `points`
  // and answers the length of the bar along the helix.
  double calcTotalSpiral(const AcGePoint3d& ptStart, double dAngle, const AcGeVector3d& vecNormal, double dDiameter,
                         AcGePoint3dArray& points, double dScale) const;

  // Reports the failed invariants while the debug checks are on.
  void check() const;

  // The readers take the owner's stored version; the layout is the same in
  // every version that holds a spiral.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long nVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long nVersion);
  static void describe(vlt::kit::Fields<VLT_CSpiralData>& fields);

  // More windings than any real spiral has; a section asking for more is
  // capped there.
  static constexpr double kMaxWindings = 1.0e5;

 private:
  int m_ShowSummaryDim = 0;
  int m_ShowSingleDims = 1;
  double m_Dist[3];
  double m_Pitch[3];
  short m_Layout = 0;
  double m_MaxBarLen = 0.0;
  VLT_CBinaryChunk<unsigned char> m_Reserved;
  VLT_CBarMark* m_pOwnerBarMark = nullptr;
};
