// The classes whose records the module's second part builds: their
// registration, construction and the filers of the host's part alone,
// whose readers refuse the record so that drawings keep the objects as
// proxies.
#include "vltloads/segmentedcurveentity.h"
#include "vltloads/tendongeometry.h"
#include "vltloads/tendonsupportline.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(vlt::SegmentedCurveEntity, L"SegmentedCurveEntity", L"AcDbEntity", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<vlt::SegmentedCurveEntity>, L"VLT_SEGMENTED_CURVE_ENTITY",
                       L"VLT_OE_LOADER_191")
vlt::SegmentedCurveEntity::SegmentedCurveEntity() = default;
vlt::SegmentedCurveEntity::~SegmentedCurveEntity() = default;
VLT_KIT_PLACEHOLDER_FILERS(vlt::SegmentedCurveEntity, AcDbEntity)

ACRX_DEFINE_MEMBERS_EX(vlt::VLT_TendonGeometry, L"VLT_TendonGeometry", L"SegmentedCurveEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::VLT_TendonGeometry>, L"VLT_TENDONGEOMETRY",
                       L"VLT_OE_LOADER_191")
vlt::VLT_TendonGeometry::VLT_TendonGeometry() = default;
vlt::VLT_TendonGeometry::~VLT_TendonGeometry() = default;
VLT_KIT_PLACEHOLDER_FILERS(vlt::VLT_TendonGeometry, AcDbEntity)

ACRX_DEFINE_MEMBERS_EX(vlt::VLT_TendonSupportLine, L"VLT_TendonSupportLine", L"AcDbCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::VLT_TendonSupportLine>, L"VLT_TENDONSUPPORTLINE",
                       L"VLT_OE_LOADER_191")
vlt::VLT_TendonSupportLine::VLT_TendonSupportLine() = default;
vlt::VLT_TendonSupportLine::~VLT_TendonSupportLine() = default;
VLT_KIT_PLACEHOLDER_FILERS(vlt::VLT_TendonSupportLine, AcDbCurve)
