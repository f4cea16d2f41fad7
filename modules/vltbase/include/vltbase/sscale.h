#pragma once
// Where an object stands: by which factor its texts and symbols are scaled
// because it lies in a detail with a scale of its own (secondary-scale
// regions, scaled layout viewports, block references with scale data), and
// how many times it counts because it lies in a multiplied area. Both walk
// the per-drawing lists of candidates and test each through a lookup record.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "ge/point3d.h"

class AcDbEntity;
class VLT_CSecondaryScale;
class VLT_CMultiplArea;

// The extended data application whose first real (1040) gives a block
// reference its secondary scale.
inline constexpr const wchar_t* kVltSecondaryScaleApp = L"VELT_NM";

// What a lookup needs of one candidate: its box, its owner block, its scale
// or its multiplier.
class VLT_CSScale {
 public:
  VLT_CSScale() = default;
  explicit VLT_CSScale(VLT_CSecondaryScale* region);
  explicit VLT_CSScale(VLT_CMultiplArea* area);
  // The record of any candidate; empty for an id that opens nothing and for
  // an object that is no candidate (a viewport of scale 1 among them).
  explicit VLT_CSScale(AcDbObjectId id);

  AcDbObjectId objectId() const { return m_objectId; }
  AcDbObjectId blockId() const { return m_blockId; }
  double nmst() const { return m_scale; }
  void setnmst(double scale) { m_scale = scale; }
  int getMultiplier() const { return m_multiplier; }
  int isSSC() const { return m_isSecondaryScale; }
  AcGePoint3d minPoint() const { return m_min; }
  AcGePoint3d maxPoint() const { return m_max; }
  // True for the record of a region or an area: made of the candidate's own
  // state alone (a viewport's takes in the set-up, a reference's its block).
  bool isOfItsOwnState() const { return m_ownState; }

  // 1 when the candidate holds the point (world coordinates) for the entity
  // (of the same block; without an entity: of the active layout), 0 when
  // not, -1 when the candidate's own test cannot tell.
  int isPointInside(AcGePoint3d point, const AcDbEntity* entity) const;
  // Refreshes scale or multiplier and box from the candidate; secondary-scale
  // regions and viewports are noted in the rescale list.
  Acad::ErrorStatus modified();

 private:
  AcDbObjectId m_objectId;
  AcDbObjectId m_blockId;
  AcGePoint3d m_min;
  AcGePoint3d m_max;
  double m_scale = 0.0;
  int m_multiplier = 0;
  int m_isSecondaryScale = 0;
  bool m_ownState = false;
};

// Candidates whose scale changed, for the editor application (one list for
// the whole process).
class VLT_CSScRescaleList {
 public:
  static void addToRescaleList(const AcDbObjectId& id);
  static void deleteRescaleList();
  static const AcDbObjectIdArray& getRescaleList();

 private:
  static AcDbObjectIdArray ms_SsToRescale;
};

// Both lookups walk the lists, drawing scale and user coordinate system of
// the entity's own drawing (the working drawing without an entity).
// The multiplier at a point of the current user coordinate system: that of
// the last multiplied area in list order that holds it, else 1.
int PvmuChkEnt(const double point[3], const AcDbEntity* entity);
int PvmuChk(const double point[3]);
// The secondary-scale factor at a point of the current user coordinate
// system: the scale of the first candidate that holds it divided by the
// drawing scale; 1.0 when none holds it, when the two are equal and when the
// drawing has no scale. The integer is not used.
double vlt_nm_checkEnt(const double point[3], int unused, const AcDbEntity* entity);
