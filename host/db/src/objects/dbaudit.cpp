#include "db/dbaudit.h"

void AcDbAuditInfo::printError(const ACHAR* name, const ACHAR* value, const ACHAR* validation,
                               const ACHAR* defaultValue) {
  auto text = [](const ACHAR* t) { return std::wstring(t == nullptr ? L"" : t); };
  mReport.push_back(text(name) + L": " + text(value) + L" (" + text(validation) + L") -> " + text(defaultValue));
}
