#pragma once
// What the structural-element tests share: the kit's module fixture with
// the modules this one stands on and this one loaded, an assertion
// recorder, and the binary and DXF records of an object through the host's
// filers.
#include "core/settings.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vlt_assert/recorder.h"
#include "vltbase/transactionmanager.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/testing/modulefixture.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/records.h"

#include "vltdocument/elementbase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlt::be::test {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

class StructElemTest : public vlt::kit::testing::ModuleTest {
 protected:
  StructElemTest()
      : ModuleTest({L"vltbase.dbx", L"vltgeometry.dbx", L"vltdocument.dbx", L"vltloads.dbx", L"vltassoc.dbx",
                    L"vltstructelem.dbx"}) {}

  // The drawing's analysis-database store with its system (a spatial
  // system, gravity along -Z, drawn in millimetres), once; its id.
  AcDbObjectId addSystem();
  // The visual settings of the store's system, as the elements read them.
  vlt::settings::Settings& settings();
  // The element joined to the store's system.
  void useSystem(vlt::elem::ElementBase& element);
  // A general plug-in of that number and name added to the element (the
  // number through the key/value form, as the editor application is not
  // there to give it).
  static void makeGeneral(vlt::elem::ElementBase& element, unsigned int number = 0, const std::wstring& name = L"");

  vlt::smartassert::testing::AssertRecorder asserts;

 private:
  AcDbObjectId m_store;
};

// The element's information text, its lines joined: the element's own
// (the title line alone with `oneLine`), or with `framework` only what the
// element part and its plug-ins append.
std::wstring infoText(const vlt::elem::ElementBase& element, bool oneLine, bool framework = false);

// While it lives the host reports an undo in progress.
struct UndoScope {
  UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO"); }
  ~UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr); }
  UndoScope(const UndoScope&) = delete;
  UndoScope& operator=(const UndoScope&) = delete;
};

// While it lives the host speaks the language of that code ("de", "en").
class LanguageScope {
 public:
  explicit LanguageScope(const char* code) : before_(vlt::host::setting("LANG")) { vlt::host::setSetting("LANG", code); }
  ~LanguageScope() { vlt::host::setSetting("LANG", before_); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  std::optional<std::string> before_;
};

// The bytes `write` files, positioned for reading.
template <class Write>
std::unique_ptr<BinaryDwgFiler> recordOf(AcDbDatabase* db, Write&& write) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  write(out);
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

// A one-byte reserved chunk of `bytes` (a stored chunk may be longer).
struct StoredChunk {
  explicit StoredChunk(std::vector<char> b) : bytes(std::move(b)) {
    chunk.clen = static_cast<Adesk::Int16>(bytes.size());
    chunk.buf = bytes.data();
  }
  std::vector<char> bytes;
  ads_binary chunk{};
};

// For each record, given by a plug-in's version word and the bytes after
// it: the object `make` gives, filed with that version raised by one, is
// read back as a proxy.
template <class Make>
void expectNewerPluginRecordsKeepAProxy(Make&& make, const std::vector<std::vector<std::uint8_t>>& records) {
  for (std::size_t which = 0; which < records.size(); ++which) {
    SCOPED_TRACE(which);
    vlt::kit::testing::expectNewerRecordStaysAProxy(make(), [&](AcDbObject& o, AcDbDwgFiler& out) {
      BinaryDwgFiler own(AcDb::kFileFiler, o.database());
      ASSERT_EQ(o.dwgOutFields(&own), Acad::eOk);
      std::vector<std::uint8_t> bytes(own.data().begin(), own.data().end());
      const std::vector<std::uint8_t>& record = records[which];
      const auto at = std::search(bytes.begin(), bytes.end(), record.begin(), record.end());
      ASSERT_NE(at, bytes.end());
      *at = static_cast<std::uint8_t>(*at + 1);
      for (std::uint8_t b : bytes) out.writeUInt8(b);
    });
  }
}

using vlt::kit::testing::expectEveryCutFails;
using vlt::kit::testing::dwgOf;
using vlt::kit::testing::dxfOf;
using vlt::kit::testing::dxfReading;

}  // namespace vlt::be::test
