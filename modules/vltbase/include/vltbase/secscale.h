#pragma once
// Two kinds of region polyline that give a part of a drawing a property
// other objects look up by position:
// - a secondary-scale region marks a detail drawn at a scale of its own
//   (objects inside it scale their texts and symbols by it);
// - a multiplied area marks a part that stands for several identical
//   parts (reinforcement inside it multiplies its bar counts).
// Reading a drawing enters them in per-drawing lists, which the lookups
// walk.
#include "db/dbidar.h"
#include "vltbase/region.h"
#include "vltmodulekit/filers.h"

class AcDbDatabase;
namespace vlt::kit {
template <class T>
class Record;
}

// The editor application's extensions, registered class-wide.
class VLT_CSecondaryScale2ARX {
 public:
  virtual ~VLT_CSecondaryScale2ARX() = default;
  virtual void infoEdit(AcDbEntity* entity) = 0;
};

class VLT_CMultiplArea2ARX {
 public:
  virtual ~VLT_CMultiplArea2ARX() = default;
  virtual void infoEdit(AcDbEntity* entity) = 0;
};

class VLT_CSecondaryScale : public VLT_CRegion {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSecondaryScale);

  static constexpr Adesk::UInt16 kCurrentVersion = 1;

  VLT_CSecondaryScale();
  // A rectangle from two corners / a region from points, showing the scale
  // ("%6.2f").
  VLT_CSecondaryScale(AcGePoint2d p1, AcGePoint2d p2, double scale, int ucs);
  VLT_CSecondaryScale(const AcGePoint2dArray& points, double scale, int ucs);
  // Takes over the outline and properties of an existing light-weight
  // polyline, which is erased.
  VLT_CSecondaryScale(AcDbObjectId polyline, double scale);
  ~VLT_CSecondaryScale() override;

  static void setProtExt(VLT_CSecondaryScale2ARX* protExt) { ms_pProtExt = protExt; }
  static VLT_CSecondaryScale2ARX* getProtExt() { return ms_pProtExt; }

  // The factor only (the text is not changed); 0 means no scale.
  void setScaleFactor(double scale);
  double getScaleFactor() const;

  // Hands the entity to the extension's infoEdit; nothing without one.
  void infoEdit(AcDbEntity* entity) const;

  void subList() const override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CSecondaryScale>& record);

 private:
  void setDefault();

  static VLT_CSecondaryScale2ARX* ms_pProtExt;
  double m_scale = 0.0;
};

class VLT_CMultiplArea : public VLT_CRegion {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CMultiplArea);

  static constexpr Adesk::UInt16 kCurrentVersion = 1;

  // A multiplier of 1 (counts stay as they are) until one is set or read.
  VLT_CMultiplArea();
  // A rectangle from two corners / a region from points, showing the
  // multiplier ("%d X").
  VLT_CMultiplArea(AcGePoint2d p1, AcGePoint2d p2, int multiplier, int ucs);
  VLT_CMultiplArea(const AcGePoint2dArray& points, int multiplier, int ucs);
  // Takes over the outline and properties of an existing light-weight
  // polyline, which stays.
  VLT_CMultiplArea(AcDbObjectId polyline, int multiplier);
  ~VLT_CMultiplArea() override;

  static void setProtExt(VLT_CMultiplArea2ARX* protExt) { ms_pProtExt = protExt; }
  static VLT_CMultiplArea2ARX* getProtExt() { return ms_pProtExt; }

  // Keeps the low 16 bits; the text is not changed.
  void setMultiplier(int multiplier);
  unsigned short getMultiplier() const;

  void subList() const override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CMultiplArea>& record);

 private:
  void setDefault();

  static VLT_CMultiplArea2ARX* ms_pProtExt;
  Adesk::UInt16 m_multiplier = 1;
};

// The secondary-scale regions and the multiplied areas read into a drawing
// (db; the working drawing when null), in reading order, each once. The
// editor application may add to them; nothing removes an entry before the
// drawing goes.
AcDbObjectIdArray& get_SecScaleList(AcDbDatabase* db = nullptr);
AcDbObjectIdArray& get_MultiplList(AcDbDatabase* db = nullptr);
