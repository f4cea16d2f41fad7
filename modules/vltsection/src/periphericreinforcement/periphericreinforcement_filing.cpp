// The peripheral reinforcement's record, described once after the entity
// part: the version (110; a newer record stays a proxy), the type as its
// text, the elements (their count, then each one's own record in the same
// filer), the section polygon and the end word 123456789 (another word is
// refused, 301). The text read chooses the elements' class: line
// reinforcements for the line type's text, point reinforcements for any
// other. DXF holds the binary record after the entity's groups.
#include "vltmodulekit/filing.h"
#include "vltsection/linereinforcement.h"
#include "vltsection/periphericreinforcement.h"
#include "vltsection/pointreinforcement.h"
#include "vltsection/sectionpolygon.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using T = VLT_CKsectionPeriphericReinforcement;
using vlt::kit::Item;

// A status a callee answered without leaving it in the filer.
void keepStatus(AcDbDwgFiler& filer, Acad::ErrorStatus es) {
  if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
}

template <class E>
void listElement(const E& element, const std::wstring& prefix, std::vector<vlt::kit::ListedField>& out) {
  for (vlt::kit::ListedField& f : vlt::kit::recordOf<E>().list(element)) out.push_back({prefix + f.name, f.value});
}

}  // namespace

// The type as its text; the text read is kept for the elements.
struct VLT_CKsectionPeriphericReinforcement::TypeStep {
  void dwgOut(const T& p, AcDbDwgFiler& filer) const { vlt::kit::writeDwg(filer, Item::String, p.getTypeAsCString()); }
  bool dwgIn(T& p, AcDbDwgFiler& filer, int) const {
    CString text;
    vlt::kit::readDwg(filer, Item::String, text);
    if (filer.filerStatus() != Acad::eOk) return false;
    p.m_typeTextRead = text;
    p.setTypeFromCString(text);
    return true;
  }
  std::wstring text(const T& p) const { return std::wstring(p.getTypeAsCString().GetString()); }
};

// The elements: their count, then each one's own record.
struct VLT_CKsectionPeriphericReinforcement::ElementsStep {
  // The least bytes an element's record takes.
  static constexpr std::uint64_t kLeastRecord = 8;

  void dwgOut(const T& p, AcDbDwgFiler& filer) const {
    filer.writeInt32(p.m_elements.length());
    for (const AcDbEntity* e : p.m_elements) {
      if (filer.filerStatus() != Acad::eOk) return;
      keepStatus(filer, e->dwgOutFields(&filer));
    }
  }
  bool dwgIn(T& p, AcDbDwgFiler& filer, int) const {
    p.deleteElements();
    Adesk::Int32 n = 0;
    filer.readInt32(&n);
    if (filer.filerStatus() != Acad::eOk) return false;
    if (n < 0 || !vlt::kit::mayHold(filer, static_cast<std::uint64_t>(n), kLeastRecord)) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return false;
    }
    const bool lines = p.m_typeTextRead == L"kVLTCK_SectionPeriphericLineReinf";
    for (Adesk::Int32 i = 0; i < n; ++i) {
      std::unique_ptr<AcDbEntity> e;
      if (lines) {
        e = std::make_unique<VLT_CKlineReinforcement>();
      } else {
        e = std::make_unique<VLT_CKpointReinforcement>();
      }
      keepStatus(filer, e->dwgInFields(&filer));
      if (filer.filerStatus() != Acad::eOk) return false;
      p.m_elements.append(e.release());
    }
    return true;
  }
  std::vector<vlt::kit::ListedField> listed(const T& p) const {
    std::vector<vlt::kit::ListedField> out{{L"elements", std::to_wstring(p.m_elements.length())}};
    int i = 0;
    for (const AcDbEntity* e : p.m_elements) {
      const std::wstring prefix = L"element " + std::to_wstring(i++) + L" ";
      if (const auto* line = VLT_CKlineReinforcement::cast(e)) {
        out.push_back({prefix + L"start", vlt::kit::listingTextOf(line->startPoint())});
        out.push_back({prefix + L"end", vlt::kit::listingTextOf(line->endPoint())});
        listElement(*line, prefix, out);
      } else if (const auto* point = VLT_CKpointReinforcement::cast(e)) {
        out.push_back({prefix + L"position", vlt::kit::listingTextOf(point->position())});
        listElement(*point, prefix, out);
      }
    }
    return out;
  }
};

void VLT_CKsectionPeriphericReinforcement::describe(vlt::kit::Record<VLT_CKsectionPeriphericReinforcement>& r) {
  r.subclass(L"VLT_CKsectionPeriphericReinforcement").dxfForm(vlt::kit::DxfForm::DwgRecord);
  r.version(Item::Int32, kVersion, {90, Item::Int32}).warnAs(L"VLT_KESTRUM.ARX");
  r.beforeRead([](T& p) { p.m_typeTextRead.Empty(); });
  r.custom(L"type", TypeStep{});
  r.custom(L"elements", ElementsStep{});
  r.field(L"section polygon", &T::m_idSectionPolygon, Item::SoftPointer, 330)
      .takes<VLT_CKsectionPolygon>();
  r.endWord({static_cast<std::uint32_t>(kEndWord), Item::Int32, vlt::kit::EndCheck::Compare});
}

VLT_KIT_DEFINE_FILERS(VLT_CKsectionPeriphericReinforcement, VLT_CEntity<AcDbEntity>);
