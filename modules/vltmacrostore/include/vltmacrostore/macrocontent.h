#pragma once
// The filed content of a macro dictionary object after its format version:
// the macro kind (UInt16) and the input block the kind selects. Written
// through any binary filer; the DXF form runs the same sequence through a
// filer that writes each item as a DXF group.
//
// Works on any object with the members of VLT_CMacroDictObj (m_geoInput,
// m_stairInput, m_shaftInput, m_columnInput, m_iKind).
#include "vltmacrostore/macrorecords.h"
#include "vltmodulekit/fields.h"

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
  for (const Record& rec : list) vlt::kit::writePart(rec, *f);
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
    if (vlt::kit::readPart(rec, *f) != Acad::eOk) break;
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
      vlt::kit::writePart(in.geo, *f);
      writeList(f, in.wabList);
      writeList(f, in.wausList);
      writeList(f, in.wdiList);
      writeList(f, in.whoeList);
      vlt::kit::writePart(in.reinf1, *f);
      vlt::kit::writePart(in.reinf2, *f);
      vlt::kit::writePart(in.reinf3, *f);
      vlt::kit::writePart(in.general, *f);
      writeBool(f, in.bFlag1);
      writeBool(f, in.bFlag2);
      writeValues(f, in.vecValues, kMacroValueCount);
      vlt::kit::writePart(in.hook, *f);
      break;
    }
    case 1: {
      const auto& in = o.m_stairInput;
      vlt::kit::writePart(in.general, *f);
      writeBool(f, in.bFlag1);
      writeBool(f, in.bFlag2);
      writeValues(f, in.vecValues, kMacroValueCount);
      vlt::kit::writePart(in.stairGeo, *f);
      vlt::kit::writePart(in.stairConnec, *f);
      for (const auto* r : {&in.reinf1, &in.reinf2, &in.reinf3, &in.reinf4, &in.reinf5, &in.reinf6})
        vlt::kit::writePart(*r, *f);
      break;
    }
    case 2: {
      const auto& in = o.m_shaftInput;
      vlt::kit::writePart(in.general, *f);
      writeBool(f, in.bFlag1);
      writeBool(f, in.bFlag2);
      writeValues(f, in.vecValues, kMacroValueCount);
      vlt::kit::writePart(in.shaftGeo, *f);
      vlt::kit::writePart(in.shaftGeoPump, *f);
      for (const auto* r : {&in.reinf1, &in.reinf2, &in.reinf3, &in.reinf4}) vlt::kit::writePart(*r, *f);
      break;
    }
    case 3: {
      const auto& in = o.m_columnInput;
      vlt::kit::writePart(in.general, *f);
      writeBool(f, in.bFlag1);
      writeValues(f, in.vecValues, 1);
      vlt::kit::writePart(in.columnGeo, *f);
      vlt::kit::writePart(in.reinf1, *f);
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
      if (vlt::kit::readPart(in.geo, *f) != Acad::eOk) break;
      if (readList(f, in.wabList) != Acad::eOk) break;
      if (readList(f, in.wausList) != Acad::eOk) break;
      if (readList(f, in.wdiList) != Acad::eOk) break;
      if (readList(f, in.whoeList) != Acad::eOk) break;
      if (vlt::kit::readPart(in.reinf1, *f) != Acad::eOk || vlt::kit::readPart(in.reinf2, *f) != Acad::eOk ||
          vlt::kit::readPart(in.reinf3, *f) != Acad::eOk || vlt::kit::readPart(in.general, *f) != Acad::eOk)
        break;
      readBool(f, in.bFlag1);
      readBool(f, in.bFlag2);
      if (!ok()) break;
      readValues(f, in.vecValues, kMacroValueCount);
      if (!ok()) break;
      vlt::kit::readPart(in.hook, *f);
      break;
    }
    case 1: {
      auto& in = o.m_stairInput;
      if (vlt::kit::readPart(in.general, *f) != Acad::eOk) break;
      readBool(f, in.bFlag1);
      readBool(f, in.bFlag2);
      if (!ok()) break;
      readValues(f, in.vecValues, kMacroValueCount);
      if (!ok() || vlt::kit::readPart(in.stairGeo, *f) != Acad::eOk ||
          vlt::kit::readPart(in.stairConnec, *f) != Acad::eOk)
        break;
      for (auto* r : {&in.reinf1, &in.reinf2, &in.reinf3, &in.reinf4, &in.reinf5, &in.reinf6})
        if (vlt::kit::readPart(*r, *f) != Acad::eOk) break;
      break;
    }
    case 2: {
      auto& in = o.m_shaftInput;
      if (vlt::kit::readPart(in.general, *f) != Acad::eOk) break;
      readBool(f, in.bFlag1);
      readBool(f, in.bFlag2);
      if (!ok()) break;
      readValues(f, in.vecValues, kMacroValueCount);
      if (!ok() || vlt::kit::readPart(in.shaftGeo, *f) != Acad::eOk ||
          vlt::kit::readPart(in.shaftGeoPump, *f) != Acad::eOk)
        break;
      for (auto* r : {&in.reinf1, &in.reinf2, &in.reinf3, &in.reinf4})
        if (vlt::kit::readPart(*r, *f) != Acad::eOk) break;
      break;
    }
    case 3: {
      auto& in = o.m_columnInput;
      if (vlt::kit::readPart(in.general, *f) != Acad::eOk) break;
      readBool(f, in.bFlag1);
      if (!ok()) break;
      readValues(f, in.vecValues, 1);
      if (!ok() || vlt::kit::readPart(in.columnGeo, *f) != Acad::eOk || vlt::kit::readPart(in.reinf1, *f) != Acad::eOk)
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
