// The base part of every positioning symbol's record, version 101 (version
// 100 holds the alignment as a Boolean and no end word, older ones no
// alignment; version 0 is the version word alone). Reading applies the
// style at once where it is read already; otherwise drawing or the audit
// applies it once the drawing is complete. An alignment that is no
// horizontal mode reads as left.
#include "vltdrafting/possymbol.h"
#include "vltdrafting/posstyle.h"

#include "poskinds_filing.h"

void VLT_CPosSymbol::describe(vlt::kit::Record<VLT_CPosSymbol>& r) {
  using vlt::kit::Item;
  using T = VLT_CPosSymbol;
  r.subclass(L"VLT_CPosSymbol").version(Item::UInt32, kCurrentVersionNumber, {90, Item::UInt32});
  r.missingSubclass(Acad::eBadDxfSequence)
      .expectedGroupTexts(vlt::drafting::kVersionExpected, vlt::drafting::kGroupExpected);
  // A version-0 record ends after its version word.
  r.olderLayout(1, [](T&, AcDbDwgFiler& f, int) { return f.filerStatus(); }, nullptr);
  r.field(L"style", &T::m_PosDictId, Item::HardPointer, 340)
      .takes<VLTCPositioningStyle>();
  r.field(L"normal", &T::m_Normal, Item::Vector3d, 210);
  r.field(L"position", &T::m_Position, Item::Point3d, 10);
  r.field(L"x direction", &T::m_Xdir, Item::Vector3d, 210);
  r.field(L"label", &T::m_strLabel, Item::String, 1);
  r.field(L"sub-label", &T::m_strSubLabel, Item::String, 1);
  r.field(L"top text", &T::m_strTxtTop, Item::String, 1);
  r.field(L"bottom text", &T::m_strTxtDown, Item::String, 1);
  r.field(L"label offset", &T::m_vecLabel, Item::Vector3d, 210);
  r.field(L"sub-label offset", &T::m_vecSubLabel, Item::Vector3d, 210);
  r.field(L"top text offset", &T::m_vecTxtTop, Item::Vector3d, 210);
  r.field(L"bottom text offset", &T::m_vecTxtDown, Item::Vector3d, 210);
  r.field(L"text alignment", &T::m_TextAlignment, Item::Int32, 90)
      .since(100)
      .olderDwg(101, [](T& o, AcDbDwgFiler& f, int) {
        bool left = false;
        vlt::kit::readDwg(f, Item::Boolean, left);
        o.m_TextAlignment = static_cast<AcDb::TextHorzMode>(left ? 1 : 0);
      });
  r.field(L"correct text", &T::m_bCorrectText, Item::BinaryChunk, 310);
  r.endWord({.value = static_cast<std::uint32_t>(kEndMarker), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .since = 101});
  // The style may stand later in the file: drawing or the audit applies it then.
  r.afterRead([](T& o, Acad::ErrorStatus) {
    // An alignment that is none of the host's horizontal modes reads as the
    // default one.
    if (o.m_TextAlignment < AcDb::kTextLeft || o.m_TextAlignment > AcDb::kTextFit) o.m_TextAlignment = AcDb::kTextLeft;
    o.m_bStyleApplied = 0;
    o.initFromStyle(o.m_PosDictId);
  });
}

VLT_KIT_DEFINE_FILERS(VLT_CPosSymbol, AcDbEntity);
