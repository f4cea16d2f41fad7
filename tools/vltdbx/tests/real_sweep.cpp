// Every real value of every module object's DXF record made no number and
// infinite, one at a time: the object either refuses the changed record or
// reads what it files again in both forms, so that no object turns into a
// proxy at the next save.
//
//   vltdbx_real_sweep DRAWING.dxf
//
// The drawing is read with the object modules of VLT_MODULE_PATH loaded.
// Each module object (a class whose DXF name starts with VLT_) is read in
// place, as undo reads it, from its own record with one value changed; when
// that read succeeds, the DXF and binary records it then files must read
// back. The object gets its own record again after each case. Prints the
// number of cases and each failing one; the exit code is 1 if any failed.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbmain.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "rx/rxdynlinker.h"

namespace {

constexpr const wchar_t* kModules[] = {
    L"vltbase.dbx",   L"vltmacrostore.dbx", L"vltslabparts.dbx", L"vltrebar.dbx",
    L"vltgridaxis.dbx", L"vltroadway.dbx",  L"vltcarpet.dbx",    L"vltdrafting.dbx",
    L"vltdocument.dbx", L"vltgeometry.dbx", L"vltloads.dbx",     L"vltfemodel.dbx",
    L"vltassoc.dbx",  L"vltstructmodel.dbx", L"vltstructelem.dbx", L"vltsection.dbx",
    L"vltprestress.dbx", L"vltaxisplace.dbx",
};

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::DxfValue;
using vlt::host::MemoryDxfFiler;

std::vector<DxfItem> dxfRecord(const AcDbObject& obj, AcDbDatabase& db, bool& ok) {
  MemoryDxfFiler out(AcDb::kFileFiler, &db);
  ok = obj.dxfOutFields(&out) == Acad::eOk;
  return out.items();
}

bool readDxf(AcDbObject& obj, AcDbDatabase& db, const std::vector<DxfItem>& items) {
  MemoryDxfFiler in(AcDb::kFileFiler, &db);
  in.setItems(items);
  return obj.dxfInFields(&in) == Acad::eOk;
}

bool readsBackInBothForms(AcDbObject& obj, AcDbDatabase& db) {
  bool written = false;
  const std::vector<DxfItem> dxf = dxfRecord(obj, db, written);
  if (!written || !readDxf(obj, db, dxf)) return false;
  BinaryDwgFiler out(AcDb::kFileFiler, &db);
  if (obj.dwgOutFields(&out) != Acad::eOk) return false;
  BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, &db);
  return obj.dwgInFields(&in) == Acad::eOk;
}

struct Sweep {
  long cases = 0;
  long refused = 0;
  long failures = 0;
};

void sweepObject(AcDbObject& obj, AcDbDatabase& db, Sweep& sweep) {
  const std::string name = vlt::host::wideToUtf8(obj.isA()->dxfName());
  bool written = false;
  const std::vector<DxfItem> record = dxfRecord(obj, db, written);
  if (!written) {
    std::printf("FAILED: %s (handle %llx) files no DXF record\n", name.c_str(),
                static_cast<unsigned long long>(obj.objectId().handle().value()));
    ++sweep.failures;
    return;
  }
  const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (std::size_t at = 0; at < record.size(); ++at) {
    const DxfItem& item = record[at];
    const int coordinates = item.kind == DxfValue::kReal ? 1 : item.kind == DxfValue::kPoint ? item.dimensions : 0;
    for (int c = 0; c < coordinates; ++c)
      for (double value : values) {
        ++sweep.cases;
        std::vector<DxfItem> changed = record;
        changed[at].real[c] = value;
        if (!readDxf(obj, db, changed)) {
          ++sweep.refused;
        } else if (!readsBackInBothForms(obj, db)) {
          ++sweep.failures;
          std::printf("FAILED: %s (handle %llx), item %zu, group %d = %g: read, but what it files does not read back\n",
                      name.c_str(), static_cast<unsigned long long>(obj.objectId().handle().value()), at,
                      item.code + 10 * c, value);
        }
        if (!readDxf(obj, db, record)) {
          ++sweep.failures;
          std::printf("FAILED: %s (handle %llx) does not read its own record again\n", name.c_str(),
                      static_cast<unsigned long long>(obj.objectId().handle().value()));
          return;
        }
      }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vltdbx_real_sweep DRAWING.dxf\n");
    return 2;
  }
  for (const wchar_t* module : kModules)
    if (vlt::host::resolveModule(module) && !acrxDynamicLinker->loadModule(module, false, false)) {
      std::fprintf(stderr, "module %s does not load\n", vlt::host::wideToUtf8(module).c_str());
      return 2;
    }
  std::ifstream file(argv[1], std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  int status = 0;
  {
    AcDbDatabase db(false, true);
    AcDbDatabase* const before = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    if (const auto read = vlt::host::readDxf(db, text); !read.ok()) {
      std::fprintf(stderr, "%s does not read: %s\n", argv[1], vlt::host::wideToUtf8(read.message).c_str());
      status = 2;
    } else {
      Sweep sweep;
      long objects = 0;
      db.forEachObjectId([&](AcDbObjectId id) {
        AcDbObject* obj = nullptr;
        if (acdbOpenAcDbObject(obj, id, AcDb::kForWrite) != Acad::eOk || obj == nullptr) return;
        if (obj->isA() != nullptr && std::wstring(obj->isA()->dxfName()).starts_with(L"VLT_")) {
          ++objects;
          sweepObject(*obj, db, sweep);
        }
        obj->close();
      });
      std::printf("%ld module objects, %ld cases: %ld refused, %ld read and filed again, %ld failed\n", objects,
                  sweep.cases, sweep.refused, sweep.cases - sweep.refused - sweep.failures, sweep.failures);
      status = sweep.failures == 0 && objects > 0 ? 0 : 1;
    }
    acdbHostApplicationServices()->setWorkingDatabase(before);
  }
  for (auto it = std::rbegin(kModules); it != std::rend(kModules); ++it)
    acrxDynamicLinker->unloadModule(*it, false, false);
  return status;
}
