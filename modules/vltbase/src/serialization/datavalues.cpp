// Named value maps and their DWG record.
#include "vltbase/datavalues.h"

#include "db/dwgfiler.h"
#include "vltbase/sizedbytes.h"
#include "vlt_assert/smartassert.h"

namespace vlt::acad {

namespace {

using vlt::serialization::readSizedBytes;
using vlt::serialization::writeSizedBytes;

constexpr Adesk::Int32 kVersion = 1;

Acad::ErrorStatus readText(AcDbDwgFiler& filer, std::string& text) {
  Adesk::UInt32 length = 0;
  if (const Acad::ErrorStatus es = filer.readUInt32(&length); es != Acad::eOk) return es;
  return readSizedBytes(filer, length, text);
}

// Writes the payload of the value's alternative.
struct PayloadWriter : boost::static_visitor<Acad::ErrorStatus> {
  AcDbDwgFiler& filer;
  explicit PayloadWriter(AcDbDwgFiler& f) : filer(f) {}
  Acad::ErrorStatus operator()(double d) const { return filer.writeDouble(d); }
  Acad::ErrorStatus operator()(const std::string& s) const { return writeSizedBytes(filer, s); }
  Acad::ErrorStatus operator()(const AcDbObjectId& id) const {
    return filer.writeSoftPointerId(AcDbSoftPointerId(id));
  }
  Acad::ErrorStatus operator()(const AcGeMatrix3d& m) const {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        if (const Acad::ErrorStatus es = filer.writeDouble(m.entry[r][c]); es != Acad::eOk) return es;
    return Acad::eOk;
  }
  Acad::ErrorStatus operator()(const AcGePoint3d& p) const { return filer.writePoint3d(p); }
};

Acad::ErrorStatus readPayload(AcDbDwgFiler& filer, Adesk::Int32 type, NamedDataValue::value_type& value) {
  Acad::ErrorStatus es = Acad::eOk;
  switch (type) {
    case 0: {
      double d = 0;
      if ((es = filer.readDouble(&d)) == Acad::eOk) value = d;
      return es;
    }
    case 1: {
      std::string s;
      if ((es = readText(filer, s)) == Acad::eOk) value = std::move(s);
      return es;
    }
    case 2: {
      AcDbSoftPointerId id;
      if ((es = filer.readSoftPointerId(&id)) == Acad::eOk) value = static_cast<AcDbObjectId>(id);
      return es;
    }
    case 3: {
      AcGeMatrix3d m;
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
          if ((es = filer.readDouble(&m.entry[r][c])) != Acad::eOk) return es;
      value = m;
      return es;
    }
    case 4: {
      AcGePoint3d p;
      if ((es = filer.readPoint3d(&p)) == Acad::eOk) value = p;
      return es;
    }
    default:
      return Acad::eMakeMeProxy;
  }
}

}  // namespace

bool DataValuesWrapper::has(const std::string& name) const { return by_name().count(name) != 0; }

bool DataValuesWrapper::remove(const std::string& name) { return by_name().erase(name) != 0; }

Acad::ErrorStatus dwgout(AcDbDwgFiler& filer, const DataValuesWrapper& values) {
  if (const Acad::ErrorStatus es = filer.writeInt32(kVersion); es != Acad::eOk) return es;
  const auto count = static_cast<Adesk::Int32>(values.raw().size());
  if (const Acad::ErrorStatus es = filer.writeInt32(count); es != Acad::eOk) return es;
  for (const NamedDataValue& entry : values.raw()) {
    if (const Acad::ErrorStatus es = writeSizedBytes(filer, entry.name); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = filer.writeInt32(entry.value.which()); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = boost::apply_visitor(PayloadWriter(filer), entry.value); es != Acad::eOk)
      return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus dwgin(AcDbDwgFiler& filer, DataValuesWrapper& values) {
  values.raw().clear();
  Adesk::Int32 version = 0;
  if (const Acad::ErrorStatus es = filer.readInt32(&version); es != Acad::eOk) return es;
  if (version != kVersion) {
    VLT_ASSERT(version == 1)(version);
    return Acad::eMakeMeProxy;
  }
  Adesk::Int32 count = 0;
  if (const Acad::ErrorStatus es = filer.readInt32(&count); es != Acad::eOk) return es;
  // No room is reserved for the count: entries are added as they are read,
  // so a damaged count ends at the data's end with the filer's error.
  for (Adesk::Int32 i = 0; i < count; ++i) {
    NamedDataValue entry;
    if (const Acad::ErrorStatus es = readText(filer, entry.name); es != Acad::eOk) return es;
    Adesk::Int32 type = 0;
    if (const Acad::ErrorStatus es = filer.readInt32(&type); es != Acad::eOk) return es;
    if (type < 0 || type > 4) {
      VLT_ASSERT(0)(type);
      return Acad::eMakeMeProxy;
    }
    if (const Acad::ErrorStatus es = readPayload(filer, type, entry.value); es != Acad::eOk) return es;
    values.raw().push_back(std::move(entry));
  }
  return Acad::eOk;
}

}  // namespace vlt::acad
