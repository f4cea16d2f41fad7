#pragma once
// Dialog settings that travel with the drawing: kept in one registry object
// per dialog (registryobject.h) in a "REGISTRY" dictionary below a dictionary
// the caller chooses, and mirrored into the Windows registry (current user)
// under the caller's key path.
#include "db/dbid.h"
#include "mfc/cstring.h"

// Sets value to the default, then reads it: from the mirror key only when
// registryOnly is set; otherwise from the dialog's registry object in the
// drawing, falling back to the mirror key when the drawing has no entry of
// that name and type.
void vlt_readRegistry(int& value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                      const CString& keyPath, int defaultValue, bool registryOnly);
void vlt_readRegistry(double& value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                      const CString& keyPath, double defaultValue, bool registryOnly);
void vlt_readRegistry(CString& value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                      const CString& keyPath, const CString& defaultValue, bool registryOnly);

// Writes the value into the drawing (creating "REGISTRY" and the dialog's
// object when missing) and, with alsoToRegistry, to the mirror key (an
// empty text writes nothing there).
void vlt_writeRegistry(int value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                       const CString& keyPath, bool alsoToRegistry);
void vlt_writeRegistry(double value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                       const CString& keyPath, bool alsoToRegistry);
void vlt_writeRegistry(const CString& value, const CString& dialogBoxName, const CString& valueName,
                       AcDbObjectId dictId, const CString& keyPath, bool alsoToRegistry);
