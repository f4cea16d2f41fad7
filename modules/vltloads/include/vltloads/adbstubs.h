#pragma once
// Stand-ins of the older analysis-database interface, exported under their
// plain names so that callers linked against them run without the database.
// The declarations are the document module's; this module's definitions do
// nothing and report nothing; vlt_nod_status keeps its C++ name.
#include "vltdocument/adbstubs.h"

// 1 when `flag` is 0, else 0.
int vlt_nod_status(int flag);
