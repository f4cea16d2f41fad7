// The mesh field's listing: its size, then every distinct placed mesh once
// in label order with the number of its kind.
#include "vltrebar/meshfield.h"

#include "vltbase/ostream.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/resources.h"

#include <algorithm>
#include <map>

namespace {

CString fieldListText(int id, const wchar_t* german) {
  CString out;
  vlt_loadResString(out, id, german);
  return out;
}

// "%-Ns" for the longest of the texts.
CString columnFormat(std::initializer_list<const CString*> texts) {
  // The longest caption sets the column: lengths 6 and 14 give "%-14s", which pads on the right so
  // that the colons line up.
  int width = 0;
  for (const CString* t : texts) width = std::max(width, t->GetLength());
  CString format;
  format.Format(L"%%-%ds", width);
  return format;
}

// Compares character by character, not by numeric value, so label "10" is listed before "2".
struct LabelLess {
  bool operator()(const CString& a, const CString& b) const { return a.Compare(b) < 0; }
};

}  // namespace

// Writes the base polyline's listing first, then the field's size, then one block of lines per
// distinct mesh. The meshes are gathered from all rows before any is written, because equal ones
// may lie in different rows.
void VLT_CAcMeshField::subList() const {
  vlt::kit::shieldedVoid([&] {
    AcDbPolyline::subList();
    // This text is itself used as a format, so a translation must keep its single %s: "Gesamte %s"
    // with "Breite" gives "Gesamte Breite".
    const CString total = fieldListText(316, L"Gesamte %s");
    CString width;
    width.Format(total.GetString(), fieldListText(1593, L"Breite").GetString());
    CString length;
    length.Format(total.GetString(), fieldListText(5111, L"L\u00e4nge").GetString());
    const CString f1 = columnFormat({&width, &length});
    vltBeep << L"\n";
    vlt_setStreamFormat(vltBeep, f1) << width << L": " << m_Width << L"\n";
    vlt_setStreamFormat(vltBeep, f1) << length << L": " << m_Length << L"\n";
    vltBeep << L"\n" << fieldListText(10647, L"Verwendete Matten") << L": " << endl;

    // A multimap, since several placed meshes may share a label. It holds pointers into
    // m_MeshRowArray, so the rows must not change while the listing runs.
    std::multimap<CString, const VLT_CMeshPlaced*, LabelLess> byLabel;
    for (const VLT_CMeshRow& row : m_MeshRowArray) {
      for (unsigned i = 0; i < row.getSize(); ++i) {
        const VLT_CMeshPlaced& placed = row[static_cast<int>(i)];
        byLabel.emplace(placed.getLabel(), &placed);
      }
    }
    const CString number = fieldListText(10648, L"Anzahl Matten");
    const CString position = fieldListText(1224, L"Position");
    const CString type = fieldListText(5289, L"Typ");
    const CString realLength = fieldListText(299, L"Tats\u00e4chliche L\u00e4nge");
    const CString realWidth = fieldListText(310, L"Tats\u00e4chliche Breite");
    const CString f2 = columnFormat({&number, &position, &type, &realLength, &realWidth});

    std::vector<const VLT_CMeshPlaced*> listed;
    for (auto it = byLabel.begin(); it != byLabel.end(); ++it) {
      const VLT_CMeshPlaced* placed = it->second;
      // Equality of the meshes decides, not the label: two that share a label but differ otherwise
      // are both listed.
      const auto equal = [placed](const VLT_CMeshPlaced* other) { return *other == *placed; };
      if (std::any_of(listed.begin(), listed.end(), equal)) continue;
      listed.push_back(placed);
      double count = 0.0;
      // Starting at the current entry is enough, as an equal one further ahead would have caused
      // this entry to be skipped. The entry itself is counted without asking operator==. The sum
      // is fractional: two equal meshes with multipliers 1.0 and 0.5 show as 1.50.
      for (auto later = it; later != byLabel.end(); ++later)
        if (later == it || *later->second == *placed) count += later->second->getRealMulti(-1, 0);
      const VLT_CMesh* mesh = placed->getMesh();
      vltBeep << L"\n";
      vlt_setStreamFormat(vltBeep, f2) << number << L": ";
      vlt_setStreamFormat(vltBeep, L"%.2f") << count << L"\n";
      vlt_setStreamFormat(vltBeep, f2) << position << L": " << placed->getLabel() << L"\n";
      // A placed mesh without a mesh behind it is still listed, with its type left blank.
      vlt_setStreamFormat(vltBeep, f2) << type << L": " << (mesh != nullptr ? mesh->getType() : CString()) << L"\n";
      vlt_setStreamFormat(vltBeep, f2) << realLength << L": " << placed->getRealLength() << L"\n";
      vlt_setStreamFormat(vltBeep, f2) << realWidth << L": " << placed->getRealWidth() << endl;
    }
  });
}
