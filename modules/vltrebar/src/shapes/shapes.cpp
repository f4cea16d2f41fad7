// Bending-shape codes, stirrup-mesh types, leg lengths and length units.
#include "vltrebar/shapes.h"

#include "db/dbpl.h"
#include "ge/arc3d.h"
#include "ge/interval.h"
#include "ge/line3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/bmview.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"

#include <map>

namespace {

using VLT_CNBEnums::ShapeForm;

const std::map<CString, int>& codesToForms() {
  static const std::map<CString, int> codes = {
      {L"A1", 17}, {L"A2", 18}, {L"A3", 19}, {L"A4", 20}, {L"B1", 0},  {L"B2", 1},  {L"B3", 2},  {L"B4", 14},
      {L"C1", 3},  {L"C2", 4},  {L"C3", 5},  {L"D1", 6},  {L"D2", 11}, {L"D3", 15}, {L"D3a", 16}, {L"E1", 12},
      {L"E2", 7},  {L"E3", 13}, {L"VE", 21}, {L"", 21},   {L"X1", 8},  {L"00", 22}, {L"11", 23}, {L"12", 24},
      {L"13", 26}, {L"15", 27}, {L"21", 28}, {L"25", 29}, {L"26", 30}, {L"31", 31}, {L"33", 32}, {L"41", 33},
      {L"44", 34}, {L"46", 35}, {L"51", 36}, {L"67", 37}, {L"77", 38}, {L"99", 39}};
  return codes;
}

// The texts both norms share.
const std::map<int, const wchar_t*>& commonTexts() {
  static const std::map<int, const wchar_t*> texts = {
      {2, L"B3"},  {3, L"C1"},  {4, L"C2"},  {5, L"C3"},  {7, L"E2"},  {8, L"X1"},  {12, L"E1"}, {14, L"B4"},
      {17, L"A1"}, {18, L"A2"}, {19, L"A3"}, {20, L"A4"}, {21, L"VE"}, {22, L"00"}, {23, L"11"}, {24, L"12"},
      {25, L"12"}, {26, L"13"}, {27, L"15"}, {28, L"21"}, {29, L"25"}, {30, L"26"}, {31, L"31"}, {36, L"31"},
      {32, L"33"}, {33, L"41"}, {34, L"44"}, {35, L"46"}, {37, L"67"}, {38, L"77"}, {39, L"99"}};
  return texts;
}

}  // namespace

VLT_CNBEnums::ShapeForm vltGetStrAsShape(const CString& code) {
  const auto it = codesToForms().find(code);
  return static_cast<ShapeForm>(it == codesToForms().end() ? 10 : it->second);
}

CString vltGetShapeAsStr(VLT_CNBEnums::ShapeForm form) {
  const bool iso = VLT_CRcParam::instance(nullptr)->getNorm4Shape() == 1;
  static const std::map<int, const wchar_t*> german = {{0, L"B1"}, {1, L"B2"}, {6, L"D1"},   {11, L"D2"},
                                                       {13, L"E3"}, {15, L"D3"}, {16, L"D3a"}, {40, L"X3D"}};
  static const std::map<int, const wchar_t*> isoTexts = {{0, L"31"},    {1, L"31"},    {6, L"99"},
                                                         {13, L"67"},   {11, L"99-3D"}, {15, L"99-3D"},
                                                         {16, L"99-3D"}, {40, L"99-3D"}};
  const auto& own = iso ? isoTexts : german;
  if (const auto it = own.find(form); it != own.end()) return it->second;
  if (const auto it = commonTexts().find(form); it != commonTexts().end()) return it->second;
  const int value = form;
  VLT_ASSERT(!"shape form without a code")(value);
  return L"Never to reach!";
}

CString makeNakedSMType(const CString& type) {
  if (type.GetLength() >= 3 && type.Right(3) == L"-BT") return type.Left(type.GetLength() - 3);
  if (type.GetLength() >= 2 && type.Right(2) == L"-B") return type.Left(type.GetLength() - 2);
  return type;
}

double vltGetLegLength(const AcDbPolyline& view, int leg, int) {
  if (leg < 0) return 0.0;
  const int next = leg + 1;
  // A view of a 3D bar measures the legs of its bar, whatever its own vertices.
  if (const VLT_CRcBMView* bmView = VLT_CRcBMView::cast(&view); bmView != nullptr && bmView->isA3DBar()) {
    const AcGePolyline3d& bar = const_cast<VLT_CRcBMView*>(bmView)->get3DBarDataNc();
    if (next >= bar.numKnots() || next >= bar.numControlPoints()) return 0.0;
    return bar.controlPointAt(leg).distanceTo(bar.controlPointAt(next));
  }
  // A leg runs from its vertex to the next one: the closing segment of a
  // closed polyline is no leg.
  if (static_cast<unsigned>(next) >= view.numVerts()) return 0.0;
  const unsigned index = static_cast<unsigned>(leg);
  switch (view.segType(index)) {
    case AcDbPolyline::kArc: {
      AcGeCircArc3d arc;
      const Acad::ErrorStatus es = view.getArcSegAt(index, arc);
      VLT_ASSERT_STATUS(es);
      if (es != Acad::eOk) return 0.0;
      AcGeInterval interval;
      arc.getInterval(interval);
      return arc.length(interval.lowerBound(), interval.upperBound(), 1e-12);
    }
    case AcDbPolyline::kLine: {
      AcGeLineSeg3d line;
      const Acad::ErrorStatus es = view.getLineSegAt(index, line);
      VLT_ASSERT_STATUS(es);
      if (es != Acad::eOk) return 0.0;
      return line.length();
    }
    default:
      return 0.0;
  }
}

double correctStyleUnit(double value, const VLT_CRcStyle* style, int back) {
  if (style == nullptr) return value;
  double factor = 1.0;
  double backFactor = 1.0;
  switch (style->getUnit()) {
    case VLT_CNBEnums::kM:
    case VLT_CNBEnums::kCM:
      factor = 100.0;
      backFactor = 0.01;
      break;
    case VLT_CNBEnums::kMM:
    case VLT_CNBEnums::kMeter:
      factor = 1000.0;
      backFactor = 0.001;
      break;
    case VLT_CNBEnums::kInch:
      factor = 39.37;
      backFactor = 0.0254;
      break;
    default:
      break;
  }
  return value * (back == 0 ? factor : backFactor);
}

