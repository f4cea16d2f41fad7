#pragma once
// The drafting module's callback interface towards the editor application:
// one registered implementation answers the current selection, whether
// heights take the secondary scale, the superscript choice, the current
// annotation scale, the attribute dialog of a level mark and the making of
// the level-mark symbol blocks. Without one the objects load, save and draw
// with fixed choices.
#include "core/acarray.h"
#include "db/dbid.h"
#include "mfc/cstring.h"

class VLT_CHoehenKote;

// The editor application's attribute dialog of one level mark. The mark
// sets it up, runs it and lets it transfer the values the user accepted.
class VLT_CLevelMarkAttributeDialog {
 public:
  virtual ~VLT_CLevelMarkAttributeDialog() = default;
  virtual void setUpFirst(bool value) = 0;
  virtual void setUpSecond(bool value) = 0;
  virtual void setUpThird(bool value) = 0;
  virtual void transferValues(bool& changed, bool flag) = 0;
  // Slots of the editor application the mark does not call.
  virtual void editorSlot1() = 0;
  virtual void editorSlot2() = 0;
  // True when the user accepted.
  virtual bool run() = 0;
};

class VLT_CInfoDialogBase {
 public:
  VLT_CInfoDialogBase() = default;
  VLT_CInfoDialogBase(const VLT_CInfoDialogBase&) {}
  VLT_CInfoDialogBase& operator=(const VLT_CInfoDialogBase&) = default;
  // Does not unregister the instance.
  virtual ~VLT_CInfoDialogBase() = default;

  // The editor application's own operations; the module calls none of them.
  virtual void editorOperation1() = 0;
  virtual void editorOperation2() = 0;
  virtual void editorOperation3() = 0;
  virtual void editorOperation4() = 0;
  virtual void editorOperation5() = 0;
  virtual void editorOperation6() = 0;
  virtual void editorOperation7() = 0;
  virtual void editorOperation8() = 0;

  // A new attribute dialog for the mark, deleted by the caller.
  virtual VLT_CLevelMarkAttributeDialog* levelMarkAttributeDialog(VLT_CHoehenKote* mark) = 0;
  // The superscript choice a chain read from a file holds.
  virtual void setSuperscript(bool fullSize) = 0;
  // May change the proposed full-size choice.
  virtual void getSuperscript(bool& fullSize) = 0;
  // The entities selected in the editor.
  virtual AcArray<AcDbObjectId> getSelectedIds() = 0;
  // Makes the level-mark symbol blocks of the working drawing.
  virtual void createLevelMarkBlocks() = 0;
  // True when heights take the secondary scale at their point.
  virtual bool useSecondaryScales() = 0;
  virtual CString currentAnnoScaleName() = 0;

  // The registered implementation; null when none is.
  static VLT_CInfoDialogBase* instance();

 protected:
  // Registers an implementation (null: none); the module never frees it.
  static void setInstance(VLT_CInfoDialogBase* instance);

 private:
  static VLT_CInfoDialogBase* ms_pInstance;
};
