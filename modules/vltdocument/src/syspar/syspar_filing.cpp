// Filed by hand: a tail after an extension marker that older records lack, its version inside the record.
// The records of VLT_CCSysPar. The record's tail depends on an extension
// marker and a version that may be missing, texts are cut to fixed widths
// and the DXF reader takes its items by position; the kit's `shielded`
// gives the filers their boundary, its hand-record head the binary tail's
// version, its positional reader the DXF items.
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
#include "vltbase/versionwarning.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/handrecord.h"
#include "vltmodulekit/positionaldxf.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kLongTextWidth = 260;
constexpr std::size_t kProjectNameWidth = 72;
constexpr std::size_t kCodeTextBytes = 15;

// The binary record's tail opens with its version (no base part, no subclass).
const vlt::kit::HandRecordHead kTailHead{L"VLT_CCSysPar", VLT_CCSysPar::kVersion, vlt::doc::kAppName};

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

// The items of the record by position, through the kit's reader, into the
// fields of the record; the flags' chunk beside it. The first item of
// another kind ends the record with its field and all later ones unchanged.
class RecordReader {
 public:
  explicit RecordReader(AcDbDxfFiler& filer) : in_(filer) {}

  bool failed() const { return !in_.ok() || chunkFailed_; }

  template <std::size_t N>
  void text(wchar_t (&field)[N], std::size_t width) {
    CString value;
    if (!failed() && in_.text(value)) setWide(field, static_cast<const wchar_t*>(value), width);
  }
  void text(std::wstring& field) {
    CString value;
    if (!failed() && in_.text(value)) field = static_cast<const wchar_t*>(value);
  }
  void codeText(char (&field)[16]) {
    CString value;
    if (!failed() && in_.text(value)) setCodeText(field, static_cast<const wchar_t*>(value));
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
  void chunk(std::int32_t& field) {
    if (failed()) return;
    VLT_CBinaryChunk<std::int32_t> value(field);
    chunkFailed_ = vlt_dxfInBinaryChunk(value, &in_.filer()) != Acad::eOk;
    if (chunkFailed_) {
      in_.filer().setFilerStatus(Acad::eInvalidDxfCode);
      return;
    }
    field = value.value();
  }
  void skip() {
    if (!failed()) in_.skip();
  }

 private:
  vlt::kit::PositionalDxfReader in_;
  bool chunkFailed_ = false;
};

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
    VLT_ASSERT_STATUS(filer->writeInt32(kVersion));
    VLT_ASSERT_STATUS(filer->writeInt32(d.switchC));
    VLT_ASSERT_STATUS(filer->writeString(wideCodeText(d.codeName).c_str()));
    VLT_ASSERT_STATUS(filer->writeInt32(d.intParamC));
    const std::string saveVersion = saveVersionBytes(versionTextToWrite(d));
    VLT_ASSERT_STATUS(filer->writeBytes(saveVersion.data(), saveVersion.size()));
    VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(VLT_CBinaryChunk<std::int32_t>(d.flags), filer));
    VLT_ASSERT_STATUS(filer->writeInt32(d.intParamD));
    VLT_ASSERT_STATUS(filer->writeString(wideCodeText(d.codeCategory).c_str()));
    VLT_ASSERT_STATUS(filer->writeBoolean(d.nation != 0));
    return filer->filerStatus();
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
      int version = 0;
      const Acad::ErrorStatus head = kTailHead.dwgIn(*filer, [] { return Acad::eOk; }, version);
      if (head == vlt::kit::kNewerRecord) return head;
      VLT_ASSERT_STATUS(head);
      readInt(*filer, d.switchC);
      d.intParamC = 0;
      if (version >= 2) readCodeText(*filer, d.codeName);
      if (version >= 3) readInt(*filer, d.intParamC);
      if (version >= 4) {
        char saveVersion[kSaveVersionBytes] = {};
        VLT_ASSERT_STATUS(filer->readBytes(saveVersion, sizeof saveVersion));
        d.versionString = vlt::host::ansiToWide(std::string_view(saveVersion, strnlen(saveVersion, sizeof saveVersion)));
        VLT_CBinaryChunk<std::int32_t> flags(d.flags);
        VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(flags, filer));
        d.flags = flags.value();
      }
      if (version >= 5) readInt(*filer, d.intParamD);
      if (version >= 6) readCodeText(*filer, d.codeCategory);
      if (version >= 7) readBool(*filer, d.nation);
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
    VLT_ASSERT_STATUS(filer->writeInt32(90, kVersion));
    VLT_ASSERT_STATUS(filer->writeInt32(90, d.switchC));
    VLT_ASSERT_STATUS(filer->writeString(1, wideCodeText(d.codeName).c_str()));
    VLT_ASSERT_STATUS(filer->writeInt32(90, d.intParamC));
    VLT_ASSERT_STATUS(filer->writeString(300, versionTextToWrite(d).c_str()));
    VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(VLT_CBinaryChunk<std::int32_t>(d.flags), filer));
    VLT_ASSERT_STATUS(filer->writeInt32(90, d.intParamD));
    VLT_ASSERT_STATUS(filer->writeString(1, wideCodeText(d.codeCategory).c_str()));
    VLT_ASSERT_STATUS(filer->writeBoolean(90, d.nation != 0));
    return filer->filerStatus();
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
      std::int32_t version = 0;
      in.integer(version);
      if (in.failed()) return filer->filerStatus();
      if (version > kVersion) return Acad::eMakeMeProxy;
      vlt_warnOnNewVersion(version, kVersion, vlt::doc::kAppName);
      in.integer(d.switchC);
      d.intParamC = 0;
      if (version >= 2) in.codeText(d.codeName);
      if (version >= 3) in.integer(d.intParamC);
      if (version >= 4) {
        in.text(d.versionString);
        in.chunk(d.flags);
      }
      if (version >= 5) in.integer(d.intParamD);
      if (version >= 6) in.codeText(d.codeCategory);
      if (version >= 7) in.integer(d.nation);
    }
    if (d.codeName[0] == '\0') d.oldCodeNameFromNorm();
    return filer->filerStatus();
  });
}
