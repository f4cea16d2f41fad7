#pragma once
// Small services over the host: exported functions of loaded modules,
// loading object modules by name, the running command, named dictionaries
// and the module's message box.
#include "db/dbid.h"
#include "mfc/cstring.h"

class AcDbDatabase;

// The address of `functionName` exported by `moduleName` when that module is
// loaded in the process; null otherwise (the module is never loaded here).
void* vltGetARXFunctPtr(const wchar_t* moduleName, const char* functionName);
// True when the application is loaded already or the dynamic linker loads it.
bool vlt_loadModule(const CString& moduleName);
// The command the host runs, as the editor application tells through its
// region extension; empty without one.
CString vltGetCurrentCmd();
// The dictionary `name` of the named-object dictionary of db, created when
// missing; null while the named-object dictionary is open for write elsewhere.
AcDbObjectId vlt_getDictId(const wchar_t* name, AcDbDatabase* db);
// The entry `name` of the dictionary `parentId`; never created.
AcDbObjectId vlt_getDictId(const wchar_t* name, AcDbObjectId parentId);
int vlt_messageBox(const wchar_t* text, unsigned type, unsigned helpId);
