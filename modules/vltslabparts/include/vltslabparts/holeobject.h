#pragma once
// A hole in a slab: an area object whose border is the opening, with an
// offset outline at a distance from it (the outline consumers cut out), a
// linetype of its own for that outline and whether the hole is active for
// the upper and for the lower side. The holes of a drawing under a list
// name come through the drawing's hole cache.
#include "vltbase/docdata.h"
#include "vltslabparts/offsetarea.h"
#include "vltmodulekit/filers.h"

class VLT_CHoleObject : public vlt::slabparts::OffsetOutlineArea {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CHoleObject);

  static constexpr Adesk::Int32 mc_VERSION = 3;
  static constexpr Adesk::Int32 ms_rEvezOdade = 598283007;  // 0x23A912FF
  // The hole lists of each drawing.
  static VLT_CDocData<VLT_CConstrCompObjectCache> m_objCache;

  VLT_CHoleObject();
  // The offset is in metres: positive widens the hole, negative narrows it.
  VLT_CHoleObject(const AcDbPolyline& polyline, double offset);
  ~VLT_CHoleObject() override;

  bool activeUpper() const { return m_bActiveUpper; }
  bool activeLower() const { return m_bActiveLower; }
  // Neither asks for write access nor rebuilds anything.
  void activeUpper(bool active) { m_bActiveUpper = active; }
  void activeLower(bool active) { m_bActiveLower = active; }
  void changeOffset(double offset);

  // The holes of the list name in `db` (null: the working drawing).
  static std::vector<AcDbObjectId> getHoles(const CString& listName, AcDbDatabase* db = nullptr);
  // The same into `ids`; true when the list was rebuilt since the caller's
  // sequence number, which becomes the cache's.
  static bool getChangeStatus(const CString& listName, std::vector<AcDbObjectId>& ids, Adesk::UInt32& sequenceNumber,
                              AcDbDatabase* db = nullptr);

  Acad::ErrorStatus setOwnerId(AcDbObjectId owner) override;
  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_CHoleObject>& record);

 protected:
  // A hole of this offset (flags and linetype as from the constructor).
  VLT_CHoleObject* makeNewObj(const AcDbPolyline& polyline) const override;
  void borderChanged() override;
  void calcRealBorder();
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
  // The border, then the offset outline in its linetype.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;

 private:
  double m_dOffset = 0.0;
  bool m_bActiveUpper = true;
  bool m_bActiveLower = true;
};
