#include "regfile.h"

#include "core/textcodec.h"
#include "win/winreg.h"

#include <json/json.h>

#include <cstring>
#include <memory>
#include <set>
#include <sstream>

namespace vlt::host::detail {
namespace {

constexpr const char* kFormat = "vlt-registry";
constexpr int kVersion = 1;

struct TypeName {
  DWORD type;
  const char* name;
};
constexpr TypeName kTypeNames[] = {
    {REG_NONE, "REG_NONE"},           {REG_SZ, "REG_SZ"},
    {REG_EXPAND_SZ, "REG_EXPAND_SZ"}, {REG_BINARY, "REG_BINARY"},
    {REG_DWORD, "REG_DWORD"},         {REG_DWORD_BIG_ENDIAN, "REG_DWORD_BIG_ENDIAN"},
    {REG_LINK, "REG_LINK"},           {REG_MULTI_SZ, "REG_MULTI_SZ"},
    {REG_QWORD, "REG_QWORD"},
};

Json::Value typeToJson(DWORD type) {
  for (const auto& t : kTypeNames)
    if (t.type == type) return Json::Value(t.name);
  return Json::Value(Json::UInt(type));
}

bool typeFromJson(const Json::Value& v, DWORD& type) {
  if (v.isString()) {
    for (const auto& t : kTypeNames)
      if (v.asString() == t.name) {
        type = t.type;
        return true;
      }
    return false;
  }
  if (v.isUInt()) {
    type = v.asUInt();
    return true;
  }
  return false;
}

bool validScalar(std::uint32_t u) { return u <= 0x10FFFF && (u < 0xD800 || u > 0xDFFF); }

// The WCHAR units of string data; false when the bytes are no whole number
// of units or hold a unit that is no Unicode scalar value.
bool unitsOf(const std::vector<BYTE>& data, std::wstring& units) {
  if (data.size() % sizeof(wchar_t) != 0) return false;
  units.resize(data.size() / sizeof(wchar_t));
  if (!data.empty()) std::memcpy(units.data(), data.data(), data.size());
  for (wchar_t c : units)
    if (!validScalar(static_cast<std::uint32_t>(c))) return false;
  return true;
}

std::vector<BYTE> bytesOf(std::wstring_view units) {
  std::vector<BYTE> out(units.size() * sizeof(wchar_t));
  if (!units.empty()) std::memcpy(out.data(), units.data(), out.size());
  return out;
}

bool isStringType(DWORD t) { return t == REG_SZ || t == REG_EXPAND_SZ || t == REG_LINK; }

std::string toHex(const std::vector<BYTE>& data) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(data.size() * 2);
  for (BYTE b : data) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool fromHex(const std::string& text, std::vector<BYTE>& data) {
  if (text.size() % 2 != 0) return false;
  data.resize(text.size() / 2);
  for (std::size_t i = 0; i < data.size(); ++i) {
    const int hi = hexDigit(text[2 * i]);
    const int lo = hexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    data[i] = static_cast<BYTE>(hi * 16 + lo);
  }
  return true;
}

// A multi-string "a\0b\0\0" as its strings; false when the data is not in
// that form (every string non-empty, closed by one more zero; "\0" alone is
// the empty list).
bool splitMulti(const std::wstring& units, std::vector<std::wstring>& strings) {
  if (units.empty() || units.back() != L'\0') return false;
  std::wstring_view body(units.data(), units.size() - 1);
  std::size_t start = 0;
  while (start < body.size()) {
    const std::size_t end = body.find(L'\0', start);
    if (end == std::wstring_view::npos || end == start) return false;
    strings.emplace_back(body.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

Json::Value valueToJson(const RegistryValue& v) {
  Json::Value out(Json::objectValue);
  out["name"] = wideToUtf8(v.name);
  out["type"] = typeToJson(v.type);
  std::wstring units;
  if (isStringType(v.type) && unitsOf(v.data, units) && !units.empty() &&
      units.back() == L'\0' && units.find(L'\0') == units.size() - 1) {
    out["text"] = wideToUtf8(std::wstring_view(units.data(), units.size() - 1));
    return out;
  }
  std::vector<std::wstring> strings;
  if (v.type == REG_MULTI_SZ && unitsOf(v.data, units) && splitMulti(units, strings)) {
    Json::Value list(Json::arrayValue);
    for (const auto& s : strings) list.append(wideToUtf8(s));
    out["strings"] = list;
    return out;
  }
  if (v.type == REG_DWORD && v.data.size() == 4) {
    std::uint32_t d = 0;
    std::memcpy(&d, v.data.data(), 4);
    out["dword"] = Json::UInt(d);
    return out;
  }
  if (v.type == REG_QWORD && v.data.size() == 8) {
    std::uint64_t q = 0;
    std::memcpy(&q, v.data.data(), 8);
    out["qword"] = Json::UInt64(q);
    return out;
  }
  out["hex"] = toHex(v.data);
  return out;
}

// Every key that has values or no subkeys is listed under its full path;
// the keys above it follow from that path.
void listKeys(const RegKey& key, const std::wstring& path, bool withVolatile, Json::Value& out) {
  bool listedBelow = false;
  for (const auto& k : key.subkeys) listedBelow = listedBelow || withVolatile || !k.isVolatile;
  if (!key.values.empty() || !listedBelow || key.isVolatile) {
    Json::Value entry(Json::objectValue);
    if (key.isVolatile) entry["volatile"] = true;
    if (!key.values.empty()) {
      Json::Value values(Json::arrayValue);
      for (const auto& v : key.values) values.append(valueToJson(v));
      entry["values"] = values;
    }
    out[wideToUtf8(path)] = entry;
  }
  for (const auto& k : key.subkeys)
    if (withVolatile || !k.isVolatile) listKeys(k, path + L"\\" + k.name, withVolatile, out);
}

// Reading. Every fault names the place where it was found.
struct Reader {
  std::string error;

  bool fail(const std::string& where, const std::string& what) {
    error = where + ": " + what;
    return false;
  }

  bool text(const Json::Value& v, const std::string& where, std::wstring& out) {
    if (!v.isString()) return fail(where, "a text is expected");
    const std::string s = v.asString();
    out = utf8ToWide(s);
    if (wideToUtf8(out) != s) return fail(where, "the text is not valid UTF-8");
    if (out.find(L'\0') != std::wstring::npos) return fail(where, "the text holds a zero character");
    return true;
  }

  bool only(const Json::Value& obj, const std::string& where,
            std::initializer_list<const char*> allowed) {
    for (const auto& member : obj.getMemberNames()) {
      bool ok = false;
      for (const char* a : allowed) ok = ok || member == a;
      if (!ok) return fail(where, "unknown member \"" + member + "\"");
    }
    return true;
  }

  bool value(const Json::Value& j, const std::string& where, RegistryValue& v) {
    if (!j.isObject()) return fail(where, "a value object is expected");
    if (!only(j, where, {"name", "type", "text", "strings", "dword", "qword", "hex"})) return false;
    if (j.isMember("name") && !text(j["name"], where + ".name", v.name)) return false;
    if (v.name.size() > kMaxValueNameLength) return fail(where, "the value name is too long");
    if (!typeFromJson(j["type"], v.type)) return fail(where, "unknown or missing type");
    const int forms = j.isMember("text") + j.isMember("strings") + j.isMember("dword") +
                      j.isMember("qword") + j.isMember("hex");
    if (forms != 1) return fail(where, "exactly one of text, strings, dword, qword, hex is expected");
    if (j.isMember("text")) {
      if (!isStringType(v.type)) return fail(where, "text data for a type that holds no text");
      std::wstring t;
      if (!text(j["text"], where + ".text", t)) return false;
      t.push_back(L'\0');
      v.data = bytesOf(t);
    } else if (j.isMember("strings")) {
      if (v.type != REG_MULTI_SZ) return fail(where, "strings data for a type other than REG_MULTI_SZ");
      const Json::Value& list = j["strings"];
      if (!list.isArray()) return fail(where + ".strings", "a list of texts is expected");
      std::wstring units;
      for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        std::wstring t;
        if (!text(list[i], where + ".strings[" + std::to_string(i) + "]", t)) return false;
        if (t.empty()) return fail(where + ".strings", "an empty text cannot be stored");
        units += t;
        units.push_back(L'\0');
      }
      units.push_back(L'\0');
      v.data = bytesOf(units);
    } else if (j.isMember("dword")) {
      if (v.type != REG_DWORD || !j["dword"].isUInt()) return fail(where, "bad dword data");
      const std::uint32_t d = j["dword"].asUInt();
      v.data.resize(4);
      std::memcpy(v.data.data(), &d, 4);
    } else if (j.isMember("qword")) {
      if (v.type != REG_QWORD || !j["qword"].isUInt64()) return fail(where, "bad qword data");
      const std::uint64_t q = j["qword"].asUInt64();
      v.data.resize(8);
      std::memcpy(v.data.data(), &q, 8);
    } else {
      if (!j["hex"].isString() || !fromHex(j["hex"].asString(), v.data))
        return fail(where, "bad hex data");
    }
    return true;
  }

  // The first layout of the file: keys nested in their parents, one tree
  // per hive under "hives". Still read; written files use "keys".
  bool key(const Json::Value& j, const std::string& where, RegKey& k, bool isRoot) {
    if (!j.isObject()) return fail(where, "a key object is expected");
    if (!only(j, where, {"name", "volatile", "values", "keys"})) return false;
    if (!isRoot) {
      if (!text(j["name"], where + ".name", k.name)) return false;
      if (k.name.empty() || k.name.size() > kMaxKeyNameLength ||
          k.name.find(L'\\') != std::wstring::npos)
        return fail(where, "bad key name");
    } else if (j.isMember("name")) {
      return fail(where, "a hive has no name");
    }
    if (j.isMember("volatile")) {
      if (!j["volatile"].isBool()) return fail(where, "volatile must be true or false");
      k.isVolatile = j["volatile"].asBool();
    }
    if (j.isMember("values")) {
      const Json::Value& values = j["values"];
      if (!values.isArray()) return fail(where + ".values", "a list is expected");
      for (Json::ArrayIndex i = 0; i < values.size(); ++i) {
        RegistryValue v;
        const std::string w = where + ".values[" + std::to_string(i) + "]";
        if (!value(values[i], w, v)) return false;
        if (k.findValue(v.name) != nullptr) return fail(w, "the value name appears twice");
        k.values.push_back(std::move(v));
      }
    }
    if (j.isMember("keys")) {
      const Json::Value& keys = j["keys"];
      if (!keys.isArray()) return fail(where + ".keys", "a list is expected");
      for (Json::ArrayIndex i = 0; i < keys.size(); ++i) {
        RegKey sub;
        const std::string w = where + ".keys[" + std::to_string(i) + "]";
        if (!key(keys[i], w, sub, false)) return false;
        if (k.findSubkey(sub.name) != nullptr) return fail(w, "the key name appears twice");
        const std::wstring name = sub.name;
        RegKey& slot = k.addSubkey(name, sub.isVolatile);
        slot = std::move(sub);
      }
    }
    return true;
  }

  // One listed key: its path creates the keys down to it.
  bool entry(const std::string& path, const Json::Value& j, RegistryTree& tree,
             std::set<std::wstring>& listed) {
    const std::string where = "key \"" + path + "\"";
    if (!j.isObject()) return fail(where, "a key object is expected");
    if (!only(j, where, {"volatile", "values"})) return false;
    std::wstring wpath;
    if (!text(Json::Value(path), where, wpath)) return false;
    const auto parts = splitKeyPath(wpath);
    int hive = -1;
    if (!parts.empty())
      for (int h = 0; h < kRegistryHiveCount; ++h)
        if (parts[0] == hiveName(static_cast<RegistryHive>(h))) hive = h;
    if (hive < 0) return fail(where, "the path does not start with a hive (HKEY_CURRENT_USER, ...)");
    bool isVolatile = false;
    if (j.isMember("volatile")) {
      if (!j["volatile"].isBool()) return fail(where, "volatile must be true or false");
      isVolatile = j["volatile"].asBool();
    }
    RegKey* k = &tree.hives[hive];
    std::wstring folded = foldName(parts[0]);
    for (std::size_t i = 1; i < parts.size(); ++i) {
      if (parts[i].size() > kMaxKeyNameLength) return fail(where, "a key name is too long");
      const bool last = i + 1 == parts.size();
      k = &k->addSubkey(parts[i], last && isVolatile);
      folded += L'\\';
      folded += foldName(parts[i]);
    }
    if (!listed.insert(folded).second) return fail(where, "the key is listed twice");
    if (j.isMember("values")) {
      const Json::Value& values = j["values"];
      if (!values.isArray()) return fail(where + ".values", "a list is expected");
      for (Json::ArrayIndex i = 0; i < values.size(); ++i) {
        RegistryValue v;
        const std::string w = where + ".values[" + std::to_string(i) + "]";
        if (!value(values[i], w, v)) return false;
        if (k->findValue(v.name) != nullptr) return fail(w, "the value name appears twice");
        k->values.push_back(std::move(v));
      }
    }
    return true;
  }
};

}  // namespace

std::string serializeRegistry(const RegistryTree& tree, bool withVolatile) {
  Json::Value root(Json::objectValue);
  root["format"] = kFormat;
  root["version"] = kVersion;
  Json::Value keys(Json::objectValue);
  for (int h = 0; h < kRegistryHiveCount; ++h) {
    const RegKey& hive = tree.hives[h];
    const std::wstring name = hiveName(static_cast<RegistryHive>(h));
    if (!hive.values.empty()) listKeys(RegKey{name, false, {}, hive.values}, name, withVolatile, keys);
    for (const auto& k : hive.subkeys)
      if (withVolatile || !k.isVolatile) listKeys(k, name + L"\\" + k.name, withVolatile, keys);
  }
  root["keys"] = keys;
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, root) + "\n";
}

bool parseRegistry(const std::string& text, RegistryTree& tree, std::string& error) {
  tree = RegistryTree{};
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["allowSpecialFloats"] = false;
  builder["rejectDupKeys"] = true;
  builder["failIfExtra"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  bool parsed = false;
  try {
    parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
  } catch (const std::exception& e) {
    // The parser throws where it gives up, such as nesting past its depth.
    errors = e.what();
  }
  if (!parsed) {
    while (!errors.empty() && (errors.back() == '\n' || errors.back() == ' ')) errors.pop_back();
    error = "not valid JSON: " + errors;
    return false;
  }
  Reader r;
  if (!root.isObject() || !root["format"].isString() || root["format"].asString() != kFormat) {
    error = "not a registry file (the member \"format\": \"vlt-registry\" is missing)";
    return false;
  }
  if (!root["version"].isInt() || root["version"].asInt() != kVersion) {
    error = "unsupported registry file version (this host reads version " +
            std::to_string(kVersion) + ")";
    return false;
  }
  if (!r.only(root, "file", {"format", "version", "keys", "hives"})) {
    error = r.error;
    return false;
  }
  if (root.isMember("keys")) {
    const Json::Value& keys = root["keys"];
    if (!keys.isObject()) {
      error = "keys: an object is expected";
      return false;
    }
    std::set<std::wstring> listed;
    for (const auto& path : keys.getMemberNames()) {
      if (!r.entry(path, keys[path], tree, listed)) {
        error = r.error;
        tree = RegistryTree{};
        return false;
      }
    }
  }
  if (root.isMember("hives")) {
    const Json::Value& hives = root["hives"];
    if (!hives.isObject() || root.isMember("keys")) {
      error = "hives: an object is expected, and no \"keys\" beside it";
      tree = RegistryTree{};
      return false;
    }
    for (const auto& name : hives.getMemberNames()) {
      int found = -1;
      for (int h = 0; h < kRegistryHiveCount; ++h)
        if (wideToUtf8(hiveName(static_cast<RegistryHive>(h))) == name) found = h;
      if (found < 0) {
        error = "hives: unknown hive \"" + name + "\"";
        return false;
      }
      if (!r.key(hives[name], name, tree.hives[found], true)) {
        error = r.error;
        tree = RegistryTree{};
        return false;
      }
    }
  }
  return true;
}

}  // namespace vlt::host::detail
