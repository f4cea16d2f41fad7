#pragma once
// The base of laying views (not registered with the host): set lists hang
// under their bar mark, sets of bars under a set list, single bars under a
// set of bars. Each laying keeps its parent's id and the ordered ids of its
// children (a null child is a dummy bar: it counts as one bar and has no
// view), files the laying block after the view block, walks its tree,
// takes its bar data from the bar mark or the set list, counts its bars
// and draws the arrows and the line to the text block of layings.
#include "core/acarray.h"
#include "db/dbid.h"
#include "vltrebar/enums.h"
#include "vltrebar/rcbase.h"
#include "vltrebar/viewobject.h"

#include <set>
#include <vector>

class AcDbExtents;
class AcGeVector3d;
class VLT_CRcSLView;
class VLT_CSpiralData;

class VLT_CLayingBase : public VLT_CViewObject {
 public:
  // Child lists hold fewer ids than this.
  static constexpr int kMostChildren = 100000;

  VLT_CLayingBase(VLT_CBarMark* barMark, VLT_CNBEnums::KindOfBlock kindOfBlock = VLT_CNBEnums::kNoBlock,
                  ViewType type = kUndefined, const AcGePoint3d& insert = AcGePoint3d::kOrigin, double angle = 0.0,
                  double anglePoly = 0.0);
  VLT_CLayingBase() : VLT_CLayingBase(nullptr) {}
  ~VLT_CLayingBase() override;

  // Parent and children.
  void setParentIdDBX(const AcDbObjectId& id) { m_ParentId = id; }
  const AcDbObjectId& getParentId() const { return m_ParentId; }
  AcArray<AcDbObjectId>& getChildIdsNc() { return m_ChildIdList; }
  const AcArray<AcDbObjectId>& getChildIds() const { return m_ChildIdList; }
  // Nulls included.
  int getNrOfChildren() const { return m_ChildIdList.length(); }
  void removeAllChildren() { m_ChildIdList.setLogicalLength(0); }
  void setNoChildRedraw(int flag) const { m_NoChildRedraw = flag; }
  int getNoChildRedraw() const { return m_NoChildRedraw; }
  int getTransChildFlag() const { return m_TransformChildren; }
  void setTransChildFlag() { m_TransformChildren = 1; }
  void deleteTransChildFlag() { m_TransformChildren = 0; }

  // The parent as a laying (null for a bar mark), child i as a laying.
  const VLT_CLayingBase* getParent() const;
  const VLT_CLayingBase* getChildNr(int i) const;
  int getChildIndex() const override;
  // The set list the laying belongs to (itself for a set list), or null.
  virtual const VLT_CRcSLView* getRcSLView() const = 0;
  virtual VLT_CRcSLView* getRcSLViewNc() = 0;
  virtual const VLT_CSpiralData* getSpiralData() const = 0;
  // The spiral data made writable through its bar mark, or null.
  VLT_CSpiralData* getSpiralDataNc();

  // Bar data: the bar mark's, else the set list's.
  CString getLabel() const override;
  CString getAddLabelText() const override;
  double getDiameter() const override;
  virtual double getRealDiameter() const;
  CString getMaterial() const override;
  VLT_CNBEnums::ShapeForm getShape() const;
  CString getShapeAsStr() const;
  VLT_CRcEnums::LayingType getLayingType() const override;
  bool isLinearLaying() const;
  BendingSymbol getBendingSymbol(int end) const override;
  void setBendingSymbol(BendingSymbol symbol, int end) override;

  // Counting.
  // The multiplier of the secondary-scale region at the first set of bars.
  long getMulti() const;
  double getRealMulti(int, int) const { return static_cast<double>(getMulti()); }
  // The number of bars; the first flag applies region and stage
  // multipliers to sets of bars, the second the set list's multiplier.
  // Counts that start afresh are kept while no object of the drawing changes
  // (the multipliers of regions and stages are asked at each count; a
  // region's lookup is kept while the drawing, its list of multiplied areas
  // and the point looked up stand).
  virtual double getRealNumberOfBars(int first, int second, const CString& label, int flag) const;
  // How many layings the bar counts of this thread walked so far (a count for tests).
  static std::size_t barCountWalksForTests();
  // How many region multipliers the bar counts of this thread looked up so
  // far, not taken from those kept (a count for tests).
  static std::size_t regionLookupsForTests();
  // True when the laying has lost its content.
  virtual bool isToDelete() const;

  // Walks.
  // Appends the bar views that lie within the extents.
  virtual void barsInExtents(std::vector<VLT_CViewObject*>& views, const AcDbExtents& extents) const;
  // Adds the laying's bar views.
  virtual void getAllBV1SB(std::set<const VLT_CViewObject*>& views) const;
  virtual void upDateArrowToBM() const;
  // The proxy graphics of the laying and of its children.
  void saveAsAllLaying(AcGiWorldDraw* draw, AcDb::SaveType type);
  // A redraw request climbs to the bar mark.
  void redrawParent();
  // Only the text block's extents; 0 and no change for the plain laying.
  virtual Acad::ErrorStatus getGeomExtentsOnlyTextBlock(AcDbExtents& extents, double angle,
                                                        const AcGePoint3d& base, int flag) const;

  // The view extension's answers (0 without it).
  int infoEditMultiEnabled(const AcDbObjectIdArray& ids) const override;
  int veltExplodeEnabled() const override;

  // Drawing helpers of the laying views. `points` holds two points.
  void cDrawArrows(AcGiCommonDraw* draw, AcGePoint3d* points, const AcDbPolyline& polyline, int flag,
                   double maxLength) const;
  void cDrawLine2TextBlock(AcGiCommonDraw* draw, AcGePoint3d* points, AcGeVector3d& direction, int flag) const;

  // Per-document sets of the working drawing.
  static std::set<VLT_CViewObject*>* getEraseList();
  static bool containEraseList(const VLT_CViewObject* view);
  static void addToEraseList(VLT_CViewObject* view);
  static void clearEraseList();
  // The diameter and steel-grade pairs of db (the working drawing when null).
  static std::set<VLT_CDblStr>& getMissingDBR(AcDbDatabase* db = nullptr);
  static void addMissingDBR(const VLT_CDblStr& pair, AcDbDatabase* db = nullptr);
  // Removes a view from the erase list of every drawing.
  static void leaveEraseLists(const VLT_CViewObject* view);

  // Reports the failed invariants of the laying and its children.
  void check() const;

 protected:
  // The view block and the laying block of a record described on the kit
  // (src/views/view_record.h).
  template <class T>
  static void describeLaying(vlt::kit::Record<T>& record, const wchar_t* subclass, bool endMarkers);

  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  void subList() const override;

  // The audit of the tree: a child that leads back to this view (the views
  // are a cycle, which only damage makes) is reported in the first pass and,
  // when fixing, taken out of the children.
  void auditChildCycles(AcDbAuditInfo* info);

  AcDbObjectId m_ParentId;
  AcArray<AcDbObjectId> m_ChildIdList{0, 8};
  VLT_CBinaryChunk<char> m_ReservedLaying;
  VLT_CBarMark* m_pBarMark = nullptr;
  mutable int m_NoChildRedraw = TRUE;
  int m_TransformChildren = FALSE;

  // The set list's own bar data (a laying without bar mark).
  double m_Diameter = 0.0;
  VLT_CRcEnums::LayingType m_LayingType = VLT_CRcEnums::kLT_BV1;

 public:
  // The set list's laying type member.
  void setLayingType(VLT_CRcEnums::LayingType type) { m_LayingType = type; }
  void setDiameter(double diameter) { m_Diameter = diameter; }
};
