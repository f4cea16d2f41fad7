// The entry points of the MSZ server file.
#include "reinfstandard_msz.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_MSZ)
