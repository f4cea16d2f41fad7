// The axis's record, described once: the version before the structural
// line's part, the type with the data it decides, the geometry type, the
// parametrization with its plane and the end word; versions 0 to 12 in the
// older layout, described on a record of its own and taken into the axis.
// DXF holds the same record after the structural line's groups. The type's
// data stay a step of the axis's own: a map of placements by key, a list of
// records and an auxiliary curve behind the data the type replaces.
#include "axis/blobs.h"
#include "vlt_assert/report.h"
#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "vltassoc/assocobjectreactor.h"
#include "vltbase/kithooks.h"
#include "vltaxisplace/axis.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

#include <list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vlt {

struct AxisFiling {
  using T = VLT_TRASAL_Axis;

  // The plane of the parametrization: a one-byte flag, then origin and
  // axes when it holds one.
  struct PlanePart {
    bool held = false;
    AcGePoint3d origin;
    AcGeVector3d u, v;
    static void describe(vlt::kit::Fields<PlanePart>& f) {
      using vlt::kit::Item;
      auto held = [](const PlanePart& p, int) { return p.held; };
      f.field(L"plane", &PlanePart::held, Item::Bool, 290);
      f.field(L"origin", &PlanePart::origin, Item::Point3d, 10).heldWhen(held);
      f.field(L"u", &PlanePart::u, Item::Vector3d, 11).heldWhen(held);
      f.field(L"v", &PlanePart::v, Item::Vector3d, 12).heldWhen(held);
    }
    static PlanePart of(const std::optional<AcGePlane>& plane) {
      PlanePart p;
      p.held = plane.has_value();
      if (p.held) plane->getCoordSystem(p.origin, p.u, p.v);
      return p;
    }
    // The plane read; false, the plane kept, when the read failed.
    static bool read(AcDbDwgFiler& f, int version, std::optional<AcGePlane>& plane) {
      PlanePart p;
      vlt::kit::DwgRead in{f, version, false};
      vlt::kit::partOf<PlanePart>().readDwg(p, in);
      if (f.filerStatus() != Acad::eOk) return false;
      if (p.held) {
        plane = AcGePlane(p.origin, p.u, p.v);
      } else {
        plane.reset();
      }
      return true;
    }
  };

  // Fields 19 to 22: the plane of the parametrization.
  struct PlaneData {
    void dwgOut(const T& a, AcDbDwgFiler& f) const { vlt::kit::partOf<PlanePart>().writeDwg(PlanePart::of(a.m_plane), f); }
    bool dwgIn(T& a, AcDbDwgFiler& f, int version) const { return PlanePart::read(f, version, a.m_plane); }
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

  // The older layout (versions 0 to 12), after the structural line's part,
  // read whole before the axis takes it (take). Its DXF groups are never
  // read: the axis's DXF form holds the binary record.
  struct Older {
    struct Record {
      vlt::Blob bytes;
      static void describe(vlt::kit::Fields<Record>& f) {
        f.block(L"bytes", &Record::bytes, {vlt::kit::Item::UInt32, {90, vlt::kit::Item::Int32}});
      }
    };
    struct Point {
      AcGePoint3d point;
      double value = 0.0;
      static void describe(vlt::kit::Fields<Point>& f) {
        f.field(L"point", &Point::point, vlt::kit::Item::Point3d, 10);
        f.field(L"value", &Point::value, vlt::kit::Item::Double, 40);
      }
    };
    struct Placement {
      std::string key;
      AcDbObjectId id;
      static void describe(vlt::kit::Fields<Placement>& f) {
        f.field(L"key", &Placement::key, vlt::kit::Item::String, 1);
        f.field(L"id", &Placement::id, vlt::kit::Item::HardPointer, 340);
      }
    };

    AcGeVector3d zAxis;
    std::string name;
    Adesk::Int32 number = 0;  // above 0: the secondary axis's letter, 1 for "A"
    AcDbObjectId primary;
    std::vector<Record> blobs;
    std::vector<Point> points;
    std::vector<Placement> placements;
    bool placementsHeld = true;
    bool graphHeld = false;
    vlt::AssocGraph graph;
    AcDbObjectId graphId;
    Adesk::Int32 geometryType = 1;
    Adesk::Int32 parametrization = 1;
    std::optional<AcGePlane> plane;
    bool geometryHeld = true;
    bool filterBlobs = false;

    // Two curves and three reals that nothing takes any more. The steps
    // read nothing once the record failed.
    struct FormerCurves {
      bool dwgIn(Older&, AcDbDwgFiler& f, int) const {
        if (f.filerStatus() != Acad::eOk) return false;
        for (int i = 0; i < 2; ++i) {
          vlt::geom::VLT_GeomCurve discarded;
          const Acad::ErrorStatus es = discarded.dwgInFields(&f);
          if (es != Acad::eOk) {
            if (f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
            return false;
          }
        }
        return true;
      }
    };
    // The graph of versions 5 to 9, read by its own reader; what it throws
    // is the answer.
    struct Graph {
      bool dwgIn(Older& o, AcDbDwgFiler& f, int) const {
        if (f.filerStatus() != Acad::eOk) return false;
        try {
          o.graph.dwgIn(f);
        } catch (const Acad::ErrorStatus es) {
          f.setFilerStatus(es);
          return false;
        }
        o.graphHeld = true;
        return f.filerStatus() == Acad::eOk;
      }
    };
    // The graph's id from 7 on: a failing read is reported.
    struct GraphId {
      bool dwgIn(Older& o, AcDbDwgFiler& f, int) const {
        if (f.filerStatus() != Acad::eOk) return false;
        AcDbSoftPointerId graph;
        if (f.readSoftPointerId(&graph) != Acad::eOk || f.filerStatus() != Acad::eOk) {
          VLT_REPORT("filer->readItem(&m_refGraphId_DEPRECATED)");
          if (f.filerStatus() == Acad::eOk) f.setFilerStatus(Acad::eDwgReadFailed);
          return false;
        }
        o.graphId = graph;
        return true;
      }
    };
    struct Plane {
      bool dwgIn(Older& o, AcDbDwgFiler& f, int version) const {
        return f.filerStatus() == Acad::eOk && PlanePart::read(f, version, o.plane);
      }
    };

    // The module's reports, but a failed item ends the layout unreported
    // and another end word names its words "magic" and "kMagic".
    static vlt::kit::Hooks reports() {
      vlt::kit::Hooks hooks = vlt::kit::baseHooks();
      hooks.failedCall = nullptr;
      hooks.endWordMismatch = [](unsigned found, unsigned expected, const char* condition, const char*) {
        const Adesk::UInt32 magic = found;
        const Adesk::UInt32 kMagic = expected;
        VLT_REPORT(condition).addValue(magic, "magic").addValue(kMagic, "kMagic");
      };
      return hooks;
    }

    static void describe(vlt::kit::Fields<Older>& f) {
      using vlt::kit::Item;
      f.reports(reports());
      f.custom(L"former curves", FormerCurves{});
      for (int i = 0; i < 3; ++i) f.readOver(L"former real", Item::Double, {40, Item::Double});
      const vlt::kit::Count count{Item::UInt32, {90, Item::Int32}};
      f.field(L"z axis", &Older::zAxis, Item::Vector3d, 210);
      f.field(L"name", &Older::name, Item::String, 1);
      f.field(L"secondary", &Older::number, Item::Boolean, {290, Item::Boolean}).before(11);
      f.field(L"number", &Older::number, Item::Int32, 91).since(11);
      f.field(L"primary axis", &Older::primary, Item::SoftPointer, 330).since(9);
      f.list(L"records", &Older::blobs, count);
      f.setBelow(L"unfiltered records", 12, [](Older& o) { o.filterBlobs = true; });
      f.list(L"points", &Older::points, count);
      f.list(L"placements", &Older::placements, count).since(6).olderSets([](Older& o) {
        o.placementsHeld = false;
      });
      f.custom(L"graph", Graph{}).since(5).before(10);
      f.custom(L"graph id", GraphId{}).since(7);
      f.field(L"geometry type", &Older::geometryType, Item::Int32, 92).since(8).olderSets([](Older& o) {
        o.geometryHeld = false;
      });
      f.field(L"parametrization", &Older::parametrization, Item::Int32, 93).since(8);
      f.custom(L"plane", Plane{}).since(8);
      f.word(L"end word", vlt::kit::EndWord{T::kMagic, Item::UInt32, vlt::kit::EndCheck::Compare}.reported(
                              {"magic == kMagic"}));
    }
  };

  // Fields 3 to 16 of the current record: the type and its data, read into
  // a part of their own (the older layout's records, points and
  // placements) and taken into the data the type gives the axis.
  struct TypeData {
    struct Current {
      Adesk::Int8 type = 0;
      bool typeRead = false;
      AcGeVector3d zAxis = AcGeVector3d::kZAxis;
      std::vector<Older::Point> points;
      std::string name;
      std::vector<Older::Record> blobs;
      std::vector<Older::Placement> placements;
      vlt::geom::VLT_GeomCurve auxiliaryCurve;
      Adesk::Int8 letter = 0;
      AcDbObjectId primary;
      bool dataHeld = true;  // false: a writer's axis lacks its type's data

      // The auxiliary curve through its own filers; a status it answers
      // fails the record.
      struct Curve {
        void dwgOut(const Current& c, AcDbDwgFiler& f) const {
          const Acad::ErrorStatus es = c.auxiliaryCurve.dwgOut(&f);
          if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
        }
        bool dwgIn(Current& c, AcDbDwgFiler& f, int) const {
          const Acad::ErrorStatus es = c.auxiliaryCurve.dwgIn(&f);
          if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
          return es == Acad::eOk;
        }
      };

      static void describe(vlt::kit::Fields<Current>& f) {
        using vlt::kit::Item;
        const vlt::kit::Count count{Item::UInt32, {90, Item::Int32}};
        auto primaryOnly = [](const Current& c, int) { return c.dataHeld && c.type == T::T_PRIMARY; };
        auto secondaryOnly = [](const Current& c, int) { return c.dataHeld && c.type == T::T_SECONDARY; };
        f.property<Adesk::Int8>(
            L"type", [](const Current& c) { return c.type; },
            [](Current& c, const Adesk::Int8& type) {
              c.type = type;
              c.typeRead = true;
            },
            Item::Int8, 280);
        f.field(L"z axis", &Current::zAxis, Item::Vector3d, 210);
        f.list(L"points", &Current::points, count);
        f.field(L"name", &Current::name, Item::String, 1).heldWhen(primaryOnly);
        f.list(L"records", &Current::blobs, count).heldWhen(primaryOnly);
        f.list(L"placements", &Current::placements, count).heldWhen(primaryOnly);
        f.custom(L"auxiliary curve", Curve{}).heldWhen(primaryOnly);
        f.field(L"secondary letter", &Current::letter, Item::Int8, 280).heldWhen(secondaryOnly);
        f.field(L"primary axis", &Current::primary, Item::SoftPointer, 330).heldWhen(secondaryOnly);
      }
    };

    void dwgOut(const T& a, AcDbDwgFiler& f) const {
      Current c;
      c.type = static_cast<Adesk::Int8>(a.m_type);
      c.zAxis = a.m_common.zAxis;
      for (const adbaxis::GeomPoint& p : a.m_common.points) c.points.push_back({p.point, p.value});
      if (a.m_type == T::T_PRIMARY) {
        if (!a.m_primary_axis_data) {
          VLT_REPORT("m_primary_axis_data").fatal("INTERNAL ERROR");
          c.dataHeld = false;
        } else {
          const T::PrimaryAxisData& d = *a.m_primary_axis_data;
          c.name = d.name;
          for (const vlt::Blob& b : d.blobs) c.blobs.push_back({b});
          for (const auto& [key, id] : d.placements) c.placements.push_back({key, id});
          c.auxiliaryCurve = d.auxiliaryCurve;
        }
      } else if (a.m_type == T::T_SECONDARY) {
        if (!a.m_secondary_axis_data) {
          VLT_REPORT("m_secondary_axis_data").fatal("INTERNAL ERROR");
          c.dataHeld = false;
        } else {
          c.letter = static_cast<Adesk::Int8>(a.m_secondary_axis_data->name);
          c.primary = a.m_secondary_axis_data->primaryAxisId;
        }
      }
      vlt::kit::partOf<Current>().writeDwg(c, f);
    }
    bool dwgIn(T& a, AcDbDwgFiler& f, int version) const {
      Current c;
      vlt::kit::DwgRead in{f, version, false};
      vlt::kit::partOf<Current>().readDwg(c, in);
      if (!c.typeRead) return false;
      // The stored type replaces the one the axis had (a copy or undo read
      // into an axis of another type).
      a.releaseTypeData();
      a.setType(static_cast<T::Type>(c.type));
      a.m_common.zAxis = c.zAxis;
      takePoints(a, c.points);
      if (a.m_type == T::T_PRIMARY) {
        if (!a.m_primary_axis_data) {
          VLT_REPORT("m_primary_axis_data").fatal("INTERNAL ERROR");
          return true;
        }
        T::PrimaryAxisData& d = *a.m_primary_axis_data;
        d.name = c.name;
        d.blobs.clear();
        for (Older::Record& r : c.blobs) d.blobs.push_back(std::move(r.bytes));
        // A key given twice keeps its first element.
        d.placements.clear();
        for (const Older::Placement& p : c.placements) d.placements.emplace(p.key, p.id);
        d.auxiliaryCurve = c.auxiliaryCurve;
      } else if (a.m_type == T::T_SECONDARY) {
        if (!a.m_secondary_axis_data) {
          VLT_REPORT("m_secondary_axis_data").fatal("INTERNAL ERROR");
          return true;
        }
        a.m_secondary_axis_data->name = static_cast<char>(c.letter);
        a.m_secondary_axis_data->primaryAxisId = c.primary;
      }
      return f.filerStatus() == Acad::eOk;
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

  // What an older record holds, into the axis's current fields.
  // The points read, in place of the axis's own.
  static void takePoints(T& a, const std::vector<Older::Point>& points) {
    a.m_common.points.clear();
    a.m_common.points.reserve(points.size());
    for (const Older::Point& p : points) {
      adbaxis::GeomPoint point;
      point.point = p.point;
      point.value = p.value;
      a.m_common.points.push_back(point);
    }
  }

  static void take(T& a, Older& o, int) {
    a.releaseTypeData();
    a.m_common.zAxis = o.zAxis;
    if (o.number <= 0) {
      a.setType(T::T_PRIMARY);
      a.m_primary_axis_data->name = o.name;
    } else {
      a.setType(T::T_SECONDARY);
      a.m_secondary_axis_data->name = static_cast<char>(o.number + 64);
      a.m_secondary_axis_data->primaryAxisId = o.primary;
    }
    std::list<vlt::Blob> blobs;
    for (Older::Record& r : o.blobs) blobs.push_back(std::move(r.bytes));
    takePoints(a, o.points);
    if (o.filterBlobs) T::_filterBlobs(blobs);
    if (a.m_primary_axis_data) a.m_primary_axis_data->blobs = std::move(blobs);
    if (o.placementsHeld && a.m_primary_axis_data) {
      // A key given twice keeps its last element.
      std::map<std::string, AcDbObjectId> placements;
      for (const Older::Placement& p : o.placements) placements[p.key] = p.id;
      a.m_primary_axis_data->placements = std::move(placements);
    }
    if (o.graphHeld) a.m_refGraph_DEPRECATED = std::move(o.graph);
    a.m_refGraphId_DEPRECATED = o.graphId;
    if (o.geometryHeld) {
      a.m_plane = o.plane;
      a.m_geometryType = static_cast<T::GeometryType>(o.geometryType);
      a.m_parametrization = static_cast<T::Parametrization>(o.parametrization);
    } else if (a.m_primary_axis_data) {
      a.determineGeometryTypeFromBlobs();
    }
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
      .olderLayoutOf<AxisFiling::Older>(static_cast<int>(kVersion), &AxisFiling::take)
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
