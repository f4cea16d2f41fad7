// The level mark's style values, kept for the last style by its change stamp.
#include "lmmark_style.h"

#include "db/dbchanges.h"
#include "db/dbsymtb.h"
#include "vltdrafting/lmmark.h"

namespace vlt::drafting {

namespace {

MarkStyleValues valuesOf(const AcDbDimStyleTableRecord& style) {
  MarkStyleValues v;
  v.dimtxt = style.dimtxt();
  v.dimscale = style.dimscale();
  v.dimrnd = style.dimrnd();
  v.dimlfac = style.dimlfac();
  v.dimclrd = style.dimclrdIndex();
  v.dimclrt = style.dimclrtIndex();
  v.dimtfillclr = style.dimtfillclrIndex();
  v.dimlwd = style.dimlwd();
  v.dimtfill = style.dimtfill();
  v.dimaltd = style.dimaltd();
  v.dimdec = style.dimdec();
  v.dimdsep = style.dimdsep();
  v.dimtxsty = style.dimtxsty();
  // (the check reads the record's data, which it does not change)
  v.annotative = vlt_isDimStyleAnnotative(const_cast<AcDbDimStyleTableRecord*>(&style));
  return v;
}

}  // namespace

const MarkStyleValues& markStyleValues(const AcDbDimStyleTableRecord& style) {
  struct Kept {
    bool set = false;
    vlt::db::ChangeStamp stamp;
    MarkStyleValues values;
  };
  thread_local Kept kept;
  const AcDbObjectId id = style.objectId();
  // A style outside a drawing has no stamp: its values are read each time.
  if (id.isNull()) {
    kept.set = false;
    kept.values = valuesOf(style);
    return kept.values;
  }
  if (kept.set && kept.stamp.holdsFor(id)) return kept.values;
  // The stamp first: a change while the values are read is one after it.
  kept.stamp = vlt::db::ChangeStamp::of(id);
  kept.values = valuesOf(style);
  kept.set = true;
  return kept.values;
}

}  // namespace vlt::drafting
