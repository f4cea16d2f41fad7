#include "files/dxf_survey.h"

#include "db/memorydxffiler.h"

#include <cwchar>

namespace vlt::host {

DxfSurvey surveyDxf(std::string_view text, unsigned codePage) {
  DxfSurvey survey;
  DxfTextReader reader(text);
  reader.setCodePage(codePage);
  // The pass looks at record kinds, names and handles only.
  reader.setTextFilter([](int code) { return code == 0 || code == 2 || code == 5 || code == 105; });
  std::vector<DxfItem> items;
  std::wstring section, table;
  while (reader.nextRecord(items)) {
    if (items.empty() || items[0].kind != DxfValue::kText) continue;
    const std::wstring& kind = items[0].text;
    if (kind == L"SECTION") {
      section = items.size() > 1 && items[1].code == 2 ? items[1].text : L"";
      table.clear();
    }
    std::uint64_t handle = 0;
    std::wstring name;
    for (const DxfItem& item : items) {
      if ((item.code == 5 || item.code == 105) && item.kind == DxfValue::kText && handle == 0)
        handle = std::wcstoull(item.text.c_str(), nullptr, 16);
      if (item.code == 2 && item.kind == DxfValue::kText && name.empty()) name = item.text;
    }
    if (handle > survey.highestHandle) survey.highestHandle = handle;
    if (section == L"BLOCKS" && kind == L"BLOCK" && !name.empty()) survey.blocks.push_back(name);
    if (section != L"TABLES") continue;
    if (kind == L"TABLE") {
      table = name;
      survey.blockRecordTable = survey.blockRecordTable || name == L"BLOCK_RECORD";
    }
    else if (kind == L"ENDTAB") table.clear();
    else if (!table.empty() && !name.empty() && handle != 0) survey.records[table].emplace(name, handle);
  }
  if (reader.failed()) {
    survey.failed = true;
    survey.message = reader.message();
  }
  return survey;
}

}  // namespace vlt::host
