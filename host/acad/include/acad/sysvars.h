#pragma once
// System variables: a table of named values with the host's defaults, read
// and written through result buffers. Names are case-insensitive.
//
// acedGetVar fills the type and value of `result` (its next pointer is left
// alone); a text value is a new host buffer that the caller frees with
// acutDelBuffer or acdbFree. acedSetVar takes a value of the variable's type;
// integers are accepted for reals, and a 32-bit integer for a 16-bit variable
// when it fits. Both return RTNORM, or RTERROR for a null argument, an
// unknown name, a wrong type or a read-only variable (set).
#include "acad/resbuf.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

extern "C" {
int acedGetVar(const ACHAR* name, resbuf* result);
int acedSetVar(const ACHAR* name, const resbuf* value);
}

namespace vlt::host {

// Adds a variable, or replaces the definition of one, with its default value
// (the value type follows restype: RTSHORT, RTLONG, RTREAL, RTANG, RTPOINT,
// RT3DPOINT, RTSTR). The current value becomes the default. False for an
// empty name or a value type the table does not hold.
bool defineSystemVariable(std::wstring_view name, const resbuf& value, bool readOnly = false);

// Puts every variable back to its default (variables defined by programs
// stay defined) and removes all hooks.
void resetSystemVariables();

// The names of all variables, in upper case and sorted.
std::vector<std::wstring> systemVariableNames();

// Variables whose value lives elsewhere (in the working drawing, for
// example) are served by hooks: get fills type and value like acedGetVar,
// set receives the value like acedSetVar; each returns RTNORM or RTERROR. A
// missing set hook makes the variable read-only. Hooks take precedence over
// the table; an empty get hook removes the hooks of that name.
struct SystemVariableHooks {
  std::function<int(resbuf& result)> get;
  std::function<int(const resbuf& value)> set;
};
void setSystemVariableHooks(std::wstring_view name, SystemVariableHooks hooks);

}  // namespace vlt::host
