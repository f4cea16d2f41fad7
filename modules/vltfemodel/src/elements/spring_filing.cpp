// The spring element's record, version 5 (16-bit version word in binary,
// a 90 group in DXF), after the entity's common part: number and group
// (from 2), the direction-from-nodes flag, both points and both nodes (from
// 1), the type (from 5), the normal mode (from 3; records of versions 1
// and 2 hold a flag in its place), the normal, the stiffnesses, prestress,
// reference area and material (from 1), the reserved integer and the data
// source (from 3), the nonlinear flag and its seven values (from 1), the
// damping flag and its six values (from 4) and the reserved chunk; no end
// word, no element loads. DXF is read by position. Reading takes the ids
// as stored: neither the cached points nor the nodes' lists are touched.
#include "bases/recordhead.h"
#include "vltfemodel/node.h"
#include "vltfemodel/spring.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/positionaldxf.h"
#include "vltmodulekit/record.h"

// The normal mode (from version 3).
struct VLT_CPLFESpring::NormalModeRecord {
  void dwgOut(const VLT_CPLFESpring& s, AcDbDwgFiler& f) const { f.writeInt32(s.m_normalMode); }
  void dwgIn(VLT_CPLFESpring& s, AcDbDwgFiler& f, int) const {
    Adesk::Int32 mode = s.m_normalMode;
    f.readInt32(&mode);
    if (f.filerStatus() == Acad::eOk) s.m_normalMode = mode;
  }
  void dxfOut(const VLT_CPLFESpring& s, AcDbDxfFiler& f) const { f.writeInt32(90, s.m_normalMode); }
  bool dxfIn(VLT_CPLFESpring& s, AcDbDxfFiler& f, int) const {
    Adesk::Int32 value = 0;
    if (!vlt::kit::PositionalDxfReader(f).int32(value)) return false;
    s.m_normalMode = value;
    return true;
  }
  std::wstring text(const VLT_CPLFESpring& s) const { return std::to_wstring(s.m_normalMode); }
};

// The flag records of versions 1 and 2 held in its place: the binary flag
// is dropped (manual for a spring on one node, else automatic), the DXF
// flag decides it (manual when set).
struct VLT_CPLFESpring::OlderNormalFlag {
  void dwgIn(VLT_CPLFESpring& s, AcDbDwgFiler& f, int) const {
    bool legacy = false;
    f.readBool(&legacy);
    s.m_normalMode = s.m_secondNode.isNull() ? VLT_FE::kManual : VLT_FE::kAutomatic;
  }
  bool dxfIn(VLT_CPLFESpring& s, AcDbDxfFiler& f, int) const {
    Adesk::Int32 value = 0;
    if (!vlt::kit::PositionalDxfReader(f).int32(value)) return false;
    s.m_normalMode = value != 0 ? VLT_FE::kManual : VLT_FE::kAutomatic;
    return true;
  }
};

void VLT_CPLFESpring::describe(vlt::kit::Record<VLT_CPLFESpring>& r) {
  using vlt::kit::Item;
  using S = VLT_CPLFESpring;
  vlt::fe::detail::feRecordHead(r, kDXFNAME, kCurrentVersion);
  describeNumberAndGroup(r, 2);
  r.field(L"direction from nodes", &S::m_directionFromNodes, Item::Bool, 290).since(1);
  r.field(L"start point", &S::m_startPoint, Item::Point3d, 10).since(1);
  r.field(L"end point", &S::m_endPoint, Item::Point3d, 10).since(1);
  r.field(L"first node", &S::m_firstNode, Item::HardPointer, 340).since(1).takes<VLT_CPLNode>();
  r.field(L"second node", &S::m_secondNode, Item::HardPointer, 340).since(1).takes<VLT_CPLNode>();
  r.field(L"type", &S::m_type, Item::Int32, 90).since(5);
  r.custom(L"older normal flag", OlderNormalFlag{}, 1).before(3);
  r.custom(L"normal mode", NormalModeRecord{}, 3);
  r.field(L"normal", &S::m_normal, Item::Vector3d, 10).since(1);
  r.field(L"stiffness", &S::m_stiffness, Item::Double, 40).since(1);
  r.field(L"transverse stiffness", &S::m_transverseStiffness, Item::Double, 40).since(1);
  r.field(L"torsional stiffness", &S::m_torsionalStiffness, Item::Double, 40).since(1);
  r.field(L"prestress", &S::m_prestress, Item::Double, 40).since(1);
  r.field(L"reference area", &S::m_referenceArea, Item::Double, 40).since(1);
  r.field(L"material", &S::m_material, Item::Int32, 90).since(1);
  r.field(L"reserved", &S::m_reserved, Item::Int32, 90).since(3);
  r.field(L"data source", &S::m_dataSource, Item::Int32, 90).since(3);
  r.field(L"nonlinear", &S::m_nonlinear, Item::Bool, 290).since(1);
  r.field(L"slip", &S::m_slip, Item::Double, 40).since(1);
  r.field(L"maximum tension force", &S::m_maxTensionForce, Item::Double, 40).since(1);
  r.field(L"yielding load", &S::m_yieldingLoad, Item::Double, 40).since(1);
  r.field(L"friction cross", &S::m_frictionCross, Item::Double, 40).since(1);
  r.field(L"cohesion cross", &S::m_cohesionCross, Item::Double, 40).since(1);
  r.field(L"dilatancy factor", &S::m_dilatancyFactor, Item::Double, 40).since(1);
  r.field(L"vertical stress factor", &S::m_verticalStressFactor, Item::Double, 40).since(1);
  r.field(L"damping enabled", &S::m_dampingEnabled, Item::Bool, 290).since(4);
  r.field(L"damping constant", &S::m_dampingConstant, Item::Double, 40).since(4);
  r.field(L"damping shear", &S::m_dampingShear, Item::Double, 40).since(4);
  r.field(L"damping moment", &S::m_dampingMoment, Item::Double, 40).since(4);
  r.field(L"damping exponent p", &S::m_dampingExpp, Item::Double, 40).since(4);
  r.field(L"damping exponent q", &S::m_dampingExpq, Item::Double, 40).since(4);
  r.field(L"damping exponent m", &S::m_dampingExpm, Item::Double, 40).since(4);
  r.field(L"chunk", &S::m_chunk, Item::BinaryChunk, 310);
}

VLT_KIT_DEFINE_FILERS(VLT_CPLFESpring, AcDbEntity);
