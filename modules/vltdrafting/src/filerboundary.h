#pragma once
// The boundary of the module's hand filers: the open mode asserted, the
// entity's own part filed first (its failure answered at once), then the
// class's fields; an exception answers eNotApplicable, told once for the
// filer's place in the source.
#include "db/dbentity.h"
#include "vltmodulekit/guard.h"

#include <source_location>

namespace vlt::drafting {

template <class Body>
Acad::ErrorStatus dwgOut(const AcDbEntity& entity, AcDbDwgFiler* filer, Body&& fields,
                         std::source_location where = std::source_location::current()) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    entity.assertReadEnabled();
    const Acad::ErrorStatus es = entity.AcDbEntity::dwgOutFields(filer);
    return es != Acad::eOk ? es : fields();
  }, where);
}

template <class Body>
Acad::ErrorStatus dwgIn(AcDbEntity& entity, AcDbDwgFiler* filer, Body&& fields,
                        std::source_location where = std::source_location::current()) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    entity.assertWriteEnabled();
    const Acad::ErrorStatus es = entity.AcDbEntity::dwgInFields(filer);
    return es != Acad::eOk ? es : fields();
  }, where);
}

template <class Body>
Acad::ErrorStatus dxfOut(const AcDbEntity& entity, AcDbDxfFiler* filer, Body&& fields,
                         std::source_location where = std::source_location::current()) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    entity.assertReadEnabled();
    const Acad::ErrorStatus es = entity.AcDbEntity::dxfOutFields(filer);
    return es != Acad::eOk ? es : fields();
  }, where);
}

template <class Body>
Acad::ErrorStatus dxfIn(AcDbEntity& entity, AcDbDxfFiler* filer, Body&& fields,
                        std::source_location where = std::source_location::current()) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    entity.assertWriteEnabled();
    const Acad::ErrorStatus es = entity.AcDbEntity::dxfInFields(filer);
    return es != Acad::eOk ? es : fields();
  }, where);
}

}  // namespace vlt::drafting
