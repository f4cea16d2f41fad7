#pragma once
// The filers of an object that keeps a drawing's parameters: it has no data
// of its own, and its records are the parameters' record behind its base
// part and subclass marker. The parameters are those of the keeper's
// drawing, else of the drawing the filer reads, else a set of the keeper's
// own.
//
// Keeping describes the keeper:
//   using Param = ...;                         // instance(db), makeScratch(),
//                                              // assertWriteEnabled(), filers
//   using DwgReadScope = ...;                  // made (db, filer type) around
//                                              // a binary read
//   static constexpr const wchar_t* kSubclass;
//   static constexpr Acad::ErrorStatus kDwgInCaught;  // an exception's answer
//   static constexpr bool kChecksDxfAccess;    // the DXF filers check the
//                                              // keeper is open
//   static Acad::ErrorStatus readDwg(Param&, AcDbDwgFiler*, AcDbDatabase*);
#include "db/dbapserv.h"
#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"

#include <memory>

namespace vlt::rebar {

// No scope around a keeper's binary read.
struct NoReadScope {
  NoReadScope(AcDbDatabase*, AcDb::FilerType) {}
};

template <class Keeping>
class VLT_CParamKeeperFilers {
 public:
  using Param = typename Keeping::Param;

  // The parameters a record of `keeper` read by a filer of filerDb goes to.
  static Param* readTarget(const AcDbObject& keeper, std::unique_ptr<Param>& scratch, AcDbDatabase* filerDb) {
    AcDbDatabase* db = readDrawing(keeper, filerDb);
    if (db != nullptr) return const_cast<Param*>(Param::instance(db));
    if (scratch == nullptr) scratch = Param::makeScratch();
    return scratch.get();
  }
  // The parameters the keeper's records write.
  static const Param* writeSource(const AcDbObject& keeper, const std::unique_ptr<Param>& scratch) {
    if (keeper.database() == nullptr && scratch != nullptr) return scratch.get();
    return Param::instance(keeper.database());
  }

  static Acad::ErrorStatus dwgIn(AcDbObject& keeper, std::unique_ptr<Param>& scratch, AcDbDwgFiler* filer) {
    return vlt::kit::shielded(Keeping::kDwgInCaught, [&] {
      keeper.assertWriteEnabled(false, false);
      Acad::ErrorStatus es = keeper.AcDbObject::dwgInFields(filer);
      VLT_ASSERT_STATUS(es);
      if (es != Acad::eOk) return es;
      AcDbDatabase* db = readDrawing(keeper, filer->database());
      typename Keeping::DwgReadScope scope(db, filer->filerType());
      announceRead(db);
      es = Keeping::readDwg(*readTarget(keeper, scratch, filer->database()), filer, db);
      if (es == Acad::eMakeMeProxy) return es;
      return filer->filerStatus();
    });
  }

  static Acad::ErrorStatus dwgOut(const AcDbObject& keeper, const std::unique_ptr<Param>& scratch,
                                  AcDbDwgFiler* filer) {
    return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
      keeper.assertReadEnabled();
      Acad::ErrorStatus es = keeper.AcDbObject::dwgOutFields(filer);
      VLT_ASSERT_STATUS(es);
      if (es != Acad::eOk) return es;
      VLT_ASSERT_STATUS(writeSource(keeper, scratch)->dwgOutFields(filer));
      return filer->filerStatus();
    });
  }

  static Acad::ErrorStatus dxfIn(AcDbObject& keeper, std::unique_ptr<Param>& scratch, AcDbDxfFiler* filer) {
    return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
      if (Keeping::kChecksDxfAccess) keeper.assertWriteEnabled(false, false);
      Acad::ErrorStatus es = keeper.AcDbObject::dxfInFields(filer);
      if (es != Acad::eOk || !filer->atSubclassData(Keeping::kSubclass)) return filer->filerStatus();
      announceRead(readDrawing(keeper, filer->database()));
      // A newer record keeps the keeper a proxy, as in the binary drawing.
      es = readTarget(keeper, scratch, filer->database())->dxfInFields(filer);
      if (es == Acad::eMakeMeProxy) return es;
      return filer->filerStatus();
    });
  }

  static Acad::ErrorStatus dxfOut(const AcDbObject& keeper, const std::unique_ptr<Param>& scratch,
                                  AcDbDxfFiler* filer) {
    return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
      if (avoidR12DXFOUT(&keeper, filer)) return Acad::eOk;
      if (Keeping::kChecksDxfAccess) keeper.assertReadEnabled();
      VLT_ASSERT_STATUS(keeper.AcDbObject::dxfOutFields(filer));
      VLT_ASSERT_STATUS(filer->writeString(100, Keeping::kSubclass));
      VLT_ASSERT_STATUS(writeSource(keeper, scratch)->dxfOutFields(filer));
      return filer->filerStatus();
    });
  }

 private:
  // The drawing a record is read for (null: none).
  static AcDbDatabase* readDrawing(const AcDbObject& keeper, AcDbDatabase* filerDb) {
    return keeper.database() != nullptr ? keeper.database() : filerDb;
  }
  // The editor application hears of a read of the working drawing's
  // parameters.
  static void announceRead(AcDbDatabase* db) {
    if (db != nullptr && db != acdbHostApplicationServices()->workingDatabase()) return;
    Param::assertWriteEnabled();
  }
};

}  // namespace vlt::rebar
