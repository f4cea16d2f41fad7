// The axis's record, described once: the version before the structural
// line's part, the type with the data it decides, the geometry type, the
// parametrization with its plane and the end word; versions 0 to 12 by the
// older layout's own reader. DXF holds the same record after the structural
// line's groups.
#include "axis/blobs.h"
#include "vlt_assert/report.h"
#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "vltassoc/assocobjectreactor.h"
#include "vltaxisplace/axis.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

#include <sstream>

namespace vlt {

struct AxisFiling {
  using T = VLT_TRASAL_Axis;

  static bool failed(const AcDbDwgFiler& f) { return f.filerStatus() != Acad::eOk; }
  static void fail(AcDbDwgFiler& f, Acad::ErrorStatus es) {
    if (f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
  }
  // A count the data left can hold, each element at least `least` bytes.
  static bool readCount(AcDbDwgFiler& f, Adesk::UInt32& n, std::uint64_t least) {
    f.readUInt32(&n);
    if (failed(f)) return false;
    if (!vlt::kit::mayHold(f, n, least)) {
      fail(f, Acad::eInvalidInput);
      return false;
    }
    return true;
  }

  static void writeBlob(AcDbDwgFiler& f, const vlt::Blob& b) {
    f.writeUInt32(b.size());
    if (b.size() != 0) f.writeBytes(b.data(), b.size());
  }
  static bool readBlob(AcDbDwgFiler& f, vlt::Blob& b) {
    Adesk::UInt32 n = 0;
    if (!readCount(f, n, 1)) return false;
    b.reset(n);
    if (n != 0) f.readBytes(b.data(), n);
    return !failed(f);
  }
  static bool readBlobs(AcDbDwgFiler& f, std::list<vlt::Blob>& out) {
    Adesk::UInt32 m = 0;
    if (!readCount(f, m, 4)) return false;
    for (Adesk::UInt32 j = 0; j < m; ++j) {
      vlt::Blob b;
      if (!readBlob(f, b)) return false;
      out.push_back(std::move(b));
    }
    return true;
  }
  static void writeString(AcDbDwgFiler& f, const std::string& s) { f.writeString(AcString(s.c_str())); }
  static bool readString(AcDbDwgFiler& f, std::string& s) {
    AcString text;
    f.readString(text);
    if (failed(f)) return false;
    s = text.kszPtr();
    return true;
  }
  static bool readPoints(AcDbDwgFiler& f, std::deque<adbaxis::GeomPoint>& points) {
    points.clear();
    Adesk::UInt32 n = 0;
    if (!readCount(f, n, 32)) return false;
    for (Adesk::UInt32 i = 0; i < n; ++i) {
      adbaxis::GeomPoint p;
      f.readPoint3d(&p.point);
      f.readDouble(&p.value);
      if (failed(f)) return false;
      points.push_back(p);
    }
    return true;
  }
  // `keepFirst`: a key given twice keeps its first element (the current
  // layout), else its last (the older one).
  static bool readPlacements(AcDbDwgFiler& f, std::map<std::string, AcDbObjectId>& out, bool keepFirst) {
    out.clear();
    Adesk::UInt32 k = 0;
    if (!readCount(f, k, 2)) return false;
    for (Adesk::UInt32 i = 0; i < k; ++i) {
      std::string key;
      AcDbHardPointerId id;
      if (!readString(f, key)) return false;
      f.readHardPointerId(&id);
      if (failed(f)) return false;
      if (keepFirst) {
        out.emplace(key, id);
      } else {
        out[key] = id;
      }
    }
    return true;
  }
  static void writePlane(AcDbDwgFiler& f, const std::optional<AcGePlane>& plane) {
    f.writeBool(plane.has_value());
    if (!plane) return;
    AcGePoint3d origin;
    AcGeVector3d u, v;
    plane->getCoordSystem(origin, u, v);
    f.writePoint3d(origin);
    f.writeVector3d(u);
    f.writeVector3d(v);
  }
  static bool readPlane(AcDbDwgFiler& f, std::optional<AcGePlane>& plane) {
    bool has = false;
    f.readBool(&has);
    if (failed(f)) return false;
    if (!has) {
      plane.reset();
      return true;
    }
    AcGePoint3d origin;
    AcGeVector3d u, v;
    f.readPoint3d(&origin);
    f.readVector3d(&u);
    f.readVector3d(&v);
    if (failed(f)) return false;
    plane = AcGePlane(origin, u, v);
    return true;
  }

  // Fields 3 to 16 of the current record: the type and its data.
  struct TypeData {
    void dwgOut(const T& a, AcDbDwgFiler& f) const {
      f.writeInt8(static_cast<Adesk::Int8>(a.m_type));
      f.writeVector3d(a.m_common.zAxis);
      f.writeUInt32(static_cast<Adesk::UInt32>(a.m_common.points.size()));
      for (const adbaxis::GeomPoint& p : a.m_common.points) {
        f.writePoint3d(p.point);
        f.writeDouble(p.value);
      }
      if (a.m_type == T::T_PRIMARY) {
        if (!a.m_primary_axis_data) {
          VLT_REPORT("m_primary_axis_data").fatal("INTERNAL ERROR");
          return;
        }
        const T::PrimaryAxisData& d = *a.m_primary_axis_data;
        writeString(f, d.name);
        f.writeUInt32(static_cast<Adesk::UInt32>(d.blobs.size()));
        for (const vlt::Blob& b : d.blobs) writeBlob(f, b);
        f.writeUInt32(static_cast<Adesk::UInt32>(d.placements.size()));
        for (const auto& [key, id] : d.placements) {
          writeString(f, key);
          f.writeHardPointerId(AcDbHardPointerId(id));
        }
        if (f.filerStatus() == Acad::eOk) {
          const Acad::ErrorStatus es = d.auxiliaryCurve.dwgOut(&f);
          if (es != Acad::eOk) fail(f, es);
        }
      } else if (a.m_type == T::T_SECONDARY) {
        if (!a.m_secondary_axis_data) {
          VLT_REPORT("m_secondary_axis_data").fatal("INTERNAL ERROR");
          return;
        }
        f.writeInt8(static_cast<Adesk::Int8>(a.m_secondary_axis_data->name));
        f.writeSoftPointerId(AcDbSoftPointerId(a.m_secondary_axis_data->primaryAxisId));
      }
    }
    bool dwgIn(T& a, AcDbDwgFiler& f, int) const {
      Adesk::Int8 type = 0;
      f.readInt8(&type);
      if (failed(f)) return false;
      // The stored type replaces the one the axis had (a copy or undo read
      // into an axis of another type).
      a.releaseTypeData();
      a.setType(static_cast<T::Type>(type));
      f.readVector3d(&a.m_common.zAxis);
      if (failed(f) || !readPoints(f, a.m_common.points)) return false;
      if (a.m_type == T::T_PRIMARY) {
        if (!a.m_primary_axis_data) {
          VLT_REPORT("m_primary_axis_data").fatal("INTERNAL ERROR");
          return true;
        }
        T::PrimaryAxisData& d = *a.m_primary_axis_data;
        d.blobs.clear();
        if (!readString(f, d.name) || !readBlobs(f, d.blobs) || !readPlacements(f, d.placements, true)) return false;
        const Acad::ErrorStatus es = d.auxiliaryCurve.dwgIn(&f);
        if (es != Acad::eOk) {
          fail(f, es);
          return false;
        }
      } else if (a.m_type == T::T_SECONDARY) {
        if (!a.m_secondary_axis_data) {
          VLT_REPORT("m_secondary_axis_data").fatal("INTERNAL ERROR");
          return true;
        }
        Adesk::Int8 letter = 0;
        AcDbSoftPointerId primary;
        f.readInt8(&letter);
        f.readSoftPointerId(&primary);
        if (failed(f)) return false;
        a.m_secondary_axis_data->name = static_cast<char>(letter);
        a.m_secondary_axis_data->primaryAxisId = primary;
      }
      return true;
    }
    void references(T& a, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) const {
      if (a.m_primary_axis_data) {
        for (auto& [key, id] : a.m_primary_axis_data->placements)
          vlt::kit::addReference(out, name + L" placement " + std::wstring(key.begin(), key.end()), id, false,
                                 &AcDbEntity::desc);
      }
      if (a.m_secondary_axis_data)
        vlt::kit::addReference(out, name + L" primary axis", a.m_secondary_axis_data->primaryAxisId, false,
                               &T::desc);
    }
    std::vector<vlt::kit::ListedField> listed(const T& a) const {
      std::vector<vlt::kit::ListedField> out;
      out.push_back({L"type", std::to_wstring(static_cast<int>(a.m_type))});
      std::wostringstream z;
      z << a.m_common.zAxis.x << L" " << a.m_common.zAxis.y << L" " << a.m_common.zAxis.z;
      out.push_back({L"z axis", z.str()});
      out.push_back({L"points", std::to_wstring(a.m_common.points.size())});
      if (const auto& d = a.m_primary_axis_data) {
        out.push_back({L"name", std::wstring(d->name.begin(), d->name.end())});
        out.push_back({L"records", std::to_wstring(d->blobs.size())});
        for (const auto& [key, id] : d->placements) out.push_back({L"placement", std::wstring(key.begin(), key.end())});
        out.push_back({L"auxiliary curve", d->auxiliaryCurve.empty() ? L"none" : L"curve"});
      }
      if (const auto& d = a.m_secondary_axis_data) {
        out.push_back({L"secondary letter", std::wstring(1, static_cast<wchar_t>(d->name))});
      }
      return out;
    }
  };

  // Fields 19 to 22: the plane of the parametrization.
  struct PlaneData {
    void dwgOut(const T& a, AcDbDwgFiler& f) const { writePlane(f, a.m_plane); }
    bool dwgIn(T& a, AcDbDwgFiler& f, int) const { return readPlane(f, a.m_plane); }
    std::wstring text(const T& a) const {
      if (!a.m_plane) return L"none";
      AcGePoint3d o;
      AcGeVector3d u, v;
      a.m_plane->getCoordSystem(o, u, v);
      std::wostringstream s;
      s << o.x << L" " << o.y << L" " << o.z << L" normal " << a.m_plane->normal().z;
      return s.str();
    }
  };

  // The older layout (versions 0 to 12), after the structural line's part.
  static Acad::ErrorStatus readOlder(T& a, AcDbDwgFiler& f, int version) {
    a.releaseTypeData();
    for (int i = 0; i < 2; ++i) {
      vlt::geom::VLT_GeomCurve discarded;
      const Acad::ErrorStatus es = discarded.dwgInFields(&f);
      if (es != Acad::eOk) return es;
    }
    for (int i = 0; i < 3; ++i) {
      double ignored = 0.0;
      f.readDouble(&ignored);
    }
    f.readVector3d(&a.m_common.zAxis);
    std::string name;
    if (failed(f) || !readString(f, name)) return f.filerStatus();
    Adesk::Int32 number = 0;
    if (version < 11) {
      Adesk::Boolean b = 0;
      f.readBoolean(&b);
      number = b;
    } else {
      f.readInt32(&number);
    }
    AcDbSoftPointerId primary;
    if (version >= 9) f.readSoftPointerId(&primary);
    if (failed(f)) return f.filerStatus();
    if (number <= 0) {
      a.setType(T::T_PRIMARY);
      a.m_primary_axis_data->name = name;
    } else {
      a.setType(T::T_SECONDARY);
      a.m_secondary_axis_data->name = static_cast<char>(number + 64);
      a.m_secondary_axis_data->primaryAxisId = primary;
    }
    std::list<vlt::Blob> blobs;
    if (!readBlobs(f, blobs) || !readPoints(f, a.m_common.points)) return f.filerStatus();
    if (version < 12) T::_filterBlobs(blobs);
    if (a.m_primary_axis_data) a.m_primary_axis_data->blobs = std::move(blobs);
    if (version >= 6) {
      std::map<std::string, AcDbObjectId> placements;
      if (!readPlacements(f, placements, false)) return f.filerStatus();
      if (a.m_primary_axis_data) a.m_primary_axis_data->placements = std::move(placements);
    }
    if (version >= 5 && version <= 9) {
      try {
        a.m_refGraph_DEPRECATED.dwgIn(f);
      } catch (const Acad::ErrorStatus es) {
        fail(f, es);
        return es;
      }
      if (failed(f)) return f.filerStatus();
    }
    a.m_refGraphId_DEPRECATED = AcDbObjectId::kNull;
    if (version >= 7) {
      AcDbSoftPointerId graph;
      // Like every other field, a failing read ends the record.
      if (f.readSoftPointerId(&graph) != Acad::eOk || failed(f)) {
        VLT_REPORT("filer->readItem(&m_refGraphId_DEPRECATED)");
        return f.filerStatus() != Acad::eOk ? f.filerStatus() : Acad::eDwgReadFailed;
      }
      a.m_refGraphId_DEPRECATED = graph;
    }
    if (version >= 8) {
      Adesk::Int32 geometryType = 1, parametrization = 1;
      f.readInt32(&geometryType);
      f.readInt32(&parametrization);
      if (failed(f) || !readPlane(f, a.m_plane)) return f.filerStatus();
      a.m_geometryType = static_cast<T::GeometryType>(geometryType);
      a.m_parametrization = static_cast<T::Parametrization>(parametrization);
    } else if (a.m_primary_axis_data) {
      a.determineGeometryTypeFromBlobs();
    }
    Adesk::UInt32 magic = 0;
    f.readUInt32(&magic);
    if (failed(f)) return f.filerStatus();
    if (magic != T::kMagic) {
      VLT_REPORT("magic == kMagic").addValue(magic, "magic").addValue(T::kMagic, "kMagic");
      return Acad::eMakeMeProxy;
    }
    return Acad::eOk;
  }

  // The filers run with m_filing set, cleared on every way out.
  struct Filing {
    explicit Filing(const T& a) : axis(a) { axis.m_filing = true; }
    ~Filing() { axis.m_filing = false; }
    const T& axis;
  };
};

void VLT_TRASAL_Axis::describe(vlt::kit::Record<VLT_TRASAL_Axis>& r) {
  using vlt::kit::Item;
  using T = VLT_TRASAL_Axis;
  r.subclass(L"VLT_TRASAL_Axis")
      .version(Item::UInt32, kVersion, {90, Item::Int32})
      .versionAt(vlt::kit::VersionAt::BeforeBase)
      .warnsBeforeRefusing()
      .warnAs(L"VLT_TRASAL")
      .dxfForm(vlt::kit::DxfForm::DwgRecord)
      // DXF without the axis's groups reads as a new axis.
      .missingSubclass(Acad::eOk, [](T& a) {
        a.releaseTypeData();
        a.m_common = CommonAxisData{};
        a.m_geometryType = GT_GENERAL;
        a.m_parametrization = P_CURVE;
        a.m_plane.reset();
        a.m_refGraphId_DEPRECATED = AcDbObjectId::kNull;
      })
      .olderLayout(static_cast<int>(kVersion), &AxisFiling::readOlder, nullptr)
      .listsBase<vlt::be::VLT_BECurve>();
  r.custom(L"type data", AxisFiling::TypeData{});
  r.field(L"geometry type", &T::m_geometryType, Item::Int32);
  r.field(L"parametrization", &T::m_parametrization, Item::Int32);
  r.custom(L"plane", AxisFiling::PlaneData{});
  r.endWord(vlt::kit::EndWord{kMagic, Item::UInt32, vlt::kit::EndCheck::Compare}.reported({"magic == kMagic"}));
  r.afterRead([](T& a, Acad::ErrorStatus) { a.applyCloneProperty(); });
}

Acad::ErrorStatus VLT_TRASAL_Axis::dwgOutFields(AcDbDwgFiler* filer) const {
  AxisFiling::Filing filing(*this);
  return vlt::kit::writeDwgFields(*this, filer, [&] { return VLT_BECurve::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_TRASAL_Axis::dwgInFields(AcDbDwgFiler* filer) {
  AxisFiling::Filing filing(*this);
  return vlt::kit::readDwgFields(*this, filer, [&] { return VLT_BECurve::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_TRASAL_Axis::dxfOutFields(AcDbDxfFiler* filer) const {
  AxisFiling::Filing filing(*this);
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_BECurve::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_TRASAL_Axis::dxfInFields(AcDbDxfFiler* filer) {
  AxisFiling::Filing filing(*this);
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_BECurve::dxfInFields(filer); });
}

}  // namespace vlt
