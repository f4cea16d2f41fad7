#pragma once
// The one message box that tells the user what kept the loader from
// bringing the modules up.
#include <string>

namespace vlt::loader {

inline constexpr const wchar_t* kIssueReportCaption = L"Veltrane Object Enabler Loader";
inline constexpr const wchar_t* kIssueReportHeader = L"The Veltrane Object Enabler Loader encountered issues:\n\n";

// Shows the header and `lines` in an OK box with the error icon, owned by
// the main window of the current MFC thread when there is one.
void showIssueReport(const std::wstring& lines);

}  // namespace vlt::loader
