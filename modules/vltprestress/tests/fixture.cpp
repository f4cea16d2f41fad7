/*
 * Builds structural lines for the tests without linking their class: newLine finds the class by
 * its name at run time, creates an object and appends a segment for each pair of neighbouring
 * points, and addLine attaches an optional plug-in before adding the line to the database. The
 * modules must be loaded first, or the lookup finds nothing. A line from newLine belongs to the
 * caller.
 */
#include "fixture.h"

#include "db/dbents.h"
#include "rx/rxclass.h"

namespace vlt::pt::test {

AcDbEntity* PrestressTest::newLine(std::initializer_list<AcGePoint3d> points) {
  AcRxClass* lineClass = vlt::host::findClass(L"VLT_BECurve");
  EXPECT_NE(lineClass, nullptr) << "the structural elements are loaded";
  if (lineClass == nullptr) return nullptr;
  auto* line = dynamic_cast<vlt::geom::VLT_SegmentedCurve*>(lineClass->create());
  EXPECT_NE(line, nullptr);
  // Null until the first point has passed: three points give two segments, a single point or an
  // empty list gives none.
  const AcGePoint3d* previous = nullptr;
  for (const AcGePoint3d& p : points) {
    if (previous != nullptr) {
      EXPECT_TRUE(line->appendSegment(
          vlt::geom::VLT_SegmentedCurve::createSegment(std::make_shared<AcDbLine>(*previous, p))));
    }
    previous = &p;
  }
  return line;
}

AcDbObjectId PrestressTest::addLine(std::initializer_list<AcGePoint3d> points,
                                    vlt::elem::ElementBase::PluginPtr plugin) {
  AcDbEntity* line = newLine(points);
  if (plugin) elementOf(line)->addPlugin(std::move(plugin));
  return add(line);
}

vlt::elem::ElementBase* PrestressTest::elementOf(AcDbObject* object) {
  return dynamic_cast<vlt::elem::ElementBase*>(object);
}

}  // namespace vlt::pt::test
