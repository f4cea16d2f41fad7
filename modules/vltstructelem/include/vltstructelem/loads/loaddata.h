#pragma once
// A load plug-in as a plain record (vlt::elem::LoadData) and back: its
// name (the plug-in's property 30001), load cases, class, type, the
// distribution members of free line and area loads, the values of its
// first three vertices and, for a free line load of two vertices, their
// position parameters. A load without the vertices a record names ends the
// conversion with std::out_of_range ("invalid deque<T> subscript").
#include "vltdocument/genericload.h"
#include "vltdocument/loadtypes.h"

namespace vlt::elem {

void loadPluginToLoadData(const GenericLoad& load, LoadData& data);
// Writes the record into the load, then rebuilds its geometry.
void loadData2LoadPlugin(const LoadData& data, GenericLoad& load);

}  // namespace vlt::elem
