// Texts and names: code-page test, by-layer/by-block names, linetype names
// and the steel-list tables that INI files replaced.
#include "acad/commandline.h"
#include "core/charcase.h"
#include "vltbase/ostream.h"
#include "vltbase/utilities.h"
#include "vltbase/vltbase.h"
#include "win/winnls.h"

#include <iterator>

// Runs the conversion only for its flag, without an output buffer. The test is against the
// system's ANSI code page, not 7-bit ASCII: under code page 1252 an "ä" passes.
bool vlt_convertableToAscii(const CString& text) {
  BOOL usedDefault = FALSE;
  WideCharToMultiByte(CP_ACP, 0, text.GetString(), -1, nullptr, 0, "?", &usedDefault);
  return usedDefault == FALSE;
}

// Returns 1 for by-block, 2 for by-layer and 0 for other names. The German and underscore
// spellings are rewritten in the caller's string: "VONLAYER" becomes "bylayer" and gives 2.
// "ByLayer" also gives 2 but keeps its spelling.
int vlt_check_By_Von(CString& name, int /*unused*/) {
  if (name.CompareNoCase(L"_BYLAYER") == 0 || name.CompareNoCase(L"VONLAYER") == 0)
    name = L"bylayer";
  else if (name.CompareNoCase(L"_BYBLOCK") == 0 || name.CompareNoCase(L"VONBLOCK") == 0)
    name = L"byblock";
  if (name.CompareNoCase(L"byblock") == 0) return 1;
  if (name.CompareNoCase(L"bylayer") == 0) return 2;
  return 0;
}

namespace {

// One linetype under its names: the German key used for lookup, the string id of the localised
// name, the standard name and the product's own name.
struct Linetype {
  const wchar_t* key;
  unsigned stringId;
  const wchar_t* standard;
  const wchar_t* product;  // null: the product name is left as it is
};

const Linetype kLinetypes[] = {
    {L"AUSGEZOGEN", 40, L"CONTINUOUS", nullptr},
    {L"STRICHLINIE", 41, L"DASHED", L"VLT_STRICHLINIE"},
    {L"VERDECKT", 42, L"HIDDEN", L"VLT_VERDECKT"},
    {L"MITTE", 43, L"CENTER", L"VLT_MITTE"},
    {L"PHANTOM", 44, L"PHANTOM", L"VLT_PHANTOM"},
    {L"PUNKT", 45, L"DOT", L"VLT_PUNKT"},
    {L"STRICHPUNKT", 46, L"DASHDOT", L"VLT_STRICHPUNKT"},
    {L"RAND", 47, L"BORDER", L"VLT_RAND"},
    {L"GETRENNT", 48, L"DIVIDE", L"VLT_GETRENNT"},
};

struct TableIni {
  const wchar_t* table;
  const wchar_t* ini;
};

// "vlttli_43.tab" is the name older drawings carry; the corrected
// "vltstli_43.tab" maps to the same file.
const TableIni kTables[] = {
    {L"vltstli_49.tab", L"din_1045.ini"},
    {L"vltstli_49_2008.tab", L"din_1045-1.ini"},
    {L"vltstli_39.tab", L"i_dm-2005.ini"},
    {L"vltstli_41.tab", L"sia_262.ini"},
    {L"vlttli_43.tab", L"oen_4700.ini"},
    {L"vltstli_43.tab", L"oen_4700.ini"},
    {L"vltstli_44.tab", L"bs_8110.ini"},
    {L"vltstli_46.tab", L"s_bbk-94.ini"},
    {L"vltstli_47.tab", L"ns_ec.ini"},
    {L"vltstli_358.tab", L"sfs_en1992-2004.ini"},
    {L"vltstli_385.tab", L"hzn_ec.ini"},
    {L"vltstli_386.tab", L"sist_ec.ini"},
};

}  // namespace

namespace {

// Ignores case. The result points into the static table, so it stays valid and must not be freed.
const Linetype* linetypeOf(std::wstring_view key) {
  for (const Linetype& entry : kLinetypes) {
    if (vlt::host::compareNoCase(key, entry.key) == 0) return &entry;
  }
  return nullptr;
}

}  // namespace

// An unknown key leaves all three outputs as they were, so the caller has to preset them.
// By-layer, by-block and empty keys set standard and localised but leave product alone.
void vlt_getLocalizedLinetype(CString key, CString& standard, CString& localised, CString& product) {
  CString normalised = key;
  if (vlt_check_By_Von(normalised) != 0) {
    standard = normalised;
    localised = normalised;
    return;
  }
  if (key.IsEmpty()) {
    standard = L"CONTINUOUS";
    localised = L"CONTINUOUS";
    return;
  }
  if (const Linetype* entry = linetypeOf(key.GetString())) {
    // The key itself serves as the fallback text for the string id.
    localised = vlt_loadBaseString(entry->stringId, key);
    standard = entry->standard;
    if (entry->product) product = entry->product;
  }
}

// The key is a copy, so rewriting "VONBLOCK" to "byblock" doesn't reach the caller. An unknown key
// gives an empty string.
CString vlt_getStandardLinetype(CString key) {
  if (vlt_check_By_Von(key) != 0) return key;
  if (key.IsEmpty()) return CString(L"CONTINUOUS");
  const Linetype* entry = linetypeOf(key.GetString());
  return entry != nullptr ? CString(entry->standard) : CString();
}

// Looks in the table only: by-layer names, an empty key and unknown keys give null here. A result
// is a literal that needs no release.
const wchar_t* vlt_standardLinetypeOfKey(const wchar_t* key) {
  if (key == nullptr) return nullptr;
  const Linetype* entry = linetypeOf(key);
  return entry != nullptr ? entry->standard : nullptr;
}

// Returns 1 when the table name is known, else 0. ini is both input and output: a known table
// overwrites it, and an unknown one keeps what the caller put there.
int vltStliTab2Ini(const CString& table, CString& ini, int report) {
  int found = 0;
  for (const TableIni& entry : kTables) {
    if (table.CompareNoCase(entry.table) == 0) {
      ini = entry.ini;
      found = 1;
      break;
    }
  }
  // The default applies only if the caller supplied no name of its own.
  if (!found && ini.IsEmpty()) ini = L"DIN_1045.INI";
  if (report) {
    CString message;
    // The table must come before the ini name, as the two %s are filled by position; a translated
    // text has to keep that order.
    message.Format(vlt_loadBaseString(49, CString(L"%s wurde durch %s ersetzt")).GetString(), table, ini);
    vltBeep << message << kVltHint;
  }
  return found;
}

// Compares the whole string, so a name with a directory in front is not mapped. Other names stay
// unchanged.
void vltStliMapIni(CString& ini) {
  if (ini.CompareNoCase(L"fin_ec.ini") == 0 || ini.CompareNoCase(L"fin.ini") == 0) ini = L"sfs_en1992-2004.ini";
}
