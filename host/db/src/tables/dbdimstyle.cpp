// Dimension styles: the variables by name, filed whole in both forms.
#include "db/dbsymtb.h"

#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "database/dbinternal.h"
#include "filers/dxfgroups.h"
#include "db/dimvars.h"

#include <cmath>

using vlt::db::dimvars::Kind;
using vlt::host::ResbufValue;

namespace {

struct DimDefault {
  const ACHAR* name;
  double value;
};
// Used by the constructor and again at the start of a DXF read. Each value is a double whatever
// type its member has: the separator L'.' is kept as 46.0, and dimlwd() casts -2 back to a line
// weight. The names are in upper case already, so they serve as keys without folding.
constexpr DimDefault kDimDefaults[] = {
    {L"DIMDEC", 2}, {L"DIMDSEP", L'.'}, {L"DIMLFAC", 1.0}, {L"DIMRND", 0.0}, {L"DIMALTD", 2},
    {L"DIMLWD", -2}, {L"DIMTXT", 2.5}, {L"DIMSCALE", 1.0}, {L"DIMASZ", 2.5}, {L"DIMTFILL", 0},
    {L"DIMCLRD", 0}, {L"DIMCLRT", 0}, {L"DIMTFILLCLR", 0}, {L"DIMEXO", 0.625}, {L"DIMEXE", 1.25},
    {L"DIMGAP", 0.625}, {L"DIMTAD", 1}, {L"DIMTIH", 0}, {L"DIMTOH", 0},
};

// Groups of variables of other names: the name, then the value.
constexpr int kOtherNameCode = 300;
constexpr int kOtherValueCode = 460;

// These are the kinds setIdVariable takes. The text style is an id as well, but it is kept in
// mTextStyle and has its own members.
bool isRecordKind(Kind kind) { return kind == Kind::kBlock || kind == Kind::kLinetype; }

// The name of a record without opening it.
std::wstring dimStyleNameOf(AcDbObjectId id) {
  // A null id, a stub with no object and an object that is not a table record all give an empty
  // name, for which dxfOutFields writes no group.
  AcDbStub* s = static_cast<AcDbStub*>(id);
  AcDbSymbolTableRecord* rec = s == nullptr ? nullptr : AcDbSymbolTableRecord::cast(s->object);
  if (rec == nullptr) return std::wstring();
  vlt::db::FilingScope scope(rec);
  return rec->getName();
}

// A number a 16-bit group cannot hold is written as 0.
Adesk::Int16 int16Of(double v) {
  // The range is tested on the double, because casting a value out of range is undefined. Nothing
  // is clamped: 40000 gives 0, not 32767, and 2.9 gives 2.
  return std::isfinite(v) && v >= -32768.0 && v <= 32767.0 ? Adesk::Int16(v) : Adesk::Int16(0);
}
Adesk::Int32 int32Of(double v) {
  return std::isfinite(v) && v >= -2147483648.0 && v <= 2147483647.0 ? Adesk::Int32(v) : Adesk::Int32(0);
}

// A group that holds no string and a null string both come back empty, so callers need to test for
// emptiness alone.
std::wstring textOf(AcDbDxfFiler* filer, const resbuf& item) {
  if (!vlt::host::dxfItemHolds(*filer, item, ResbufValue::String) || item.resval.rstring == nullptr)
    return std::wstring();
  return item.resval.rstring;
}

// The key a variable is kept under: the name as it stands when it is in
// upper case already (as the members and the draw code ask), else its
// upper-case copy in `folded`.
std::wstring_view keyOf(const ACHAR* name, std::wstring& folded) {
  // The view points into `name` or into `folded`, so both must outlive it; callers therefore
  // declare the string before they ask for the key. "DIMTXT" is looked up as it stands, while
  // "dimtxt" is copied and folded first.
  const std::wstring_view text(name);
  if (vlt::db::isUpperName(text)) return text;
  folded = vlt::db::upperName(std::wstring(text));
  return folded;
}

}  // namespace

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord() {
  for (const DimDefault& d : kDimDefaults) mVars[d.name] = d.value;
}

bool AcDbDimStyleTableRecord::getVariable(const ACHAR* name, double& value) const {
  assertReadEnabled();
  if (name == nullptr) return false;
  std::wstring folded;
  auto it = mVars.find(keyOf(name, folded));
  // `value` is left untouched for an unknown name. The numeric members rely on this: they start
  // from 0 and do not look at the result.
  if (it == mVars.end()) return false;
  value = it->second;
  return true;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::setVariable(const ACHAR* name, double value) {
  if (name == nullptr || *name == 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  // The key must be in upper case, since keyOf looks up no other form. Names outside the dimvars
  // table are taken too, and go to DXF as pairs of a name and a value.
  mVars[vlt::db::upperName(name)] = value;
  return Acad::eOk;
}

bool AcDbDimStyleTableRecord::getTextVariable(const ACHAR* name, std::wstring& value) const {
  assertReadEnabled();
  if (name == nullptr) return false;
  std::wstring folded;
  auto it = mTexts.find(keyOf(name, folded));
  if (it == mTexts.end()) return false;
  value = it->second;
  return true;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::setTextVariable(const ACHAR* name, const ACHAR* value) {
  if (name == nullptr || *name == 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  // A null value is stored as empty text and does not remove the variable: getTextVariable still
  // answers true for it.
  mTexts[vlt::db::upperName(name)] = value != nullptr ? value : L"";
  return Acad::eOk;
}

bool AcDbDimStyleTableRecord::getIdVariable(const ACHAR* name, AcDbObjectId& value) const {
  assertReadEnabled();
  if (name == nullptr) return false;
  std::wstring folded;
  const std::wstring_view key = keyOf(name, folded);
  if (auto it = mIds.find(key); it != mIds.end()) {
    value = it->second;
    return true;
  }
  // With no id kept, a block variable may still be held by name. The name is looked up in the
  // record's database at each call and the id is not stored, so an arrow named before its block
  // exists is found once the block is there. Line types are not looked up this way.
  const vlt::db::dimvars::Variable* v = vlt::db::dimvars::byName(key);
  auto named = mTexts.find(key);
  if (v == nullptr || v->kind != Kind::kBlock || named == mTexts.end() || database() == nullptr) return false;
  AcDbBlockTable* blocks = nullptr;
  if (database()->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return false;
  AcDbObjectId id;
  const bool found = blocks->getAt(named->second.c_str(), id) == Acad::eOk;
  blocks->close();
  if (found) value = id;
  return found;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::setIdVariable(const ACHAR* name, AcDbObjectId value) {
  if (name == nullptr || *name == 0) return Acad::eInvalidInput;
  const std::wstring key = vlt::db::upperName(name);
  const vlt::db::dimvars::Variable* v = vlt::db::dimvars::byName(key);
  // Refuses names that are unknown or of another kind; setVariable, in contrast, takes any name
  // that is not empty.
  if (v == nullptr || !isRecordKind(v->kind)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // The text goes whether the id is null or not. If it stayed after a null id, getIdVariable would
  // find the block by its name again and the variable would not be cleared.
  mTexts.erase(key);
  if (value.isNull())
    mIds.erase(key);
  else
    mIds[key] = value;
  return Acad::eOk;
}

// Defines a getter and a setter over mVars for one named variable. The setter's value passes
// through a double and the getter casts it back, so a DIMDEC of 2.7 stored through setVariable
// reads as 2. A variable that is not kept reads as 0.
#define VLT_DIM_VAR(TYPE, GET, SET, NAME)                                    \
  TYPE AcDbDimStyleTableRecord::GET() const {                                \
    double v = 0;                                                            \
    getVariable(NAME, v);                                                    \
    return TYPE(v);                                                          \
  }                                                                          \
  Acad::ErrorStatus AcDbDimStyleTableRecord::SET(TYPE v) { return setVariable(NAME, double(v)); }
VLT_DIM_VAR(int, dimdec, setDimdec, L"DIMDEC")
VLT_DIM_VAR(wchar_t, dimdsep, setDimdsep, L"DIMDSEP")
VLT_DIM_VAR(double, dimlfac, setDimlfac, L"DIMLFAC")
VLT_DIM_VAR(double, dimrnd, setDimrnd, L"DIMRND")
VLT_DIM_VAR(int, dimaltd, setDimaltd, L"DIMALTD")
VLT_DIM_VAR(AcDb::LineWeight, dimlwd, setDimlwd, L"DIMLWD")
VLT_DIM_VAR(double, dimtxt, setDimtxt, L"DIMTXT")
VLT_DIM_VAR(double, dimscale, setDimscale, L"DIMSCALE")
VLT_DIM_VAR(double, dimasz, setDimasz, L"DIMASZ")
VLT_DIM_VAR(int, dimtfill, setDimtfill, L"DIMTFILL")
VLT_DIM_VAR(Adesk::UInt16, dimclrdIndex, setDimclrdIndex, L"DIMCLRD")
VLT_DIM_VAR(Adesk::UInt16, dimclrtIndex, setDimclrtIndex, L"DIMCLRT")
VLT_DIM_VAR(Adesk::UInt16, dimtfillclrIndex, setDimtfillclrIndex, L"DIMTFILLCLR")
#undef VLT_DIM_VAR

AcDbObjectId AcDbDimStyleTableRecord::dimtxsty() const { assertReadEnabled(); return mTextStyle; }
Acad::ErrorStatus AcDbDimStyleTableRecord::setDimtxsty(AcDbObjectId v) { assertWriteEnabled(); mTextStyle = v; return Acad::eOk; }

// The binary record: the text style, the numbers by name, then the texts
// and the records by name (records written before the style kept them end
// after the numbers).
Acad::ErrorStatus AcDbDimStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // dwgInFields reads these parts in the same order, and nothing but the counts tells where one
  // ends, so a change here needs the same change there.
  filer->writeHardPointerId(AcDbHardPointerId(mTextStyle));
  filer->writeUInt32(Adesk::UInt32(mVars.size()));
  for (const auto& [name, value] : mVars) {
    filer->writeString(name.c_str());
    filer->writeDouble(value);
  }
  filer->writeUInt32(Adesk::UInt32(mTexts.size()));
  for (const auto& [name, value] : mTexts) {
    filer->writeString(name.c_str());
    filer->writeString(value.c_str());
  }
  filer->writeUInt32(Adesk::UInt32(mIds.size()));
  for (const auto& [name, id] : mIds) {
    filer->writeString(name.c_str());
    filer->writeHardPointerId(AcDbHardPointerId(id));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // The defaults are not put back here, unlike in dxfInFields: the binary record lists all of
  // mVars, so a variable it lacks was not kept when it was written.
  mVars.clear();
  mTexts.clear();
  mIds.clear();
  AcDbHardPointerId style;
  filer->readHardPointerId(&style);
  mTextStyle = style;
  auto* binary = dynamic_cast<vlt::host::BinaryDwgFiler*>(filer);
  // Reads a count and fails the filer when the remaining data cannot hold that many entries, so a
  // damaged count stops the read before its loop starts. At 8 bytes an entry, a count of 1000 asks
  // for 8000 bytes.
  auto count = [&](Adesk::UInt32& n) {
    filer->readUInt32(&n);
    // Each entry takes at least a name's length and a value.
    if (binary != nullptr && !binary->mayHold(n, 8)) filer->setFilerStatus(Acad::eInvalidInput);
    return filer->filerStatus() == Acad::eOk;
  };
  auto name = [&](std::wstring& out) {
    ACHAR* text = nullptr;
    filer->readString(&text);
    // The text is copied before it is freed, as the string read belongs to the caller. An empty
    // name answers false, though it has been taken from the filer.
    out = text != nullptr ? text : L"";
    acdbFree(text);
    return filer->filerStatus() == Acad::eOk && !out.empty();
  };
  Adesk::UInt32 n = 0;
  if (!count(n)) return filer->filerStatus();
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    std::wstring key;
    const bool named = name(key);
    double value = 0;
    // Read even when the name was empty, so that the next entry starts at its own name; the
    // nameless entry is then dropped.
    filer->readDouble(&value);
    if (named && filer->filerStatus() == Acad::eOk) mVars[key] = value;
  }
  // A record that ends after its numbers leaves mTexts and mIds empty, as cleared above.
  if (binary != nullptr && binary->atEnd()) return filer->filerStatus();
  if (!count(n)) return filer->filerStatus();
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    std::wstring key, value;
    const bool named = name(key);
    // The result is not used, because an empty text is a proper value; a failed read shows in the
    // filer's status.
    name(value);
    if (named && filer->filerStatus() == Acad::eOk) mTexts[key] = value;
  }
  if (!count(n)) return filer->filerStatus();
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    std::wstring key;
    const bool named = name(key);
    AcDbHardPointerId id;
    filer->readHardPointerId(&id);
    if (named && filer->filerStatus() == Acad::eOk && !id.isNull()) mIds[key] = id;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
  filer->dwgVersion(version, maintenance);
  const bool r12 = version < AcDb::kDHL_1015;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbDimStyleTableRecord");
  filer->writeString(AcDb::kDxfSymbolTableName, getName());
  filer->writeInt16(70, 0);
  for (const vlt::db::dimvars::Variable& v : vlt::db::dimvars::all()) {
    // A variable that is not kept gets no group, and dxfInFields then gives it its default, if it
    // has one. Numbers are also left out for versions before the variable's `since`.
    const auto number = mVars.find(v.name);
    const bool held = number != mVars.end();
    switch (v.kind) {
      case Kind::kReal:
        if (held && version >= v.since) filer->writeDouble(v.code, number->second);
        break;
      case Kind::kInt16:
        if (held && version >= v.since) filer->writeInt16(v.code, int16Of(number->second));
        break;
      case Kind::kInt32:
        if (held && version >= v.since) filer->writeInt32(v.code, int32Of(number->second));
        break;
      case Kind::kBool:
        if (held && version >= v.since) filer->writeBool(v.code, number->second != 0.0);
        break;
      case Kind::kText:
        if (auto it = mTexts.find(v.name); it != mTexts.end()) filer->writeString(v.code, it->second.c_str());
        break;
      case Kind::kTextStyle:
        if (!mTextStyle.isNull() && version >= v.since) filer->writeObjectId(v.code, mTextStyle);
        break;
      case Kind::kBlock:
      case Kind::kLinetype: {
        if (r12) {
          // In these versions an arrow or line type goes out by name, so a variable without a name
          // group is left out.
          if (v.r12NameCode == 0) break;
          std::wstring block;
          // The id comes before the text, so a block renamed since it was set is written under its
          // present name. The kept text serves when there is no id.
          if (auto it = mIds.find(v.name); it != mIds.end())
            block = dimStyleNameOf(it->second);
          else if (auto named = mTexts.find(v.name); named != mTexts.end())
            block = named->second;
          if (!block.empty()) filer->writeString(v.r12NameCode, block.c_str());
          break;
        }
        AcDbObjectId id;
        // getIdVariable also finds a block by its kept name, so an arrow held as text goes out as
        // an id when its block exists. The name group is used when none is found or the version is
        // before `since`.
        if (version >= v.since && getIdVariable(v.name, id) && !id.isNull())
          filer->writeObjectId(v.code, id);
        else if (auto named = mTexts.find(v.name); named != mTexts.end() && v.r12NameCode != 0)
          filer->writeString(v.r12NameCode, named->second.c_str());  // no block of that name
        break;
      }
    }
  }
  // Variables of other names.
  for (const auto& [name, value] : mVars) {
    // Names in the dimvars table were dealt with above, and dxfInFields does not take them from
    // this kind of pair.
    if (vlt::db::dimvars::byName(name) != nullptr) continue;
    filer->writeString(kOtherNameCode, name.c_str());
    filer->writeDouble(kOtherValueCode, value);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // What a file leaves out is the host's default.
  mVars.clear();
  for (const DimDefault& d : kDimDefaults) mVars[d.name] = d.value;
  mTexts.clear();
  mIds.clear();
  mTextStyle = AcDbObjectId();
  bool flagsRead = false;
  std::wstring otherName;
  return vlt::db::readDxfSubclass(filer, L"AcDbDimStyleTableRecord", [&](const resbuf& item) {
    const int code = item.restype;
    if (code == AcDb::kDxfSymbolTableName) {
      if (const std::wstring name = textOf(filer, item); !name.empty()) setName(name.c_str());
      return;
    }
    // The record's flags come first; a later 70 is the fill colour.
    if (code == 70 && !flagsRead) {
      flagsRead = true;
      return;
    }
    if (code == kOtherNameCode) {
      otherName = vlt::db::upperName(textOf(filer, item));
      return;
    }
    if (code == kOtherValueCode) {
      // A value with no name before it is dropped, and so is one for a variable that has a group
      // of its own. Clearing the name lets it serve one value: after groups 300, 460, 460 the
      // first value is kept and the second ignored.
      if (!otherName.empty() && vlt::db::dimvars::byName(otherName) == nullptr) mVars[otherName] = item.resval.rreal;
      otherName.clear();
      return;
    }
    const vlt::db::dimvars::Variable* v = vlt::db::dimvars::byCode(code);
    if (v == nullptr) return;
    if (v->r12NameCode == code) {
      // An arrow by its name (R12, and writers of later versions that keep it).
      const std::wstring block = textOf(filer, item);
      // An id wins over a name in whichever order they come: a name after an id is ignored here,
      // and an id after a name erases it below.
      if (!block.empty() && mIds.find(v->name) == mIds.end()) mTexts[v->name] = block;
      return;
    }
    // resval is a union, so each kind must read the member that its group's type fills.
    switch (v->kind) {
      case Kind::kReal: mVars[v->name] = item.resval.rreal; break;
      case Kind::kInt16: mVars[v->name] = item.resval.rint; break;
      case Kind::kInt32: mVars[v->name] = item.resval.rlong; break;
      case Kind::kBool: mVars[v->name] = item.resval.rint != 0 ? 1.0 : 0.0; break;
      case Kind::kText: mTexts[v->name] = textOf(filer, item); break;
      case Kind::kTextStyle:
        if (vlt::host::dxfItemHolds(*filer, item, ResbufValue::Name)) acdbGetObjectId(mTextStyle, item.resval.rlname);
        break;
      case Kind::kBlock:
      case Kind::kLinetype: {
        AcDbObjectId id;
        if (!vlt::host::dxfItemHolds(*filer, item, ResbufValue::Name)) break;
        // An id that is null or cannot be resolved changes nothing, so a name read earlier stays
        // in use.
        if (acdbGetObjectId(id, item.resval.rlname) == Acad::eOk && !id.isNull()) {
          mIds[v->name] = id;
          mTexts.erase(v->name);
        }
        break;
      }
    }
  });
}
