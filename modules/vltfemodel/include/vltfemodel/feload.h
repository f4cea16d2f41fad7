#pragma once
// VLT_CPLFELoad: the base of the loads on FE nodes and elements, an entity
// without geometry of its own. It keeps what every element load shares (the
// owner element and its kind, load case and type, start and end value, where
// along a line element it starts and how far it reaches, single or line
// load, uniform values, the load-type category and the owner's length),
// binds itself to its owner (the owner keeps the load's id), files the
// common record that every load's record holds and draws itself as arrows
// on its owner's current geometry. Editing, the analysis-database records,
// splitting, erasing, cloning and the value texts are the editor
// application's, through the extension of each load class. Abstract: it
// cannot be created by the host and never stands in a file under its own
// name.
#include "db/dbentity.h"
#include "vltbase/binarychunk.h"
#include "vltdocument/loadtypes.h"
#include "vltgeometry/colour.h"
#include "vltgeometry/entity.h"
#include "vltloads/loadrepresentation.h"
#include "vltmodulekit/filers.h"

class AcDbIdMapping;
class AcGiCommonDraw;
class AcGiViewportDraw;
class AcGiWorldDraw;
class VLT_CPLFEBoundaryLoad;
class VLT_CPLFELoad;
class VLT_CPLQuadLoad;
struct tagADB_BEAM_DL;
struct tagADB_BEAM_SL;
struct tagADB_CABL_LOA;
struct tagADB_TRUS_LOA;
namespace vlt {
class UseSystem;
}
namespace vlt::kit {
template <class T>
class Record;
}

// The editor application's extension of the FE loads, one for every load
// class, in the order of its operations.
class VLT_CPLFELoadARX {
 public:
  virtual ~VLT_CPLFELoadARX() = default;
  virtual void infoEdit(VLT_CPLFELoad* load) = 0;
  virtual Acad::ErrorStatus splitAt(const VLT_CPLFELoad* load, double position, VLT_CPLFELoad*& first,
                                    VLT_CPLFELoad*& second, double a, double b) = 0;
  virtual void drawBoundaryLoad(const VLT_CPLFEBoundaryLoad* load, AcGiWorldDraw* draw) = 0;
  virtual void drawBoundaryLoadTypeText(const VLT_CPLFEBoundaryLoad* load, AcGiWorldDraw* draw, double value,
                                        const AcGePoint3d& point) = 0;
  virtual void drawLoadTypeText(const VLT_CPLFELoad* load, AcGiViewportDraw* draw, double value,
                                const AcGePoint3d& point) = 0;
  virtual void drawLoadTypeText(const VLT_CPLFELoad* load, AcGiWorldDraw* draw, double value,
                                const AcGePoint3d& point) = 0;
  virtual void drawQuadLoad(const VLT_CPLQuadLoad* load, AcGiCommonDraw* draw) = 0;
  virtual Acad::ErrorStatus createADBEntry(const VLT_CPLFELoad* load, tagADB_BEAM_DL& record, double value) = 0;
  virtual Acad::ErrorStatus createADBEntry(const VLT_CPLFELoad* load, tagADB_BEAM_SL& record, double value) = 0;
  virtual Acad::ErrorStatus createADBEntry(const VLT_CPLFELoad* load, tagADB_CABL_LOA& record) = 0;
  virtual Acad::ErrorStatus createADBEntry(const VLT_CPLFELoad* load, tagADB_TRUS_LOA& record) = 0;
  virtual CString getLoadTypeText(const VLT_CPLFELoad* load) = 0;
  virtual void loadCaseChanged(VLT_CPLFELoad* load) = 0;
  virtual Acad::ErrorStatus erase(VLT_CPLFELoad* load, Adesk::Boolean erasing) = 0;
  virtual Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                      Adesk::Boolean isPrimary, const VLT_CPLFELoad* load) = 0;
  virtual Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                        Adesk::Boolean isPrimary, const VLT_CPLFELoad* load) = 0;
  // The class identifiers, one query per load class.
  virtual Acad::ErrorStatus getNodeLoadClassID(GUID* clsid) const = 0;
  virtual Acad::ErrorStatus getBeamLoadClassID(GUID* clsid) const = 0;
  virtual Acad::ErrorStatus getTrussLoadClassID(GUID* clsid) const = 0;
  virtual Acad::ErrorStatus getCableLoadClassID(GUID* clsid) const = 0;
  virtual Acad::ErrorStatus getQuadLoadClassID(GUID* clsid) const = 0;
};

class VLT_CPLFELoad : public VLT_CEntity<AcDbEntity>, public VLT_CLoadRepresentation {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFELoad);
  static constexpr Adesk::UInt16 kCurrentVersion = 4;
  static constexpr Adesk::Int32 kEndMarker = 0x0264804D;
  static constexpr const wchar_t* kSubclass = L"VLT_CPLFELOAD";

  // What the load sits on.
  enum ElementType : Adesk::Int32 { kTruss = 0, kNode = 1, kBoundary = 2, kBeam = 3, kQuad = 4, kNone = 5 };
  enum Distribution : Adesk::Int32 { kSingle = 0, kLine = 1 };

  ~VLT_CPLFELoad() override;
  VLT_CPLFELoad(const VLT_CPLFELoad&) = delete;
  VLT_CPLFELoad& operator=(const VLT_CPLFELoad&) = delete;

  ACHAR* layer() const override { return AcDbEntity::layer(); }
  void acdb_assertReadEnabled() const override { assertReadEnabled(); }
  void acdb_assertWriteEnabled() override { assertWriteEnabled(); }

  // Getters (those that say so make the read check).
  ElementType getElementType() const { return static_cast<ElementType>(m_elementType); }
  Adesk::Int32 elementNumber() const { return m_elementNumber; }
  AcDbObjectId getOwnerElementId() const { return m_ownerElement; }
  Adesk::Int32 loadType() const { return m_iLoadType; }
  Adesk::Int32 loadCase() const;  // read check
  double startParam() const { return m_startParam; }
  double loadLength() const { return m_loadLength; }
  double startValue() const { return m_startValue; }
  double endValue() const;                // read check
  bool isVisible() const;                 // read check
  bool getUniformDistribution() const;    // read check
  Distribution getDistribution() const;   // read check
  vlt::elem::LoadTypeCategory getLoadTypeCategory() const;  // read check
  // The category the element kind implies (the stored one for beam and
  // quad loads).
  vlt::elem::LoadTypeCategory getCategory() const;
  // Recomputed from the owner first (read check).
  double getElementLength();

  // Setters: success and no change during undo or redo (the element length
  // is stored all the same), else the write check first.
  Acad::ErrorStatus setLoadType(Adesk::Int32 type);
  // Tells the extension of a load on a layer of more than 9 characters
  // about a load case of 1 or more.
  Acad::ErrorStatus setLoadCase(Adesk::Int32 loadCase);
  Acad::ErrorStatus setStartParam(double param);
  // eInvalidInput for a negative length (kept).
  Acad::ErrorStatus setLoadLength(double length);
  // A quad load's four values follow.
  Acad::ErrorStatus setStartValue(double value);
  Acad::ErrorStatus setEndValue(double value);
  Acad::ErrorStatus setVisible(bool visible);
  void setUniformDistribution(bool uniform);
  void setDistribution(Distribution distribution);
  void setLoadTypeCategory(vlt::elem::LoadTypeCategory category);
  void _setElementLength(double length);
  // Detaches from the old owner, attaches to the new one and takes its
  // number, kind and category (by its exact class); an id of no FE element
  // is stored alone.
  Acad::ErrorStatus setOwnerElement(const AcDbObjectId& owner);

  // Type, case, values, start, length, distribution, uniform flag and the
  // element lengths (recomputed), exactly.
  bool arePropertiesIdenticalTo(VLT_CPLFELoad* other);
  void copyPropertiesFrom(const VLT_CPLLoadBase* other) override;
  void determineElementLength();
  void _determineLTCat();

  // Through the extension; eInvalidInput (the record untouched) without one.
  Acad::ErrorStatus createADBEntry(tagADB_TRUS_LOA& record) const;
  Acad::ErrorStatus createADBEntry(tagADB_CABL_LOA& record) const;
  Acad::ErrorStatus createADBEntry(tagADB_BEAM_SL& record, double value) const;
  Acad::ErrorStatus createADBEntry(tagADB_BEAM_DL& record, double value) const;
  // The extension's split; success and nothing split without one.
  virtual Acad::ErrorStatus splitAt(double position, VLT_CPLFELoad*& first, VLT_CPLFELoad*& second, double a,
                                    double b) const;
  void infoEdit() override;
  // The extension's text; "??" without one.
  CString getLoadTypeText() const override;
  virtual vlt::elem::LoadDistribution getLtDistribution() const;

  // The colour the load is drawn in.
  virtual vlt::ColourRGBA get_vis_color(vlt::UseSystem& system) const = 0;
  // The class's extension (null until the editor application sets one).
  virtual VLT_CPLFELoadARX* getProtocolExtension() const = 0;
  // Nothing here.
  virtual void drawBoundaryLoad(AcGiWorldDraw* draw) const;
  // The text of one value, by the extension (nothing without one or a draw).
  virtual void drawLoadTypeText(AcGiViewportDraw* draw, double value, AcGePoint3d point) const;
  void drawLoadTypeText(AcGiWorldDraw* draw, double value, AcGePoint3d point) const override;

  Acad::ErrorStatus audit(AcDbAuditInfo*) override { return Acad::eOk; }
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray&) const override { return Acad::eOk; }
  // The load follows its owner: nothing changes.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) override;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CPLFELoad>& r);

 protected:
  explicit VLT_CPLFELoad(ElementType type = kNone, double startParam = 0.0, double loadLength = 1.0);
  VLT_CPLFELoad(ElementType type, Distribution distribution);

  void getLocalElementCS(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const override;
  void calcArrowDirVec(AcGeVector3d& direction, double value) const override {
    VLT_CLoadRepresentation::calcArrowDirVec(direction, value);
  }
  // The kind the concrete class keeps whatever its record held.
  void setElementKind(ElementType type, Adesk::Int32 category);
  // The load type a concrete class starts with (no undo test).
  void initLoadType(Adesk::Int32 type) { m_iLoadType = type; }
  // What an older record of a concrete load holds in place of the common one.
  void takeOwnerRead(const AcDbObjectId& owner) { m_ownerElement = owner; }
  void takeLoadCaseRead(Adesk::Int32 loadCase) { m_loadCase = loadCase; }
  // Values a reader converts (no undo test).
  void takeValuesRead(double start, double end) {
    m_startValue = start;
    m_endValue = end;
  }
  // The fields an older record of a concrete load holds inline in place of
  // the common record, and what its reader derives (no undo test).
  void takeInlineRead(double start, double end, double startParam, double length, Adesk::Int32 type) {
    takeValuesRead(start, end);
    m_startParam = startParam;
    m_loadLength = length;
    m_iLoadType = type;
  }
  void takeDistributionRead(Distribution distribution) { m_distribution = distribution; }
  void takeUniformRead(bool uniform) { m_uniform = uniform; }
  // The load's own drawing, else the working one.
  AcDbDatabase* drawing() const;

 private:
  struct DatabaseElementRecord;
  struct OlderDerived;

  // The start and end points of a projected load: the owner projected onto
  // the plane through a corner of its extents normal to `direction`.
  void getPointsForRelativeLoads(AcGePoint3d& start, AcGePoint3d& end, const AcGeVector3d& direction,
                                 const AcDbObject* element) const;
  // What one drawing draws into: the world drawing's lines, the heads (the
  // viewport drawing's, or the world drawing's in proxy graphics), the
  // viewport drawing's texts; each may be null.
  struct Draws {
    AcGiWorldDraw* world = nullptr;
    AcGiViewportDraw* viewport = nullptr;
    AcGiCommonDraw* heads = nullptr;
  };
  void commonDraw(AcGiWorldDraw* world, AcGiViewportDraw* viewport, AcGiCommonDraw* heads);
  void drawSingleLoad(const Draws& draws, const AcGePoint3d& point, const AcGeVector3d& offset) const;
  void drawLineLoad(const Draws& draws) const;

  Adesk::Int32 m_elementType = kNone;
  Adesk::Int32 m_elementNumber = 0;
  AcDbObjectId m_ownerElement;
  double m_startParam = 0.0;
  double m_loadLength = 0.0;
  double m_startValue = 10.0;
  double m_endValue = 10.0;
  Adesk::Int32 m_loadCase = 1;
  bool m_visible = true;
  bool m_uniform = true;
  Adesk::Int32 m_distribution = kLine;
  Adesk::Int32 m_category = 1;
  double m_elementLength = 0.0;
  VLT_CBinaryChunk<Adesk::UInt8> m_reserved;
};
