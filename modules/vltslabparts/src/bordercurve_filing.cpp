// The client names of the border record.
#include "borderrecord.h"

namespace vlt::slabparts {

void BorderCurve::writeNamesDwg(AcDbDwgFiler& filer, Adesk::Int32 endMarker) const {
  filer.writeUInt32(static_cast<Adesk::UInt32>(m_clientNames.size()));
  for (const CString& name : m_clientNames) filer.writeString(name.GetString());
  filer.writeBool(m_excludeNamed);
  filer.writeInt32(endMarker);
}

// Records of the older layout end with the marker where the count stands:
// the names and the flag keep their values.
void BorderCurve::readNamesDwg(AcDbDwgFiler& filer, Adesk::Int32 endMarker, bool recordsWithoutNames) {
  Adesk::UInt32 count = 0;
  filer.readUInt32(&count);
  if (filer.filerStatus() != Acad::eOk) return;
  if (recordsWithoutNames && count == static_cast<Adesk::UInt32>(endMarker)) return;
  m_clientNames.clear();
  // Names are taken while the data lasts: a count beyond it fails at the
  // first missing name.
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    CString name;
    vlt::kit::readDwg(filer, vlt::kit::Item::String, name);
    if (filer.filerStatus() != Acad::eOk) return;
    m_clientNames.insert(name);
  }
  bool exclude = true;
  filer.readBool(&exclude);
  if (filer.filerStatus() != Acad::eOk) return;
  m_excludeNamed = exclude;
  Adesk::Int32 marker = 0;
  filer.readInt32(&marker);
}

void BorderCurve::writeNamesDxf(AcDbDxfFiler& filer) const {
  filer.writeUInt32(90, static_cast<Adesk::UInt32>(m_clientNames.size()));
  for (const CString& name : m_clientNames) filer.writeString(1, name.GetString());
  filer.writeBool(290, m_excludeNamed);
}

// A record without names has another group (or none) where the count
// stands, or, as older writers left it, the end marker as the count.
bool BorderCurve::readNamesDxf(AcDbDxfFiler& filer, Adesk::Int32 endMarker, bool recordsWithoutNames) {
  if (recordsWithoutNames) {
    resbuf item{};
    if (filer.atEOF() || filer.atEndOfObject() || filer.readResBuf(&item) != Acad::eOk) return true;
    filer.pushBackItem();
    if (item.restype != 90) return true;
  }
  std::int64_t count = 0;
  if (!vlt::kit::takeGroup(filer, 90, count)) return false;
  const auto word = static_cast<Adesk::UInt32>(count);
  if (recordsWithoutNames && word == static_cast<Adesk::UInt32>(endMarker)) return true;
  m_clientNames.clear();
  for (Adesk::UInt32 i = 0; i < word; ++i) {
    CString name;
    if (!vlt::kit::takeGroup(filer, 1, name)) return false;
    m_clientNames.insert(name);
  }
  bool exclude = true;
  if (!vlt::kit::takeGroup(filer, 290, exclude)) return false;
  m_excludeNamed = exclude;
  return true;
}

}  // namespace vlt::slabparts
