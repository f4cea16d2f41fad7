// The partition-edge plug-in: its record (version, staggering length, a
// binary end marker), the audit's identity test and the application's page.
#include "classes/registration.h"
#include "vltbase/gl.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/partitionedgeplugin.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

#include <cmath>

// The DXF name keeps the spelling drawings hold.
VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_PartitionEdgePlugin, VLT_CEdgeModifierPlugin, 4095,
                          L"VLT_ROLMAT_PARTIONION_EDGE_PLUGIN")

VLT_CROLMAT_PartitionEdgePlugin::VLT_CROLMAT_PartitionEdgePlugin(double staggeringLength)
    : m_dStaggeringLength(staggeringLength) {}

VLT_CROLMAT_PartitionEdgePlugin::~VLT_CROLMAT_PartitionEdgePlugin() = default;

// The length is handed out only while the object is open, which assertReadEnabled enforces.
double VLT_CROLMAT_PartitionEdgePlugin::staggeringLength() const {
  assertReadEnabled();
  return m_dStaggeringLength;
}

// assertWriteEnabled has to come before the assignment: it records the undo state, which must
// still hold the old length.
void VLT_CROLMAT_PartitionEdgePlugin::setStaggeringLength(double length) {
  assertWriteEnabled();
  m_dStaggeringLength = length;
}

// The application interface builds the page. Without one the result is an empty pointer, so a
// caller has to test it.
std::unique_ptr<CPropertyPage> VLT_CROLMAT_PartitionEdgePlugin::infoEdit() {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) return nullptr;
  return app->infoEdit(*this);
}

// The write check runs first, so the object must be open for write even when there is no interface
// to move the values.
void VLT_CROLMAT_PartitionEdgePlugin::transferFromDlgToObj(CPropertyPage* page) {
  assertWriteEnabled();
  if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance()) app->transferFromDlgToObj(*this, page);
}

bool VLT_CROLMAT_PartitionEdgePlugin::auditDropIdentical(const VLT_CEdgeModifierPlugin* other) const {
  const auto* edge = VLT_CROLMAT_PartitionEdgePlugin::cast(other);
  if (edge == nullptr) return true;
  const double a = edge->m_dStaggeringLength;
  const double b = m_dStaggeringLength;
  const double d = std::abs(a - b);
  if (d <= GL_EPS) return true;
  // A relative comparison with zero has no meaning, so zero against a length that failed the
  // absolute test counts as different.
  if (a == 0.0 || b == 0.0) return false;
  // The relative limit exceeds the absolute one only above a magnitude of 100: at 500 the lengths
  // may differ by 5 * GL_EPS, while at 50 the test above has already decided.
  return d <= std::abs(a) * GL_EPS * 0.01;
}

void VLT_CROLMAT_PartitionEdgePlugin::describe(vlt::kit::Record<VLT_CROLMAT_PartitionEdgePlugin>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_CROLMAT_PartitionEdgePlugin")
      .version(Item::Int32, VLT_CROLMAT_Carpet::versionNumber(), {90, Item::Int32})
      .warnAs(L"VLT_ROLMAT.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  r.field(L"staggering length", &VLT_CROLMAT_PartitionEdgePlugin::m_dStaggeringLength, Item::Double, 40);
  // The marker is a 32-bit word of the binary record alone; binaryOnly keeps it out of DXF.
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = vlt::kit::Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CROLMAT_PartitionEdgePlugin, VLT_CEdgeModifierPlugin);



