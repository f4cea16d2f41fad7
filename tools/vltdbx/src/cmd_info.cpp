// vltdbx info: a drawing's format and version, its classes with counts,
// its proxies, the header variables that matter and what the reader mended.
#include "commands.h"
#include "drawing.h"

#include "core/textcodec.h"
#include "db/dbheadervar.h"
#include "db/dbproxy.h"
#include "db/dbreadfindings.h"
#include "db/dbsymtb.h"
#include "db/dxfversion.h"
#include "db/memorydxffiler.h"
#include "rx/rxclass.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <unordered_map>

namespace vltdbx {
namespace {

// The versions at the start of a binary drawing file.
std::string binaryVersions(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[20] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  if (in.gcount() != sizeof head) return "?";
  auto u32 = [&](int at) {
    return static_cast<std::uint32_t>(head[at]) | static_cast<std::uint32_t>(head[at + 1]) << 8 |
           static_cast<std::uint32_t>(head[at + 2]) << 16 | static_cast<std::uint32_t>(head[at + 3]) << 24;
  };
  std::ostringstream s;
  s << "format " << u32(8) << ", objects' drawing version " << u32(12) << ", maintenance " << u32(16);
  return s.str();
}

// The release a $ACADVER names among those the host reads but does not
// write ("AC1014" is R14), empty for one it does not know.
std::string releaseName(const std::string& acadver) {
  static const std::map<std::string, std::string> kReleases = {
      {"AC1006", "R10"}, {"AC1009", "R12"}, {"AC1012", "R13"}, {"AC1014", "R14"}};
  const auto it = kReleases.find(acadver);
  return it == kReleases.end() ? std::string() : it->second;
}

// A record by its name (the current layer, text style, ...), anything else
// by its handle.
std::string objectText(const AcDbObjectId& id) {
  if (id.isNull()) return "-";
  std::string text = hexHandle(id);
  AcDbSymbolTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead) == Acad::eOk) {
    const ACHAR* name = nullptr;
    if (record->getName(name) == Acad::eOk && name != nullptr) text = vlt::host::wideToUtf8(name);
    record->close();
  }
  return text;
}

std::string valueText(const vlt::db::HeaderValue& value) {
  std::ostringstream s;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::wstring>) s << vlt::host::wideToUtf8(v);
        else if constexpr (std::is_same_v<T, AcGePoint3d>) s << v.x << "," << v.y << "," << v.z;
        else if constexpr (std::is_same_v<T, AcGeVector3d>) s << v.x << "," << v.y << "," << v.z;
        else if constexpr (std::is_same_v<T, AcDbObjectId>) s << objectText(v);
        else s << v;
      },
      value);
  return s.str();
}

// A proxy by its original class; one whose file gave no class (a DXF kind
// without a CLASS record) by its DXF name.
std::string proxyName(const vlt::db::ProxyData& data) {
  if (!data.className.empty()) return vlt::host::wideToUtf8(data.className);
  return vlt::host::wideToUtf8(data.dxfName.empty() ? L"?" : data.dxfName) + " (DXF, no class record)";
}

int info(const std::string& path, const HostOptions& options) {
  auto drawing = openDrawing(path, options);
  if (!drawing) return kExitFailure;
  AcDbDatabase& db = *drawing->db;
  std::cout << "File: " << path << "\n";
  if (drawing->kind == DrawingKind::kBinary) {
    std::cout << "Format: binary drawing (" << binaryVersions(path) << ")\n";
  } else {
    // The version's name and the $ACADVER that gave it ("R2018 (AC1032)"),
    // or R12 by its layout.
    const auto& [acadver, version] = drawing->dxfVersion;
    std::cout << "Format: DXF ";
    if (!acadver.empty()) {
      const std::string code = vlt::host::wideToUtf8(acadver);
      const std::string name = version ? vlt::host::wideToUtf8(version->name) : releaseName(code);
      std::cout << (name.empty() ? code : name + " (" + code + ")");
    } else if (version) {
      std::cout << vlt::host::wideToUtf8(version->name) << " (no $ACADVER)";
    } else {
      std::cout << "of a version it does not name (no $ACADVER)";
    }
    std::cout << "\n";
  }
  for (const auto& m : drawing->loadedModules)
    std::cout << "Module loaded for: " << vlt::host::wideToUtf8(m) << "\n";

  // Counted by class, and named once per class: what a class is (a proxy
  // or not, one of a module or the host's) is found when its first object
  // comes. The host's own classes neither refuse an open for read nor do
  // anything on one, and a drawing just read has nothing open: their
  // objects are counted by their ids, unopened; a proxy (its data named)
  // or an object of a module's class is opened as before.
  struct ClassCount {
    int objects = 0;
    bool custom = false;
    bool proxyObject = false;
    bool proxyEntity = false;
  };
  std::unordered_map<const AcRxClass*, ClassCount> byClass;
  auto countOf = [&](const AcRxClass* cls, const AcDbObjectId& id) -> ClassCount& {
    auto [at, first] = byClass.try_emplace(cls);
    ClassCount& count = at->second;
    if (first) {
      count.custom = cls == nullptr || acdbIsCustomObject(id);
      if (cls != nullptr) {
        count.proxyObject = cls->isDerivedFrom(AcDbProxyObject::desc());
        count.proxyEntity = cls->isDerivedFrom(AcDbProxyEntity::desc());
      }
    }
    return count;
  };
  std::map<std::string, int> proxies;
  int objects = 0;
  int erased = 0;
  db.forEachObjectId([&](AcDbObjectId id) {
    ClassCount& count = countOf(id.objectClass(), id);
    if (!count.custom) {
      ++objects;
      if (id.isErased()) ++erased;
      ++count.objects;
      return;
    }
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, true) != Acad::eOk || obj == nullptr) return;
    ++objects;
    if (obj->isErased()) ++erased;
    ++count.objects;
    if (count.proxyObject) proxies[proxyName(AcDbProxyObject::cast(obj)->proxyData())]++;
    if (count.proxyEntity) proxies[proxyName(AcDbProxyEntity::cast(obj)->proxyData())]++;
    obj->close();
  });
  std::map<std::string, int> classes;
  for (const auto& [cls, count] : byClass)
    if (count.objects > 0)  // none when each of its objects refused the open
      classes[cls != nullptr ? vlt::host::wideToUtf8(cls->name()) : "?"] += count.objects;
  std::cout << "Objects: " << objects << " (" << erased << " erased)\n";
  std::cout << "Classes:\n";
  for (const auto& [name, count] : classes) std::cout << "  " << name << "  " << count << "\n";
  std::cout << "Proxies: " << (proxies.empty() ? "none" : "") << "\n";
  for (const auto& [name, count] : proxies) std::cout << "  " << name << "  " << count << "\n";
  const auto& findings = vlt::db::readFindings(db);
  std::cout << "Mended on reading: " << (findings.empty() ? "nothing" : "") << "\n";
  for (const auto& finding : findings)
    std::cout << "  " << (finding.object.isNull() ? std::string("-") : hexHandle(finding.object)) << "  "
              << vlt::host::wideToUtf8(finding.text) << "\n";
  std::cout << "Header variables:\n";
  for (const wchar_t* name : {L"ACADVER", L"HANDSEED", L"INSUNITS", L"LUNITS", L"LUPREC", L"AUNITS", L"MEASUREMENT",
                              L"LTSCALE", L"CELTSCALE", L"CANNOSCALE", L"CLAYER", L"TEXTSTYLE", L"TILEMODE", L"EXTMIN", L"EXTMAX",
                              L"LIMMIN", L"LIMMAX", L"DWGCODEPAGE"}) {
    if (const auto* v = db.headerVariables().find(name))
      std::cout << "  $" << vlt::host::wideToUtf8(name) << "  " << valueText(*v) << "\n";
  }
  std::cout << "  $HANDSEED(next)  " << std::hex << std::uppercase << db.handseed().value() << std::dec << "\n";
  return kExitOk;
}

}  // namespace

Command addInfoCommand(CLI::App& app) {
  auto* sub = app.add_subcommand("info", "Show a drawing's format, classes, proxies and header");
  struct Options {
    HostOptions host;
    std::string file;
  };
  auto opts = std::make_shared<Options>();
  addHostOptions(*sub, opts->host);
  sub->add_option("file", opts->file, "The drawing (.vdwg or .dxf)")->required();
  return {sub, [opts]() {
            if (!applyHostOptions(opts->host)) return kExitFailure;
            return info(opts->file, opts->host);
          }};
}

}  // namespace vltdbx
