#pragma once
// The module's string table (German) and its lookup.
#include "mfc/cstring.h"

// Text ids of the module's string table.
inline constexpr unsigned int kVltvStrContinuous = 4;   // "AUSGEZOGEN"
inline constexpr unsigned int kVltvStrDashed = 5;       // "STRICHLINIE"
inline constexpr unsigned int kVltvStrDashDot = 6;      // "STRICHPUNKT"
inline constexpr unsigned int kVltvStrLeft = 7;         // "links"
inline constexpr unsigned int kVltvStrRight = 8;        // "rechts"
inline constexpr unsigned int kVltvStrAxis = 9;         // "Achse"
inline constexpr unsigned int kVltvStrGradient = 10;    // "Gradiente"

// `out` holding the module's text `id`; a text the table lacks gives a
// framed notice on vltBeep and the fallback.
CString& vlt_loadResString(CString& out, unsigned int id, const CString& fallback);
