// The positioning style's record, version 4 (version 1 holds the shape as a
// Boolean and no end word, 2 has no label length, 3 no text switch; version
// 0 is the version word alone). The DXF form has no end word; its reader
// takes each group under the code the writer puts at its place.
#include "vltdrafting/posstyle.h"
#include "db/dbsymtb.h"

#include "poskinds_filing.h"

void VLTCPositioningStyle::describe(vlt::kit::Record<VLTCPositioningStyle>& r) {
  using vlt::kit::Item;
  using T = VLTCPositioningStyle;
  r.subclass(L"VLTCPositioningStyle").version(Item::UInt32, kCurrentVersionNumber, {90, Item::UInt32});
  r.missingSubclass(Acad::eBadDxfSequence)
      .expectedGroupTexts(vlt::drafting::kGroupExpected, vlt::drafting::kGroupExpected);
  r.olderLayout(1, [](T&, AcDbDwgFiler& f, int) { return f.filerStatus(); }, nullptr);
  r.field(L"label height", &T::m_ThLabel, Item::Double, 40);
  r.field(L"label colour", &T::m_ColIndexLabel, Item::UInt16, 70);
  r.field(L"sub-label height", &T::m_ThSubLabel, Item::Double, 40);
  r.field(L"sub-label colour", &T::m_ColIndexSubLabel, Item::UInt16, 70);
  r.field(L"shape", &T::m_Shape, Item::Int8, {70, Item::Int16}).olderDwg(2, [](T& o, AcDbDwgFiler& f, int) {
    bool shape = false;
    vlt::kit::readDwg(f, Item::Boolean, shape);
    o.m_Shape = static_cast<Shape>(shape ? 1 : 0);
  });
  r.field(L"text line height", &T::m_ThTextLine, Item::Double, 40);
  r.field(L"text line colour", &T::m_ColTextLine, Item::Int16, 70);
  r.field(L"label text style", &T::m_LabelTextStyleId, Item::HardPointer, 340)
      .takes<AcDbTextStyleTableRecord>();
  r.field(L"sub-label text style", &T::m_SubLabelTextStyleId, Item::HardPointer, 340)
      .takes<AcDbTextStyleTableRecord>();
  r.field(L"text line text style", &T::m_TextLineTextStyleId, Item::HardPointer, 340)
      .takes<AcDbTextStyleTableRecord>();
  r.field(L"symbol colour", &T::m_ColSymbol, Item::Int16, 70);
  r.field(L"symbol linetype", &T::m_SymbolLinetype, Item::HardPointer, 340)
      .takes<AcDbLinetypeTableRecord>();
  r.field(L"symbol line weight", &T::m_SymbolLineweight, Item::Int32, {370, Item::Int16});
  r.field(L"actual", &T::m_isActual, Item::Boolean, {290, Item::Bool});
  r.field(L"label length", &T::m_TextLenToEllipse, Item::Int16, 70).since(3);
  r.field(L"show text", &T::m_ShowText, Item::Boolean, {290, Item::Bool}).since(4);
  r.field(L"fill background", &T::m_FillBackground, Item::BinaryChunk, 310);
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true, .since = 2});
}

VLT_KIT_DEFINE_FILERS(VLTCPositioningStyle, AcDbObject);
