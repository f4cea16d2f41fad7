#pragma once
// The positioning style: the named display settings of positioning symbols
// (outline shape, colours, text heights and styles of label, sub-label and
// text lines, linetype and lineweight of the outline, the label length from
// which a circle becomes a slot, the text and background switches). A
// drawing keeps its styles in the dictionary "VLT_POSITIONING" of its
// named-object dictionary, keyed by name; one style is the current one.
//
// The free functions work on the drawing they are given, the working one
// when none is.
#include "db/dbmain.h"
#include "mfc/cstring.h"
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}
class AcDbDatabase;

class VLTCPositioningStyle : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLTCPositioningStyle);

  // The outline numbers; the symbol's drawing knows 0 to 10 (-1: none).
  enum Shape : Adesk::Int32 {
    kNone = -1,
    kCircle = 0,
    kSlot = 1,
    kSquare = 2,
    kRectangle = 3,
    kTriangleUp = 4,
    kTriangleDown = 5,
    kDiamond = 6,
    kPentagon = 7,
    kHexagon = 8,
    kOctagon = 9,
    kDecagon = 10,
  };
  // What the editor application makes of a new style: 0 the standard
  // style, 3 to 7 the further default styles.
  enum StyleType : Adesk::Int32 { kStandard = 0, kVelt18 = 3, kVelt25 = 4, kVelt35 = 5, kVelt50 = 6, kVelt70 = 7 };

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 4;
  static constexpr Adesk::Int32 ms_rEvezOdade = static_cast<Adesk::Int32>(0xE5A935EC);

  // The defaults, then the editor application's set-up for the type.
  VLTCPositioningStyle(StyleType type = kStandard);
  ~VLTCPositioningStyle() override;

  // Getters need read access, setters write access (eOk).
  double get_ThLabel() const;
  Acad::ErrorStatus put_ThLabel(double value);
  unsigned short get_ColIndexLabel() const;
  Acad::ErrorStatus put_ColIndexLabel(unsigned short value);
  double get_ThSubLabel() const;
  Acad::ErrorStatus put_ThSubLabel(double value);
  unsigned short get_ColIndexSubLabel() const;
  Acad::ErrorStatus put_ColIndexSubLabel(unsigned short value);
  Shape get_Shape() const;
  Acad::ErrorStatus put_Shape(Shape value);
  double get_ThTextLine() const;
  Acad::ErrorStatus put_ThTextLine(double value);
  short get_ColTextLine() const;
  Acad::ErrorStatus put_ColTextLine(short value);
  AcDbObjectId get_LabelTextStyleId() const;
  Acad::ErrorStatus put_LabelTextStyleId(AcDbObjectId value);
  AcDbObjectId get_SubLabelTextStyleId() const;
  Acad::ErrorStatus put_SubLabelTextStyleId(AcDbObjectId value);
  AcDbObjectId get_TextLineTextStyleId() const;
  Acad::ErrorStatus put_TextLineTextStyleId(AcDbObjectId value);
  short get_ColSymbol() const;
  Acad::ErrorStatus put_ColSymbol(short value);
  AcDbObjectId get_SymbolLinetype() const;
  Acad::ErrorStatus put_SymbolLinetype(AcDbObjectId value);
  AcDb::LineWeight get_SymbolLineweight() const;
  Acad::ErrorStatus put_SymbolLineweight(AcDb::LineWeight value);
  int get_isActual() const;
  Acad::ErrorStatus put_isActual(int value);
  short get_TextLenToEllipse() const;
  Acad::ErrorStatus put_TextLenToEllipse(short value);
  int get_ShowText() const;
  Acad::ErrorStatus put_ShowText(int value);
  // No access check.
  bool get_FillBackground() const { return m_FillBackground; }
  void put_FillBackground(bool value) { m_FillBackground = value; }

  // The style's key in its drawing's style dictionary; empty when the
  // dictionary is missing or does not hold the style.
  CString getStyleName() const;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLTCPositioningStyle>& record);

 private:
  double m_ThLabel = 2.5;
  unsigned short m_ColIndexLabel = 1;
  double m_ThSubLabel = 2.5;
  unsigned short m_ColIndexSubLabel = 1;
  Shape m_Shape = kCircle;
  double m_ThTextLine = 2.5;
  short m_ColTextLine = 1;
  AcDbObjectId m_LabelTextStyleId;
  AcDbObjectId m_SubLabelTextStyleId;
  short m_TextLenToEllipse = 4;
  int m_ShowText = 1;
  bool m_FillBackground = false;  // filed as a chunk of one byte
  AcDbObjectId m_TextLineTextStyleId;
  short m_ColSymbol = 1;
  AcDbObjectId m_SymbolLinetype;
  AcDb::LineWeight m_SymbolLineweight = AcDb::kLnWtByLayer;
  int m_isActual = 0;
};

// "Standard".
CString GetDefaultPOSIName();
// The drawing's style dictionary with the six default styles (made when
// missing; a "Standard" read as a proxy is kept as it is).
void init_PosiStyle(AcDbDatabase* db = nullptr);
// The id of the current style (after init_PosiStyle); `id` is left as it
// is when no style is current.
Acad::ErrorStatus get_actualPosiStyle(AcDbObjectId& id, AcDbDatabase* db = nullptr);
// Makes the style of `id` the only current one (none when `id` is no entry).
bool setPosiStyleActual(const AcDbObjectId& id, AcDbDatabase* db = nullptr);
// Copies the settings of `source` into the style of `id`.
bool changePosiStyle(const AcDbObjectId& id, const VLTCPositioningStyle& source, AcDbDatabase* db = nullptr);
// A new style under `name` (an entry of that name is replaced) with the
// settings of `source`.
bool createNewPosiStyle(const CString& name, const VLTCPositioningStyle& source, AcDbDatabase* db = nullptr);
// The dictionary key of the style of `id`; `name` unchanged when not found.
bool getPosStyleName(const AcDbObjectId& id, CString& name, AcDbDatabase* db = nullptr);
// The id of the style dictionary `key` of db, made when missing.
Acad::ErrorStatus vlt_getPosStyleDictId(AcDbDatabase* db, const CString& key, AcDbObjectId& id);
