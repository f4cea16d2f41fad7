#pragma once
// The layers of the structural elements, their loads and the symbols of
// springs and constraints. The module creates no layer itself: it asks the
// editing application's callback for one (vlt::CreateOrUpdateLayer) and
// then puts the entity on the layer by name. Without the callback an entity
// only moves to a layer the drawing already has.
//
// Names ("X" first):
//   element layer:   "X" + group ("007" or "___") + kind ("ISPT_", "ISEG_",
//                    ...) + the element's store name
//   load layer:      "X___" + letter (E, L, B, V) + load case ("000012_" for
//                    one load case, "____" otherwise) + store name
//   spring symbols:  "X" + group (at least three digits) + "ISPR_" + base
//   constraints:     "X" + group (at least three digits) + "ICON_" + base
// The module's own element layers are the names that match the whole of
// X(___|\d{3})\u{4}_\u+. A built name a layer cannot carry is reported and
// neither asked for nor set: the entity stays on its layer.
#include "db/dbid.h"
#include "vltgeometry/colour.h"

#include <functional>
#include <string>

class AcDbDatabase;
class AcDbEntity;

namespace vlt {

struct CreateOrUpdateLayer {
  // Passed on to the callback; the module always passes kUpdate.
  enum UpdateMode : int { kCreate = 0, kUpdate = 1 };
  using Function = std::function<AcDbObjectId(const std::wstring& name, const vlt::ColourRGBA& colour, UpdateMode)>;

  // Empty until the editing application sets it.
  static Function s_fn;

  // Replaces the callback (an empty function clears it).
  static void setCallback(Function fn);
  // The callback's answer; the null id without a callback.
  static AcDbObjectId layer(const std::wstring& name, const vlt::ColourRGBA& colour, UpdateMode mode);

  CreateOrUpdateLayer& operator=(const CreateOrUpdateLayer&) { return *this; }
};

}  // namespace vlt

namespace vlt::be {

class BEBase;

void createLayerNameForSpring(int group, const std::wstring& baseName, std::wstring& out);
void createLayerNameForConstraint(int group, const std::wstring& baseName, std::wstring& out);

// Whether a layer name is of the module's own element layer naming.
bool isElementLayerName(const std::wstring& name);

// Puts a load entity (an element with a load plug-in) on the load layer of
// `letter` (0: reported, nothing done).
void setLoadLayer(AcDbEntity& load, wchar_t letter, vlt::CreateOrUpdateLayer::UpdateMode mode);
// The letter from the first load plug-in the entity carries.
void setLoadLayer(AcDbEntity& load, vlt::CreateOrUpdateLayer::UpdateMode mode);
// Puts a structural element on its element layer; without `force` only
// when it is on layer "0", on none or on one of the module's own naming.
void setElementLayer(BEBase& elem, vlt::CreateOrUpdateLayer::UpdateMode mode, bool force);

// The id of the layer of that name in db, or the null id.
AcDbObjectId getLayerIdFromName(AcDbDatabase* db, const std::wstring& name);

}  // namespace vlt::be
