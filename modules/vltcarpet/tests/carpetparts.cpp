/*
 * Assembles areas and carpets in memory, so that tests can export or query a carpet that lies in
 * no drawing. A typical test sets an outline and sub-areas, hands the area to the carpet, adds
 * layers that name a sub-area by its index, and then adds bars. A bar and its realised bar are
 * tied by one index: the bar carries it as descriptor, and the realisation is given the bar for
 * that index.
 */
#include "carpetparts.h"

#include "db/dbpl.h"

namespace vlt::carpet::test {

void TestArea::setOutline(const std::vector<AcGePoint2d>& points) {
  m_vecOfBoundary.clear();
  for (const AcGePoint2d& p : points) m_vecOfBoundary.push_back({p, 0.0, 0.0});
}

int TestArea::addSubArea(const std::vector<AcGePoint2d>& points, AreaType type, bool exclusive) {
  ReinforcementArea area;
  for (const AcGePoint2d& p : points) area.m_vecOfPoints.push_back({p, 0.0, 0.0});
  area.m_eType = type;
  area.m_bExclusive = exclusive;
  m_lstOfAreas.push_back(area);
  // The index of the entry just appended: 0 for the first sub-area, 1 for the second. Tests pass
  // it to addLayer as the layer's descriptor.
  return static_cast<int>(m_lstOfAreas.size()) - 1;
}

void TestArea::addHole(const std::vector<AcGePoint2d>& points) {
  std::vector<ControlPoint> hole;
  for (const AcGePoint2d& p : points) hole.push_back({p, 0.0, 0.0});
  m_lstOfHoles.push_back(hole);
}

std::vector<AcGePoint2d> rectangle(double x0, double y0, double x1, double y1) {
  return {AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1), AcGePoint2d(x0, y1)};
}

std::unique_ptr<AcDbPolyline> closedPolyline(const std::vector<AcGePoint2d>& points) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (const AcGePoint2d& p : points) pl->addVertexAt(pl->numVerts(), p);
  pl->setClosed(true);
  return pl;
}

TestCarpet::TestCarpet() : m_carpet(std::make_unique<VLT_CROLMAT_Carpet>()) {
  VLT_CROLMAT_Carpet::DiameterList diameters;
  for (double d : {8.0, 10.0, 12.0, 14.0, 16.0}) diameters.emplace_back(d, true);
  m_carpet->setDiameterLists(diameters, diameters);
  m_carpet->getDefinition().setDefinitionLine(AcGePoint2d(0, 0), AcGeVector2d(1, 0));
  m_carpet->getDefinition().setRollDirection(AcGeVector2d(0, 1));
}

std::uint32_t TestCarpet::addRealised(double diameter, const AcGePoint2d& start, const AcGePoint2d& end) {
  return realisation().appendBar(VLT_CROLMAT_SteelbarRealisation(diameter, start, end));
}

VLT_CROLMAT_Steelbar* TestCarpet::addBar(VLT_CROLMAT_Reinforcement& layer, const AcGePoint2d& start,
                                         const AcGePoint2d& end, double diameter, int realised, bool segmented) {
  // Assigning the values into the object made here keeps its dynamic type, so the segmented choice
  // outlives the assignment.
  VLT_CROLMAT_Steelbar* bar = VLT_CROLMAT_Steelbar::createBarType(segmented ? 1 : 0);
  *bar = VLT_CROLMAT_Steelbar(m_carpet.get(), start, end, false, false, diameter, &layer);
  // With realised at -1 the bar gets a realised bar of its own; an index of 0 or more lets bars of
  // several layers share one.
  const std::uint32_t index =
      realised < 0 ? addRealised(diameter, start, end) : static_cast<std::uint32_t>(realised);
  bar->descriptor(index);
  layer.addBar(bar);
  const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> held(bar);
  realisation().reconnectBar(index, held);
  return bar;
}

void TestCarpet::putInSlot(std::uint32_t realised, int slot) {
  // This is a copy, so the change takes effect only through setRawLayout. Slot 2 on an empty
  // layout grows it to three slots, 0 and 1 empty; a longer layout is never cut.
  auto layout = realisation().getRawLayout();
  if (layout.size() <= static_cast<std::size_t>(slot)) layout.resize(static_cast<std::size_t>(slot) + 1);
  layout[static_cast<std::size_t>(slot)].push_back(realised);
  realisation().setRawLayout(layout);
}

VLT_CROLMAT_AdditionalReinforcement* TestCarpet::addLayer(int descriptor, double diameter, double distance,
                                                          std::uint32_t kind) {
  VLT_CROLMAT_AdditionalReinforcement* layer = VLT_CROLMAT_AdditionalReinforcement::createAddLaying(kind);
  m_carpet->appendAdditionalReinforcement(layer);
  // The descriptor and the bar through the layer's record.
  VLT_CROLMAT_AdditionalReinforcement made(descriptor);
  // The values travel through a written record into the layer the carpet was already given, so the
  // object made for the kind keeps its type.
  made.setParameters(diameter, distance);
  vlt::host::BinaryDwgFiler record = dwgOfPart(made);
  layer->dwgInFields(&record, VLT_CROLMAT_Carpet::versionNumber());
  return layer;
}

}  // namespace vlt::carpet::test
