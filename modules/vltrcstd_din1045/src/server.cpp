// The entry points of the DIN 1045 server file.
#include "vltrcstd_din1045/reinfstandard_din1045.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_DIN1045)
