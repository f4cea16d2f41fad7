#pragma once
// The demand-load registration of a module's application: the record that
// lets the host start the object-enabler loader when a drawing holds the
// application's objects.
#include "rx/appinfo.h"

#include <filesystem>


// The loader's folder: the common program-files folder (asked of the shell,
// not created) joined with "Dodazova Virazu"; an empty path when the shell
// cannot name the folder or a standard exception occurs.
std::filesystem::path vlt_getDodazovaVirazuDir();
// The same under the drafting modules' name.
std::filesystem::path vlt_getDodazovaVirazuFolder();

namespace vlt::kit {

// The loader file registered for demand loading.
inline constexpr const wchar_t* kLoaderFileName = L"vltloader.dbx";

// Writes the record for `appName` (load reasons: on proxy detection and on
// load request; module: the loader's path with "\" separators) only when the
// loader's folder is known, absolute, and holds the loader file: never a
// path tested against the current folder. Standard exceptions are
// swallowed. True when the record was written.
bool writeDemandLoadRegistration(const wchar_t* appName);

}  // namespace vlt::kit

