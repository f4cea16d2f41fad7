// The classes whose records later parts of the module build: their
// registration and the filers of the base part alone.
#include "classes/registration.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/steellist.h"
#include "vltmodulekit/placeholder.h"

VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_Carpet, AcDbEntity, 0, L"VLT_ROLMAT_CARPET")

VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_SteelList, AcDbEntity, 0, L"VLT_ROLMAT_STEELLIST")
VLT_CROLMAT_SteelList::VLT_CROLMAT_SteelList() = default;
VLT_CROLMAT_SteelList::~VLT_CROLMAT_SteelList() = default;
VLT_KIT_PLACEHOLDER_FILERS(VLT_CROLMAT_SteelList, AcDbEntity)
