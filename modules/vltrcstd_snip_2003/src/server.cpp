// The entry points of the SNiP 2003 server file.
#include "reinfstandard_snip_2003.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_SNIP_2003)
