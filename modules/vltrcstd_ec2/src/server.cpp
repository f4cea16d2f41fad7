// The entry points of the EC 2 server file.
#include "reinfstandard_ec2.h"

VLT_RCSTD_SERVER(VLT_CReinfStandard_EC2)
