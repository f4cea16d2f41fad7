// Registry scripts: kept per module by id, parsed into a tree of keys and
// values, and written to or removed from HKEY_CLASSES_ROOT.
#include "atl/registryscript.h"

#include "atl/atlbase.h"
#include "core/modulehandle.h"
#include "win/winreg.h"

#include <cwctype>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vlt::atl {
namespace {

// Keeps a process-side list of scripts, and turns a script's text into registry changes.
// RegistryScript objects add and remove list entries under one mutex, and registryScript searches
// them by module and id. applyRegistryScript replaces the marks, has Parser build a tree of Key,
// and only then walks the tree with write or remove. UpdateRegistryFromResource joins the two
// halves for a module.
struct Entry {
  std::uint64_t token;
  // Address of the RegistryScript object itself; since that object lies in its module, the address
  // is enough to find the module.
  const void* anchor;
  // Null until registryScript first looks at the entry, which then keeps the handle.
  HMODULE module;
  UINT id;
  // Only the pointer is kept, so the text must outlive the entry.
  const wchar_t* text;
};

struct Scripts {
  std::mutex mutex;
  std::vector<Entry> entries;
  // Tokens are counted up and not reused, so a destructor removes just its own entry.
  std::uint64_t next = 1;
};

Scripts& scripts() {
  // Built on first use, so static RegistryScript objects may call this in any order of
  // initialisation. As it is complete before their constructors end, it is also destroyed after
  // them.
  static Scripts instance;
  return instance;
}

struct Key {
  std::wstring name;
  bool noRemove = false;
  bool forceRemove = false;
  // Unset means the script gives no default value, and write then leaves the default alone; an
  // empty text is still a value to write.
  std::optional<std::wstring> value;
  std::vector<std::pair<std::wstring, std::wstring>> values;
  std::vector<Key> keys;
};

// Recursive descent over the text with one position, m_at, that only moves forward. A false from
// any method ends the whole parse. The text is held by reference and must outlive the parser.
class Parser {
 public:
  explicit Parser(const std::wstring& text) : m_text(text) {}

  // The keys under the one root key, HKCR.
  bool parse(std::vector<Key>& keys) {
    const std::optional<std::wstring> root = token();
    if (!root || (*root != L"HKCR" && *root != L"HKEY_CLASSES_ROOT")) return false;
    if (!body(keys)) return false;
    return !token().has_value();
  }

 private:
  // "{" keys and values "}"
  bool body(std::vector<Key>& keys) {
    if (token() != std::optional<std::wstring>(L"{")) return false;
    for (;;) {
      std::optional<std::wstring> t = token();
      if (!t) return false;
      if (*t == L"}") return true;
      if (*t == L"val") return false;  // only inside a key
      Key key;
      if (!keyFrom(*t, key)) return false;
      keys.push_back(std::move(key));
    }
  }
  // Reads one key whose first token, `t`, the caller has already taken. It calls itself for the
  // keys inside the braces, so the depth of the script is the depth of the recursion.
  bool keyFrom(std::wstring t, Key& key) {
    // Flags may be combined in either order; each one read moves on to the next token, until one
    // is left as the name.
    for (;;) {
      if (t == L"NoRemove") {
        key.noRemove = true;
      } else if (t == L"ForceRemove") {
        key.forceRemove = true;
      } else {
        break;
      }
      std::optional<std::wstring> next = token();
      if (!next) return false;
      t = *next;
    }
    // A brace or "=" here means the name is missing, as in "NoRemove = s 'x'".
    if (t == L"{" || t == L"}" || t == L"=") return false;
    key.name = t;
    if (peek() == L'=') {
      token();
      if (!stringValue(key.value.emplace())) return false;
    }
    if (peek() != L'{') return true;
    token();
    for (;;) {
      std::optional<std::wstring> inner = token();
      if (!inner) return false;
      if (*inner == L"}") return true;
      if (*inner == L"val") {
        std::optional<std::wstring> name = token();
        std::wstring value;
        if (!name || token() != std::optional<std::wstring>(L"=") || !stringValue(value)) return false;
        key.values.emplace_back(*name, value);
        continue;
      }
      Key child;
      if (!keyFrom(*inner, child)) return false;
      key.keys.push_back(std::move(child));
    }
  }
  // "s 'text'"
  bool stringValue(std::wstring& value) {
    if (token() != std::optional<std::wstring>(L"s")) return false;
    skipSpace();
    // token() would accept a bare word as well, so the quote is checked first: "s text" fails, "s
    // 'text'" passes.
    if (m_at >= m_text.size() || m_text[m_at] != L'\'') return false;
    std::optional<std::wstring> text = token();
    if (!text) return false;
    value = *text;
    return true;
  }
  void skipSpace() {
    while (m_at < m_text.size() && std::iswspace(static_cast<wint_t>(m_text[m_at]))) ++m_at;
  }
  wchar_t peek() {
    skipSpace();
    return m_at < m_text.size() ? m_text[m_at] : L'\0';
  }
  // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" from `at`: a key name.
  bool isGuidAt(std::size_t at) const {
    // The form has 38 characters: braces at offsets 0 and 37, dashes at 9, 14, 19 and 24, and hex
    // digits elsewhere. The length test comes first and keeps the indexing below within the text.
    if (at + 38 > m_text.size() || m_text[at + 37] != L'}') return false;
    for (std::size_t i = 1; i < 37; ++i) {
      const wchar_t c = m_text[at + i];
      const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
      if (dash ? c != L'-' : !std::iswxdigit(static_cast<wint_t>(c))) return false;
    }
    return true;
  }
  // A brace, "=", a class id, a quoted text ('' inside stands for '), or a word.
  std::optional<std::wstring> token() {
    skipSpace();
    if (m_at >= m_text.size()) return std::nullopt;
    const wchar_t c = m_text[m_at];
    // Must come before the single brace test, or a class id used as a key name would be read as
    // the start of a block.
    if (c == L'{' && isGuidAt(m_at)) {
      m_at += 38;
      return m_text.substr(m_at - 38, 38);
    }
    if (c == L'{' || c == L'}' || c == L'=') {
      ++m_at;
      return std::wstring(1, c);
    }
    if (c == L'\'') {
      std::wstring text;
      for (++m_at; m_at < m_text.size(); ++m_at) {
        if (m_text[m_at] == L'\'') {
          // A doubled quote adds one and reading goes on: 'It''s' gives It's.
          if (m_at + 1 < m_text.size() && m_text[m_at + 1] == L'\'') {
            text += L'\'';
            ++m_at;
            continue;
          }
          ++m_at;
          return text;
        }
        text += m_text[m_at];
      }
      return std::nullopt;  // unterminated
    }
    std::wstring word;
    // A quote does not end a word, so "s" needs a space before its text: s'x' is read as one word
    // and stringValue refuses it.
    while (m_at < m_text.size() && !std::iswspace(static_cast<wint_t>(m_text[m_at])) && m_text[m_at] != L'{' &&
           m_text[m_at] != L'}' && m_text[m_at] != L'=')
      word += m_text[m_at++];
    return word;
  }

  const std::wstring& m_text;
  std::size_t m_at = 0;
};

// A null `name` sets the key's default value. The size is in bytes and includes the terminator:
// "Apartment" gives (9 + 1) * sizeof(wchar_t).
bool setString(HKEY key, const wchar_t* name, const std::wstring& value) {
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool write(HKEY parent, const Key& key) {
  // The result is not looked at, because on a first registration there is no such key to delete.
  if (key.forceRemove) RegDeleteTreeW(parent, key.name.c_str());
  HKEY opened = nullptr;
  if (RegCreateKeyExW(parent, key.name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr) !=
      ERROR_SUCCESS)
    return false;
  bool ok = !key.value || setString(opened, nullptr, *key.value);
  // `ok` is tested before each call, so the first failure stops further writes below this key,
  // while the key is still closed. What was written before stays.
  for (const auto& [name, value] : key.values) ok = ok && setString(opened, name.c_str(), value);
  for (const Key& child : key.keys) ok = ok && write(opened, child);
  RegCloseKey(opened);
  return ok;
}

bool remove(HKEY parent, const Key& key) {
  // Deleting the tree ignores flags further down: a NoRemove child only stays if the keys above it
  // are NoRemove too.
  if (!key.noRemove) {
    const LSTATUS status = RegDeleteTreeW(parent, key.name.c_str());
    // A key that is already gone counts as removed, so a script can be removed twice.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
  }
  HKEY opened = nullptr;
  if (RegOpenKeyExW(parent, key.name.c_str(), 0, KEY_ALL_ACCESS, &opened) != ERROR_SUCCESS) return true;
  bool ok = true;
  // The call stands before `ok`, unlike in write, so one failure does not keep the other children
  // from being removed.
  for (const Key& child : key.keys) ok = remove(opened, child) && ok;
  RegCloseKey(opened);
  return ok;
}

}  // namespace

RegistryScript::RegistryScript(UINT id, const wchar_t* text) {
  Scripts& s = scripts();
  std::lock_guard lock(s.mutex);
  m_token = s.next++;
  s.entries.push_back({m_token, this, nullptr, id, text});
}

RegistryScript::~RegistryScript() {
  Scripts& s = scripts();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.entries, [this](const Entry& e) { return e.token == m_token; });
}

const wchar_t* registryScript(HMODULE module, UINT id) {
  Scripts& s = scripts();
  std::lock_guard lock(s.mutex);
  for (Entry& e : s.entries) {
    // The handle is looked up once per entry and then kept, under the same lock that guards the
    // list.
    if (e.module == nullptr) e.module = vlt::host::moduleHandleOf(e.anchor);
    if (e.module == module && e.id == id) return e.text;
  }
  return nullptr;
}

HRESULT applyRegistryScript(const std::wstring& script, const std::map<std::wstring, std::wstring>& replacements,
                            bool registering) {
  std::wstring text = script;
  for (const auto& [name, value] : replacements) {
    const std::wstring mark = L"%" + name + L"%";
    // The search goes on behind the inserted value, so a value that contains its own mark is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  std::vector<Key> keys;
  // The tree is complete before the registry is touched, which is why a script that does not parse
  // changes nothing.
  if (!Parser(text).parse(keys)) return E_INVALIDARG;
  bool ok = true;
  // Again the call comes first, so the remaining root entries are handled even after one has
  // failed.
  for (const Key& key : keys) ok = (registering ? write(HKEY_CLASSES_ROOT, key) : remove(HKEY_CLASSES_ROOT, key)) && ok;
  return ok ? S_OK : SELFREG_E_CLASS;
}

}  // namespace vlt::atl

// Needs the handle that Init stored, both to find the script and for the path put in place of
// "%MODULE%". Any nonzero bRegister registers.
HRESULT CComModule::UpdateRegistryFromResource(UINT id, BOOL bRegister) {
  const wchar_t* script = vlt::atl::registryScript(m_hInst, id);
  if (script == nullptr) return E_INVALIDARG;
  const std::wstring path = vlt::host::modulePath(m_hInst).wstring();
  return vlt::atl::applyRegistryScript(script, {{L"MODULE", path}}, bRegister != FALSE);
}
