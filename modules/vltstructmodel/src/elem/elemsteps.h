#pragma once
// The record steps the structural elements share, for the kit's record
// description of each element class.
//
// The name: binary 33 bytes of the ANSI code page, at most 32 of text (cut
// at a character boundary, always terminated); DXF group 1 with the filed
// name, read back keeping `dxfChars` characters.
//
// The packed element word (fixation code + coupled number * 32768 +
// coupling flag * 16384): binary Int32; DXF under `code`, 16-bit (the
// listed group, cut) or 32-bit (`full`, the group after the listed ones).
#include "core/textcodec.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/record.h"
#include "vltbase/rightclickrx.h"
#include "vltstructmodel/structelem.h"

#include <cstring>
#include <string>

struct VLT_CStructElem::NameStep {
  static constexpr int kFiledNameBytes = 33;
  int dxfChars = kNameChars - 1;

  void dwgOut(const VLT_CStructElem& e, AcDbDwgFiler& f) const {
    std::string bytes;
    const std::wstring text(e.m_name.data());
    for (wchar_t c : text) {
      const std::string one = vlt::host::wideToAnsi(std::wstring_view(&c, 1));
      if (bytes.size() + one.size() > static_cast<std::size_t>(kFiledNameBytes - 1)) break;
      bytes += one;
    }
    bytes.resize(kFiledNameBytes, '\0');
    f.writeBytes(bytes.data(), kFiledNameBytes);
  }
  void dwgIn(VLT_CStructElem& e, AcDbDwgFiler& f, int) const {
    char bytes[kFiledNameBytes] = {};
    f.readBytes(bytes, kFiledNameBytes);
    if (f.filerStatus() != Acad::eOk) return;
    const std::size_t n = strnlen(bytes, kFiledNameBytes - 1);
    const std::wstring text = vlt::host::ansiToWide(std::string_view(bytes, n));
    e.storeName(text.c_str(), kNameChars - 1);
  }
  void dxfOut(const VLT_CStructElem& e, AcDbDxfFiler& f) const { f.writeString(1, e.filedName().GetString()); }
  bool dxfIn(VLT_CStructElem&, AcDbDxfFiler&, int) const { return true; }
  int code = 1;
  bool dxfTake(VLT_CStructElem& e, AcDbDxfFiler& f, const resbuf& item, int) const {
    CString text;
    if (vlt::kit::takeDxf(f, item, text)) e.storeName(text.GetString(), dxfChars);
    return true;
  }
  std::wstring text(const VLT_CStructElem& e) const { return e.m_name.data(); }
};

struct VLT_CStructElem::PackedWordStep {
  int code;
  bool full;
  void dwgOut(const VLT_CStructElem& e, AcDbDwgFiler& f) const { f.writeInt32(e.packedWord()); }
  void dwgIn(VLT_CStructElem& e, AcDbDwgFiler& f, int) const {
    Adesk::Int32 word = 0;
    f.readInt32(&word);
    if (f.filerStatus() == Acad::eOk) e.unpackWord(word);
  }
  void dxfOut(const VLT_CStructElem& e, AcDbDxfFiler& f) const {
    if (full) {
      f.writeInt32(code, e.packedWord());
    } else {
      f.writeInt16(code, static_cast<Adesk::Int16>(e.packedWord()));
    }
  }
  bool dxfIn(VLT_CStructElem&, AcDbDxfFiler&, int) const { return true; }
  bool dxfTake(VLT_CStructElem& e, AcDbDxfFiler& f, const resbuf& item, int) const {
    std::int64_t word = 0;
    if (!vlt::kit::takeDxf(f, item, word)) return true;
    e.unpackWord(full ? static_cast<Adesk::Int32>(word) : static_cast<Adesk::Int16>(word));
    return true;
  }
  std::wstring text(const VLT_CStructElem& e) const { return std::to_wstring(e.packedWord()); }
};

namespace vlt::structmodel {

// The head of the element records: the subclass marker, the Int32 version
// 128 (DXF 70, 16-bit), the version notice when `notice`, DXF read by code,
// lenient binary reads, 52 without the subclass; readers answer 301 after
// an exception, writers `caughtWriters`.
template <class T>
void describeElementHead(vlt::kit::Record<T>& r, bool notice, Acad::ErrorStatus caughtWriters) {
  using vlt::kit::Item;
  r.subclass(T::kDXFNAME)
      .version(Item::Int32, VLT_CStructElem::kVersion, {70, Item::Int16})
      .dxfForm(vlt::kit::DxfForm::ByCode)
      .lenient()
      .missingSubclass(Acad::eBadDxfSequence)
      .caughtStatus(Acad::eMakeMeProxy, caughtWriters);
  if (notice) r.warnAs(L"VeltPLUM.ARX");
}

// Erase and unerase handed to the right-click extension (its status, eOk
// without one), then told to the element's loads in every case.
template <class T>
Acad::ErrorStatus eraseElement(T& element, Adesk::Boolean erasing, VLT_CRightClickRx* extension) {
  const Acad::ErrorStatus es = extension != nullptr ? extension->subErase(&element, erasing) : Acad::eOk;
  if (erasing) {
    element.onErase();
  } else {
    element.onUnerase();
  }
  return es;
}

}  // namespace vlt::structmodel
