// The set-of-bars view's record in DWG and DXF: arrows with their cut-mark
// lists, the laying's switches, lengths and per-viewport block angle, and
// the reserve chunk. The number of cut-mark lists is not stored: a pointer
// laying with its own pointer polyline has one list more than arrows, told
// by the set list's laying type; when the set list cannot be reached while
// a record is read, the record itself decides.
#include "vltrebar/sobview.h"

#include "acad/resbuf.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "filing/dwgitems.h"
#include "filing/dxfitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/slview.h"
#include "views/layingfiling.h"
#include "classes/openbyid.h"

using namespace vlt::rebar::dwg;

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
};

namespace {

using vlt::rebar::laying::kMostEntries;
using vlt::rebar::laying::malformed;
using vlt::rebar::laying::perViewport;
constexpr Acad::ErrorStatus kDxfWriteCaught = Acad::eBadDxfSequence;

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
bool readMarks(AcDbDwgFiler* filer, std::vector<BV3CutMark>& marks) {
  Adesk::Int32 k = 0;
  if (!readInt32(filer, k) || k < 0 || k >= kMostEntries) return false;
  marks.clear();
  for (Adesk::Int32 j = 0; j < k; ++j) {
    BV3CutMark mark;
    if (!readInt32Into(filer, mark.m_DrawCut)) return false;
    if (filer->readPoint3d(&mark.m_PtCut) != Acad::eOk || filer->filerStatus() != Acad::eOk) return false;
    marks.push_back(mark);
  }
  return true;
}

bool readMarks(vlt::rebar::DxfPositionalReader& in, std::vector<BV3CutMark>& marks) {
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

// DWG.

Acad::ErrorStatus VLT_CRcSoBView::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    assertReadEnabled();
    VLT_ASSERT_STATUS(dwgOutFieldsRc(filer));
    const int n = getNrOfArrows();
    const int m = n + (hasABV3PtrSpecial() != 0 ? 1 : 0);
    writeInt32(filer, n);
    for (int i = 0; i < m; ++i) {
      if (i < n) writeVector3d(filer, m_VecArrowsSoBBV3[static_cast<std::size_t>(i)]);
      if (m_ViewType == kSpiral) continue;
      const std::vector<BV3CutMark> none;
      const std::vector<BV3CutMark>& marks = i < static_cast<int>(m_VecCutMarks.size()) ? m_VecCutMarks[i] : none;
      writeInt32(filer, static_cast<Adesk::Int32>(marks.size()));
      for (const BV3CutMark& mark : marks) {
        writeFlag(filer, mark.m_DrawCut);
        VLT_ASSERT_STATUS(filer->writePoint3d(mark.m_PtCut));
      }
    }
    writeDouble(filer, m_ShownLength);
    writeDouble(filer, m_DistTo1stBar);
    for (int count : m_NrBarsDispl) writeInt32(filer, count);
    writeFlag(filer, m_DrawAllBars);
    writeFlag(filer, m_DrawNoBars);
    writeFlag(filer, m_Cut);
    writeFlag(filer, m_DrawSingleDims);
    writeFlag(filer, m_DrawBaseLine);
    writeFlag(filer, m_DrawLinLayDist);
    VLT_ASSERT_STATUS(m_SLSoBData.dwgOutFields(filer, this));
    writeInt32(filer, static_cast<Adesk::Int32>(m_VecBV2LapText.size()));
    for (const AcGeVector3d& v : m_VecBV2LapText) writeVector3d(filer, v);
    writeDouble(filer, m_Length);
    writeDouble(filer, m_MaxDistOfBars);
    writeDouble(filer, m_PosMiddleBars);
    writeDouble(filer, m_Angle4Laying);
    writeInt16(filer, m_TBConnection);
    VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_Reserve, filer));
    writeInt32(filer, kEndMarker);
    return filer->filerStatus();
  });
}

static bool readTailDwg(AcDbDwgFiler* filer, long version, double oldAngle, bool harp, VLT_CRcSoBView::Tail& t);

Acad::ErrorStatus VLT_CRcSoBView::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    long version = 0;
    const Acad::ErrorStatus base = dwgInFieldsRc(filer, version);
    if (base == Acad::eMakeMeProxy) return base;
    VLT_ASSERT_STATUS(base);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    Adesk::Int32 n = 0;
    if (!readInt32(filer, n)) return filer->filerStatus();
    if (n < 0 || n >= kMostEntries) return malformed(filer);
    const bool spiral = m_ViewType == kSpiral;
    std::vector<AcGeVector3d> arrows;
    std::vector<std::vector<BV3CutMark>> lists;
    for (Adesk::Int32 i = 0; i < n; ++i) {
      AcGeVector3d v;
      if (!readVector3d(filer, v)) return malformed(filer);
      arrows.push_back(v);
      lists.emplace_back();
      if (!spiral && !readMarks(filer, lists.back())) return malformed(filer);
    }
    const ExtraList extra = spiral ? ExtraList::kNo : extraListOf(*this, m_ParentId);
    const VLT_CRcSLView* setList = getRcSLView();
    const double oldAngle = setList != nullptr ? setList->getAngle4LayingOld() : 0.0;
    const bool harp = getLayingType() == VLT_CRcEnums::kLT_Harp;
    Tail tail;
    std::vector<BV3CutMark> last;
    bool withLast = extra == ExtraList::kYes;
    if (extra == ExtraList::kFromRecord) {
      // Read on both ways from here; the way that ends on the marker holds.
      const Adesk::Int64 here = filer->tell();
      withLast = readMarks(filer, last) && readTailDwg(filer, version, oldAngle, harp, tail) && tail.endsOnMarker;
      if (!withLast) {
        filer->resetFilerStatus();
        VLT_ASSERT_STATUS(filer->seek(here, 0));
        tail = Tail();
        if (!readTailDwg(filer, version, oldAngle, harp, tail) || !tail.endsOnMarker) return malformed(filer);
      }
    } else {
      if (withLast && !readMarks(filer, last)) return malformed(filer);
      if (!readTailDwg(filer, version, oldAngle, harp, tail)) return filer->filerStatus();
    }
    if (withLast) lists.push_back(last);
    m_VecArrowsSoBBV3 = std::move(arrows);
    m_VecCutMarks = std::move(lists);
    takeTail(tail);
    checkConnection(m_TBConnection);
    return filer->filerStatus();
  });
}

static bool readTailDwg(AcDbDwgFiler* filer, long version, double oldAngle, bool harp, VLT_CRcSoBView::Tail& t) {
  readDouble(filer, t.shownLength);
  if (version >= 400) readDouble(filer, t.distTo1stBar);
  for (int& count : t.nrBarsDispl) readInt32Into(filer, count);
  readFlagInto(filer, t.drawAllBars);
  if (version >= 600) readFlagInto(filer, t.drawNoBars);
  readFlagInto(filer, t.cut);
  readFlagInto(filer, t.drawSingleDims);
  readFlagInto(filer, t.drawBaseLine);
  if (version >= 600) readFlagInto(filer, t.drawLinLayDist);
  if (filer->filerStatus() != Acad::eOk) return false;
  if (version >= 800) {
    if (t.slSoBData.dwgInFields(filer, version) != Acad::eOk) return false;
  } else {
    double angle = 0.0;
    readDouble(filer, angle);
    t.slSoBData.getById(perViewport() ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull).m_Angle4Block = angle;
  }
  Adesk::Int32 count = 0;
  if (!readInt32(filer, count) || count < 0 || count >= kMostEntries) return false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcGeVector3d v;
    if (!readVector3d(filer, v)) return false;
    t.lapTexts.push_back(v);
  }
  if (version >= 200) {
    readDouble(filer, t.length);
    readDouble(filer, t.maxDistOfBars);
  }
  if (version >= 1000) readDouble(filer, t.posMiddleBars);
  if (version >= 700)
    readDouble(filer, t.angle4Laying);
  else
    t.angle4Laying = oldAngle;
  if (version >= 400)
    readInt16Into(filer, t.tbConnection);
  else
    t.tbConnection = harp ? VLT_CRcEnums::kEnd : VLT_CRcEnums::kMid;
  vlt_dwgInBinaryChunk(t.reserve, filer);
  Adesk::Int32 marker = 0;
  if (!readInt32(filer, marker)) return false;
  t.endsOnMarker = marker == VLT_CViewObject::kEndMarker;
  return filer->filerStatus() == Acad::eOk;
}

// DXF.

Acad::ErrorStatus VLT_CRcSoBView::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(kDxfWriteCaught, [&] {
    if (avoidR12DXFOUT(this, filer) != 0) return Acad::eOk;
    assertReadEnabled();
    using vlt::rebar::dxf::writeInteger;
    VLT_ASSERT_STATUS(dxfOutFieldsRc(filer, L"VLT_CRcSoBView"));
    const int n = getNrOfArrows();
    const int m = n + (hasABV3PtrSpecial() != 0 ? 1 : 0);
    VLT_ASSERT_STATUS(filer->writeInt32(90, n));
    for (int i = 0; i < m; ++i) {
      if (i < n) {
        VLT_ASSERT_STATUS(filer->writeVector3d(10, m_VecArrowsSoBBV3[static_cast<std::size_t>(i)]));
      }
      if (m_ViewType == kSpiral) continue;
      const std::vector<BV3CutMark> none;
      const std::vector<BV3CutMark>& marks = i < static_cast<int>(m_VecCutMarks.size()) ? m_VecCutMarks[i] : none;
      VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(marks.size())));
      for (const BV3CutMark& mark : marks) {
        writeInteger(filer, 70, mark.m_DrawCut);
        VLT_ASSERT_STATUS(filer->writePoint3d(10, mark.m_PtCut));
      }
    }
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_ShownLength));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_DistTo1stBar));
    for (int count : m_NrBarsDispl) VLT_ASSERT_STATUS(filer->writeInt32(90, count));
    for (int flag : {m_DrawAllBars, m_DrawNoBars, m_Cut, m_DrawSingleDims, m_DrawBaseLine, m_DrawLinLayDist})
      writeInteger(filer, 70, flag);
    VLT_ASSERT_STATUS(m_SLSoBData.dxfOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(m_VecBV2LapText.size())));
    for (const AcGeVector3d& v : m_VecBV2LapText) VLT_ASSERT_STATUS(filer->writeVector3d(10, v));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_Length));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_MaxDistOfBars));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_PosMiddleBars));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_Angle4Laying));
    writeInteger(filer, 70, m_TBConnection);
    VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_Reserve, filer));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CRcSoBView::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(Acad::eDxfReadFailed, [&] {
    assertWriteEnabled();
    long version = 0;
    const Acad::ErrorStatus base = dxfInFieldsRc(filer, L"VLT_CRcSoBView", version);
    if (base != Acad::eOk) return base;
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    vlt::rebar::DxfPositionalReader in(filer);
    Adesk::Int32 n = 0;
    if (!in.int32(n)) return in.status();
    if (n < 0 || n >= kMostEntries) return malformed(filer);
    const bool spiral = m_ViewType == kSpiral;
    std::vector<AcGeVector3d> arrows;
    std::vector<std::vector<BV3CutMark>> lists;
    for (Adesk::Int32 i = 0; i < n; ++i) {
      AcGeVector3d v;
      if (!in.vector(v)) return in.status();
      arrows.push_back(v);
      lists.emplace_back();
      if (!spiral && !readMarks(in, lists.back())) return in.ok() ? malformed(filer) : in.status();
    }
    ExtraList extra = spiral ? ExtraList::kNo : extraListOf(*this, m_ParentId);
    if (extra == ExtraList::kFromRecord) {
      // The next item is the extra list's count (90) or the shown length (40).
      resbuf item{};
      if (filer->readResBuf(&item) != Acad::eOk || filer->filerStatus() != Acad::eOk) return malformed(filer);
      VLT_ASSERT_STATUS(filer->pushBackItem());
      if (item.restype == 90)
        extra = ExtraList::kYes;
      else if (item.restype == 40)
        extra = ExtraList::kNo;
      else
        return malformed(filer);
    }
    if (extra == ExtraList::kYes) {
      lists.emplace_back();
      if (!readMarks(in, lists.back())) return in.ok() ? malformed(filer) : in.status();
    }
    Tail t;
    in.real(t.shownLength);
    if (version >= 400) in.real(t.distTo1stBar);
    for (int& count : t.nrBarsDispl) {
      Adesk::Int32 v = 0;
      if (in.int32(v)) count = v;
    }
    in.int16Into(t.drawAllBars);
    if (version >= 600) in.int16Into(t.drawNoBars);
    in.int16Into(t.cut);
    in.int16Into(t.drawSingleDims);
    in.int16Into(t.drawBaseLine);
    if (version >= 600) in.int16Into(t.drawLinLayDist);
    if (!in.ok()) return in.status();
    if (version >= 800) {
      if (t.slSoBData.dxfInFields(filer, version) != Acad::eOk) return filer->filerStatus();
    } else {
      double angle = 0.0;
      if (!in.real(angle)) return in.status();
      t.slSoBData.getById(perViewport() ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull).m_Angle4Block = angle;
    }
    Adesk::Int32 count = 0;
    if (!in.int32(count)) return in.status();
    if (count < 0 || count >= kMostEntries) return malformed(filer);
    for (Adesk::Int32 i = 0; i < count; ++i) {
      AcGeVector3d v;
      if (!in.vector(v)) return in.status();
      t.lapTexts.push_back(v);
    }
    if (version >= 200) {
      in.real(t.length);
      in.real(t.maxDistOfBars);
    }
    if (version >= 1000) in.real(t.posMiddleBars);
    if (version >= 700) in.real(t.angle4Laying);
    if (version >= 400)
      in.int16Into(t.tbConnection);
    else
      t.tbConnection = getLayingType() == VLT_CRcEnums::kLT_Harp ? VLT_CRcEnums::kEnd : VLT_CRcEnums::kMid;
    in.chunk(t.reserve);
    Adesk::Int32 marker = 0;
    in.int32(marker);
    if (!in.ok()) return in.status();
    m_VecArrowsSoBBV3 = std::move(arrows);
    m_VecCutMarks = std::move(lists);
    takeTail(t);
    checkConnection(m_TBConnection);
    return in.status();
  });
}
