// The sample step's tendon objects. The tendon takes its number through
// the editor's numbering request: the sample stands in for the editor
// while it numbers the tendon.
#include "tendons_sample.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbspline.h"
#include "db/dbsymtb.h"
#include "vltgeometry/segmentizer.h"
#include "vltloads/segmentedcurveentity.h"
#include "vltloads/tendongeometry.h"
#include "vltloads/tendonsupportline.h"

#include <memory>

namespace {

using vlt::segmentizer::CurveSegment;
using vlt::segmentizer::CurveSegments;

// The fourth value is the straight distance from a to b, which for a line is also its length: (0,
// -4000) to (6000, -4000) gives 6000.
CurveSegment line(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {vlt::segmentizer::kLineSegment, a, b, a.distanceTo(b), AcGeVector3d::kZAxis};
}

// The minor arc from a to b about the centre.
CurveSegment arc(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& centre) {
  CurveSegment s(vlt::segmentizer::kArcSegment, a, b, 0.0, AcGeVector3d::kZAxis);
  s.center_ = centre;
  // The radius comes from a alone, so the caller must pass a b at the same distance from the
  // centre. The curve entity's arc keeps this: both ends lie 3000 from (6000, -7000).
  s.radius_ = centre.distanceTo(a);
  return s;
}

// Stores the number the sample asks for, as the editor does.
class SampleNumbering : public vlt::VLT_TendonGeometryArx {
 public:
  // Registered for exactly as long as this object lives. The destructor sets the extension to null
  // and does not bring back one that was set before.
  SampleNumbering() { vlt::VLT_TendonGeometry::setProtExt(this); }
  ~SampleNumbering() override { vlt::VLT_TendonGeometry::setProtExt(nullptr); }
  Acad::ErrorStatus setNumberRequest(vlt::VLT_TendonGeometry* tendon, long number) override {
    return storeNumber(tendon, number);
  }
  // The sample keeps no list of tendons, so the clone, erase and unerase notices have nothing to
  // update.
  void onClonedNotice(vlt::VLT_TendonGeometry*) override {}
  void onErasedNotice(vlt::VLT_TendonGeometry*) override {}
  void onUnerasedNotice(vlt::VLT_TendonGeometry*) override {}
};

vlt::SegmentedCurveEntity* curveEntity() {
  auto* entity = new vlt::SegmentedCurveEntity();
  // The arc starts where the line ends, with its centre straight below that point, so the curve
  // runs on without a gap or a kink.
  entity->fromSegments({line(AcGePoint3d(0, -4000, 0), AcGePoint3d(6000, -4000, 0)),
                        arc(AcGePoint3d(6000, -4000, 0), AcGePoint3d(9000, -7000, 0), AcGePoint3d(6000, -7000, 0))});
  return entity;
}

vlt::VLT_TendonGeometry* tendon() {
  using T = vlt::VLT_TendonGeometry;
  auto* tendon = new T();
  tendon->fromSegments({line(AcGePoint3d(0, -9000, 0), AcGePoint3d(6000, -9000, 0)),
                        arc(AcGePoint3d(6000, -9000, 0), AcGePoint3d(10000, -13000, 0), AcGePoint3d(6000, -13000, 0))});
  T::PointOnGeometry high;
  // Position 6000 equals the length of the straight piece. The free point at 3000 is added after
  // it, so positions are not handed over in rising order.
  high.m_position = 6000.0;
  high.m_flags = 0;
  high.m_type = T::PT_HP;
  tendon->addPositionAt(high);
  T::PointOnGeometry free;
  free.m_position = 3000.0;
  free.m_flags = 0;
  free.m_type = T::PT_FREE;
  tendon->addPositionAt(free);
  return tendon;
}

vlt::VLT_TendonSupportLine* supportLine() {
  using L = vlt::VLT_TendonSupportLine;
  auto* support = new L();
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : {AcGePoint3d(0, -17000, 0), AcGePoint3d(4000, -15500, 0), AcGePoint3d(8000, -17000, 0),
                               AcGePoint3d(12000, -15500, 0)})
    fit.append(p);
  support->replaceCurve(std::make_shared<AcDbSpline>(fit));
  support->setDistribution(L::DDT_Linear);
  support->setValue1(0.5);
  support->setValue2(1.5);
  return support;
}

Acad::ErrorStatus append(AcDbBlockTableRecord& space, AcDbEntity* entity, const wchar_t* layer,
                         AcDbObjectId& id) {
  // Holds the entity until the database has taken it: a refused layer or append deletes it on
  // return. After success the database owns it, so it is released and only closed.
  std::unique_ptr<AcDbEntity> owned(entity);
  // Must come before setLayer, since the defaults include a layer and would replace the one asked
  // for.
  entity->setDatabaseDefaults(space.database());
  Acad::ErrorStatus es = entity->setLayer(layer);
  if (es == Acad::eOk) es = space.appendAcDbEntity(id, entity);
  if (es != Acad::eOk) return es;
  owned.release()->close();
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus addTendonSamples(AcDbDatabase& db, const wchar_t* layer) {
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectId curveId, tendonId, supportId;
  // Each builder runs only if the append before it succeeded, so no entity is made that nobody
  // would own.
  es = append(*space, curveEntity(), layer, curveId);
  if (es == Acad::eOk) es = append(*space, tendon(), layer, tendonId);
  if (es == Acad::eOk) es = append(*space, supportLine(), layer, supportId);
  space->close();
  if (es != Acad::eOk) return es;
  vlt::VLT_TendonGeometry* numbered = nullptr;
  // append closed the tendon, so it is opened again by its id to be numbered.
  es = acdbOpenObject(numbered, tendonId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  {
    // The block limits the extension to this one call: setNumber reaches setNumberRequest, which
    // stores 7, and the extension is unset again before the tendon is closed. A failed numbering
    // is returned, but the three entities stay in model space.
    SampleNumbering editor;
    es = numbered->setNumber(7);
  }
  numbered->close();
  return es;
}
