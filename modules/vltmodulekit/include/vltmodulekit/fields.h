#pragma once
// The fields of a record or of a part of one, in record order: plain
// members, nested parts, counted and uncounted lists, steps of a class's
// own. Record<T> (record.h) is the fields of a class with its subclass
// marker, version and end word; a struct filed inside records describes
// its fields once in a static member
//
//   static void describe(vlt::kit::Fields<LoadPoint>& f) {
//     f.field(L"value", &LoadPoint::m_value, Item::Double, {40, Item::Double});
//     f.field(L"position", &LoadPoint::m_position, Item::Point3d, {10, Item::Point3d});
//   }
//
// and is filed in place by `part` or as the elements of `list`/`sequence`.
//
// Fields filed through item streams (itemstream.h: archives, plug-ins) are
// `field(name, member, item)`, without a DXF group; `key(name)` gives such a
// field its key/value form too (plugin.h). On a class's Record the same
// form is a binary field of a record whose DXF form holds the binary one
// (fields/binaryrecord.h).
//
// Each form stands in its own header under fields/ (values, parts, lists,
// kinds, blocks, marks, entry lists, steps, spans, grown lists, marked
// versions, sentinel-ended, dropped and sized lists, one-layout value
// formats) on the fields' core
// (fields/core.h); a new form is a class of its own there, one more layer of
// Fields<T> below.
#include "vltmodulekit/fields/blocks.h"
#include "vltmodulekit/fields/core.h"
#include "vltmodulekit/fields/droppedlists.h"
#include "vltmodulekit/fields/endedlists.h"
#include "vltmodulekit/fields/entrylists.h"
#include "vltmodulekit/fields/field.h"
#include "vltmodulekit/fields/grownlists.h"
#include "vltmodulekit/fields/kinds.h"
#include "vltmodulekit/fields/lists.h"
#include "vltmodulekit/fields/marks.h"
#include "vltmodulekit/fields/markedversion.h"
#include "vltmodulekit/fields/onelayout.h"
#include "vltmodulekit/fields/options.h"
#include "vltmodulekit/fields/parts.h"
#include "vltmodulekit/fields/sizedlists.h"
#include "vltmodulekit/fields/spans.h"
#include "vltmodulekit/fields/steps.h"
#include "vltmodulekit/fields/values.h"

#include <climits>

namespace vlt::kit {

// The description of a record or part: the core and every form.
template <class T>
class Fields
    : public OneLayoutForms<SizedListForms<DroppedListForms<EndedListForms<MarkedVersionForms<GrownListForms<SpanForms<StepForms<
          EntryListForms<MarkForms<BlockForms<KindListForms<ListForms<PartForms<ValueForms<FieldsCore<T>>>>>>>>>>>>>>>> {};

template <class E>
const Fields<E>& partOf() {
  static const Fields<E> fields = [] {
    Fields<E> f;
    PartDescription<E>::describe(f);
    return f;
  }();
  return fields;
}

// A described part filed alone (the record of a part that its class's
// interface files itself): the filer's status after it. A part without a
// version of its own reads every field.
template <DescribedPart E>
Acad::ErrorStatus writePart(const E& part, AcDbDwgFiler& filer) {
  partOf<E>().writeDwg(part, filer);
  return filer.filerStatus();
}
template <DescribedPart E>
Acad::ErrorStatus readPart(E& part, AcDbDwgFiler& filer) {
  DwgRead in{filer, INT_MAX, false};
  partOf<E>().readDwg(part, in);
  return filer.filerStatus();
}

}  // namespace vlt::kit
