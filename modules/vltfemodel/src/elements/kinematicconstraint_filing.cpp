// The kinematic constraint's record, version 3 (16-bit version word in
// binary, a 90 group in DXF), after the entity's common part: number and
// group (from 2), the outdated flag, the reference count (always 2, read
// and not used), both reference nodes (id, then cached point), the two
// factors, the normal and the constraint type (from 1), the normal mode
// (from 3) and the reserved chunk; no end word, no element loads. DXF is
// read by position. Reading takes the ids as stored: neither the cached
// points nor the nodes' lists are touched.
#include "bases/recordhead.h"
#include "vltfemodel/kinematicconstraint.h"
#include "vltfemodel/node.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

void VLT_CPLFEKinematicConstraint::ReferenceNode::describe(vlt::kit::Fields<ReferenceNode>& f) {
  using vlt::kit::Item;
  f.field(L"node", &ReferenceNode::m_nodeId, Item::HardPointer, 340).takes<VLT_CPLNode>();
  f.field(L"point", &ReferenceNode::m_point, Item::Point3d, 10);
}

void VLT_CPLFEKinematicConstraint::describe(vlt::kit::Record<VLT_CPLFEKinematicConstraint>& r) {
  using vlt::kit::Item;
  using K = VLT_CPLFEKinematicConstraint;
  vlt::fe::detail::feRecordHead(r, kDXFNAME, kCurrentVersion);
  describeNumberAndGroup(r, 2);
  r.field(L"normal outdated", &K::m_normalOutdated, Item::Bool, 290).since(1);
  r.property<Adesk::Int32>(
      L"reference nodes", [](const K&) { return 2; }, [](K&, const Adesk::Int32&) {}, Item::Int32, 90);
  r.part(L"first node", &K::m_node).since(1);
  r.part(L"second node", &K::m_node2).since(1);
  r.field(L"interpolation factor", &K::m_interpolationFactor, Item::Double, 40).since(1);
  r.field(L"multiplication factor", &K::m_multiplicationFactor, Item::Double, 40).since(1);
  r.field(L"normal", &K::m_normal, Item::Vector3d, 10).since(1);
  r.field(L"constraint type", &K::m_constraintType, Item::Int32, 90).since(1);
  r.field(L"normal mode", &K::m_normalMode, Item::Int32, 90).since(3);
  r.field(L"chunk", &K::m_chunk, Item::BinaryChunk, 310);
}

VLT_KIT_DEFINE_FILERS(VLT_CPLFEKinematicConstraint, AcDbEntity);
