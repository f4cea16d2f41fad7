#pragma once
// The entries of bar-mark and mesh styles: a line (linetype, colour, symbol
// size, lineweight), a text (text style, colour, width value, height,
// lineweight) and a custom
// arrangement (a flag and five vectors). They file themselves inside their
// style's records, taking the style's record version.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dbid.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbLinetypeTable;
class AcDbTextStyleTable;
namespace vlt::kit {
template <class T>
class Fields;
}

// A size or width of -3.4028234663852886e38 is "not set".
inline constexpr double kVltNoWidth = -3.4028234663852886e38;

class AcGiCommonDraw;

class VLT_CStyleLine {
 public:
  // Linetype: the module's text for a continuous line; colour 2, no size,
  // the default lineweight.
  VLT_CStyleLine();
  VLT_CStyleLine(const VLT_CStyleLine&) = default;
  VLT_CStyleLine& operator=(const VLT_CStyleLine&) = default;
  bool operator==(const VLT_CStyleLine& other) const;
  // Puts the entry's colour, the linetype drawn for it (at scale 1) and
  // its lineweight on the context's traits; nothing without a context.
  void putOnTraits(AcGiCommonDraw* draw, const AcDbObjectId& linetype) const;

  CString m_Linetype;
  Adesk::Int16 m_Color = 2;
  double m_Size = kVltNoWidth;
  Adesk::Int32 m_LineWeight = -3;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A linetype the table (open for read, or null: no check) lacks is
  // replaced by `fallbackName` and told on the message stream, once for a
  // run of entries naming the same missing linetype (`lastMissing` and
  // `repeat` are shared by the entries of one record).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int ownerVersion, const AcDbLinetypeTable* linetypes,
                                const CString& fallbackName, CString& lastMissing, int& repeat);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int ownerVersion);
  static void describe(vlt::kit::Fields<VLT_CStyleLine>& fields);
};

class VLT_CStyleText {
 public:
  VLT_CStyleText() = default;
  bool operator==(const VLT_CStyleText& other) const;

  CString m_TextStyle;
  Adesk::Int16 m_Color = 2;
  double m_Width = kVltNoWidth;
  double m_Height = 3.5;
  Adesk::Int32 m_LineWeight = -3;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A text style the table lacks is handled as the line entry handles a
  // missing linetype. Unlike the line entry's, this reader closes the table
  // it is given (null: no check), so an owner opens one per text entry.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int ownerVersion, AcDbTextStyleTable* textStyles,
                                const CString& fallbackName, CString& lastMissing, int& repeat);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int ownerVersion);
  static void describe(vlt::kit::Fields<VLT_CStyleText>& fields);
};

class VLT_CCustomArrangement {
 public:
  bool operator==(const VLT_CCustomArrangement& other) const;

  Adesk::Int32 m_IsCustomArranged = 0;
  AcGeVector3d m_Vectors[5];

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int ownerVersion);
  static void describe(vlt::kit::Fields<VLT_CCustomArrangement>& fields);
};
