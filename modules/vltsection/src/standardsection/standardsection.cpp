// VLT_CKstandardSection as registered: its class data, construction and erase; the filers
// refuse the record until it is built (drawings keep these objects as proxies).
#include "vltsection/standardsection.h"

#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKstandardSection, L"VLT_CKstandardSection", L"VLT_SegmentedCurve", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKstandardSection>,
                       L"VLT_CK_STANDARD_SECTION", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKstandardSection, VLT_CKstandardSection_2ARX);

VLT_CKstandardSection::VLT_CKstandardSection() : ElementBase(static_cast<AcDbObject&>(*this)) {}
VLT_CKstandardSection::~VLT_CKstandardSection() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKstandardSection)

// Erasing does nothing here: the editor application takes the section out.
Acad::ErrorStatus VLT_CKstandardSection::subErase(Adesk::Boolean) { return Acad::eOk; }
VLT_KIT_PLACEHOLDER_FILERS(VLT_CKstandardSection, vlt::geom::VLT_SegmentedCurve)
