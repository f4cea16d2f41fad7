#pragma once
// vlt::VLT_TendonGeometry: a prestressing tendon's geometry on the segmented
// curve entity: the tendon number, the stressing technique as the editor
// application stores it, option flags and a sorted list of positions along
// the curve (high points, fixed points, free points) drawn as symbols. It is
// an element of the element framework, whose plug-ins follow its
// transformation and erasure (they are not filed with it). Everything
// interactive belongs to the editor application, which attaches through
// VLT_TendonGeometryArx and follows the drawing's moved-elements record:
// without it the tendon loads, saves and draws, and is not erased, moved,
// numbered or gripped.
//
// DWG record: Int32 version 1, the segmented curve entity's record, Int32
// number, Int32 count and the position records, UInt32 size and the bytes
// of the stressing technique, Int32 flags, the reserved byte as a binary
// chunk, Int32 end marker 0x73A6F7A1 (a wrong one is reported and read all
// the same). Position record (version 4): Int32 4, Double distance, Int32
// type, Int32 alignment, Double value, Int32 flags (from 3), soft pointer
// source id (4), Int32 end marker 0x64A8736F.
// DXF: the segmented curve entity's groups, then subclass marker
// "VLT_TendonGeometry", 90 version, the rest of the DWG record (from the
// number on) as a byte count (91), 310 chunks and the count (92) of its
// references with their groups.
#include "db/dbid.h"
#include "vltadbaccess/blob.h"
#include "vltdocument/elementbase.h"
#include "vltloads/segmentedcurveentity.h"

#include <deque>
#include <utility>
#include <vector>

namespace vlt {

class VLT_TendonGeometry;

// The editor application's extension of the tendon geometry; the entity
// calls these four operations.
class VLT_TendonGeometryArx {
 public:
  virtual ~VLT_TendonGeometryArx() = default;
  virtual Acad::ErrorStatus setNumberRequest(VLT_TendonGeometry* entity, long number) = 0;
  virtual void onClonedNotice(VLT_TendonGeometry* entity) = 0;
  virtual void onErasedNotice(VLT_TendonGeometry* entity) = 0;
  virtual void onUnerasedNotice(VLT_TendonGeometry* entity) = 0;

 protected:
  // What a numbering request does once the editor grants it: stores the
  // number on the tendon (open for write).
  static Acad::ErrorStatus storeNumber(VLT_TendonGeometry* entity, long number);
};

class VLT_TendonGeometry : public SegmentedCurveEntity, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_TendonGeometry);

  static constexpr Adesk::Int32 kVersion = 1;
  static constexpr Adesk::Int32 kMagic = 0x73A6F7A1;
  static constexpr Adesk::Int32 kPositionVersion = 4;
  static constexpr Adesk::Int32 kPositionMagic = 0x64A8736F;
  // Positions this close along the curve are one.
  static constexpr double kDistanceEps = 0.0001;

  enum PointType : Adesk::Int32 {
    PT_HP = 0,     // high point: a field boundary
    PT_POINT = 1,  // fixed point
    PT_FREE = 2,   // free point
    PT_LAST = 3,   // as a query argument: any type
  };
  // Stored and copied, never interpreted: values 0 to 2.
  enum PointAlignment : Adesk::Int32 { PA_LAST = 3 };
  enum PointFlags : Adesk::Int32 {
    PF_AUTO = 1,    // detected automatically (always set at the start and end)
    PF_HIDDEN = 2,  // not drawn
  };

  struct PointOnGeometry {
    double m_position = 0.0;
    PointType m_type = PT_HP;
    PointAlignment m_alignment = static_cast<PointAlignment>(2);
    double m_value = 0.0;
    Adesk::Int32 m_flags = PF_AUTO;
    AcDbObjectId m_sourceId;
    // The position record (src/tendon/tendongeometry_filing.cpp).
    static void describe(vlt::kit::Fields<PointOnGeometry>& f);
  };
  using Positions = vlt::seg::FewDeque<PointOnGeometry>;

  // A test of a position's flags.
  class FlagFilterBase {
   public:
    virtual ~FlagFilterBase() = default;
    virtual bool test(Adesk::Int32 flags) const = 0;
  };
  // Passes when the flags share a bit with the mask (other than the sign).
  struct PartialMatch {
    static bool test(Adesk::Int32 flags, Adesk::Int32 mask) { return static_cast<Adesk::Int32>(flags & mask) > 0; }
  };
  template <class Policy>
  class FlagFilter : public FlagFilterBase {
   public:
    explicit FlagFilter(Adesk::Int32 mask) : m_mask(mask) {}
    bool test(Adesk::Int32 flags) const override { return Policy::test(flags, m_mask); }

   private:
    Adesk::Int32 m_mask;
  };

  VLT_TendonGeometry();
  ~VLT_TendonGeometry() override;

  static void setProtExt(VLT_TendonGeometryArx* extension) { ms_protocolExtension = extension; }
  friend class VLT_TendonGeometryArx;
  static VLT_TendonGeometryArx* getProtExt() { return ms_protocolExtension; }

  long getNumber() const;
  // Asks the editor application (which stores the number); without it
  // status 1 and nothing changes.
  Acad::ErrorStatus setNumber(long number);
  double getLength() const;
  AcGePoint3d startPoint() const;
  AcGePoint3d endPoint() const;
  bool autoDetectPositions() const;
  void setAutoDetectPositions(bool on);
  // The block with the tendon number in its bytes 8 to 11 (blocks of at
  // least 12 bytes).
  const vlt::Blob& getStressingTechnique() const;
  void setStressingTechnique(const vlt::Blob& block);
  Adesk::Int32 geometryFlags() const;

  void addPositionAt(const PointOnGeometry& position);
  // The start and end stay.
  void removePositionAt(double distance);
  void removePositions(PointType type, const FlagFilterBase& predicate);
  void removeAllPositions();
  void createDefaultPositions();
  void clearSourceIdForStartAndEndPoints();
  unsigned getPositions(std::vector<PointOnGeometry>& out, PointType type, const FlagFilterBase& predicate) const;
  std::vector<double> getPositionParams(PointType type, const FlagFilterBase& predicate) const;
  std::pair<bool, PointOnGeometry> getPositionAt(double distance) const;
  const Positions& positions() const { return m_positions; }

  // Field positions count high points from 1; a fraction lies inside the
  // field, linear in the distance. -1 where there is no such position.
  double getPositionForFieldPosition(double fs) const;
  double getFieldPositionAt(double s) const;
  // Geometrical field positions count segments from 1; a fraction lies
  // inside the segment, linear in its length. -1 where there is none.
  double getPositionForGeometricalFieldPosition(double g) const;
  double getGeometricalFieldPositionAt(double s) const;

  bool fromSegments(const vlt::segmentizer::CurveSegments& list) override;
  void invert() override;

  // Filed through the kit's record description (src/tendon/tendongeometry_filing.cpp).
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  static void describe(vlt::kit::Record<VLT_TendonGeometry>& r);

  void acdb_assertWriteEnabled() override { assertWriteEnabled(true, true); }
  void acdb_assertReadEnabled() const override { assertReadEnabled(); }
  AcRxClass* acdb_isA() const override { return isA(); }
  Adesk::Boolean acdb_isNewObject() const override { return isNewObject(); }
  AcDbObjectId acdb_id() const override { return objectId(); }

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
  Acad::ErrorStatus subClose() override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetClassID(GUID* id) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

  Acad::ErrorStatus onPostDeepClone(const SegmentedCurveEntity& source) override;
  Acad::ErrorStatus onPostWblockClone(const SegmentedCurveEntity& source) override;
  void onPostClone() override;

 private:
  void setPositionAt(const PointOnGeometry& position);
  Positions::iterator getPositionIteratorAt(double distance);
  Positions::const_iterator getConstPositionIteratorAt(double distance) const;
  bool isStartOrEnd(double distance) const;
  // Registers the tendon in its drawing's moved elements (with an id only).
  void addToMoved() const;
  // The clone's share after its curve was copied.
  Acad::ErrorStatus afterClone(const SegmentedCurveEntity& source);
  void becomeEmptyTendon();

  long m_number = 0;
  mutable vlt::Blob m_stressingTechnique;
  Adesk::Int32 m_geometryFlags = 1;
  Positions m_positions;
  VLT_CBinaryChunk<char> reserved_;

  static VLT_TendonGeometryArx* ms_protocolExtension;
};

}  // namespace vlt
