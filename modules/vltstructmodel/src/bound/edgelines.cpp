// The edge numbers of the area's and the hole's listings.
#include "bound/boundarysteps.h"
#include "elem/lines.h"
#include "vltstructmodel/structelem.h"

namespace vlt::structmodel {

// Formats the boundary's edge numbers as text lines: index 0 closes the labelled first line and
// each later multiple of 15 closes another, so 17 edges give lines of 1, 15 and 1 numbers.
std::vector<std::wstring> edgeNumberLines(const VLT_CStructBound& bound) {
  AcArray<AcDbObjectId> ids;
  bound.getEdgeIdArray(ids);
  std::vector<std::wstring> lines;
  std::wstring line = formatLine(L"%6ls%-12ls", L"", vlt_structStr(15, L"Edges").GetString());
  for (int i = 0; i < ids.length(); ++i) {
    line += formatLine(L"%-5d", static_cast<int>(getEdgeNr(ids[i])));
    if (i % 15 == 0) {
      lines.push_back(line);
      line.clear();
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace vlt::structmodel
