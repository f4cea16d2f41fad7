/*
 * Builds structural points and lines on the heap, gives them their number and geometry while they
 * are still outside the database, and passes each to add, whose id the test keeps.
 */
#include "fixture.h"

namespace vlt::structmodel::test {

AcDbObjectId StructTest::addPoint(const AcGePoint3d& position, long number) {
  auto* point = new VLT_CStructPoint();
  point->setPosition(position);
  point->SetNr(number);
  return add(point);
}

AcDbObjectId StructTest::addEdge(long number) {
  auto* edge = new VLT_CStructEdge();
  edge->SetNr(number);
  return add(edge);
}

AcDbObjectId StructTest::addLineAt(long number, AcGePoint2d a, AcGePoint2d b) {
  auto* edge = new VLT_CStructEdge();
  edge->addVertexAt(0, a);
  edge->addVertexAt(1, b);
  edge->SetNr(number);
  return add(edge);
}

}  // namespace vlt::structmodel::test
