// The section circle: its class data, construction, element type, drawing
// and record.
#include "vltsection/sectioncircle.h"

#include "circleelement/circleelement_record.h"
#include "common/status.h"
#include "db/dbapserv.h"
#include "db/dbents.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/filing.h"

// The runtime class is registered under these texts, not under the C++ names. They must stay as
// they are for existing drawings to find the class.
ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionCircle, L"VLT_CKsectionCircle", L"VLT_GeomCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKsectionCircle>, L"VLT_CK_SECTION_CIRCLE",
                       L"VLT_OE_LOADER_191")

namespace {
constexpr const wchar_t* kOpening = L"KreisAussparung";
}  // namespace

VLT_CKsectionCircle::VLT_CKsectionCircle() = default;

VLT_CKsectionCircle::VLT_CKsectionCircle(vlt::Blob& blob, const AcGePoint3d& centre, const AcGeVector3d& normal,
                                         double radius, const int& birth, const int& death)
    : SectionCircleElement(blob, centre, normal, radius, birth, death) {}

// A constructor cannot return a status, so failures are reported and leave the object without the
// curve and the kind that the last two lines add.
VLT_CKsectionCircle::VLT_CKsectionCircle(AcDbObjectId circleId, const CString& kind) {
  // The id's own database comes first; an id without one falls back on the working database.
  AcDbDatabase* db = circleId.database() != nullptr ? circleId.database()
                                                    : acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) {
    vlt::ck::reportStatus(Acad::eNoDatabase);
    return;
  }
  VLT_DOZTransactionManager manager(db);
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = manager.getObject(object, circleId, AcDb::kForRead, false, true);
  vlt::ck::reportStatus(es);
  // A failed open and an object that is not a circle both end as null, so one check below covers
  // them.
  const AcDbCircle* source = es == Acad::eOk ? AcDbCircle::cast(object) : nullptr;
  if (source == nullptr) {
    VLT_ASSERT(source).error("no circle");
    return;
  }
  // Centre, normal and radius are copied into a new circle. The source was opened for reading,
  // stays in its database and is not shared; its other properties are not taken over.
  replaceCurve(std::make_shared<AcDbCircle>(source->center(), source->normal(), source->radius()));
  addBlob(kind);
}

VLT_CKsectionCircle::~VLT_CKsectionCircle() = default;

// assertWriteEnabled comes before the assignment so that undo can record the state before the
// change.
void VLT_CKsectionCircle::setElemType(const CString& type) {
  assertWriteEnabled();
  m_elemType = type;
}

Adesk::Boolean VLT_CKsectionCircle::subWorldDraw(AcGiWorldDraw* wd) {
  // The type text is compared whole; an empty or unknown type is drawn like any other that is not
  // kOpening.
  return drawCircle(wd, m_elemType == kOpening ? L"Global" : L"Veltrane_StructuralArea");
}

void VLT_CKsectionCircle::describe(vlt::kit::Record<VLT_CKsectionCircle>& r) {
  r.subclass(L"VLT_CKsectionCircle");
  describeFrame(r);
}

VLT_KIT_DEFINE_FILERS(VLT_CKsectionCircle, VLT_GeomCurve);
