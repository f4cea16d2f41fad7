#pragma once
// The boundary of the module's hand filers: the open mode asserted, the
// entity's own part and the record's head (marker, version: the kit's
// hand-record head) filed first (a failure or a newer version answered at
// once), then the class's fields of the version read; an exception answers
// eNotApplicable, told once for the filer's place in the source.
#include "db/dbentity.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/handrecord.h"
#include "vltmodulekit/sourcelocation.h"

namespace vlt::drafting {

template <class Body>
Acad::ErrorStatus dwgOut(const AcDbEntity& entity, AcDbDwgFiler* filer, const vlt::kit::HandRecordHead& head,
                         Body&& fields, vlt::kit::SourceLocation where = vlt::kit::SourceLocation::current()) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    entity.assertReadEnabled();
    const Acad::ErrorStatus es = head.dwgOut(*filer, [&] { return entity.AcDbEntity::dwgOutFields(filer); });
    return es != Acad::eOk ? es : fields();
  }, where);
}

template <class Body>
Acad::ErrorStatus dwgIn(AcDbEntity& entity, AcDbDwgFiler* filer, const vlt::kit::HandRecordHead& head, Body&& fields,
                        vlt::kit::SourceLocation where = vlt::kit::SourceLocation::current()) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    entity.assertWriteEnabled();
    int version = 0;
    const Acad::ErrorStatus es =
        head.dwgIn(*filer, [&] { return entity.AcDbEntity::dwgInFields(filer); }, version);
    return es != Acad::eOk ? es : fields(version);
  }, where);
}

template <class Body>
Acad::ErrorStatus dxfOut(const AcDbEntity& entity, AcDbDxfFiler* filer, const vlt::kit::HandRecordHead& head,
                         Body&& fields, vlt::kit::SourceLocation where = vlt::kit::SourceLocation::current()) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    entity.assertReadEnabled();
    const Acad::ErrorStatus es = head.dxfOut(*filer, [&] { return entity.AcDbEntity::dxfOutFields(filer); });
    return es != Acad::eOk ? es : fields();
  }, where);
}

template <class Body>
Acad::ErrorStatus dxfIn(AcDbEntity& entity, AcDbDxfFiler* filer, const vlt::kit::HandRecordHead& head, Body&& fields,
                        vlt::kit::SourceLocation where = vlt::kit::SourceLocation::current()) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    entity.assertWriteEnabled();
    int version = 0;
    const Acad::ErrorStatus es =
        head.dxfIn(*filer, [&] { return entity.AcDbEntity::dxfInFields(filer); }, version);
    return es != Acad::eOk ? es : fields(version);
  }, where);
}

}  // namespace vlt::drafting
