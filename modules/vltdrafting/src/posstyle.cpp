// The positioning style's settings and its name.
#include "common.h"
#include "module.h"
#include "db/dbdict.h"
#include "vltdrafting/possymbol.h"
#include "vltdrafting/posstyle.h"

#include <memory>

ACRX_DXF_DEFINE_MEMBERS(VLTCPositioningStyle, AcDbObject, 31, 7, 0, L"VLT_POSSTYLE", L"VELTCAD_DBX")

VLTCPositioningStyle::VLTCPositioningStyle(StyleType type) {
  // The drawing's current text style and linetype, when there is one.
  if (AcDbDatabase* db = vlt::drafting::workingDatabase()) {
    m_LabelTextStyleId = db->textstyle();
    m_SubLabelTextStyleId = db->textstyle();
    m_TextLineTextStyleId = db->textstyle();
    m_SymbolLinetype = db->celtype();
  }
  if (VLT_CPosSymbol2ARX* editor = VLT_CPosSymbol::getProtExt()) editor->initStyle(this, type);
}

VLTCPositioningStyle::~VLTCPositioningStyle() = default;

#define VLT_STYLE_ACCESSORS(TYPE, NAME)              \
  TYPE VLTCPositioningStyle::get_##NAME() const {   \
    assertReadEnabled();                             \
    return m_##NAME;                                 \
  }                                                  \
  Acad::ErrorStatus VLTCPositioningStyle::put_##NAME(TYPE value) { \
    assertWriteEnabled();                            \
    m_##NAME = value;                                \
    return Acad::eOk;                                \
  }

VLT_STYLE_ACCESSORS(double, ThLabel)
VLT_STYLE_ACCESSORS(unsigned short, ColIndexLabel)
VLT_STYLE_ACCESSORS(double, ThSubLabel)
VLT_STYLE_ACCESSORS(unsigned short, ColIndexSubLabel)
VLT_STYLE_ACCESSORS(VLTCPositioningStyle::Shape, Shape)
VLT_STYLE_ACCESSORS(double, ThTextLine)
VLT_STYLE_ACCESSORS(short, ColTextLine)
VLT_STYLE_ACCESSORS(AcDbObjectId, LabelTextStyleId)
VLT_STYLE_ACCESSORS(AcDbObjectId, SubLabelTextStyleId)
VLT_STYLE_ACCESSORS(AcDbObjectId, TextLineTextStyleId)
VLT_STYLE_ACCESSORS(short, ColSymbol)
VLT_STYLE_ACCESSORS(AcDbObjectId, SymbolLinetype)
VLT_STYLE_ACCESSORS(AcDb::LineWeight, SymbolLineweight)
VLT_STYLE_ACCESSORS(int, isActual)
VLT_STYLE_ACCESSORS(short, TextLenToEllipse)
VLT_STYLE_ACCESSORS(int, ShowText)

#undef VLT_STYLE_ACCESSORS

CString VLTCPositioningStyle::getStyleName() const {
  assertReadEnabled();
  CString name;
  AcDbDatabase* db = database();
  if (db == nullptr || objectId().isNull()) return name;
  AcDbObjectId dictId;
  {
    AcDbDictionary* named = nullptr;
    if (db->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return name;
    const Acad::ErrorStatus es = named->getAt(vlt::drafting::kPosStyleDict, dictId);
    named->close();
    if (es != Acad::eOk) return name;
  }
  vlt::drafting::Scope scope(db);
  auto* dict = scope.open<AcDbDictionary>(dictId, AcDb::kForRead, false, true);
  if (dict == nullptr) return name;
  std::unique_ptr<AcDbDictionaryIterator> it(dict->newIterator());
  if (it != nullptr && it->setPosition(objectId())) name = it->name();
  return name;
}
