#pragma once
// A working drawing with the segment class registered and an assertion
// recorder; helpers to place entities in it and to file objects through the
// host's filers.
#include "core/dialogs.h"
#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/memorydxffiler.h"
#include "rx/rxclass.h"
#include "vlt_assert/recorder.h"
#include "vltgeometry/geomcurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace vlt::geom::test {

inline constexpr double kPi = 3.14159265358979323846;

inline ::testing::AssertionResult near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) {
  if (a.distanceTo(b) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}
inline ::testing::AssertionResult near(const AcGeVector3d& a, const AcGeVector3d& b, double tol = 1e-9) {
  return near(AcGePoint3d::kOrigin + a, AcGePoint3d::kOrigin + b, tol);
}

class GeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VLT_GeomCurve::rxInit();
    acrxBuildClassHierarchy();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    vlt::host::setDialogEcho(false);
    vlt::host::resetDialogs();
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // Appends the entity to model space of `into` (the fixture's drawing by
  // default) and closes it.
  AcDbObjectId append(AcDbEntity* entity, AcDbDatabase* into = nullptr) {
    AcDbDatabase& target = into != nullptr ? *into : *db;
    AcDbBlockTableRecord* block = nullptr;
    EXPECT_EQ(acdbOpenObject(block, target.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    entity->setDatabaseDefaults(&target);
    AcDbObjectId id;
    EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    block->close();
    return id;
  }

  // The binary record of an object, ready to be read.
  static vlt::host::BinaryDwgFiler dwgOf(const AcDbObject& object) {
    vlt::host::BinaryDwgFiler out;
    EXPECT_EQ(object.dwgOutFields(&out), Acad::eOk);
    return vlt::host::BinaryDwgFiler(out.data(), out.references());
  }

  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true, true);
  vlt::smartassert::testing::AssertRecorder asserts;
};

}  // namespace vlt::geom::test
