#pragma once
// The record every view starts with, described once for the views'
// descriptions: after the polyline's base part, the version (binary records
// of every version read, DXF ones from 200), the insertion point, the two
// angles, the view type, the scale correction, the label-block layout per
// viewport (one layout before 800), the additions, the original's id
// (copies only), the kind of block (not in deep clones), the end markers
// (views that file them, from 900), the reserved byte and the block's end
// marker; DXF holds the same items by position. Records before 200 hold the
// bar mark's and the style's ids in the block. The laying views add the
// laying block after it: parent, children, reserved byte and marker.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "vltmodulekit/record.h"
#include "vltrebar/barmark.h"
#include "vltrebar/layingbase.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/vpdepdata.h"
#include "vltrebar/slview.h"
#include "views/stagenames.h"
#include "vltrebar/vltrebar.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace vlt::rebar::views {

// Additions lists hold fewer ids than this.
inline constexpr Adesk::Int32 kMostAdditions = 100000;

// A stored child list: n entries, of which the first m ids were written.
inline bool childCountsFit(Adesk::Int32 n, Adesk::Int32 m) {
  return n >= 0 && m >= 0 && n < VLT_CLayingBase::kMostChildren && m < VLT_CLayingBase::kMostChildren;
}

// Lists read from a view record hold fewer entries than this.
using vlt::rebar::vpdep::kMostEntries;

// A count or an item of a view's own that does not read makes the record
// malformed (67): false, the read ends.
template <class Filer>
bool malformedEnds(Filer& filer) {
  filer.setFilerStatus(Acad::eDwgReadFailed);
  return false;
}

// Whether the drawing keeps label-block data per viewport.
inline bool perViewport() {
  const VLT_CMeshParam* param = VLT_CMeshParam::instance(nullptr);
  return param != nullptr && param->getTbPerVp();
}

// A stored count beyond a list's bound makes the record a malformed one.
template <class Filer>
bool malformedCount(Filer& filer) {
  if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(Acad::eInvalidInput);
  return false;
}

// The step that files what a view references for a purge (purge filers
// only).
template <class F>
vlt::kit::Step<F> purgeStep() {
  vlt::kit::Step<F> purge;
  purge.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    if (filer.filerType() == AcDb::kPurgeFiler) f.dwgOutFieldsPurge(&filer);
  };
  return purge;
}

}  // namespace vlt::rebar::views

template <class T>
void VLT_CViewObject::describeView(vlt::kit::Record<T>& r, const wchar_t* subclass, bool endMarkers) {
  using vlt::kit::Item;
  using vlt::kit::Step;
  using View = VLT_CViewObject;
  const vlt::kit::Group word{90, Item::Int32};
  r.subclass(subclass).version(Item::Int32, kVersion, word).warnAs(vlt::rebar::kRecordAppName);
  r.oldestRead(std::numeric_limits<int>::min(), 200).lenient().missingSubclass(Acad::eBadDxfSequence);
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::rebar::kDxfRules);
  r.caughtDwgReadStatus(Acad::eDwgReadFailed);

  // Binary records before 700 may hold vertices beyond the float range.
  Step<T> points;
  points.dwgIn = [](T& view, AcDbDwgFiler&, int v) {
    if (v >= 700) return;
    for (unsigned int i = 0; i < view.numVerts(); ++i) {
      AcGePoint3d p;
      if (view.AcDbPolyline::getPointAt(i, p) != Acad::eOk) continue;
      if (std::fabs(p.x) > FLT_MAX || std::fabs(p.y) > FLT_MAX || std::fabs(p.z) > FLT_MAX)
        view.setPointAt(i, AcGePoint2d(0.0, 0.0));
    }
  };
  r.custom(L"old vertices", points);

  r.field(L"insertion point", [](T& v) -> AcGePoint3d& { return static_cast<View&>(v).m_ptInsert; }, Item::Point3d, 10);
  r.field(L"angle", [](T& v) -> double& { return static_cast<View&>(v).m_Angle; }, Item::Double, 50);
  r.field(L"polyline angle", [](T& v) -> double& { return static_cast<View&>(v).m_AnglePoly; }, Item::Double, 50);

  // Records before 200 name the bar mark here (binary only: DXF ones are
  // not read).
  Step<T> oldBarMark;
  oldBarMark.dwgIn = [](T& view, AcDbDwgFiler& filer, int v) {
    if (v >= 200) return;
    AcDbObjectId id;
    vlt::kit::readDwgKeeping(filer, Item::SoftPointer, id);
    static_cast<View&>(view).takeOldBarMarkId(id);
  };
  r.custom(L"old bar mark", oldBarMark);

  r.field(
      L"view type", [](T& v) -> ViewType& { return static_cast<View&>(v).m_ViewType; }, Item::Int32, word);
  r.field(L"scale correction", [](T& v) -> double& { return static_cast<View&>(v).m_nmCorrection; }, Item::Double, 40);

  // The label-block layout per viewport; records before 800 hold one layout.
  Step<T> layouts;
  layouts.dwgOut = [](const T& view, AcDbDwgFiler& filer) {
    static_cast<const View&>(view).m_TextBlockVecs.dwgOutFields(&filer, &view);
  };
  layouts.dwgIn = [](T& view, AcDbDwgFiler& filer, int v) {
    View& self = view;
    if (v >= 800) {
      self.m_TextBlockVecs.dwgInFields(&filer, v);
      return;
    }
    self.m_TextBlockVecs.clear();
    VLT_CTextBlockVecs layout;
    layout.dwgInFields(&filer, v);
    self.m_TextBlockVecs.getById(AcDbObjectId::kNull) = layout;
  };
  layouts.dxfOut = [](const T& view, AcDbDxfFiler& filer) {
    static_cast<const View&>(view).m_TextBlockVecs.dxfOutFields(&filer);
  };
  layouts.dxfIn = [](T& view, AcDbDxfFiler& filer, int v) {
    View& self = view;
    if (v >= 800) {
      self.m_TextBlockVecs.dxfInFields(&filer, v);
      return filer.filerStatus() == Acad::eOk;
    }
    self.m_TextBlockVecs.clear();
    VLT_CTextBlockVecs layout;
    layout.dxfInFields(&filer, v);
    if (filer.filerStatus() != Acad::eOk) return false;
    self.m_TextBlockVecs.getById(AcDbObjectId::kNull) = layout;
    return true;
  };
  layouts.text = [](const T& view) {
    return vlt::kit::listingTextOf(static_cast<int>(static_cast<const View&>(view).m_TextBlockVecs.size())) +
           L" layouts";
  };
  r.custom(L"label blocks", layouts);

  Step<T> oldStyle;
  oldStyle.dwgIn = [](T& view, AcDbDwgFiler& filer, int v) {
    if (v >= 200) return;
    AcDbObjectId id;
    vlt::kit::readDwgKeeping(filer, Item::HardPointer, id);
    static_cast<View&>(view).takeOldRcStyleId(id);
  };
  r.custom(L"old style", oldStyle);

  // The additions by id; null ids leave a list read.
  Step<T> additions;
  additions.dwgOut = [](const T& view, AcDbDwgFiler& filer) {
    const AcArray<AcDbObjectId>& ids = static_cast<const View&>(view).m_AdditionsIdList;
    vlt::kit::writeDwg(filer, Item::Int32, ids.length());
    for (const AcDbObjectId& id : ids) vlt::kit::writeDwg(filer, Item::SoftPointer, id);
  };
  additions.dwgIn = [](T& view, AcDbDwgFiler& filer, int) {
    Adesk::Int32 count = 0;
    if (!vlt::kit::readDwgKeeping(filer, Item::Int32, count)) return;
    if (count < 0 || count >= vlt::rebar::views::kMostAdditions) {
      vlt::rebar::views::malformedCount(filer);
      return;
    }
    AcArray<AcDbObjectId> ids(0, 8);
    for (Adesk::Int32 i = 0; i < count; ++i) {
      AcDbObjectId id;
      if (!vlt::kit::readDwgKeeping(filer, Item::SoftPointer, id)) return;
      if (!id.isNull()) ids.append(id);
    }
    static_cast<View&>(view).m_AdditionsIdList = ids;
  };
  additions.dxfOut = [](const T& view, AcDbDxfFiler& filer) {
    const AcArray<AcDbObjectId>& ids = static_cast<const View&>(view).m_AdditionsIdList;
    vlt::kit::writeDxf(filer, {90, Item::Int32}, ids.length());
    for (const AcDbObjectId& id : ids) vlt::kit::writeDxf(filer, {330, Item::SoftPointer}, id);
  };
  additions.dxfIn = [](T& view, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    Adesk::Int32 count = 0;
    if (!in.int32(count)) return false;
    if (count < 0 || count >= vlt::rebar::views::kMostAdditions) return vlt::rebar::views::malformedCount(filer);
    AcArray<AcDbObjectId> ids(0, 8);
    for (Adesk::Int32 i = 0; i < count; ++i) {
      AcDbObjectId id;
      if (!in.id(id)) return false;
      if (!id.isNull()) ids.append(id);
    }
    static_cast<View&>(view).m_AdditionsIdList = ids;
    return true;
  };
  additions.text = [](const T& view) {
    return vlt::kit::listingTextOf(static_cast<const View&>(view).m_AdditionsIdList.length()) + L" additions";
  };
  r.custom(L"additions", additions);

  // A copy keeps the id of its original.
  Step<T> original;
  original.dwgOut = [](const T& view, AcDbDwgFiler& filer) {
    if (filer.filerType() == AcDb::kCopyFiler) vlt::kit::writeDwg(filer, Item::SoftPointer, view.objectId());
  };
  original.dwgIn = [](T& view, AcDbDwgFiler& filer, int) {
    if (filer.filerType() == AcDb::kCopyFiler)
      vlt::kit::readDwgKeeping(filer, Item::SoftPointer, static_cast<View&>(view).m_OrigId);
  };
  original.dxfOut = [](const T& view, AcDbDxfFiler& filer) {
    if (filer.filerType() == AcDb::kCopyFiler)
      vlt::kit::writeDxf(filer, {330, Item::SoftPointer}, static_cast<const View&>(view).m_OrigId);
  };
  original.dxfIn = [](T& view, AcDbDxfFiler& filer, int) {
    if (filer.filerType() == AcDb::kCopyFiler)
      vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).id(static_cast<View&>(view).m_OrigId);
    return true;
  };
  r.custom(L"original", original);

  // The kind of block (any stored value but 0 a standard block), from 800;
  // deep clones work it out again.
  Step<T> block;
  block.dwgOut = [](const T& view, AcDbDwgFiler& filer) {
    if (filer.filerType() != AcDb::kDeepCloneFiler)
      vlt::kit::writeDwg(filer, Item::Int32, static_cast<Adesk::Int32>(static_cast<const View&>(view).m_KindOfBlock));
  };
  block.dwgIn = [](T& view, AcDbDwgFiler& filer, int) {
    Adesk::Int32 kind = 0;
    if (filer.filerType() != AcDb::kDeepCloneFiler && vlt::kit::readDwgKeeping(filer, Item::Int32, kind))
      static_cast<View&>(view).m_KindOfBlock = kind == 0 ? VLT_CNBEnums::kNoBlock : VLT_CNBEnums::kStdBlock;
  };
  block.dxfOut = [](const T& view, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, {70, Item::Int16},
                       static_cast<Adesk::Int16>(static_cast<const View&>(view).m_KindOfBlock));
  };
  block.dxfIn = [](T& view, AcDbDxfFiler& filer, int) {
    Adesk::Int16 kind = 0;
    if (vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).int16(kind))
      static_cast<View&>(view).m_KindOfBlock = kind == 0 ? VLT_CNBEnums::kNoBlock : VLT_CNBEnums::kStdBlock;
    return true;
  };
  r.custom(L"kind of block", block, 800);

  if (endMarkers) {
    Step<T> ends;
    ends.dwgOut = [](const T& view, AcDbDwgFiler& filer) {
      static_cast<const View&>(view).m_EndMarker.dwgOutFields(&filer);
    };
    ends.dwgIn = [](T& view, AcDbDwgFiler& filer, int v) {
      static_cast<View&>(view).m_EndMarker.dwgInFields(&filer, v);
    };
    ends.dxfOut = [](const T& view, AcDbDxfFiler& filer) {
      static_cast<const View&>(view).m_EndMarker.dxfOutFields(&filer);
    };
    ends.dxfIn = [](T& view, AcDbDxfFiler& filer, int v) {
      static_cast<View&>(view).m_EndMarker.dxfInFields(&filer, v);
      return filer.filerStatus() == Acad::eOk;
    };
    r.custom(L"end markers", ends, 900);
  }

  r.field(L"reserved", [](T& v) -> VLT_CBinaryChunk<char>& { return static_cast<View&>(v).m_ReservedByte; },
          Item::BinaryChunk, 310);
  r.word(L"view end marker", {static_cast<std::uint32_t>(kEndMarker), Item::Int32});

  // A view is flat; a hidden one read from a file tells the drawing.
  Step<T> read;
  read.dwgIn = [](T& view, AcDbDwgFiler& filer, int) {
    static_cast<View&>(view).afterViewRead(filer.filerType(), filer.database());
  };
  read.dxfIn = [](T& view, AcDbDxfFiler& filer, int) {
    static_cast<View&>(view).afterViewRead(filer.filerType(), filer.database());
    return true;
  };
  r.custom(L"view read", read);
}

template <class T>
void VLT_CLayingBase::describeLaying(vlt::kit::Record<T>& r, const wchar_t* subclass, bool endMarkers) {
  using vlt::kit::Item;
  using vlt::kit::Step;
  using Laying = VLT_CLayingBase;
  describeView(r, subclass, endMarkers);
  r.field(L"parent", [](T& v) -> AcDbObjectId& { return static_cast<Laying&>(v).m_ParentId; }, Item::SoftPointer, 330)
      .since(200);

  // A wblock clone carries the set list's style (read over).
  Step<T> style;
  style.dwgOut = [](const T& view, AcDbDwgFiler& filer) {
    if (filer.filerType() != AcDb::kWblockCloneFiler) return;
    const VLT_CRcSLView* setList = static_cast<const Laying&>(view).getRcSLView();
    vlt::kit::writeDwg(filer, Item::HardPointer, setList != nullptr ? setList->getRcStyleId() : AcDbObjectId::kNull);
  };
  style.dwgIn = [](T&, AcDbDwgFiler& filer, int) {
    AcDbObjectId dropped;
    if (filer.filerType() == AcDb::kWblockCloneFiler) vlt::kit::readDwgKeeping(filer, Item::HardPointer, dropped);
  };
  r.custom(L"cloned style", style, 200);

  // The children: n entries, of which the first m ids were written (both
  // counts the length); ids beyond n are read over, missing ones null.
  Step<T> children;
  children.dwgOut = [](const T& view, AcDbDwgFiler& filer) {
    const AcArray<AcDbObjectId>& ids = static_cast<const Laying&>(view).m_ChildIdList;
    vlt::kit::writeDwg(filer, Item::Int32, ids.length());
    vlt::kit::writeDwg(filer, Item::Int32, ids.length());
    for (const AcDbObjectId& id : ids) vlt::kit::writeDwg(filer, Item::SoftPointer, id);
  };
  children.dwgIn = [](T& view, AcDbDwgFiler& filer, int) {
    Adesk::Int32 n = 0;
    Adesk::Int32 m = 0;
    if (!vlt::kit::readDwgKeeping(filer, Item::Int32, n) || !vlt::kit::readDwgKeeping(filer, Item::Int32, m)) return;
    if (!vlt::rebar::views::childCountsFit(n, m)) {
      vlt::rebar::views::malformedCount(filer);
      return;
    }
    AcArray<AcDbObjectId> ids(0, 8);
    for (Adesk::Int32 i = 0; i < m; ++i) {
      AcDbObjectId id;
      if (!vlt::kit::readDwgKeeping(filer, Item::SoftPointer, id)) return;
      if (i < n) ids.append(id);
    }
    while (ids.length() < n) ids.append(AcDbObjectId::kNull);
    static_cast<Laying&>(view).m_ChildIdList = ids;
  };
  children.dxfOut = [](const T& view, AcDbDxfFiler& filer) {
    const AcArray<AcDbObjectId>& ids = static_cast<const Laying&>(view).m_ChildIdList;
    vlt::kit::writeDxf(filer, {90, Item::Int32}, ids.length());
    vlt::kit::writeDxf(filer, {90, Item::Int32}, ids.length());
    for (const AcDbObjectId& id : ids) vlt::kit::writeDxf(filer, {330, Item::SoftPointer}, id);
  };
  children.dxfIn = [](T& view, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    Adesk::Int32 n = 0;
    Adesk::Int32 m = 0;
    if (!in.int32(n) || !in.int32(m)) return false;
    if (!vlt::rebar::views::childCountsFit(n, m)) return vlt::rebar::views::malformedCount(filer);
    AcArray<AcDbObjectId> ids(0, 8);
    for (Adesk::Int32 i = 0; i < m; ++i) {
      AcDbObjectId id;
      if (!in.id(id)) return false;
      if (i < n) ids.append(id);
    }
    while (ids.length() < n) ids.append(AcDbObjectId::kNull);
    static_cast<Laying&>(view).m_ChildIdList = ids;
    return true;
  };
  children.text = [](const T& view) {
    return vlt::kit::listingTextOf(static_cast<const Laying&>(view).m_ChildIdList.length()) + L" children";
  };
  r.custom(L"children", children, 200);

  r.field(L"laying reserved", [](T& v) -> VLT_CBinaryChunk<char>& { return static_cast<Laying&>(v).m_ReservedLaying; },
          Item::BinaryChunk, 310)
      .since(200);
  r.word(L"laying end marker",
         {.value = static_cast<std::uint32_t>(kEndMarker), .item = Item::Int32,
             .check = vlt::kit::EndCheck::Skip, .since = 200});
}

template <class T>
vlt::kit::Step<T> VLT_CViewObject::stageStep() {
  using vlt::kit::Item;
  using View = VLT_CViewObject;
  vlt::kit::Step<T> stage;
  stage.dwgOut = [](const T& view, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(
        filer, Item::String,
        vlt::rebar::stageNameOf(vlt::rebar::recordDatabase(view, nullptr), static_cast<const View&>(view).m_SoCId));
  };
  stage.dwgIn = [](T& view, AcDbDwgFiler& filer, int) {
    CString name;
    if (vlt::kit::readDwgKeeping(filer, Item::String, name))
      static_cast<View&>(view).m_SoCId =
          vlt::rebar::stageIdFor(vlt::rebar::recordDatabase(view, filer.database()), name);
  };
  stage.dxfOut = [](const T& view, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(
        filer, {1, Item::String},
        vlt::rebar::stageNameOf(vlt::rebar::recordDatabase(view, nullptr), static_cast<const View&>(view).m_SoCId));
  };
  stage.dxfIn = [](T& view, AcDbDxfFiler& filer, int) {
    CString name;
    if (vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).text(name))
      static_cast<View&>(view).m_SoCId =
          vlt::rebar::stageIdFor(vlt::rebar::recordDatabase(view, filer.database()), name);
    return true;
  };
  stage.text = [](const T& view) { return vlt::kit::listingTextOf(static_cast<const View&>(view).m_SoCId); };
  return stage;
}
