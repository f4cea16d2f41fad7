// The entry points of the DIN 1045-1 server file.
#include "reinfstandard_din1045_1.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_DIN1045_1)
