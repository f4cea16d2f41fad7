// The structural point's record, format 128 (Int32 version after the
// entity's part), reading every format back to 1. Binary: count, position,
// frame (axes from 126, angle and normal before), number, packed element
// word, the 33-byte ANSI name, BX, BY, RX, RY, depth, the legacy springs
// (up to 6), form (2), BX1 to BY2 (3), dropped points (up to 2), the support
// mask and both column supports (4), slab thickness (6), the elastic
// supports (7, the constraint one 123), the loads (124), the common part's
// words (101), the two analysis records (121) and the extension block (5).
// Failed reads are reported and reading goes on.
//
// DXF by code: the listed groups (1 name, 70 version, 71 number, 72 packed
// word, 10, 210/211 axes, 40 to 48, 73 mask and the column supports, 74/330
// loads, 310 block; 50 the angle of older frames), then what the listed
// groups drop: 90 number, 91 packed word (32-bit), 92 form, 460 to 463 BX1
// to BY2, the elastic supports (464 opens each), 93 the integer word,
// 96/311 and 97/312 the analysis records. Both formats file both column
// supports with two widths; the supports' Y-width flags travel in block
// bytes 12 and 13.
#include "vltstructmodel/structpoint.h"

#include "elem/elemsteps.h"
#include "supports/columnlisting.h"
#include "vltbase/ostream.h"
#include "vltloads/utilities.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

#include <cmath>
#include <cstring>
#include <string>

using P = VLT_CStructPoint;

namespace {

bool pointFilerOk(const AcDbDwgFiler& f) { return f.filerStatus() == Acad::eOk; }

std::wstring vectorText(const AcGeVector3d& v) {
  return vlt::kit::listingTextOf(v);
}

}  // namespace

// The frame: binary the x and y axes (older records: angle and normal);
// DXF 210 and 211, taken after the record was read.
struct P::FrameStep {
  void dwgOut(const P& p, AcDbDwgFiler& f) const {
    f.writeVector3d(p.xAxis());
    f.writeVector3d(p.yAxis());
  }
  void dwgIn(P& p, AcDbDwgFiler& f, int) const {
    AcGeVector3d x, y;
    f.readVector3d(&x);
    f.readVector3d(&y);
    if (pointFilerOk(f)) p.m_frame = frameFromAxes(x, y);
    p.m_frame.setTranslation(AcGeVector3d(0.0, 0.0, 0.0));
  }
  // Records before 126: the angle and the normal.
  static void dwgInAngle(P& p, AcDbDwgFiler& f, int) {
    double angle = 0.0;
    AcGeVector3d normal;
    f.readDouble(&angle);
    f.readVector3d(&normal);
    if (pointFilerOk(f)) p.m_frame = frameFromAngle(angle, normal);
    p.m_frame.setTranslation(AcGeVector3d(0.0, 0.0, 0.0));
  }
  void dxfOut(const P& p, AcDbDxfFiler& f) const {
    f.writeVector3d(210, p.xAxis());
    f.writeVector3d(211, p.yAxis());
  }
  bool dxfIn(P&, AcDbDxfFiler&, int) const { return true; }
  int code = 210;
  bool dxfTake(P& p, AcDbDxfFiler& f, const resbuf& item, int) const {
    AcGeVector3d x;
    if (!vlt::kit::takeDxf(f, item, x)) return true;
    p.m_pending.x = x;
    p.m_pending.seen = true;
    return true;
  }
  std::vector<vlt::kit::ListedField> listed(const P& p) const {
    return {{L"x axis", vectorText(p.xAxis())}, {L"y axis", vectorText(p.yAxis())}};
  }
};

struct P::AxisGroup {
  bool dxfIn(P&, AcDbDxfFiler&, int) const { return true; }
  int code = 211;
  bool dxfTake(P& p, AcDbDxfFiler& f, const resbuf& item, int) const {
    AcGeVector3d y;
    if (vlt::kit::takeDxf(f, item, y)) {
      p.m_pending.y = y;
      p.m_pending.seen = true;
    }
    return true;
  }
};

struct P::AngleGroup {
  bool dxfIn(P&, AcDbDxfFiler&, int) const { return true; }
  int code = 50;
  bool dxfTake(P& p, AcDbDxfFiler& f, const resbuf& item, int) const {
    double angle = 0.0;
    if (vlt::kit::takeDxf(f, item, angle)) p.m_pending.angle = angle;
    return true;
  }
};

// Records before 122 held the depth without the slab: the user is told.
struct P::DepthNotice {
  void dwgIn(P& p, AcDbDwgFiler&, int) const {
    if (std::fabs(p.m_depth) > 2.220446e-10) {
      vltBeep << vlt_structStr(47, L"Depth of columnhead is now including slabthickness. Please check structural point ")
              << static_cast<int>(p.m_NR) << kVltWarningBox;
    }
  }
};

// Formats up to 6: the spring values Z, X, Y, taken by the elastic supports.
struct P::LegacySprings {
  void dwgIn(P& p, AcDbDwgFiler& f, int) const {
    for (double& v : p.m_legacySprings) f.readDouble(&v);
    p.m_elasticX.setValue(2, p.m_legacySprings[1]);
    p.m_elasticY.setValue(2, p.m_legacySprings[2]);
    p.m_elasticZ.setValue(0, p.m_legacySprings[0]);
  }
};

// Formats up to 2: a list of points, read and dropped (its count bounded by
// the data left).
struct P::DroppedPoints {
  bool dwgIn(P&, AcDbDwgFiler& f, int) const {
    Adesk::Int32 n = 0;
    f.readInt32(&n);
    if (!pointFilerOk(f)) return true;
    if (n < 0 || !vlt::kit::mayHold(f, static_cast<std::uint64_t>(n), 24)) {
      f.setFilerStatus(Acad::eInvalidInput);
      return false;
    }
    for (Adesk::Int32 i = 0; i < n && pointFilerOk(f); ++i) {
      AcGePoint3d dropped;
      f.readPoint3d(&dropped);
    }
    return true;
  }
};

// The support mask and, when above 0, both column supports with two widths.
struct P::ColumnSupports {
  void dwgOut(const P& p, AcDbDwgFiler& f) const {
    const Adesk::Int32 mask = p.supportMask();
    f.writeInt32(mask);
    if (mask <= 0) return;
    filed(p.m_oben).dwgOutFields(&f);
    filed(p.m_unten).dwgOutFields(&f);
  }
  void dwgIn(P& p, AcDbDwgFiler& f, int) const {
    Adesk::Int32 mask = 0;
    f.readInt32(&mask);
    if (!pointFilerOk(f)) return;
    if (mask > 0) readEach(p, [&](VLT_CColumnSup& s) { s.dwgInFields(&f); });
    present(p, mask);
  }
  void dxfOut(const P& p, AcDbDxfFiler& f) const {
    const Adesk::Int32 mask = p.supportMask();
    f.writeInt16(73, static_cast<Adesk::Int16>(mask));
    if (mask <= 0) return;
    filed(p.m_oben).dxfOutFields(&f, 140, 170);
    filed(p.m_unten).dxfOutFields(&f, 144, 171);
  }
  bool dxfIn(P&, AcDbDxfFiler&, int) const { return true; }
  int code = 73;
  bool dxfTake(P& p, AcDbDxfFiler& f, const resbuf& item, int) const {
    std::int64_t mask = 0;
    if (!vlt::kit::takeDxf(f, item, mask)) return true;
    if (mask <= 0) {
      present(p, 0);
      return true;
    }
    bool upper = true;
    readEach(p, [&](VLT_CColumnSup& s) {
      s.dxfInFields(&f, upper ? 140 : 144, upper ? 170 : 171);
      upper = false;
    });
    if (f.filerStatus() != Acad::eOk) return false;
    present(p, static_cast<Adesk::Int32>(mask));
    return true;
  }
  std::vector<vlt::kit::ListedField> listed(const P& p) const {
    return vlt::structmodel::listColumns(L"support mask", p.supportMask(), p.m_oben, p.m_unten, true);
  }

  // The record as filed: two widths whatever the support's flag.
  static VLT_CColumnSup filed(const VLT_CColumnSup& s) {
    VLT_CColumnSup copy(s);
    copy.setTwoWidths(true);
    return copy;
  }
  // Reads both with two widths, keeping each support's own flag.
  template <class Read>
  static void readEach(P& p, Read&& read) {
    for (VLT_CColumnSup* s : {&p.m_oben, &p.m_unten}) {
      const bool flag = s->hasTwoWidths();
      s->setTwoWidths(true);
      read(*s);
      s->setTwoWidths(flag);
    }
  }
  // The presence flags the mask gives (none for a mask of 0 or below: a
  // record read into a point that had supports leaves it without them).
  static void present(P& p, Adesk::Int32 mask) {
    if (mask < 0) mask = 0;
    p.m_oben.setPresent(mask % 2);
    p.m_unten.setPresent(mask / 2);
  }
};

// Formats from 6: the slab thickness; before, a point without a column
// head had its slab thickness in the depth.
struct P::SlabStep {
  void dwgOut(const P& p, AcDbDwgFiler& f) const { f.writeDouble(p.m_slabThickness); }
  void dwgIn(P& p, AcDbDwgFiler& f, int) const {
    double v = p.m_slabThickness;
    f.readDouble(&v);
    if (pointFilerOk(f)) p.m_slabThickness = v;
  }
  // Records before 6: the depth of a point without a column head.
  static void fromDepth(P& p, AcDbDwgFiler&, int) {
    if (p.m_BX1 > 0.0 || p.m_BY1 > 0.0) return;
    p.m_slabThickness = p.m_depth;
    p.m_depth = 0.0;
  }
  std::wstring text(const P& p) const { return vlt::kit::listingTextOf(p.m_slabThickness); }
};

// The common part's integer word (from 101).
struct P::CommonWords {
  void dwgOut(const P& p, AcDbDwgFiler& f) const { f.writeInt32(p.m_lastInt); }
  void dwgIn(P& p, AcDbDwgFiler& f, int) const {
    Adesk::Int32 word = p.m_lastInt;
    f.readInt32(&word);
    if (pointFilerOk(f)) p.m_lastInt = word;
  }
  std::wstring text(const P& p) const { return std::to_wstring(p.m_lastInt); }
};

// Formats 101 to 122: the common part's bedding after its word, in the
// order 1st, 3rd, 2nd, 4th to 9th.
struct P::CommonBedding {
  void dwgIn(P& p, AcDbDwgFiler& f, int) const {
    static constexpr int kOrder[] = {0, 2, 1, 3, 4, 5, 6, 7, 8};
    for (int i : kOrder) f.readDouble(&p.m_bedding.values[static_cast<std::size_t>(i)]);
  }
};

// An analysis record behind its flag: binary the flag and, when it is not
// 0, the raw item (a stored item longer than the record refuses the point:
// 301); DXF the flag and the record's bytes after the listed groups.
template <class Rec>
struct P::AdbRecordStep {
  Adesk::Int32 P::*flag;
  Rec P::*record;
  int code;  // the record's chunk group (its flag is a field of its own)
  void dwgOut(const P& p, AcDbDwgFiler& f) const {
    f.writeInt32(p.*flag);
    if (p.*flag != 0) VltAdbWriteItem(&f, &(p.*record), static_cast<long>(sizeof(Rec)));
  }
  bool dwgIn(P& p, AcDbDwgFiler& f, int) const {
    Adesk::Int32 on = p.*flag;
    f.readInt32(&on);
    if (!pointFilerOk(f)) return true;
    p.*flag = on;
    if (on == 0) return true;
    Rec read = p.*record;
    long size = static_cast<long>(sizeof(Rec));
    const Acad::ErrorStatus es = VltAdbReadItem(&f, &read, size);
    if (es == Acad::eMakeMeProxy) {
      f.setFilerStatus(Acad::eMakeMeProxy);
      return false;
    }
    if (pointFilerOk(f)) p.*record = read;
    return true;
  }
  void dxfOut(const P& p, AcDbDxfFiler& f) const {
    if (p.*flag == 0) return;
    ads_binary chunk{static_cast<Adesk::Int16>(sizeof(Rec)), reinterpret_cast<char*>(const_cast<Rec*>(&(p.*record)))};
    f.writeBChunk(static_cast<Adesk::Int16>(code), chunk);
  }
  bool dxfIn(P&, AcDbDxfFiler&, int) const { return true; }
  // The record's chunk (its flag is a field of its own).
  bool dxfTake(P& p, AcDbDxfFiler&, const resbuf& item, int) const {
    if (vlt::host::resbufValueKind(item.restype) != vlt::host::ResbufValue::Binary) return true;
    const ads_binary& stored = item.resval.rbinary;
    if (stored.buf == nullptr || stored.clen <= 0) return true;
    Rec read = p.*record;
    std::memcpy(&read, stored.buf, std::min<std::size_t>(static_cast<std::size_t>(stored.clen), sizeof(Rec)));
    p.*record = read;
    return true;
  }
  std::wstring text(const P& p) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&(p.*record));
    std::wstring out = std::to_wstring(p.*flag) + L":";
    static constexpr wchar_t kHex[] = L"0123456789abcdef";
    for (std::size_t i = 0; i < sizeof(Rec); ++i) {
      if (i % 4 == 0) out += L' ';
      out += kHex[bytes[i] >> 4];
      out += kHex[bytes[i] & 15];
    }
    return out;
  }
};

// The extension block: written with the column supports' flags refreshed;
// read by the one-byte rule; DXF gives the Y-width flags back from it.
struct P::BlockStep {
  void dwgOut(const P& p, AcDbDwgFiler& f) const {
    const VLT_CBinaryChunk<VLT_StructPointBlock> block(p.refreshedBlock());
    vlt_dwgOutBinaryChunk(block, &f);
  }
  void dwgIn(P& p, AcDbDwgFiler& f, int) const { vlt_dwgInBinaryChunk(p.m_block, &f); }
  void dxfOut(const P& p, AcDbDxfFiler& f) const {
    const VLT_CBinaryChunk<VLT_StructPointBlock> block(p.refreshedBlock());
    vlt_dxfOutBinaryChunk(block, &f);
  }
  bool dxfIn(P&, AcDbDxfFiler&, int) const { return true; }
  int code = 310;
  bool dxfTake(P& p, AcDbDxfFiler&, const resbuf& item, int) const {
    if (vlt_binaryChunkFromResBuf(p.m_block, &item) == Acad::eOk) flags(p);
    return true;
  }
  std::vector<vlt::kit::ListedField> listed(const P& p) const {
    const VLT_StructPointBlock& b = p.m_block.value();
    return {{L"parent entity number", std::to_wstring(b.parentEntityNr)},
            {L"create macro", std::to_wstring(b.createMacro)},
            {L"check parent", std::to_wstring(b.checkParent)}};
  }
  static void flags(P& p) {
    p.m_oben.setTwoWidths(p.m_block.value().upperTwoWidths != 0);
    p.m_unten.setTwoWidths(p.m_block.value().lowerTwoWidths != 0);
  }
};

// Formats from 127: the Y-width flags given back from the block.
struct P::BlockFlags {
  void dwgIn(P& p, AcDbDwgFiler&, int) const { BlockStep::flags(p); }
};

VLT_StructPointBlock VLT_CStructPoint::refreshedBlock() const {
  VLT_StructPointBlock b = m_block.value();
  b.upperTwoWidths = m_oben.hasTwoWidths() ? 1 : 0;
  b.lowerTwoWidths = m_unten.hasTwoWidths() ? 1 : 0;
  b.reserved[0] = 0;
  b.reserved[1] = 0;
  b.upperPresent = m_oben.getPresent();
  b.lowerPresent = m_unten.getPresent();
  return b;
}

void VLT_CStructPoint::afterRead() {
  if (m_pending.seen) {
    if (m_pending.angleForm) {
      if (!m_pending.x.isZeroLength()) m_frame = frameFromAngle(m_pending.angle, m_pending.x);
    } else if (!m_pending.x.isZeroLength() && !m_pending.y.isZeroLength()) {
      m_frame = frameFromAxes(m_pending.x, m_pending.y);
    }
    m_frame.setTranslation(AcGeVector3d(0.0, 0.0, 0.0));
  }
  m_pending = PendingFrame{};
  if (m_BX1 < 0.0 && m_BY1 < 0.0) m_depth = 0.0;
  m_version = kVersion;
}

void VLT_CStructPoint::describe(vlt::kit::Record<VLT_CStructPoint>& r) {
  using vlt::kit::Item;
  vlt::structmodel::describeElementHead(r, true, Acad::eNotApplicable);
  r.older(126, [](P& p, int) { p.m_pending.angleForm = true; });
  r.beforeRead([](P& p) { p.m_pending = PendingFrame{}; });
  r.afterRead([](P& p, Acad::ErrorStatus) { p.afterRead(); });
  auto number = [](P& p) -> Adesk::Int32& { return p.m_NR; };
  auto count = [](P& p) -> Adesk::Int32& { return p.m_count; };
  auto common = [](P& p) -> Adesk::Int32& { return p.m_lastInt; };

  // The DXF groups before the position (their binary places follow it).
  r.custom(L"name", NameStep{}).dxfOnly().unlisted();
  r.field(L"number", number, Item::Int32, {71, Item::Int16}).dxfOnly().unlisted();
  r.custom(L"packed word", PackedWordStep{72, false}).dxfOnly().unlisted();
  r.field(L"count", count, Item::Int32, {-1, Item::Int32}).binaryOnly();
  r.field(L"position", &P::m_position, Item::Point3d, 10);
  r.custom(L"frame", FrameStep{}).olderDwg(126, &FrameStep::dwgInAngle);
  r.custom(L"", AxisGroup{});
  r.custom(L"", AngleGroup{});
  r.field(L"number", number, Item::Int32, {-1, Item::Int32}).binaryOnly();
  r.custom(L"packed word", PackedWordStep{72, false}).binaryOnly();
  r.custom(L"name", NameStep{}).binaryOnly();
  r.field(L"BX", &P::m_BX, Item::Double, 40);
  r.field(L"BY", &P::m_BY, Item::Double, 41);
  r.field(L"RX", &P::m_RX, Item::Double, 42);
  r.field(L"RY", &P::m_RY, Item::Double, 43);
  r.field(L"depth", &P::m_depth, Item::Double, 44);
  r.custom(L"", DepthNotice{}).before(122);
  r.custom(L"", LegacySprings{}).before(7);
  static constexpr const wchar_t* kSprings[] = {L"legacy spring Z", L"legacy spring X", L"legacy spring Y"};
  for (int i = 0; i < 3; ++i) {
    r.field(kSprings[i], [i](P& p) -> double& { return p.m_legacySprings[static_cast<std::size_t>(i)]; },
            Item::Double, {45 + i, Item::Double})
        .dxfOnly();
  }
  r.field(L"slab thickness", &P::m_slabThickness, Item::Double, 48).dxfOnly().unlisted();
  r.field(L"form", &P::m_form, Item::Int32, 92).since(2).dxfAfter();
  r.field(L"BX1", &P::m_BX1, Item::Double, 460).since(3).dxfAfter();
  r.field(L"BY1", &P::m_BY1, Item::Double, 461).since(3).dxfAfter();
  r.field(L"BX2", &P::m_BX2, Item::Double, 462).since(3).dxfAfter();
  r.field(L"BY2", &P::m_BY2, Item::Double, 463).since(3).dxfAfter();
  r.custom(L"", DroppedPoints{}).before(3);
  r.custom(L"column supports", ColumnSupports{}, 4);
  r.custom(L"slab thickness", SlabStep{}).olderDwg(6, &SlabStep::fromDepth);
  r.part(L"elastic x", &P::m_elasticX).since(7).dxfAfter();
  r.part(L"elastic y", &P::m_elasticY).since(7).dxfAfter();
  r.part(L"elastic z", &P::m_elasticZ).since(7).dxfAfter();
  r.part(L"elastic constraint", &P::m_elasticConstr).since(123).dxfAfter();
  describeElementLoadSequence(r, 124, 74, 330);
  r.custom(L"integer word", CommonWords{}, 101);
  r.custom(L"", CommonBedding{}, 101).before(123);
  r.field(L"integer word", common, Item::Int32, 93).dxfOnly().dxfAfter().unlisted();
  r.custom(L"special constraint",
           AdbRecordStep<tagADB_GPT_KIN>{&P::m_hasSpecialConstraint, &P::m_adbGptKin, 311}, 121)
      .binaryOnly();
  r.field(L"special constraint", &P::m_hasSpecialConstraint, Item::Int32, 96)
      .dxfOnly()
      .dxfAfter()
      .unlisted();
  r.custom(L"", AdbRecordStep<tagADB_GPT_KIN>{&P::m_hasSpecialConstraint, &P::m_adbGptKin, 311}, 0, true)
      .dxfOnly()
      .unlisted();
  r.custom(L"half-space piles",
           AdbRecordStep<tagADB_GPT_HPI>{&P::m_hasHalfSpacePiles, &P::m_adbGptHpi, 312}, 121)
      .binaryOnly();
  r.field(L"half-space piles", &P::m_hasHalfSpacePiles, Item::Int32, 97)
      .dxfOnly()
      .dxfAfter()
      .unlisted();
  r.custom(L"", AdbRecordStep<tagADB_GPT_HPI>{&P::m_hasHalfSpacePiles, &P::m_adbGptHpi, 312}, 0, true)
      .dxfOnly()
      .unlisted();
  r.custom(L"extension block", BlockStep{}, 5);
  r.custom(L"", BlockFlags{}, 127);
  r.field(L"number", number, Item::Int32, 90).dxfOnly().dxfAfter().unlisted();
  r.custom(L"packed word", PackedWordStep{91, true}).dxfOnly().dxfAfter().unlisted();
}

VLT_KIT_DEFINE_FILERS(VLT_CStructPoint, AcDbEntity);
