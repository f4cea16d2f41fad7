// Filed by hand: entry lists as long as a stored last index says, at several places of the record, and DXF items taken by the kind of value they hold.
// The setup object's binary and DXF records, current and older versions.
#include "db/dbdatabase.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "dxfvalues.h"
#include "setupinternal.h"
#include "vltbase/objsetup.h"
#include "vltbase/setupaccess.h"
#include "vltmodulekit/handrecord.h"


namespace {

using vlt::base::setup::int16Of;
using vlt::base::setup::int32Of;
using vlt::base::setup::realOf;
using vlt::base::setup::takeLineWeight;
using vlt::base::setup::textOf;

constexpr const ACHAR* kSubclass = L"VLT_CObjSetup";
constexpr Adesk::Int16 kLastIndex = VLT_CObjSetup::kEntries - 1;


void check(Acad::ErrorStatus es) { VLT_ASSERT_STATUS(es); }

// The entries a record holds: [first, last]. Stored entries beyond the
// seven the object keeps are read and dropped.
struct EntryRange {
  int first = 0;
  int last = kLastIndex;
};

EntryRange dwgRange(int version, Adesk::Int16 storedLast) {
  if (version >= 11) return {0, storedLast};
  if (version >= 2) return {0, 4};
  return {1, 5};
}

// The proxy-graphics setting written into the records: the host's, of the
// drawing the object belongs to (the working one while it is in none).
Adesk::Int32 hostSaveProxy(const AcDbObject* object) {
  AcDbDatabase* db = object->database();
  if (db == nullptr) db = vlt::base::detail::workingDatabase();
  if (db != nullptr) vlt::base::setup::saveProxyHolder(db);
  return db != nullptr ? static_cast<Adesk::Int32>(db->saveproxygraphics()) : 1;
}

CString readDwgString(AcDbDwgFiler* filer) {
  ACHAR* text = nullptr;
  check(filer->readString(&text));
  CString value(text != nullptr ? text : L"");
  acutDelBuffer(text);
  return value;
}

// Reads the next DXF item into `item`; false when the filer has no more.
bool nextItem(AcDbDxfFiler* filer, resbuf& item) {
  item = resbuf{};
  const Acad::ErrorStatus es = filer->readResBuf(&item);
  check(es);
  return es == Acad::eOk;
}

}  // namespace

Acad::ErrorStatus VLT_CObjSetup::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::handFiler(filer, [this](AcDbDwgFiler& f) { return writeDwg(&f); });
}

Acad::ErrorStatus VLT_CObjSetup::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::handFiler(filer, [this](AcDbDwgFiler& f) { return readDwg(&f); });
}

Acad::ErrorStatus VLT_CObjSetup::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::handFiler(filer, [this](AcDbDxfFiler& f) { return writeDxf(&f); });
}

Acad::ErrorStatus VLT_CObjSetup::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::handFiler(filer, [this](AcDbDxfFiler& f) { return readDxf(&f); });
}

Acad::ErrorStatus VLT_CObjSetup::writeDwg(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  check(es);
  if (es != Acad::eOk) return es;
  check(filer->writeInt16(kCurrentVersion));
  check(filer->writeInt16(kLastIndex));
  for (int i = 0; i <= kLastIndex; ++i) check(filer->writeInt16(m_Color[i]));
  check(filer->writeDouble(m_Thp));
  check(filer->writeString(m_LayDefFile.GetString()));
  check(filer->writeDouble(m_Masstab));
  check(filer->writeString(m_DaradavUersion.GetString()));
  for (int i = 0; i <= kLastIndex; ++i) check(filer->writeInt16(static_cast<Adesk::Int16>(m_LineWeight[i])));
  check(filer->writeInt16(m_VportSecScale));
  check(filer->writeInt16(m_DimRoundMode));
  vlt_dwgOutBinaryChunk(m_opaque, filer);
  check(filer->writeInt32(ms_rEvezOdade));
  check(filer->writeInt16(m_SmallMm));
  check(filer->writeDouble(m_ScaleFacToMeter));
  check(filer->writeVector3d(m_SetupZDir));
  check(filer->writeDouble(m_SetupAng));
  check(filer->writeInt32(m_ByLayerOnly));
  check(filer->writeInt32(m_DispCoorZval));
  check(filer->writeInt32(hostSaveProxy(this)));
  check(filer->writeString(m_LastPosition.GetString()));
  for (int i = 0; i <= kLastIndex; ++i) check(filer->writeDouble(m_TxtHeight[i]));
  for (int i = 0; i <= kLastIndex; ++i) check(filer->writeString(m_DimStyle[i].GetString()));
  check(filer->writeInt16(m_UseAnnotativeMode));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CObjSetup::readDwg(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  check(es);
  if (es != Acad::eOk) return es;
  Adesk::Int16 version = 0;
  check(filer->readInt16(&version));
  m_SetupObjDwgVersion = version;
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;

  Adesk::Int16 storedLast = kLastIndex;
  if (version >= 11) check(filer->readInt16(&storedLast));
  m_highestIndex = storedLast > kLastIndex ? kLastIndex : storedLast;
  const EntryRange range = dwgRange(version, storedLast);
  // Per-entry items; a failing read ends the entries (the filer keeps the
  // failure and every later read fails too).
  auto entries = [&](auto&& readOne) {
    for (int i = range.first; i <= range.last && filer->filerStatus() == Acad::eOk; ++i) readOne(i);
  };

  entries([&](int i) {
    Adesk::Int16 color = 0;
    check(filer->readInt16(&color));
    if (i <= kLastIndex) m_Color[i] = color;
  });
  check(filer->readDouble(&m_Thp));
  m_LayDefFile = readDwgString(filer);
  check(filer->readDouble(&m_Masstab));
  m_DaradavUersion = readDwgString(filer);
  if (version < kCurrentVersion) {
    Adesk::Int16 dropped = 0;
    check(filer->readInt16(&dropped));
  }
  if (version >= 2) {
    entries([&](int i) {
      Adesk::Int16 weight = 0;
      check(filer->readInt16(&weight));
      if (i <= kLastIndex) takeLineWeight(m_LineWeight[i], weight);
    });
  }
  if (version >= 3) {
    check(filer->readInt16(&m_VportSecScale));
    check(filer->readInt16(&m_DimRoundMode));
  } else {
    m_VportSecScale = 0;
    m_DimRoundMode = 1;
  }
  if (version >= 4) {
    vlt_dwgInBinaryChunk(m_opaque, filer);
    Adesk::Int32 marker = 0;
    check(filer->readInt32(&marker));
  }
  if (version >= 5)
    check(filer->readInt16(&m_SmallMm));
  else
    m_SmallMm = 0;
  if (version >= 6) {
    check(filer->readDouble(&m_ScaleFacToMeter));
    check(filer->readVector3d(&m_SetupZDir));
    check(filer->readDouble(&m_SetupAng));
  } else {
    m_ScaleFacToMeter = 1.0;
    m_SetupZDir = AcGeVector3d(0.0, 0.0, 1.0);
    m_SetupAng = 0.0;
  }
  if (version >= 6 && version <= 10) vlt_dwgInBinaryChunk(m_opaque, filer);
  checkInsUnits(version);
  if (version >= 7) {
    check(filer->readInt32(&m_ByLayerOnly));
    check(filer->readInt32(&m_DispCoorZval));
  } else {
    m_ByLayerOnly = 0;
    m_DispCoorZval = 0;
  }
  if (version >= 8)
    check(filer->readInt32(&m_SaveProxy));
  else
    m_SaveProxy = 1;
  if (version >= 9)
    m_LastPosition = readDwgString(filer);
  else
    m_LastPosition = L"POS0";
  if (version >= 11) {
    entries([&](int i) {
      double height = 0.0;
      check(filer->readDouble(&height));
      if (i <= kLastIndex) m_TxtHeight[i] = height;
    });
    entries([&](int i) {
      CString name = readDwgString(filer);
      if (i <= kLastIndex) m_DimStyle[i] = name;
    });
    check(filer->readInt16(&m_UseAnnotativeMode));
  } else {
    m_UseAnnotativeMode = 0;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CObjSetup::writeDxf(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  check(es);
  if (es != Acad::eOk) return es;
  AcDb::AcDbDwgVersion dwgVersion = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
  check(filer->dwgVersion(dwgVersion, maintenance));
  const int weightCode = dwgVersion >= AcDb::kDHL_1500 ? 370 : 90;

  check(filer->writeString(100, kSubclass));
  check(filer->writeInt16(70, kCurrentVersion));
  check(filer->writeInt16(70, kLastIndex));
  for (int i = 0; i <= kLastIndex; ++i) check(filer->writeInt16(70, m_Color[i]));
  check(filer->writeDouble(40, m_Thp));
  check(filer->writeString(1, m_LayDefFile.GetString()));
  check(filer->writeDouble(40, m_Masstab));
  check(filer->writeString(1, m_DaradavUersion.GetString()));
  for (int i = 0; i <= kLastIndex; ++i)
    check(filer->writeInt32(weightCode, static_cast<Adesk::Int32>(m_LineWeight[i])));
  check(filer->writeInt16(70, m_VportSecScale));
  check(filer->writeInt16(70, m_DimRoundMode));
  vlt_dxfOutBinaryChunk(m_opaque, filer);
  check(filer->writeInt16(70, m_SmallMm));
  check(filer->writeDouble(40, m_ScaleFacToMeter));
  check(filer->writeVector3d(210, m_SetupZDir));
  check(filer->writeDouble(40, m_SetupAng));
  check(filer->writeInt32(90, m_ByLayerOnly));
  check(filer->writeInt32(90, m_DispCoorZval));
  check(filer->writeInt32(90, hostSaveProxy(this)));
  check(filer->writeString(1, m_LastPosition.GetString()));
  for (int i = 0; i <= kLastIndex; ++i) check(filer->writeDouble(40, m_TxtHeight[i]));
  for (int i = 0; i <= kLastIndex; ++i) check(filer->writeString(1, m_DimStyle[i].GetString()));
  check(filer->writeInt16(90, m_UseAnnotativeMode));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CObjSetup::readDxf(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(kSubclass)) return Acad::eBadDxfSequence;
  resbuf item{};
  nextItem(filer, item);
  const Adesk::Int16 version = int16Of(item);
  m_SetupObjDwgVersion = version;
  // A record of a newer version is refused here as in the binary reader.
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;
  if (version < 10) {
    es = readOldDxf(filer);
    checkInsUnits(version);
    return es;
  }

  nextItem(filer, item);
  const int storedLast = int16Of(item);
  m_highestIndex = static_cast<Adesk::Int16>(storedLast > kLastIndex ? kLastIndex : storedLast);
  auto entries = [&](auto&& take) {
    for (int i = 0; i <= storedLast; ++i) {
      if (!nextItem(filer, item)) break;
      if (i <= kLastIndex) take(i);
    }
  };
  entries([&](int i) { m_Color[i] = int16Of(item); });
  if (nextItem(filer, item)) m_Thp = realOf(item);
  if (nextItem(filer, item)) m_LayDefFile = textOf(item);
  if (nextItem(filer, item)) m_Masstab = realOf(item);
  if (nextItem(filer, item)) m_DaradavUersion = textOf(item);
  if (version < kCurrentVersion) nextItem(filer, item);
  entries([&](int i) { takeLineWeight(m_LineWeight[i], int16Of(item)); });
  if (nextItem(filer, item)) m_VportSecScale = int16Of(item);
  if (nextItem(filer, item)) m_DimRoundMode = int16Of(item);
  if (nextItem(filer, item)) vlt_binaryChunkFromResBuf(m_opaque, &item);
  if (nextItem(filer, item)) m_SmallMm = int16Of(item);
  if (nextItem(filer, item)) m_ScaleFacToMeter = realOf(item);
  if (nextItem(filer, item) && vlt::base::setup::isRealItem(item))
    m_SetupZDir = AcGeVector3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
  if (nextItem(filer, item)) m_SetupAng = realOf(item);
  if (nextItem(filer, item)) m_ByLayerOnly = int16Of(item);
  if (nextItem(filer, item)) m_DispCoorZval = int16Of(item);
  if (nextItem(filer, item)) m_SaveProxy = int16Of(item);
  if (nextItem(filer, item)) m_LastPosition = textOf(item);
  entries([&](int i) { m_TxtHeight[i] = realOf(item); });
  entries([&](int i) { m_DimStyle[i] = textOf(item); });
  if (nextItem(filer, item)) m_UseAnnotativeMode = int16Of(item);
  checkInsUnits(version);
  return filer->filerStatus();
}

// Records before version 10 hold their items by group code, in any order.
Acad::ErrorStatus VLT_CObjSetup::readOldDxf(AcDbDxfFiler* filer) {
  resbuf item{};
  while (true) {
    item = resbuf{};
    if (filer->readResBuf(&item) != Acad::eOk) break;
    const int code = item.restype;
    if (code >= 71 && code <= 75) {
      m_Color[code - 71] = int16Of(item);
    } else if (code >= 90 && code <= 94) {
      takeLineWeight(m_LineWeight[code - 90], int16Of(item));
    } else if (code >= 370 && code <= 374) {
      takeLineWeight(m_LineWeight[code - 370], int16Of(item));
    } else {
      switch (code) {
        case 1: m_LayDefFile = textOf(item); break;
        case 2: m_DaradavUersion = textOf(item); break;
        case 3: m_LastPosition = textOf(item); break;
        case 40: m_Thp = realOf(item); break;
        case 41: m_Masstab = realOf(item); break;
        case 42: m_ScaleFacToMeter = realOf(item); break;
        case 43: m_SetupAng = realOf(item); break;
        case 77: m_VportSecScale = int16Of(item); break;
        case 78: m_DimRoundMode = int16Of(item); break;
        case 95: m_ByLayerOnly = int16Of(item); break;
        case 96: m_DispCoorZval = int16Of(item); break;
        case 97: m_SaveProxy = int16Of(item); break;
        case 210:
          // A whole vector, or its x alone when y and z follow on their own.
          if (vlt::base::setup::isRealItem(item))
            m_SetupZDir = AcGeVector3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
          break;
        case 220: m_SetupZDir.y = realOf(item); break;
        case 230: m_SetupZDir.z = realOf(item); break;
        case 310: vlt_binaryChunkFromResBuf(m_opaque, &item); break;
        default: break;
      }
    }
  }
  // Running out of items ends such a record; it is no failure.
  filer->resetFilerStatus();
  return Acad::eOk;
}
