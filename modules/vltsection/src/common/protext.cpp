// The module-wide extension slot.
#include "vltsection/protext.h"

// Null until setProtExt is called, so callers test it; the object is not deleted here.
VLT_CKDbxArxProtExt* VLT_CKDbxArxProtExt::ms_pProtExt = nullptr;

VLT_CKDbxArxProtExt* VLT_CKDbxArxProtExt::getProtExt() { return ms_pProtExt; }
void VLT_CKDbxArxProtExt::setProtExt(VLT_CKDbxArxProtExt* ext) { ms_pProtExt = ext; }
