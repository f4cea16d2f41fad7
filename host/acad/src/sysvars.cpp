#include "acad/sysvars.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <mutex>
#include <variant>

namespace vlt::host {
namespace {

struct Point {
  double v[3];
};
using Value = std::variant<Adesk::Int16, Adesk::Int32, double, Point, std::wstring>;

struct Variable {
  int restype = RTSHORT;
  Value value;
  Value initial;
  bool readOnly = false;
};

std::wstring upper(std::wstring_view name) {
  std::wstring out(name);
  for (auto& c : out) c = static_cast<wchar_t>(std::towupper(c));
  return out;
}

Variable make(int restype, Value value, bool readOnly = false) {
  return Variable{restype, value, value, readOnly};
}

// The defaults of a new drawing session in the host.
std::map<std::wstring, Variable> defaults() {
  std::map<std::wstring, Variable> t;
  auto shortVar = [&](const wchar_t* n, int v, bool ro = false) {
    t[n] = make(RTSHORT, static_cast<Adesk::Int16>(v), ro);
  };
  auto realVar = [&](const wchar_t* n, double v, bool ro = false) {
    t[n] = make(RTREAL, v, ro);
  };
  auto textVar = [&](const wchar_t* n, const wchar_t* v, bool ro = false) {
    t[n] = make(RTSTR, std::wstring(v), ro);
  };
  auto pointVar = [&](const wchar_t* n, double x, double y, double z, bool ro = false) {
    t[n] = make(RT3DPOINT, Point{{x, y, z}}, ro);
  };
  // Dialogs and command input.
  shortVar(L"CMDDIA", 1);
  shortVar(L"FILEDIA", 1);
  shortVar(L"CMDECHO", 1);
  shortVar(L"CMDACTIVE", 0, true);
  shortVar(L"EXPERT", 0);
  shortVar(L"PICKFIRST", 1);
  shortVar(L"ATTDIA", 0);
  shortVar(L"ATTREQ", 1);
  // Drawing aids.
  shortVar(L"OSMODE", 4133);
  shortVar(L"ORTHOMODE", 0);
  shortVar(L"SNAPMODE", 0);
  shortVar(L"GRIDMODE", 0);
  // New objects.
  realVar(L"THICKNESS", 0.0);
  realVar(L"ELEVATION", 0.0);
  realVar(L"TEXTSIZE", 2.5);
  realVar(L"LTSCALE", 1.0);
  realVar(L"CELTSCALE", 1.0);
  realVar(L"DIMSCALE", 1.0);
  textVar(L"CLAYER", L"0");
  textVar(L"CELTYPE", L"BYLAYER");
  textVar(L"CECOLOR", L"BYLAYER");
  textVar(L"TEXTSTYLE", L"Standard");
  textVar(L"DIMSTYLE", L"Standard");
  shortVar(L"PDMODE", 0);
  realVar(L"PDSIZE", 0.0);
  shortVar(L"MIRRTEXT", 0);
  // Units.
  shortVar(L"LUNITS", 2);
  shortVar(L"LUPREC", 4);
  shortVar(L"AUNITS", 0);
  shortVar(L"AUPREC", 0);
  t[L"ANGBASE"] = make(RTANG, 0.0);
  shortVar(L"ANGDIR", 0);
  // Spaces and views.
  shortVar(L"TILEMODE", 1);
  shortVar(L"CVPORT", 2);
  pointVar(L"UCSORG", 0, 0, 0, true);
  pointVar(L"UCSXDIR", 1, 0, 0, true);
  pointVar(L"UCSYDIR", 0, 1, 0, true);
  pointVar(L"VIEWDIR", 0, 0, 1, true);
  pointVar(L"LASTPOINT", 0, 0, 0);
  // Display, proxies and loading.
  shortVar(L"LWDISPLAY", 0);
  shortVar(L"PROXYNOTICE", 1);
  shortVar(L"PROXYSHOW", 1);
  shortVar(L"PROXYGRAPHICS", 1);
  shortVar(L"DEMANDLOAD", 3);
  shortVar(L"XREFNOTIFY", 2);
  shortVar(L"UNDOCTL", 21, true);
  textVar(L"DWGNAME", L"Drawing1.dwg", true);
  textVar(L"DWGPREFIX", L"", true);
  shortVar(L"DWGTITLED", 0, true);
  // User variables.
  for (int i = 1; i <= 5; ++i) {
    const std::wstring n = std::to_wstring(i);
    t[L"USERI" + n] = make(RTSHORT, Adesk::Int16{0});
    t[L"USERR" + n] = make(RTREAL, 0.0);
    t[L"USERS" + n] = make(RTSTR, std::wstring());
  }
  return t;
}

struct Table {
  std::mutex mutex;
  std::map<std::wstring, Variable> variables = defaults();
  std::map<std::wstring, SystemVariableHooks> hooks;
};

Table& table() {
  static Table instance;
  return instance;
}

// Fills `out` with a variable's value.
int fill(const Variable& var, resbuf& out) {
  ads_u_val val{};
  if (auto* s = std::get_if<Adesk::Int16>(&var.value)) {
    val.rint = *s;
  } else if (auto* l = std::get_if<Adesk::Int32>(&var.value)) {
    val.rlong = *l;
  } else if (auto* r = std::get_if<double>(&var.value)) {
    val.rreal = *r;
  } else if (auto* p = std::get_if<Point>(&var.value)) {
    for (int i = 0; i < 3; ++i) val.rpoint[i] = p->v[i];
  } else if (auto* t = std::get_if<std::wstring>(&var.value)) {
    val.rstring = acutNewString(t->c_str());
    if (!val.rstring) return RTERROR;
  }
  out.restype = static_cast<Adesk::Int16>(var.restype);
  out.resval = val;
  return RTNORM;
}

// Converts an incoming value to the variable's type; false when it does not
// fit.
bool convert(const Variable& var, const resbuf& in, Value& out) {
  const int t = in.restype;
  switch (var.restype) {
    case RTSHORT:
      if (t == RTSHORT) {
        out = in.resval.rint;
        return true;
      }
      if (t == RTLONG && in.resval.rlong >= -32768 && in.resval.rlong <= 32767) {
        out = static_cast<Adesk::Int16>(in.resval.rlong);
        return true;
      }
      return false;
    case RTLONG:
      if (t == RTLONG) {
        out = in.resval.rlong;
        return true;
      }
      if (t == RTSHORT) {
        out = static_cast<Adesk::Int32>(in.resval.rint);
        return true;
      }
      return false;
    case RTREAL:
    case RTANG:
      if (t == RTREAL || t == RTANG) {
        out = in.resval.rreal;
        return true;
      }
      if (t == RTSHORT) {
        out = static_cast<double>(in.resval.rint);
        return true;
      }
      if (t == RTLONG) {
        out = static_cast<double>(in.resval.rlong);
        return true;
      }
      return false;
    case RTPOINT:
    case RT3DPOINT:
      if (t == RTPOINT || t == RT3DPOINT) {
        Point p{{in.resval.rpoint[0], in.resval.rpoint[1],
                 t == RT3DPOINT ? in.resval.rpoint[2] : 0.0}};
        if (var.restype == RTPOINT) p.v[2] = 0.0;
        out = p;
        return true;
      }
      return false;
    case RTSTR:
      if (t == RTSTR && in.resval.rstring) {
        out = std::wstring(in.resval.rstring);
        return true;
      }
      return false;
  }
  return false;
}

}  // namespace

bool defineSystemVariable(std::wstring_view name, const resbuf& value, bool readOnly) {
  if (name.empty()) return false;
  Variable var;
  var.restype = value.restype == RTPOINT || value.restype == RT3DPOINT || value.restype == RTSHORT ||
                        value.restype == RTLONG || value.restype == RTREAL ||
                        value.restype == RTANG || value.restype == RTSTR
                    ? value.restype
                    : 0;
  if (var.restype == 0 || !convert(var, value, var.value)) return false;
  var.initial = var.value;
  var.readOnly = readOnly;
  auto& t = table();
  std::lock_guard lock(t.mutex);
  t.variables[upper(name)] = std::move(var);
  return true;
}

void resetSystemVariables() {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  for (auto& [name, var] : t.variables) var.value = var.initial;
  t.hooks.clear();
}

std::vector<std::wstring> systemVariableNames() {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  std::vector<std::wstring> names;
  for (const auto& entry : t.variables) names.push_back(entry.first);
  for (const auto& entry : t.hooks)
    if (!t.variables.count(entry.first)) names.push_back(entry.first);
  std::sort(names.begin(), names.end());
  return names;
}

void setSystemVariableHooks(std::wstring_view name, SystemVariableHooks hooks) {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  if (hooks.get)
    t.hooks[upper(name)] = std::move(hooks);
  else
    t.hooks.erase(upper(name));
}

}  // namespace vlt::host

using namespace vlt::host;

int acedGetVar(const ACHAR* name, resbuf* result) {
  if (!name || !result) return RTERROR;
  const std::wstring key = upper(name);
  SystemVariableHooks hooks;
  {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (auto h = t.hooks.find(key); h != t.hooks.end()) {
      hooks = h->second;
    } else {
      auto v = t.variables.find(key);
      if (v == t.variables.end()) return RTERROR;
      return fill(v->second, *result);
    }
  }
  return hooks.get(*result) == RTNORM ? RTNORM : RTERROR;  // outside the lock
}

int acedSetVar(const ACHAR* name, const resbuf* value) {
  if (!name || !value) return RTERROR;
  const std::wstring key = upper(name);
  SystemVariableHooks hooks;
  {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (auto h = t.hooks.find(key); h != t.hooks.end()) {
      hooks = h->second;
    } else {
      auto v = t.variables.find(key);
      if (v == t.variables.end() || v->second.readOnly) return RTERROR;
      Value converted;
      if (!convert(v->second, *value, converted)) return RTERROR;
      v->second.value = std::move(converted);
      return RTNORM;
    }
  }
  if (!hooks.set) return RTERROR;
  return hooks.set(*value) == RTNORM ? RTNORM : RTERROR;
}
