#pragma once
// Proxy graphics that fail half-way: an entity's saveAs leaves the world
// geometry's model transform as it found it.
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "display/display.h"
#include "ge/matrix3d.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "rebarfixture.h"
#include "vltbase/drawscaler.h"
#include "vltrebar/viewobject.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vlt::rebar::testing {

// A view extension whose draw-suppression query throws: the drawing ends
// after the scale transform was pushed.
struct ThrowingViewApp : FakeViewApp {
  bool isDrawSuppressed() override { throw std::runtime_error("suppression"); }
};

// Saves the proxy graphics of the entity into a world draw that has a
// transform of its own pushed, with a throwing view extension and a
// millimetre drawing (drawn scaled): the transform is the outer one again.
inline void expectFailingProxyDrawingPopsItsTransform(AcDbDatabase& db, AcDbObjectId entityId) {
  ASSERT_EQ(db.setInsunits(AcDb::kUnitsMillimeters), Acad::eOk);
  ThrowingViewApp throwing;
  VLT_CViewObject::setProtExt(&throwing);
  vlt::display::Display display(&db);
  AcGiWorldDraw& world = display.worldDraw();
  const AcGeMatrix3d outer = AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0));
  world.geometry().pushModelTransform(outer);
  AcDbObject* object = nullptr;
  EXPECT_EQ(acdbOpenAcDbObject(object, entityId, AcDb::kForWrite), Acad::eOk);
  if (object != nullptr) {
    AcDbEntity::cast(object)->saveAs(&world, AcDb::kR13Save);
    object->close();
  }
  AcGeMatrix3d now;
  world.geometry().getModelToWorldTransform(now);
  EXPECT_FALSE(VLT_CDrawScaler::getScaleMatrix().isEqualTo(AcGeMatrix3d())) << "a scale was pushed";
  EXPECT_EQ(now, outer) << "the entity's push popped again";
  world.geometry().popModelTransform();
  VLT_CViewObject::setProtExt(nullptr);
}

}  // namespace vlt::rebar::testing
