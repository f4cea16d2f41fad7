// Filed by hand: a part after a marker word that the oldest records lack, read when the word is there.
// The records of VLT_CCSysPar. Their head holds texts cut to fixed widths;
// a record from the extension on holds its marker and a tail, a part of its
// own described on the kit with its own version. The DXF reader takes its
// items by position; the kit's `shielded` gives the filers their boundary,
// its positional reader the DXF items.
#include "vltdocument/syspar.h"

#include "acad/resbuf.h"
#include "core/acstring.h"
#include "core/textcodec.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "common/appname.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/positionaldxf.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kLongTextWidth = 260;
constexpr std::size_t kProjectNameWidth = 72;
constexpr std::size_t kCodeTextBytes = 15;

template <std::size_t N>
void setWide(wchar_t (&field)[N], std::wstring_view text, std::size_t width) {
  std::fill(std::begin(field), std::end(field), L'\0');
  const std::size_t n = std::min({text.size(), width, N - 1});
  std::copy_n(text.begin(), n, field);
}

// A code text: the 8-bit form of `text`, cut to 15 bytes.
void setCodeText(char (&field)[16], std::wstring_view text) {
  std::memset(field, 0, sizeof field);
  const std::string bytes = vlt::host::wideToAnsi(text);
  std::memcpy(field, bytes.data(), std::min(bytes.size(), kCodeTextBytes));
}

std::wstring wideCodeText(const char (&field)[16]) {
  return vlt::host::ansiToWide(std::string_view(field, strnlen(field, sizeof field)));
}


// The version text the writers file: the one to save, or, while there is
// none, the one read, so that a record read and written again keeps its text.
const std::wstring& versionTextToWrite(const ccsys& c) {
  return c.saveVersionString.empty() ? c.versionString : c.saveVersionString;
}

// The 132 bytes of the save version text: Windows-1252, cut, zero-padded.
std::string saveVersionBytes(const std::wstring& text) {
  std::string bytes = vlt::host::wideToAnsi(text);
  bytes.resize(VLT_CCSysPar::kSaveVersionBytes, '\0');
  return bytes;
}

// --- binary record --------------------------------------------------------

template <std::size_t N>
void readWide(AcDbDwgFiler& filer, wchar_t (&field)[N], std::size_t width) {
  AcString text;
  const Acad::ErrorStatus es = filer.readString(text);
  VLT_ASSERT_STATUS(es);
  setWide(field, es == Acad::eOk && text.kACharPtr() != nullptr ? std::wstring_view(text.kACharPtr()) : L"", width);
}

void readInt(AcDbDwgFiler& filer, std::int32_t& value) {
  Adesk::Int32 stored = 0;
  VLT_ASSERT_STATUS(filer.readInt32(&stored));
  value = stored;
}

template <class E>
void readEnum(AcDbDwgFiler& filer, E& value) {
  std::int32_t stored = 0;
  readInt(filer, stored);
  value = static_cast<E>(stored);
}

void readBool(AcDbDwgFiler& filer, std::int32_t& value) {
  Adesk::Boolean stored = 0;
  VLT_ASSERT_STATUS(filer.readBoolean(&stored));
  value = static_cast<std::int32_t>(stored);
}

void readReal(AcDbDwgFiler& filer, double& value) { VLT_ASSERT_STATUS(filer.readDouble(&value)); }

void readCodeText(AcDbDwgFiler& filer, char (&field)[16]) {
  AcString text;
  const Acad::ErrorStatus es = filer.readString(text);
  VLT_ASSERT_STATUS(es);
  setCodeText(field, es == Acad::eOk && text.kACharPtr() != nullptr ? std::wstring_view(text.kACharPtr()) : L"");
}

// --- DXF record -----------------------------------------------------------

// The items of the record's head by position, through the kit's reader,
// into its fields. The first item of another kind ends the record with its
// field and all later ones unchanged.
class RecordReader {
 public:
  explicit RecordReader(AcDbDxfFiler& filer) : in_(filer) {}

  bool failed() const { return !in_.ok(); }

  template <std::size_t N>
  void text(wchar_t (&field)[N], std::size_t width) {
    CString value;
    if (!failed() && in_.text(value)) setWide(field, static_cast<const wchar_t*>(value), width);
  }
  void integer(std::int32_t& field) {
    Adesk::Int32 value = 0;
    if (!failed() && in_.int32(value)) field = value;
  }
  template <class E>
  void enumeration(E& field) {
    std::int32_t value = field;
    integer(value);
    field = static_cast<E>(value);
  }
  void real(double& field) {
    if (!failed()) in_.real(field);
  }
  void skip() {
    if (!failed()) in_.skip();
  }

 private:
  vlt::kit::PositionalDxfReader in_;
};

// --- the tail -------------------------------------------------------------

// The record's tail after the extension marker: its version, then the
// fields each version added, filed from that version on.
struct Tail {
  ccsys* d = nullptr;
  static void describe(vlt::kit::Fields<Tail>& f);
};

// A code text (8 bits, at most 15 bytes): a text in both formats, DXF group 1.
struct CodeText {
  char (ccsys::*field)[16];
  void dwgOut(const Tail& t, AcDbDwgFiler& filer) const {
    VLT_ASSERT_STATUS(filer.writeString(wideCodeText(t.d->*field).c_str()));
  }
  void dwgIn(Tail& t, AcDbDwgFiler& filer, int) const { readCodeText(filer, t.d->*field); }
  void dxfOut(const Tail& t, AcDbDxfFiler& filer) const {
    VLT_ASSERT_STATUS(filer.writeString(1, wideCodeText(t.d->*field).c_str()));
  }
  bool dxfIn(Tail& t, AcDbDxfFiler& filer, int) const {
    CString value;
    if (!vlt::kit::PositionalDxfReader(filer).text(value)) return false;
    setCodeText(t.d->*field, static_cast<const wchar_t*>(value));
    return true;
  }
};

// The version text: binary its 132 bytes (Windows-1252, zero-padded), DXF
// group 300; a reader keeps it as the text read.
struct SaveVersion {
  void dwgOut(const Tail& t, AcDbDwgFiler& filer) const {
    const std::string bytes = saveVersionBytes(versionTextToWrite(*t.d));
    VLT_ASSERT_STATUS(filer.writeBytes(bytes.data(), bytes.size()));
  }
  void dwgIn(Tail& t, AcDbDwgFiler& filer, int) const {
    char bytes[VLT_CCSysPar::kSaveVersionBytes] = {};
    VLT_ASSERT_STATUS(filer.readBytes(bytes, sizeof bytes));
    t.d->versionString = vlt::host::ansiToWide(std::string_view(bytes, strnlen(bytes, sizeof bytes)));
  }
  void dxfOut(const Tail& t, AcDbDxfFiler& filer) const {
    VLT_ASSERT_STATUS(filer.writeString(300, versionTextToWrite(*t.d).c_str()));
  }
  bool dxfIn(Tail& t, AcDbDxfFiler& filer, int) const {
    CString value;
    if (!vlt::kit::PositionalDxfReader(filer).text(value)) return false;
    t.d->versionString = static_cast<const wchar_t*>(value);
    return true;
  }
};

// The flags as a binary chunk of their own bytes (vltbase's chunk).
struct Flags {
  void dwgOut(const Tail& t, AcDbDwgFiler& filer) const {
    VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(VLT_CBinaryChunk<std::int32_t>(t.d->flags), &filer));
  }
  void dwgIn(Tail& t, AcDbDwgFiler& filer, int) const {
    VLT_CBinaryChunk<std::int32_t> flags(t.d->flags);
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(flags, &filer));
    t.d->flags = flags.value();
  }
  void dxfOut(const Tail& t, AcDbDxfFiler& filer) const {
    VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(VLT_CBinaryChunk<std::int32_t>(t.d->flags), &filer));
  }
  bool dxfIn(Tail& t, AcDbDxfFiler& filer, int) const {
    VLT_CBinaryChunk<std::int32_t> flags(t.d->flags);
    if (vlt_dxfInBinaryChunk(flags, &filer) != Acad::eOk) {
      filer.setFilerStatus(Acad::eInvalidDxfCode);
      return false;
    }
    t.d->flags = flags.value();
    return true;
  }
};

void Tail::describe(vlt::kit::Fields<Tail>& f) {
  using vlt::kit::Item;
  f.version(Item::Int32, VLT_CCSysPar::kVersion, {90, Item::Int32}, vlt::doc::kAppName);
  f.field(L"switch C", [](Tail& t) -> std::int32_t& { return t.d->switchC; }, Item::Int32, 90);
  f.custom(L"code name", CodeText{&ccsys::codeName}, 2);
  f.field(L"parameter C", [](Tail& t) -> std::int32_t& { return t.d->intParamC; }, Item::Int32, 90).since(3, 0);
  f.custom(L"version text", SaveVersion{}, 4);
  f.custom(L"flags", Flags{}, 4);
  f.field(L"parameter D", [](Tail& t) -> std::int32_t& { return t.d->intParamD; }, Item::Int32, 90).since(5);
  f.custom(L"code category", CodeText{&ccsys::codeCategory}, 6);
  f.field(L"nation", [](Tail& t) -> std::int32_t& { return t.d->nation; }, Item::Boolean, {90, Item::Boolean})
      .since(7);
}

// The tail of the object's data, for its writers.
Tail tailOf(const ccsys& d) { return Tail{const_cast<ccsys*>(&d)}; }

}  // namespace

Acad::ErrorStatus VLT_CCSysPar::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    assertReadEnabled();
    AcDbObject::dwgOutFields(filer);
    const ccsys& d = m_data;
    VLT_ASSERT_STATUS(filer->writeString(d.longText));
    VLT_ASSERT_STATUS(filer->writeString(d.projectName));
    for (const std::int32_t value : {static_cast<std::int32_t>(d.systemType), static_cast<std::int32_t>(d.state),
                                     d.anzkn, d.maxkn, d.iachs, d.igdiv, d.intParamA, d.norm}) {
      VLT_ASSERT_STATUS(filer->writeInt32(value));
    }
    VLT_ASSERT_STATUS(filer->writeDouble(d.realParamA));
    VLT_ASSERT_STATUS(filer->writeBoolean(d.switchA != 0));
    VLT_ASSERT_STATUS(filer->writeBoolean(d.switchB != 0));
    VLT_ASSERT_STATUS(filer->writeDouble(d.realParamB));
    VLT_ASSERT_STATUS(filer->writeBoolean(d.switchC != 0));
    VLT_ASSERT_STATUS(filer->writeInt32(d.intParamB));
    VLT_ASSERT_STATUS(filer->writeInt32(kExtensionMarker));
    return vlt::kit::writePartDwg(tailOf(d), *filer);
  });
}

Acad::ErrorStatus VLT_CCSysPar::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eMakeMeProxy, [&]() -> Acad::ErrorStatus {
    assertWriteEnabled();
    const Acad::ErrorStatus base = AcDbObject::dwgInFields(filer);
    VLT_ASSERT_STATUS(base);
    if (base != Acad::eOk) return base;
    ccsys& d = m_data;
    readWide(*filer, d.longText, kLongTextWidth);
    readWide(*filer, d.projectName, kProjectNameWidth);
    readEnum(*filer, d.systemType);
    readEnum(*filer, d.state);
    for (std::int32_t* value : {&d.anzkn, &d.maxkn, &d.iachs, &d.igdiv, &d.intParamA, &d.norm}) readInt(*filer, *value);
    readReal(*filer, d.realParamA);
    readBool(*filer, d.switchA);
    readBool(*filer, d.switchB);
    readReal(*filer, d.realParamB);
    readBool(*filer, d.switchC);
    readInt(*filer, d.intParamB);

    std::memset(d.codeName, 0, sizeof d.codeName);
    std::memset(d.codeCategory, 0, sizeof d.codeCategory);
    d.nation = 0;
    // The oldest records end here: a marker that is not there (the data
    // ends) or not the marker leaves the rest unread.
    const Acad::ErrorStatus before = filer->filerStatus();
    Adesk::Int32 marker = 0;
    const bool markerRead = filer->readInt32(&marker) == Acad::eOk;
    if (!markerRead && before == Acad::eOk) filer->resetFilerStatus();
    if (!markerRead || marker != kExtensionMarker) {
      d.switchC = 1;
    } else {
      Tail tail{&d};
      const Acad::ErrorStatus tailRead = vlt::kit::readPartDwg(tail, *filer, kVersion);
      if (tailRead == vlt::kit::kNewerRecord) return tailRead;
    }
    if (d.codeName[0] == '\0') d.oldCodeNameFromNorm();
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CCSysPar::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    assertReadEnabled();
    const Acad::ErrorStatus base = AcDbObject::dxfOutFields(filer);
    if (base != Acad::eOk) return base;
    const ccsys& d = m_data;
    VLT_ASSERT_STATUS(filer->writeItem(AcDb::kDxfSubclass, L"VLT_CCSysPar"));
    VLT_ASSERT_STATUS(filer->writeString(1, d.longText));
    VLT_ASSERT_STATUS(filer->writeString(1, d.projectName));
    for (const std::int32_t value : {static_cast<std::int32_t>(d.systemType), static_cast<std::int32_t>(d.state),
                                     d.anzkn, d.maxkn, d.iachs, d.igdiv, d.intParamA, d.norm}) {
      VLT_ASSERT_STATUS(filer->writeInt32(90, value));
    }
    VLT_ASSERT_STATUS(filer->writeDouble(40, d.realParamA));
    VLT_ASSERT_STATUS(filer->writeBoolean(90, d.switchA != 0));
    VLT_ASSERT_STATUS(filer->writeBoolean(90, d.switchB != 0));
    VLT_ASSERT_STATUS(filer->writeDouble(40, d.realParamB));
    VLT_ASSERT_STATUS(filer->writeBoolean(90, d.switchC != 0));
    VLT_ASSERT_STATUS(filer->writeInt32(90, d.intParamB));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kDxfConstant));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kExtensionMarker));
    return vlt::kit::writePartDxf(tailOf(d), *filer);
  });
}

Acad::ErrorStatus VLT_CCSysPar::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(Acad::eMakeMeProxy, [&]() -> Acad::ErrorStatus {
    assertWriteEnabled();
    VLT_ASSERT_STATUS(AcDbObject::dxfInFields(filer));
    if (!filer->atSubclassData(L"VLT_CCSysPar")) return filer->filerStatus();
    ccsys& d = m_data;
    RecordReader in(*filer);
    in.text(d.longText, kLongTextWidth);
    in.text(d.projectName, kProjectNameWidth);
    in.enumeration(d.systemType);
    in.enumeration(d.state);
    for (std::int32_t* value : {&d.anzkn, &d.maxkn, &d.iachs, &d.igdiv, &d.intParamA, &d.norm}) in.integer(*value);
    in.real(d.realParamA);
    in.integer(d.switchA);
    in.integer(d.switchB);
    in.real(d.realParamB);
    in.integer(d.switchC);
    in.integer(d.intParamB);
    in.skip();
    if (in.failed()) return filer->filerStatus();

    std::memset(d.codeName, 0, sizeof d.codeName);
    std::memset(d.codeCategory, 0, sizeof d.codeCategory);
    d.nation = 0;
    std::int32_t marker = 0;
    if (!filer->atEndOfObject()) in.integer(marker);
    if (in.failed() || marker != kExtensionMarker) {
      d.switchC = 1;
    } else {
      Tail tail{&d};
      const Acad::ErrorStatus tailRead = vlt::kit::readPartDxf(tail, *filer, kVersion, vlt::kit::PositionalRules{});
      if (tailRead == vlt::kit::kNewerRecord) return tailRead;
    }
    if (d.codeName[0] == '\0') d.oldCodeNameFromNorm();
    return filer->filerStatus();
  });
}
