#pragma once
// VLT_CPLLoadDistributionArea: a three- or four-cornered face of the
// structural model through which loads are distributed, with a number, a
// group, the groups its loads act on and a thickness; it converts to and
// from the analysis database's record tagADB_GLAR_0. Drawing, numbering,
// cloning and erasing belong to the editor application's protocol extension
// (VLT_CPLLoadDistributionAreaARX); without one the area draws as the
// host's face, takes no new number, is copied by the host's own clone and
// offers no grips.
#include "db/dbface.h"
#include "ge/point2d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltgeometry/entity.h"

#include <cstdint>
#include <vector>
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit

class AcDbHatch;
class AcDbIdMapping;
class AcGiViewportDraw;
class AcGiWorldDraw;
class VLT_CPLLoadDistributionArea;
namespace vlt {
class Converter;
}

// The analysis database's record of a load distribution area: 116 bytes,
// little-endian, no padding. The area's number is not part of it.
#pragma pack(push, 1)
struct tagADB_GLAR_0 {
  std::int32_t iReserved0 = 0;
  std::int32_t iReserved1 = 0;
  std::int32_t iGroup = 0;
  std::int32_t iAffectedGroups[3] = {};
  std::int32_t iUnused[10] = {};
  float fThickness = 0.0f;       // drawing units, as the area stores it
  float fCorners[4][3] = {};     // analysis coordinates; a triangle repeats corner 2
};
#pragma pack(pop)
static_assert(sizeof(tagADB_GLAR_0) == 116);

// What the editor application offers the area. Its other operations come
// before these and are not called by the area.
class VLT_CPLLoadDistributionAreaARX {
 public:
  virtual ~VLT_CPLLoadDistributionAreaARX() = default;
  virtual Adesk::Boolean worldDraw(VLT_CPLLoadDistributionArea* area, AcGiWorldDraw* draw) = 0;
  virtual void viewportDraw(VLT_CPLLoadDistributionArea* area, AcGiViewportDraw* draw) = 0;
  // Whether the number was accepted; storing it is the extension's part
  // (storeNumber).
  virtual bool setNumber(VLT_CPLLoadDistributionArea* area, Adesk::Int32 number) = 0;
  virtual Acad::ErrorStatus deepClone(const VLT_CPLLoadDistributionArea* area, AcDbObject* owner,
                                      AcDbObject*& clone, AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual Acad::ErrorStatus wblockClone(const VLT_CPLLoadDistributionArea* area, AcRxObject* owner,
                                        AcDbObject*& clone, AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual Acad::ErrorStatus erase(VLT_CPLLoadDistributionArea* area, Adesk::Boolean erasing) = 0;

 protected:
  // The area's own helpers, for the extension's drawing and numbering.
  static void storeNumber(VLT_CPLLoadDistributionArea& area, Adesk::Int32 number);
  static Acad::ErrorStatus drawCenteredText(const VLT_CPLLoadDistributionArea& area, const CString& text,
                                            double height, Adesk::UInt16 colorIndex, AcGiWorldDraw* draw,
                                            AcDbHatch* hatch, const AcGeVector3d& normal, const AcGePoint3d& origin,
                                            const AcGePoint2dArray& outline, const AcGeVector3d& xAxis,
                                            const AcGeVector3d& yAxis);
};

class VLT_CPLLoadDistributionArea : public VLT_CEntity<AcDbFace> {
  friend class VLT_CPLLoadDistributionAreaARX;

 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLLoadDistributionArea);

  static constexpr Adesk::UInt16 kFILER_VERSION_NUMBER = 1;
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLLOADDISTRIBUTIONAREA";
  // Corners 2 and 3 closer than this make a triangle.
  static constexpr double kTriangleTolerance = 0.0001;

  VLT_CPLLoadDistributionArea();
  // Corners 0 to 3 in order; a corner the host refuses is reported.
  VLT_CPLLoadDistributionArea(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                              const AcGePoint3d& p3);
  ~VLT_CPLLoadDistributionArea() override;
  // Copies the entity properties, the corners, number, group, thickness and
  // the affected groups (not the reserved byte).
  VLT_CPLLoadDistributionArea& operator=(const VLT_CPLLoadDistributionArea& other);

  static void setProtExt(VLT_CPLLoadDistributionAreaARX* extension);
  static VLT_CPLLoadDistributionAreaARX* getProtExt();

  // Getters make the read check; setters do nothing during undo or redo and
  // make the write check otherwise.
  Adesk::Int32 getNumber() const;
  // The extension's answer (it stores an accepted number); false without
  // one or during undo or redo.
  bool setNumber(long number);
  Adesk::Int32 getGroup() const;
  void setGroup(long group);
  double getThickness() const;
  // A negative thickness is stored as 0.
  void setThickness(double thickness);
  int getNumAffectedGroups() const;
  // The same without the read check.
  int getAffectedGroupCount() const;
  std::vector<Adesk::Int32> getAffectedGroups() const;
  // An index beyond the list is reported and changes nothing.
  void setAffectedGroup(unsigned index, long group);
  // Appends the group unless the list holds it.
  void addAffectedGroup(long group);
  // Removes the first entry equal to the group.
  void removeAffectedGroup(long group);
  // Corners 2 and 3 less than 0.0001 apart (no read check).
  bool isTriangle() const;
  bool isQuad() const;

  void createADBTag(const vlt::Converter& converter, tagADB_GLAR_0& record) const;
  void fromAdbTag(const vlt::Converter& converter, const tagADB_GLAR_0& record);

  // The host's own viewport drawing, for the extension to fall back on.
  void viewportDrawARX(AcGiViewportDraw* draw);

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CPLLoadDistributionArea>& r);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;
  // The extension's clone; without one the host's own (the copy keeps the
  // number).
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  // The face's own grips while an extension is set; status 1 and none
  // without one.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& modes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double viewUnitSize, const int gripSize,
                                     const AcGeVector3d& viewDir, const int bitflags) const override;

 private:
  struct NumberRecord;
  // A centred label of the area: a multi-line text at the centroid of the
  // outline (2D points in the plane of origin, x and y axis) whose box,
  // widened by 0.15 of its height, is cut out of the hatch as a text-box
  // loop.
  Acad::ErrorStatus drawCenteredText(const CString& text, double height, Adesk::UInt16 colorIndex,
                                     AcGiWorldDraw* draw, AcDbHatch* hatch, const AcGeVector3d& normal,
                                     const AcGePoint3d& origin, const AcGePoint2dArray& outline,
                                     const AcGeVector3d& xAxis, const AcGeVector3d& yAxis) const;
  // The reading direction of a text on a plane of that normal: across the
  // plane's fall line (world +Y for a plane normal to +Z), towards +X.
  AcGeVector3d calcTextDirection(const AcGeVector3d& normal, const AcGePoint3d& point) const;
  // "Standard" of the area's drawing (the working one without a drawing);
  // null when missing.
  AcDbObjectId getTextStyle() const;
  // The point's signed distances from the planes through origin normal to
  // a (as x) and to b (as y): for perpendicular unit axes a and b its
  // coordinate along b and along a.
  void project2HatchPlane(const AcGePoint3d& point, const AcGePoint3d& origin, const AcGeVector3d& a,
                          const AcGeVector3d& b, double& x, double& y) const;
  void storeNumber(Adesk::Int32 number) { m_lNumber = number; }

  static VLT_CPLLoadDistributionAreaARX* ms_pProtocolExtension;

  VLT_CBinaryChunk<Adesk::UInt8> m_reserve;
  Adesk::Int32 m_lNumber = 0;
  Adesk::Int32 m_lGroup = 0;
  double m_dThickness = 0.0;
  std::vector<Adesk::Int32> m_vecAffectedGroups{-1, -1, -1};
};
