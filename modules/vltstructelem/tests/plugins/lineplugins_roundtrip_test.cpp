// A line carrying a beam, a line support and an interface element: a newer
// record of any of them keeps the line a proxy, and the line's record cut
// short at any length fails.
#include "fixture.h"

#include "db/dbents.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/plugins/beam.h"
#include "vltstructelem/plugins/interfaceelement.h"
#include "vltstructelem/plugins/supportline.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vlt::be::test {
namespace {

VLT_BECurve* carryingLine() {
  auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  auto beam = std::make_shared<BEPlugin_Beam>();
  line->addPlugin(beam);
  beam->setMaterial(9);
  beam->setCrossSections(2, 3);
  auto support = std::make_shared<BEPlugin_SupportLine>();
  line->addPlugin(support);
  support->setSupports(0x381);
  SEBedding::Value value;
  value.type = SEBedding::AXIAL;
  value.value = 4.5;
  support->add(value);
  auto contact = std::make_shared<BEPlugin_InterfaceElement>();
  line->addPlugin(contact);
  InterfaceElement element;
  element.setGroupNumber(9);
  contact->add(element);
  return line;
}

using LinePluginsTest = StructElemTest;

TEST_F(LinePluginsTest, ANewerBeamSupportOrInterfaceRecordKeepsTheLineAProxy) {
  // Each record's version and the words after it: the beam's material, the
  // support's mask, the interface list's count and first group.
  const std::vector<std::uint8_t> beam{5, 0, 0, 0, 9, 0, 0, 0};
  const std::vector<std::uint8_t> support{7, 0, 0, 0, 0x81, 0x03, 0, 0};
  const std::vector<std::uint8_t> contact{1, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0};
  expectNewerPluginRecordsKeepAProxy(carryingLine, {beam, support, contact});
}

TEST_F(LinePluginsTest, ALineCutShortAtAnyLengthFails) {
  std::unique_ptr<VLT_BECurve> whole(carryingLine());
  expectEveryCutFails(db, *whole);
}

}  // namespace
}  // namespace vlt::be::test
