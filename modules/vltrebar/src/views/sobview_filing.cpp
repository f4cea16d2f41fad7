// The set-of-bars view's record (1200; every binary version read, DXF from
// 200): the view and laying blocks, the arrows with their cut-mark lists,
// then the laying's switches, lengths and per-viewport block angle and the
// reserve chunk (the tail, described once). The number of cut-mark lists is
// not stored: a pointer laying with its own pointer polyline has one list
// more than arrows, told by the set list's laying type; when the set list
// cannot be reached while a record is read, the record itself decides.
#include "vltrebar/sobview.h"

#include "vltmodulekit/olderdxfformat.h"
#include "acad/resbuf.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "filing/dxfrules.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/slview.h"
#include "views/view_record.h"
#include "classes/openbyid.h"

// The fields after the arrows, read into a copy first so that a record
// read two ways leaves the view as the way that fits.
struct VLT_CRcSoBView::Tail {
  double shownLength = 0.0;
  double distTo1stBar = kUnsetFloat;
  int nrBarsDispl[3] = {0, 0, 0};
  int drawAllBars = 1;
  int drawNoBars = 0;
  int cut = 0;
  int drawSingleDims = 1;
  int drawBaseLine = 1;
  int drawLinLayDist = 1;
  VLT_CVpDepData<VLT_CSLSoBData> slSoBData;
  std::vector<AcGeVector3d> lapTexts;
  double length = 0.0;
  double maxDistOfBars = 0.0;
  double posMiddleBars = 0.5;
  double angle4Laying = kUnsetDouble;
  VLT_CRcEnums::TBConnection tbConnection = VLT_CRcEnums::kMid;
  VLT_CBinaryChunk<Reserve> reserve;
  bool endsOnMarker = false;

  static void describe(vlt::kit::Fields<Tail>& f);
};

namespace {

using vlt::kit::Item;
using vlt::rebar::views::kMostEntries;
using vlt::rebar::views::malformedEnds;
using vlt::rebar::views::perViewport;

// How a reader knows the last cut-mark list.
enum class ExtraList { kNo, kYes, kFromRecord };

void checkConnection(VLT_CRcEnums::TBConnection connection) {
  VLT_ASSERT(connection == VLT_CRcEnums::kFront || connection == VLT_CRcEnums::kMid ||
             connection == VLT_CRcEnums::kEnd)
      .warning("m_TBConnection == VLT_CRcEnums::kFront || m_TBConnection == VLT_CRcEnums::kMid || "
               "m_TBConnection == VLT_CRcEnums::kEnd");
}

// A polyline that could be the special pointer polyline.
bool couldBeSpecial(const AcDbPolyline& polyline) {
  if (polyline.numVerts() == 0) return false;
  AcGePoint3d start;
  AcGePoint3d end;
  if (polyline.getStartPoint(start) != Acad::eOk || polyline.getEndPoint(end) != Acad::eOk) return false;
  return !start.isEqualTo(end) && !start.isEqualTo(AcGePoint3d::kOrigin);
}

}  // namespace

// Whether the record read now has the extra list: through the set list the
// parent id names, else undecided when the polyline could carry it.
static ExtraList extraListOf(const VLT_CRcSoBView& view, const AcDbObjectId& parent) {
  const VLT_CRcSLView* setList = parent.isNull() ? nullptr : vlt::rebar::openForRead<VLT_CRcSLView>(view, parent);
  if (setList != nullptr) return view.hasABV3PtrSpecial() != 0 ? ExtraList::kYes : ExtraList::kNo;
  if (parent.isNull() || !couldBeSpecial(view)) return ExtraList::kNo;
  return ExtraList::kFromRecord;
}

void VLT_CRcSoBView::takeTail(const Tail& tail) {
  m_ShownLength = tail.shownLength;
  m_DistTo1stBar = tail.distTo1stBar;
  for (int k = 0; k < 3; ++k) m_NrBarsDispl[k] = tail.nrBarsDispl[k];
  m_DrawAllBars = tail.drawAllBars;
  m_DrawNoBars = tail.drawNoBars;
  m_Cut = tail.cut;
  m_DrawSingleDims = tail.drawSingleDims;
  m_DrawBaseLine = tail.drawBaseLine;
  m_DrawLinLayDist = tail.drawLinLayDist;
  m_SLSoBData = tail.slSoBData;
  m_VecBV2LapText = tail.lapTexts;
  m_Length = tail.length;
  m_MaxDistOfBars = tail.maxDistOfBars;
  m_PosMiddleBars = tail.posMiddleBars;
  m_Angle4Laying = tail.angle4Laying;
  m_TBConnection = tail.tbConnection;
  m_Reserve = tail.reserve;
}

namespace {

// One cut-mark list: its count and marks.
bool readMarks(AcDbDwgFiler& filer, std::vector<BV3CutMark>& marks) {
  Adesk::Int32 k = 0;
  if (!vlt::kit::readDwgKeeping(filer, Item::Int32, k) || k < 0 || k >= kMostEntries) return false;
  marks.clear();
  for (Adesk::Int32 j = 0; j < k; ++j) {
    BV3CutMark mark;
    if (!vlt::kit::readDwgKeeping(filer, Item::Int32, mark.m_DrawCut)) return false;
    if (!vlt::kit::readDwgKeeping(filer, Item::Point3d, mark.m_PtCut)) return false;
    marks.push_back(mark);
  }
  return true;
}

bool readMarks(vlt::kit::PositionalDxfReader& in, std::vector<BV3CutMark>& marks) {
  Adesk::Int32 k = 0;
  if (!in.int32(k)) return false;
  if (k < 0 || k >= kMostEntries) return false;
  marks.clear();
  for (Adesk::Int32 j = 0; j < k; ++j) {
    BV3CutMark mark;
    Adesk::Int16 flag = 0;
    if (!in.int16(flag) || !in.point(mark.m_PtCut)) return false;
    mark.m_DrawCut = flag;
    marks.push_back(mark);
  }
  return true;
}

}  // namespace

// The tail: shown length, distance to the first bar (from 400), the
// displayed bar counts, the switches (two of them from 600), the block angle
// per viewport (one angle before 800), the lap texts, length and largest
// distance (from 200), the middle bars' place (1000), the laying angle
// (700), the label connection (400), the reserve chunk and the end marker.
void VLT_CRcSoBView::Tail::describe(vlt::kit::Fields<Tail>& f) {
  using T = Tail;
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group word{90, Item::Int32};
  f.field(L"shown length", &T::shownLength, Item::Double, real);
  f.field(L"distance to the first bar", &T::distTo1stBar, Item::Double, real).since(400);
  f.field(L"bars shown 1", [](T& t) -> int& { return t.nrBarsDispl[0]; }, Item::Int32, word);
  f.field(L"bars shown 2", [](T& t) -> int& { return t.nrBarsDispl[1]; }, Item::Int32, word);
  f.field(L"bars shown 3", [](T& t) -> int& { return t.nrBarsDispl[2]; }, Item::Int32, word);
  f.field(L"all bars", &T::drawAllBars, Item::Int32, integer);
  f.field(L"no bars", &T::drawNoBars, Item::Int32, integer).since(600);
  f.field(L"cut", &T::cut, Item::Int32, integer);
  f.field(L"single dimensions", &T::drawSingleDims, Item::Int32, integer);
  f.field(L"base line", &T::drawBaseLine, Item::Int32, integer);
  f.field(L"laying distance", &T::drawLinLayDist, Item::Int32, integer).since(600);
  vlt::kit::Step<T> angles;
  angles.dwgOut = [](const T& t, AcDbDwgFiler& filer) { t.slSoBData.dwgOutFields(&filer); };
  angles.dwgIn = [](T& t, AcDbDwgFiler& filer, int v) {
    if (v >= 800) {
      t.slSoBData.dwgInFields(&filer, v);
      return;
    }
    double angle = 0.0;
    vlt::kit::readDwgKeeping(filer, Item::Double, angle);
    t.slSoBData.getById(perViewport() ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull).m_Angle4Block = angle;
  };
  angles.dxfOut = [](const T& t, AcDbDxfFiler& filer) { t.slSoBData.dxfOutFields(&filer); };
  angles.dxfIn = [](T& t, AcDbDxfFiler& filer, int v) {
    if (v >= 800) {
      t.slSoBData.dxfInFields(&filer, v);
      return filer.filerStatus() == Acad::eOk;
    }
    double angle = 0.0;
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).real(angle)) return false;
    t.slSoBData.getById(perViewport() ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull).m_Angle4Block = angle;
    return true;
  };
  f.custom(L"block angles", angles);
  f.list(L"lap texts", &T::lapTexts, {Item::Int32, word}, Item::Vector3d, 10);
  f.field(L"length", &T::length, Item::Double, real).since(200);
  f.field(L"largest distance", &T::maxDistOfBars, Item::Double, real).since(200);
  f.field(L"middle bars", &T::posMiddleBars, Item::Double, real).since(1000);
  f.field(L"laying angle", &T::angle4Laying, Item::Double, real).since(700);
  f.field(L"label connection", &T::tbConnection, Item::Int16, integer).since(400);
  f.field(L"reserve", &T::reserve, Item::BinaryChunk, 310);
  // The end marker tells which way of reading a record fits.
  vlt::kit::Step<T> marker;
  marker.dwgOut = [](const T&, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::Int32, VLT_CViewObject::kEndMarker);
  };
  marker.dwgIn = [](T& t, AcDbDwgFiler& filer, int) {
    Adesk::Int32 read = 0;
    t.endsOnMarker = vlt::kit::readDwgKeeping(filer, Item::Int32, read) && read == VLT_CViewObject::kEndMarker;
  };
  marker.dxfOut = [word](const T&, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, word, VLT_CViewObject::kEndMarker);
  };
  marker.dxfIn = [](T&, AcDbDxfFiler& filer, int) {
    Adesk::Int32 read = 0;
    return vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).int32(read);
  };
  f.custom(L"end marker", marker);
}

VLT_CRcSoBView::Tail VLT_CRcSoBView::tail() const {
  Tail t;
  t.shownLength = m_ShownLength;
  t.distTo1stBar = m_DistTo1stBar;
  for (int k = 0; k < 3; ++k) t.nrBarsDispl[k] = m_NrBarsDispl[k];
  t.drawAllBars = m_DrawAllBars;
  t.drawNoBars = m_DrawNoBars;
  t.cut = m_Cut;
  t.drawSingleDims = m_DrawSingleDims;
  t.drawBaseLine = m_DrawBaseLine;
  t.drawLinLayDist = m_DrawLinLayDist;
  t.slSoBData = m_SLSoBData;
  t.lapTexts = m_VecBV2LapText;
  t.length = m_Length;
  t.maxDistOfBars = m_MaxDistOfBars;
  t.posMiddleBars = m_PosMiddleBars;
  t.angle4Laying = m_Angle4Laying;
  t.tbConnection = m_TBConnection;
  t.reserve = m_Reserve;
  return t;
}

// The arrows with their cut-mark lists, the extra list of a pointer laying
// and the tail, read into scratch copies and taken when the record fits.
struct VLT_CRcSoBView::Bars {
  using F = VLT_CRcSoBView;

  void dwgOut(const F& f, AcDbDwgFiler& filer) const {
    const int n = f.getNrOfArrows();
    const int m = n + (f.hasABV3PtrSpecial() != 0 ? 1 : 0);
    vlt::kit::writeDwg(filer, Item::Int32, n);
    for (int i = 0; i < m; ++i) {
      if (i < n) vlt::kit::writeDwg(filer, Item::Vector3d, f.m_VecArrowsSoBBV3[static_cast<std::size_t>(i)]);
      if (f.m_ViewType == kSpiral) continue;
      const std::vector<BV3CutMark> none;
      const std::vector<BV3CutMark>& marks = i < static_cast<int>(f.m_VecCutMarks.size()) ? f.m_VecCutMarks[i] : none;
      vlt::kit::writeDwg(filer, Item::Int32, static_cast<Adesk::Int32>(marks.size()));
      for (const BV3CutMark& mark : marks) {
        vlt::kit::writeDwg(filer, Item::Int32, mark.m_DrawCut);
        vlt::kit::writeDwg(filer, Item::Point3d, mark.m_PtCut);
      }
    }
    vlt::kit::writePartDwg(f.tail(), filer);
  }

  bool dwgIn(F& f, AcDbDwgFiler& filer, int v) const {
    Adesk::Int32 n = 0;
    if (!vlt::kit::readDwgKeeping(filer, Item::Int32, n)) return false;
    if (n < 0 || n >= kMostEntries) return malformedEnds(filer);
    const bool spiral = f.m_ViewType == kSpiral;
    std::vector<AcGeVector3d> arrows;
    std::vector<std::vector<BV3CutMark>> lists;
    for (Adesk::Int32 i = 0; i < n; ++i) {
      AcGeVector3d vector;
      if (!vlt::kit::readDwgKeeping(filer, Item::Vector3d, vector)) return malformedEnds(filer);
      arrows.push_back(vector);
      lists.emplace_back();
      if (!spiral && !readMarks(filer, lists.back())) return malformedEnds(filer);
    }
    const ExtraList extra = spiral ? ExtraList::kNo : extraListOf(f, f.m_ParentId);
    Tail t;
    std::vector<BV3CutMark> last;
    bool withLast = extra == ExtraList::kYes;
    if (extra == ExtraList::kFromRecord) {
      // Read on both ways from here; the way that ends on the marker holds.
      const Adesk::Int64 here = filer.tell();
      withLast = readMarks(filer, last) && readTail(f, filer, v, t) && t.endsOnMarker;
      if (!withLast) {
        filer.resetFilerStatus();
        if (filer.seek(here, 0) != Acad::eOk) return malformedEnds(filer);
        t = Tail();
        if (!readTail(f, filer, v, t) || !t.endsOnMarker) return malformedEnds(filer);
      }
    } else {
      if (withLast && !readMarks(filer, last)) return malformedEnds(filer);
      if (!readTail(f, filer, v, t)) return false;
    }
    if (withLast) lists.push_back(last);
    f.m_VecArrowsSoBBV3 = std::move(arrows);
    f.m_VecCutMarks = std::move(lists);
    f.takeTail(t);
    checkConnection(f.m_TBConnection);
    return true;
  }

  void dxfOut(const F& f, AcDbDxfFiler& filer) const {
    const int n = f.getNrOfArrows();
    const int m = n + (f.hasABV3PtrSpecial() != 0 ? 1 : 0);
    vlt::kit::writeDxf(filer, {90, Item::Int32}, n);
    for (int i = 0; i < m; ++i) {
      if (i < n) vlt::kit::writeDxf(filer, {10, Item::Vector3d}, f.m_VecArrowsSoBBV3[static_cast<std::size_t>(i)]);
      if (f.m_ViewType == kSpiral) continue;
      const std::vector<BV3CutMark> none;
      const std::vector<BV3CutMark>& marks = i < static_cast<int>(f.m_VecCutMarks.size()) ? f.m_VecCutMarks[i] : none;
      vlt::kit::writeDxf(filer, {90, Item::Int32}, static_cast<Adesk::Int32>(marks.size()));
      for (const BV3CutMark& mark : marks) {
        vlt::kit::writeDxf(filer, {70, Item::Int16}, mark.m_DrawCut);
        vlt::kit::writeDxf(filer, {10, Item::Point3d}, mark.m_PtCut);
      }
    }
    vlt::kit::writePartDxf(f.tail(), filer);
  }

  bool dxfIn(F& f, AcDbDxfFiler& filer, int v) const {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    Adesk::Int32 n = 0;
    if (!in.int32(n)) return false;
    if (n < 0 || n >= kMostEntries) return malformedEnds(filer);
    const bool spiral = f.m_ViewType == kSpiral;
    std::vector<AcGeVector3d> arrows;
    std::vector<std::vector<BV3CutMark>> lists;
    for (Adesk::Int32 i = 0; i < n; ++i) {
      AcGeVector3d vector;
      if (!in.vector(vector)) return false;
      arrows.push_back(vector);
      lists.emplace_back();
      if (!spiral && !readMarks(in, lists.back())) return in.ok() ? malformedEnds(filer) : false;
    }
    ExtraList extra = spiral ? ExtraList::kNo : extraListOf(f, f.m_ParentId);
    if (extra == ExtraList::kFromRecord) {
      // The next item is the extra list's count (90) or the shown length (40).
      resbuf item{};
      if (filer.readResBuf(&item) != Acad::eOk || filer.filerStatus() != Acad::eOk) return malformedEnds(filer);
      if (filer.pushBackItem() != Acad::eOk) return malformedEnds(filer);
      if (item.restype == 90)
        extra = ExtraList::kYes;
      else if (item.restype == 40)
        extra = ExtraList::kNo;
      else
        return malformedEnds(filer);
    }
    if (extra == ExtraList::kYes) {
      lists.emplace_back();
      if (!readMarks(in, lists.back())) return in.ok() ? malformedEnds(filer) : false;
    }
    Tail t;
    if (vlt::kit::readPartDxf(t, filer, v, vlt::rebar::kDxfRules) != Acad::eOk) return false;
    if (v < 400) t.tbConnection = f.getLayingType() == VLT_CRcEnums::kLT_Harp ? VLT_CRcEnums::kEnd : VLT_CRcEnums::kMid;
    f.m_VecArrowsSoBBV3 = std::move(arrows);
    f.m_VecCutMarks = std::move(lists);
    f.takeTail(t);
    checkConnection(f.m_TBConnection);
    return true;
  }

  std::wstring text(const F& f) const { return vlt::kit::listingTextOf(f.getNrOfArrows()) + L" arrows"; }

 private:
  // The tail of a binary record; older records take the laying angle from
  // the set list and the label connection from the laying type.
  static bool readTail(const F& f, AcDbDwgFiler& filer, int v, Tail& t) {
    if (vlt::kit::readPartDwg(t, filer, v) != Acad::eOk) return false;
    if (v < 700) {
      const VLT_CRcSLView* setList = f.getRcSLView();
      t.angle4Laying = setList != nullptr ? setList->getAngle4LayingOld() : 0.0;
    }
    if (v < 400) t.tbConnection = f.getLayingType() == VLT_CRcEnums::kLT_Harp ? VLT_CRcEnums::kEnd : VLT_CRcEnums::kMid;
    return true;
  }
};

void VLT_CRcSoBView::describe(vlt::kit::Record<VLT_CRcSoBView>& r) {
  describeLaying(r, L"VLT_CRcSoBView", false);
  // An exception answers 67 in the binary filers, eDxfReadFailed in the DXF reader.
  r.caughtStatus(Acad::eDxfReadFailed, Acad::eDwgReadFailed);
  r.custom(L"bars", Bars{});
}

Acad::ErrorStatus VLT_CRcSoBView::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcSoBView::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CRcSoBView::dxfOutFields(AcDbDxfFiler* filer) const {
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcSoBView::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbPolyline::dxfInFields(filer); });
}
