// The registered info-dialog implementation.
#include "vltdrafting/infodialog.h"

// Holds one registered pointer, null until setInstance() is called, so callers of instance() must
// test it.
VLT_CInfoDialogBase* VLT_CInfoDialogBase::ms_pInstance = nullptr;

VLT_CInfoDialogBase* VLT_CInfoDialogBase::instance() { return ms_pInstance; }

void VLT_CInfoDialogBase::setInstance(VLT_CInfoDialogBase* instance) { ms_pInstance = instance; }
