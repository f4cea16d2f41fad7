#pragma once
// Helpers of the structural entities' drawing: the drawing traits saved
// and restored around a piece of drawing, a model transform held for a
// scope, linetypes by name (also under their other-language names), the
// colour numbers of the older graphics layer and render materials by name.
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vltbase/gidraw.h"

#include <string>

class AcDbDatabase;

namespace vlt {

// Takes the traits' colour index, layer, linetype, fill type, thickness,
// true colour, line weight and linetype scale when made and puts them back
// when it goes (the selection marker and the other traits stay as set).
class SaveEntityTraits {
 public:
  explicit SaveEntityTraits(AcGiSubEntityTraits& traits);
  ~SaveEntityTraits();
  SaveEntityTraits(const SaveEntityTraits&) = delete;
  SaveEntityTraits& operator=(const SaveEntityTraits&) = delete;

 private:
  VLT_CGiSubEntityTraits m_saved;
  AcGiSubEntityTraits& m_traits;
};

// The matrix as model transform of the geometry for the scope.
class PushModelTransform {
 public:
  PushModelTransform(AcGiGeometry& geometry, const AcGeMatrix3d& matrix);
  ~PushModelTransform();
  PushModelTransform(const PushModelTransform&) = delete;
  PushModelTransform& operator=(const PushModelTransform&) = delete;

 private:
  AcGiGeometry& m_geometry;
};

// The id of a render material of the drawing's "ACAD_MATERIAL"
// dictionary; null when there is none of that name.
AcDbObjectId getMaterialId(const wchar_t* name, AcDbDatabase* db);

}  // namespace vlt

// The linetype of that name in the working drawing (erased records
// included); the id is set only when it is found.
Acad::ErrorStatus vltg_getLinetypeIdFromString(const std::wstring& name, AcDbObjectId& id);
// The same, trying next the name's standard and localised forms and
// "CONTINUOUS"; the status of the last lookup.
Acad::ErrorStatus vltg_getAnyLinetypeIdFromString(const std::wstring& name, AcDbObjectId& id);
// The same in `db`, the drawing of the object being drawn (the working
// drawing when null): an id of another drawing is no linetype of its own.
Acad::ErrorStatus vltg_getAnyLinetypeIdFromString(const std::wstring& name, AcDbObjectId& id, AcDbDatabase* db);
// The host colour index of a colour number 0..15 of the older graphics
// layer (0 for numbers outside, which are reported).
int vlt_MapColorGlibAcad(int glib_color);
