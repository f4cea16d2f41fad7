// VLT_CKinsertedSteelSection as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/insertedsteelsection.h"

#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKinsertedSteelSection, L"VLT_CKinsertedSteelSection", L"VLT_SegmentedCurve", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKinsertedSteelSection>,
                       L"VLT_CK_INSERTED_STEELSECTION", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKinsertedSteelSection, VLT_CKinsertedSteelSection_2ARX);

VLT_CKinsertedSteelSection::VLT_CKinsertedSteelSection() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKinsertedSteelSection::~VLT_CKinsertedSteelSection() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKinsertedSteelSection)
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKinsertedSteelSection, vlt::geom::VLT_SegmentedCurve)
