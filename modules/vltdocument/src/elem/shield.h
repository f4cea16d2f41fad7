#pragma once
// The shield lives with the exported headers: other modules use it too.
#include "vltdocument/shield.h"
