#pragma once
// The stationed geometric axis: an entity that carries an axis of the
// analysis model, a 3D curve through the axis' geometry points (held in an
// embedded single-segment curve), the data of the whole axis (name, station
// range, arc length, vertical direction, secondary-axis number) and raw
// records of the analysis database. Stations are lengths along the plan
// projection of the curve (seen along the vertical). The editor application
// fills it; the structural lines and points ask it for points, stations,
// tangents, cross sections, work planes and pieces.
#include "db/dbentity.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "vltadbaccess/blob.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltgeometry/entity.h"
#include "vltgeometry/geomcurve.h"

#include <boost/function.hpp>
#include <boost/optional.hpp>

#include <deque>
#include <memory>
#include <vector>
#include <string>
#include <utility>

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt::geom {

class VLT_GeomAxis : public VLT_CEntity<AcDbEntity> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_GeomAxis);

  static constexpr Adesk::Int32 kVersion = 2;
  static constexpr Adesk::Int32 kMagic = 0x173FA6B8;
  // The kind of the analysis database's station records among the blobs,
  // and their smallest size.
  static constexpr Adesk::Int32 kStationRecordKind = 103;
  static constexpr std::uint32_t kStationRecordSize = 156;

  // What holds for the whole axis.
  struct CommonData {
    double minS = 0.0;
    double maxS = 0.0;
    double arcLength = 0.0;  // as the analysis model gives it
    AcGeVector3d zAxis;      // the vertical: plan and 3D curve are related along it
    std::string name;
    Adesk::Int32 secondaryAxisId = 0;  // 0 a main axis, n > 0 shown with the letter 'A' + n
  };

  // Reads and writes the common data of one axis (reads need the axis open
  // for read, writes for write).
  class CommonDataAccess {
   public:
    explicit CommonDataAccess(VLT_GeomAxis& axis) : m_axis(axis) {}
    double getMinS() const;
    double getMaxS() const;
    double getArcLength() const;
    AcGeVector3d getZAxis() const;
    const std::string& getName() const;
    Adesk::Int32 getSecondaryAxisId() const;
    void setName(const std::string& name);
    void setSecondaryAxisId(Adesk::Int32 id);
    void setData(const std::string& name, double minS, double maxS, double arcLength, const AcGeVector3d& zAxis,
                 Adesk::Int32 secondaryAxisId);

   private:
    VLT_GeomAxis& m_axis;
  };

  // A point of the axis; the axis uses `point` only, the other fields are
  // the caller's and are not filed.
  struct GeomPoint {
    AcGePoint3d point;
    Adesk::Int32 userInt = 0;
    double userDouble = 0.0;
  };
  using GeomPoints = std::deque<GeomPoint>;
  using Blobs = std::deque<vlt::Blob>;

  struct WorkingPlane {
    double s = 0.0;
    AcGePlane plane;
  };

  using EraseFn = boost::function<void(VLT_GeomAxis&, bool)>;

  VLT_GeomAxis();
  ~VLT_GeomAxis() override;
  // A new axis, the caller's until it is added to a drawing.
  static VLT_GeomAxis* create();
  // The editor application's erase handling (empty: the axis refuses to go).
  static void set_subErase(const EraseFn& hook);

  CommonDataAccess common();
  const CommonDataAccess common() const;

  // Replaces the points and rebuilds the 3D curve through them.
  void setGeomPoints(const GeomPoints& points);
  GeomPoints getGeomPoints() const;
  // Keeps a copy of a non-empty blob.
  void addBlob(const vlt::Blob& blob);
  void clearBlobs();
  const Blobs& getBlobs() const;
  // The 3D curve.
  const VLT_GeomCurve& visualisationCurve() const;

  // ---- stations ----
  Acad::ErrorStatus getPointAtStation(double s, AcGePoint3d& point) const;
  Acad::ErrorStatus getStationAtPoint(const AcGePoint3d& point, double& s) const;
  Acad::ErrorStatus getFirstDerivAtStation(double s, AcGeVector3d& tangent) const;
  // The cross-section number in force at the station (0: none).
  int getCrossSectionAt(double s) const;
  boost::optional<std::pair<AcGePlane, AcGeMatrix3d>> getWorkPlaneAt(double s) const;
  // The piece between two stations (a single-segment curve, the caller's),
  // or null when none fits.
  Acad::ErrorStatus createCurve(double fromS, double toS, AcDbCurve*& curve) const;
  // "Axis: " and the name; a secondary axis adds its letter.
  std::wstring label() const;

  // ---- filing ----
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // After the entity's groups: the subclass marker, the version, then every
  // field of the binary record, the 3D curve in its own DXF form.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  // The record's description (the axis' filing file).
  static void describe(vlt::kit::Record<VLT_GeomAxis>& record);

  // ---- entity protocol ----
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void subViewportDraw(AcGiViewportDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

  // Per drawing: the work plane the editor application shows (the axis
  // draws it in the viewport).
  static VLT_CDocData<boost::optional<WorkingPlane>> s_activeWorkingPlane;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

 private:
  // The 3D curve projected along the vertical onto the plane through its
  // start: the curve stations are measured on (the caller's).
  Acad::ErrorStatus planCurve(std::unique_ptr<AcDbCurve>& plan, double& d0, double& d1) const;

  static EraseFn s_subEraseFn;

  // Keeps the deque getBlobs answers, once asked for, the same as m_blobs.
  void blobsChanged();

  CommonData m_common;
  // The points and blobs in vectors: a double-ended queue takes a block of
  // 512 bytes even for one element. The blobs show as the queue getBlobs
  // answers once it is asked for, kept the same through every change.
  std::vector<GeomPoint> m_geomPoints;
  std::vector<vlt::Blob> m_blobs;
  mutable std::unique_ptr<Blobs> m_blobsShown;
  VLT_GeomCurve m_vis3d;
  VLT_CBinaryChunk<unsigned char> m_reserved;
};

}  // namespace vlt::geom
