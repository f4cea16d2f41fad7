// The circular reinforcement: its class data, construction, sub-element
// index, drawing and record.
#include "vltsection/circularreinforcement.h"

#include "circleelement/circleelement_record.h"
#include "vltmodulekit/filing.h"

// The runtime parent is VLT_GeomCurve, not the C++ base SectionCircleElement, and the filer macro
// at the end names the same parent; keep the two in step. Drawings store the class and DXF names,
// so a changed name would no longer match existing objects.
ACRX_DEFINE_MEMBERS_EX(VLT_CKcircularReinforcement, L"VLT_CKcircularReinforcement", L"VLT_GeomCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKcircularReinforcement>, L"VLT_CK_CIRCULAR_REINFORCEMENT",
                       L"VLT_OE_LOADER_191")

VLT_CKcircularReinforcement::VLT_CKcircularReinforcement() = default;

VLT_CKcircularReinforcement::VLT_CKcircularReinforcement(vlt::Blob& blob, const AcGePoint3d& centre,
                                                         const AcGeVector3d& normal, double radius, const int& birth,
                                                         const int& death)
    : SectionCircleElement(blob, centre, normal, radius, birth, death) {}

VLT_CKcircularReinforcement::~VLT_CKcircularReinforcement() = default;

void VLT_CKcircularReinforcement::setSubElemIndex(long index) {
  assertWriteEnabled();
  m_nSubElemIndex = static_cast<Adesk::Int32>(index);
}

// "Global" is the material looked up for the shaded display only; the ordinary curve drawing does
// not use it.
Adesk::Boolean VLT_CKcircularReinforcement::subWorldDraw(AcGiWorldDraw* wd) { return drawCircle(wd, L"Global"); }

// The order of the calls is the order of the stored data: the subclass marker, then the shared
// block, the two stages and the end word. The sub-element index is not among these fields.
void VLT_CKcircularReinforcement::describe(vlt::kit::Record<VLT_CKcircularReinforcement>& r) {
  r.subclass(L"VLT_CKcircularReinforcement");
  describeFrame(r);
}

VLT_KIT_DEFINE_FILERS(VLT_CKcircularReinforcement, VLT_GeomCurve);
