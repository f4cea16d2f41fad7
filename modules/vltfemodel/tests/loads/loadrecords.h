#pragma once
// What the FE loads' record tests share: a load filed by the common record
// alone, the common record as a writer of a given version files it, a
// reader of hand-written binary records, the reserved chunk and the place
// of a subclass marker among DXF items.
#include "fixture.h"

#include "vltfemodel/feload.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace vlt::fe::test {

using L = VLT_CPLFELoad;

// A load filed by the common record alone, of a chosen kind.
struct ProbeLoad : VLT_CPLFELoad {
  explicit ProbeLoad(ElementType type = kBeam) : VLT_CPLFELoad(type, 0.0, 1.0) {}
  vlt::ColourRGBA get_vis_color(vlt::UseSystem&) const override { return vlt::Colours::Blue; }
  VLT_CPLFELoadARX* getProtocolExtension() const override { return nullptr; }
};

// The common record's values as a writer of a given version files them.
struct Common {
  int version = 4;
  Adesk::Int32 number = 9;
  double end = 250.0;
  double length = 0.5;
  Adesk::Int32 loadType = 37;
  double startParam = 0.25;
  double start = 500.0;
  bool visible = false;
  Adesk::Int32 loadCase = 3;
  bool uniform = true;
  Adesk::Int16 distribution = 1;
  Adesk::Int16 elementType = 3;
  Adesk::Int16 category = 6;
  double elementLength = 7.5;
};

inline void writeCommon(AcDbDwgFiler& out, const Common& c) {
  ProbeLoad entityPart;
  entityPart.AcDbEntity::dwgOutFields(&out);
  out.writeUInt16(static_cast<Adesk::UInt16>(c.version));
  if (c.version >= 4) {
    out.writeUInt32(1);
    out.writeSoftPointerId(AcDbSoftPointerId());
    out.writeString(L"STORE");
    out.writeUInt32(0xF7EB8A3Eu);
  }
  out.writeInt32(c.number);
  out.writeDouble(c.end);
  out.writeDouble(c.length);
  out.writeInt32(c.loadType);
  out.writeDouble(c.startParam);
  out.writeDouble(c.start);
  out.writeBoolean(c.visible);
  if (c.version >= 2) out.writeInt32(c.loadCase);
  out.writeHardPointerId(AcDbHardPointerId());
  if (c.version >= 3) {
    out.writeBoolean(c.uniform);
    out.writeInt16(c.distribution);
    out.writeInt16(c.elementType);
    out.writeInt16(c.category);
    out.writeDouble(c.elementLength);
  }
  char byte = 7;
  out.writeBChunk(ads_binary{1, &byte});
  out.writeInt32(VLT_CPLFELoad::kEndMarker);
}

inline std::unique_ptr<BinaryDwgFiler> record(AcDbDatabase* db, const std::function<void(AcDbDwgFiler&)>& write) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  write(out);
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

inline void writeChunk(AcDbDwgFiler& out) {
  char byte = 0;
  out.writeBChunk(ads_binary{1, &byte});
}

inline std::vector<DxfItem>::iterator marker(std::vector<DxfItem>& items, const wchar_t* subclass) {
  return std::find_if(items.begin(), items.end(),
                      [&](const DxfItem& i) { return i.code == 100 && i.text == subclass; });
}

}  // namespace vlt::fe::test
