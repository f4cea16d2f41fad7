// vltdbx list: each object of a drawing with its fields, by handle or
// class when asked.
#include "commands.h"
#include "drawing.h"

#include "acad/commandline.h"
#include "core/textcodec.h"
#include "db/dbentity.h"
#include "db/dimvars.h"
#include "db/fieldlisting.h"
#include "db/memorydxffiler.h"
#include "rx/rxclass.h"

#include <cstdlib>
#include <cwctype>
#include <iostream>
#include <memory>
#include <optional>

namespace vltdbx {
namespace {

std::wstring upper(std::wstring s) {
  for (wchar_t& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}

std::string itemText(const vlt::host::DxfItem& item) {
  using vlt::host::DxfValue;
  switch (item.kind) {
    case DxfValue::kText: return vlt::host::wideToUtf8(item.text);
    case DxfValue::kInteger: return std::to_string(item.integer);
    case DxfValue::kReal: return vlt::host::dxfRealText(item.real[0], 12);
    case DxfValue::kPoint: {
      std::string s = vlt::host::dxfRealText(item.real[0], 12) + "," + vlt::host::dxfRealText(item.real[1], 12);
      if (item.dimensions == 3) s += "," + vlt::host::dxfRealText(item.real[2], 12);
      return s;
    }
    case DxfValue::kBinary: return "<" + std::to_string(item.bytes.size()) + " bytes>";
    case DxfValue::kObjectId: return item.id.isNull() ? std::string("-") : hexHandle(item.id);
    case DxfValue::kNone: break;
  }
  return "";
}

// What an entity's list() writes to the command line, line by line.
void printEntityList(const AcDbEntity* entity, std::ostream& out) {
  vlt::host::CommandLineCapture capture;
  entity->list();
  const std::string text = vlt::host::wideToUtf8(capture.text());
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    while (!line.empty() && line.front() == ' ') line.erase(line.begin());
    if (!line.empty()) out << "  " << line << "\n";
    at = end + 1;
  }
}

// The name a group of the subclass stands for, where it has one: a
// dimension style's variables (its first 70 is the record's flags).
std::string groupName(const std::wstring& subclass, int code, bool& flagsSeen) {
  if (subclass != L"AcDbDimStyleTableRecord") return "";
  if (code == 70 && !flagsSeen) {
    flagsSeen = true;
    return "";
  }
  const vlt::db::dimvars::Variable* v = vlt::db::dimvars::byCode(code);
  return v != nullptr ? vlt::host::wideToUtf8(v->name) : std::string();
}

// Which DXF groups to list: all, or only those of the host's parts of the
// record (the groups before the first subclass marker of another class).
enum class Groups { kAll, kHostParts };

// Every DXF group its dxfOutFields writes (code: value, or code name:
// value where the group stands for a named field); false when the object
// cannot write them.
bool printDxfFields(const AcDbObject* obj, std::ostream& out, Groups which = Groups::kAll) {
  vlt::host::MemoryDxfFiler filer(AcDb::kFileFiler, obj->database());
  if (obj->dxfOutFields(&filer) != Acad::eOk) return false;
  std::wstring subclass;
  bool flagsSeen = false;
  for (const auto& item : filer.items()) {
    if (item.code == AcDb::kDxfSubclass) {
      subclass = item.text;
      flagsSeen = false;
      if (which == Groups::kHostParts && subclass.rfind(L"AcDb", 0) != 0) break;
    }
    const std::string name = groupName(subclass, item.code, flagsSeen);
    out << "  " << item.code << (name.empty() ? "" : " " + name) << ": " << itemText(item) << "\n";
  }
  return true;
}

// A class a module registered (it files under an application name).
bool isModuleClass(const AcRxClass* cls) { return cls != nullptr && cls->appName() != nullptr; }

// Prints one object: its class, handle and owner, then what an entity
// lists of itself, then every field its DXF form writes: an object of a
// module's class by name where the class describes them (and the groups of
// the host's parts of its record), else by group; proxies (whose class is
// not there to list them) and the host's objects by group, a dimension
// style's variables with their names.
void listObject(AcDbObject* obj, std::ostream& out) {
  const AcRxClass* cls = obj->isA();
  out << (cls ? vlt::host::wideToUtf8(cls->name()) : std::string("?")) << "  handle " << hexHandle(obj->objectId())
      << "  owner " << (obj->ownerId().isNull() ? std::string("-") : hexHandle(obj->ownerId()))
      << (obj->isErased() ? "  (erased)" : "") << (obj->isAProxy() ? "  (proxy)" : "") << "\n";
  const bool entity = AcDbEntity::cast(obj) != nullptr && !obj->isAProxy();
  if (entity) printEntityList(AcDbEntity::cast(obj), out);
  if (!obj->isAProxy() && isModuleClass(cls)) {
    if (const vlt::host::FieldListing* listing = vlt::host::fieldListingOf(*obj)) {
      for (const auto& field : listing->fieldsOf(*obj))
        out << "  " << vlt::host::wideToUtf8(field.name) << ": " << vlt::host::wideToUtf8(field.value) << "\n";
      if (!printDxfFields(obj, out, Groups::kHostParts)) out << "  (the fields cannot be listed)\n";
      return;
    }
  }
  if (!printDxfFields(obj, out)) out << "  (the fields cannot be listed)\n";
}

int list(const std::string& path, const HostOptions& options, const std::string& handle, const std::string& cls) {
  // (--handle is checked as it is parsed.)
  const std::optional<std::uint64_t> wanted =
      handle.empty() ? std::nullopt : std::optional(std::strtoull(handle.c_str(), nullptr, 16));
  const std::wstring wantedClass = upper(vlt::host::utf8ToWide(cls));
  auto drawing = openDrawing(path, options);
  if (!drawing) return kExitFailure;
  int shown = 0;
  drawing->db->forEachObjectId([&](AcDbObjectId id) {
    if (wanted && id.handle().value() != *wanted) return;
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, true) != Acad::eOk || obj == nullptr) return;
    const AcRxClass* c = obj->isA();
    const bool classMatches = wantedClass.empty() ||
                              (c != nullptr && (upper(c->name()) == wantedClass ||
                                                (c->dxfName() != nullptr && upper(c->dxfName()) == wantedClass)));
    if (classMatches) {
      if (shown++ > 0) std::cout << "\n";
      listObject(obj, std::cout);
    }
    obj->close();
  });
  if (shown == 0 && (wanted || !wantedClass.empty())) {
    printError(wanted ? "no object with handle " + handle + (cls.empty() ? "" : " of class " + cls)
                           : "no object of class " + cls);
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace

Command addListCommand(CLI::App& app) {
  auto* sub = app.add_subcommand("list", "List the objects of a drawing with their fields");
  struct Options {
    HostOptions host;
    std::string file;
    std::string handle;
    std::string cls;
  };
  auto opts = std::make_shared<Options>();
  addHostOptions(*sub, opts->host);
  sub->add_option("file", opts->file, "The drawing (.vdwg or .dxf)")->required();
  sub->add_option("--handle", opts->handle, "Only the object of this hexadecimal handle")->check(hexadecimalHandle());
  sub->add_option("--class", opts->cls, "Only objects of this class (class or DXF name)");
  return {sub, [opts]() {
            if (!applyHostOptions(opts->host)) return kExitFailure;
            return list(opts->file, opts->host, opts->handle, opts->cls);
          }};
}

}  // namespace vltdbx
