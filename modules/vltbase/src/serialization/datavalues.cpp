// Named value maps and their DWG record.
#include "vltbase/datavalues.h"

#include "db/dwgfiler.h"
#include "vltbase/sizedbytes.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/fields.h"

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

namespace {

Acad::ErrorStatus writeEntries(AcDbDwgFiler& filer, const DataValuesWrapper& values) {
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

Acad::ErrorStatus readEntries(AcDbDwgFiler& filer, DataValuesWrapper& values) {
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

// A map's record as a part of the kit: emptied before anything is read,
// the version, the entries.
struct ValuesRecord {
  DataValuesWrapper* values = nullptr;
  static void describe(vlt::kit::Fields<ValuesRecord>& f);
};

struct Emptied {
  bool dwgIn(ValuesRecord& r, AcDbDwgFiler&, int) const {
    r.values->raw().clear();
    return true;
  }
};

// The count and the entries; the first failure ends the record with its
// status (nothing is written after a failed write).
struct Entries {
  void dwgOut(const ValuesRecord& r, AcDbDwgFiler& filer) const {
    if (filer.filerStatus() != Acad::eOk) return;
    if (const Acad::ErrorStatus es = writeEntries(filer, *r.values); es != Acad::eOk) filer.setFilerStatus(es);
  }
  bool dwgIn(ValuesRecord& r, AcDbDwgFiler& filer, int) const {
    const Acad::ErrorStatus es = readEntries(filer, *r.values);
    if (es != Acad::eOk) filer.setFilerStatus(es);
    return es == Acad::eOk;
  }
};

void ValuesRecord::describe(vlt::kit::Fields<ValuesRecord>& f) {
  using vlt::kit::Item;
  // Only the format's own reports: a failed call comes back as its status.
  f.reports(vlt::kit::Hooks{});
  f.custom(L"emptied", Emptied{});
  f.layoutVersion(Item::Int32, kVersion, [](std::int64_t version) { VLT_ASSERT(version == 1)(version); });
  f.custom(L"entries", Entries{});
}

}  // namespace

Acad::ErrorStatus dwgout(AcDbDwgFiler& filer, const DataValuesWrapper& values) {
  const ValuesRecord record{const_cast<DataValuesWrapper*>(&values)};
  return vlt::kit::writePart(record, filer);
}

Acad::ErrorStatus dwgin(AcDbDwgFiler& filer, DataValuesWrapper& values) {
  ValuesRecord record{&values};
  return vlt::kit::readPart(record, filer);
}

}  // namespace vlt::acad
