#pragma once
// Free functions of the loads module: drawing a line and a text for the
// load and tendon entities, the raw analysis-database item inside DWG
// records, the drawing's analysis coordinate system kept as a named user
// coordinate system, and the defining points of a free load as text.
//
// Raw item: Int32 length, then that many bytes as one raw block; no version,
// no end marker.
#include "core/acad_status.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltloads/loadpnt.h"

#include <span>
#include <string>
#include <vector>

class AcDbDwgFiler;
class AcGiViewportDraw;
class AcGiWorldDraw;

// A two-point polyline; no trait changes.
void vltg_line(const AcGiWorldDraw* draw, const AcGePoint3d& start, const AcGePoint3d& end);
// A text in the screen plane in the drawing's text style `style`, font
// "simplexd.shx", in colour `colour`.
void vltg_text(AcGiViewportDraw* draw, const std::wstring& text, const AcGePoint3d& position, double height,
               const std::wstring& style, Adesk::UInt16 colour);
// One text of vltg_texts.
struct VltgText {
  std::wstring text;
  AcGePoint3d position;
};
// The texts in turn as vltg_text draws each, of one height, style and
// colour: the view's directions and the text style are made once for all.
void vltg_texts(AcGiViewportDraw* draw, std::span<const VltgText> texts, double height, const std::wstring& style,
                Adesk::UInt16 colour);
// printf's "%4.2f" of `value` (the values at a tendon support line's ends),
// written whole however long.
std::wstring vltg_valueText(double value);
// A text drawn as a multi-line text in the style "Standard" of the draw
// context's drawing, bottom left at `position`.
void vltg_text(AcGiWorldDraw* draw, const CString& text, const AcGePoint3d& position, const AcGeVector3d& direction,
               const AcGeVector3d& normal, double height);

// Writes `size` bytes at `data` as a raw item; the status of the byte block.
Acad::ErrorStatus VltAdbWriteItem(AcDbDwgFiler* filer, const void* data, long size);
// Reads a raw item into `buffer` of `size` bytes: 301 when the stored
// length is negative or above `size` (the filer then stands after the
// length word, the buffer untouched).
Acad::ErrorStatus VltAdbReadItem(AcDbDwgFiler* filer, void* buffer, long& size);

// The coordinate system "ZOR_G_<name>" of the working drawing; `matrix`
// stays as it is when there is none.
void getDbKs(AcGeMatrix3d& matrix, const CString& name);
// Its axes; the world axes when there is none.
void getDbKs(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z, const CString& name);

// The first one, two or four points of a single, line or area load with two
// decimals; false (out unchanged) for other kinds and for fewer points than
// the kind needs.
bool getLoadCoordinatesAsString(CString& out, LoadNature kind, const std::vector<AcGePoint3d>& points);
