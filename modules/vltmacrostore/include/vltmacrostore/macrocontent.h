#pragma once
// The filed content of a macro dictionary object after its format version:
// the macro kind (UInt16) and the input block the kind selects. Written
// through any binary filer; the DXF form runs the same sequence through a
// filer that writes each item as a DXF group.
//
// Works on any object with the members of VLT_CMacroDictObj (m_geoInput,
// m_stairInput, m_shaftInput, m_columnInput, m_iKind).
#include "vltmacrostore/macrorecords.h"

#include "core/adesk.h"
#include "db/dwgfiler.h"

#include <vector>

namespace vlt::macrostore {

inline constexpr Adesk::UInt16 kMacroFormatVersion = 1;

namespace detail {

inline void writeValues(AcDbDwgFiler* f, const std::vector<double>& values, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) f->writeDouble(i < values.size() ? values[i] : 0.0);
}

inline void readValues(AcDbDwgFiler* f, std::vector<double>& values, std::size_t count) {
  if (values.size() < kMacroValueCount) values.resize(kMacroValueCount, 0.0);
  for (std::size_t i = 0; i < count; ++i) {
    double value = 0.0;
    f->readDouble(&value);
    values[i] = value;
  }
}

inline void writeBool(AcDbDwgFiler* f, bool value) { f->writeBool(value); }

inline void readBool(AcDbDwgFiler* f, bool& value) {
  bool read = false;
  f->readBool(&read);
  value = read;
}

template <class Record>
void writeList(AcDbDwgFiler* f, const std::vector<Record>& list) {
  f->writeUInt32(static_cast<Adesk::UInt32>(list.size()));
  for (const Record& rec : list) writeRecord(f, rec);
}

// Replaces the list with the stored records. The stored count drives no
// allocation: records are taken one by one while the filer delivers them, so
// a count beyond the data ends at the first failing read.
template <class Record>
Acad::ErrorStatus readList(AcDbDwgFiler* f, std::vector<Record>& list) {
  list.clear();
  Adesk::UInt32 count = 0;
  f->readUInt32(&count);
  for (Adesk::UInt32 i = 0; i < count && f->filerStatus() == Acad::eOk; ++i) {
    Record rec;
    if (readRecord(f, rec) != Acad::eOk) break;
    list.push_back(rec);
  }
  return f->filerStatus();
}

}  // namespace detail

// The kind as filed: the low 16 bits of m_iKind, which also choose the
// content, so that what is read back matches what was written.
template <class Obj>
Adesk::UInt16 filedKind(const Obj& o) {
  return static_cast<Adesk::UInt16>(o.m_iKind);
}

template <class Obj>
Acad::ErrorStatus writeMacroInput(AcDbDwgFiler* f, const Obj& o) {
  using namespace detail;
  const Adesk::UInt16 kind = filedKind(o);
  f->writeUInt16(kind);
  switch (kind) {
    case 0: {
      const auto& in = o.m_geoInput;
      writeRecord(f, in.geo);
      writeList(f, in.wabList);
      writeList(f, in.wausList);
      writeList(f, in.wdiList);
      writeList(f, in.whoeList);
      writeRecord(f, in.reinf1);
      writeRecord(f, in.reinf2);
      writeRecord(f, in.reinf3);
      writeRecord(f, in.general);
      writeBool(f, in.bFlag1);
      writeBool(f, in.bFlag2);
      writeValues(f, in.vecValues, kMacroValueCount);
      writeRecord(f, in.hook);
      break;
    }
    case 1: {
      const auto& in = o.m_stairInput;
      writeRecord(f, in.general);
      writeBool(f, in.bFlag1);
      writeBool(f, in.bFlag2);
      writeValues(f, in.vecValues, kMacroValueCount);
      writeRecord(f, in.stairGeo);
      writeRecord(f, in.stairConnec);
      for (const auto* r : {&in.reinf1, &in.reinf2, &in.reinf3, &in.reinf4, &in.reinf5, &in.reinf6})
        writeRecord(f, *r);
      break;
    }
    case 2: {
      const auto& in = o.m_shaftInput;
      writeRecord(f, in.general);
      writeBool(f, in.bFlag1);
      writeBool(f, in.bFlag2);
      writeValues(f, in.vecValues, kMacroValueCount);
      writeRecord(f, in.shaftGeo);
      writeRecord(f, in.shaftGeoPump);
      for (const auto* r : {&in.reinf1, &in.reinf2, &in.reinf3, &in.reinf4}) writeRecord(f, *r);
      break;
    }
    case 3: {
      const auto& in = o.m_columnInput;
      writeRecord(f, in.general);
      writeBool(f, in.bFlag1);
      writeValues(f, in.vecValues, 1);
      writeRecord(f, in.columnGeo);
      writeRecord(f, in.reinf1);
      f->writeDouble(in.reinf1.dVal11);
      f->writeDouble(in.reinf1.dVal12);
      break;
    }
    default:
      break;
  }
  return f->filerStatus();
}

// Reads what writeMacroInput wrote, record by record, and stops at the first
// failing filer status (returned). Members of other kinds are left alone.
template <class Obj>
Acad::ErrorStatus readMacroInput(AcDbDwgFiler* f, Obj& o) {
  using namespace detail;
  Adesk::UInt16 kind = 0;
  if (f->readUInt16(&kind) != Acad::eOk || f->filerStatus() != Acad::eOk) return f->filerStatus();
  o.m_iKind = kind;
  auto ok = [f] { return f->filerStatus() == Acad::eOk; };
  switch (kind) {
    case 0: {
      auto& in = o.m_geoInput;
      if (readRecord(f, in.geo) != Acad::eOk) break;
      if (readList(f, in.wabList) != Acad::eOk) break;
      if (readList(f, in.wausList) != Acad::eOk) break;
      if (readList(f, in.wdiList) != Acad::eOk) break;
      if (readList(f, in.whoeList) != Acad::eOk) break;
      if (readRecord(f, in.reinf1) != Acad::eOk || readRecord(f, in.reinf2) != Acad::eOk ||
          readRecord(f, in.reinf3) != Acad::eOk || readRecord(f, in.general) != Acad::eOk)
        break;
      readBool(f, in.bFlag1);
      readBool(f, in.bFlag2);
      if (!ok()) break;
      readValues(f, in.vecValues, kMacroValueCount);
      if (!ok()) break;
      readRecord(f, in.hook);
      break;
    }
    case 1: {
      auto& in = o.m_stairInput;
      if (readRecord(f, in.general) != Acad::eOk) break;
      readBool(f, in.bFlag1);
      readBool(f, in.bFlag2);
      if (!ok()) break;
      readValues(f, in.vecValues, kMacroValueCount);
      if (!ok() || readRecord(f, in.stairGeo) != Acad::eOk ||
          readRecord(f, in.stairConnec) != Acad::eOk)
        break;
      for (auto* r : {&in.reinf1, &in.reinf2, &in.reinf3, &in.reinf4, &in.reinf5, &in.reinf6})
        if (readRecord(f, *r) != Acad::eOk) break;
      break;
    }
    case 2: {
      auto& in = o.m_shaftInput;
      if (readRecord(f, in.general) != Acad::eOk) break;
      readBool(f, in.bFlag1);
      readBool(f, in.bFlag2);
      if (!ok()) break;
      readValues(f, in.vecValues, kMacroValueCount);
      if (!ok() || readRecord(f, in.shaftGeo) != Acad::eOk ||
          readRecord(f, in.shaftGeoPump) != Acad::eOk)
        break;
      for (auto* r : {&in.reinf1, &in.reinf2, &in.reinf3, &in.reinf4})
        if (readRecord(f, *r) != Acad::eOk) break;
      break;
    }
    case 3: {
      auto& in = o.m_columnInput;
      if (readRecord(f, in.general) != Acad::eOk) break;
      readBool(f, in.bFlag1);
      if (!ok()) break;
      readValues(f, in.vecValues, 1);
      if (!ok() || readRecord(f, in.columnGeo) != Acad::eOk || readRecord(f, in.reinf1) != Acad::eOk)
        break;
      double value = 0.0;
      f->readDouble(&value);
      in.reinf1.dVal11 = value;
      value = 0.0;
      f->readDouble(&value);
      in.reinf1.dVal12 = value;
      break;
    }
    default:
      break;
  }
  return f->filerStatus();
}

}  // namespace vlt::macrostore
