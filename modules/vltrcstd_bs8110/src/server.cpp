// The entry points of the BS 8110 server file.
#include "reinfstandard_bs8110.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_BS8110)
