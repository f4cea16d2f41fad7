/*
 * Writes the object's own part ahead of the caller's fields and leaves the drawing and the proxy
 * checks to the module kit's helper.
 */
#include "records_fixture.h"

#include "db/dbdatabase.h"
#include "vltmodulekit/testing/newerrecord.h"

namespace vlt::doc::test {

void expectNewerRecordStaysAProxy(AcDbObject* object, const std::function<void(AcDbDwgFiler&)>& fields) {
  vlt::kit::testing::expectNewerRecordStaysAProxy(object, [&](AcDbObject& open, AcDbDwgFiler& record) {
    open.AcDbObject::dwgOutFields(&record);
    fields(record);
  });
}

}  // namespace vlt::doc::test
