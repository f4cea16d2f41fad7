#pragma once
// Framework message boxes. They never block: they go through the host's
// dialog recorder (core/dialogs.h), which prints them and answers with the
// default a test set (else the box's default button).
#include "core/dialogs.h"
#include "core/wintypes.h"

// Shows `text` with the application's name as caption; returns the answer.
int AfxMessageBox(const wchar_t* text, UINT type = MB_OK, UINT helpId = 0);

// Shows string `promptId` of the resources (empty when missing).
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));

// The caption of framework message boxes: the application name, by default
// the program's file name.
const wchar_t* AfxGetAppName();

namespace vlt::mfc {
void setAppName(const wchar_t* name);
}
