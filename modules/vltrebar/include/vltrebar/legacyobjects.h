#pragma once
// The legacy reinforcement objects of old drawings: set lists below a bar
// mark, their sets of bars and the single bars of those. Each already has
// its laying view in the drawing (the first of its views); reading one
// hands its data to that view, links the view into the current tree and
// erases the old object.
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/enums.h"
#include "vltmodulekit/filers.h"
#include "vltrebar/rcbase.h"

#include <cfloat>

namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CSingleBar : public VLT_CRcBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSingleBar);
  VLT_CSingleBar() = default;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CSingleBar>& record);
  // The bar's view takes the number and joins its set's view.
  void connect2Format15_2(short nrBarBundles);
  virtual void legacyHook() {}

 private:
  // What a record holds for the bar's view while it is read; writers file
  // the neutral values.
  short m_ReadBundles = 0;
  VLT_CBinaryChunk<unsigned char> m_ReservedOwn;
};

class VLT_CSetOfBars : public VLT_CRcBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSetOfBars);
  VLT_CSetOfBars() = default;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CSetOfBars>& record);
  // The set's view takes the length and distance, joins its set list's
  // view and lists its single bars' views.
  void connect2Format15_2(double length, double maxDistOfBars);
  virtual void legacyHook() {}

 private:
  double m_ReadLength = 0.0;
  double m_ReadDistance = 0.0;
  VLT_CBinaryChunk<double> m_ReservedOwn{-FLT_MAX};
};

class VLT_CSetList : public VLT_CRcBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSetList);
  VLT_CSetList() = default;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CSetList>& record);
  // The list's view takes the values (old laying types mapped), becomes a
  // child of its bar mark (or of the bar mark of its label, or a laying of
  // its own) and lists its sets' views.
  void connect2Format15_2(double diameter, int multiplier, CString& material, CString& label, CString& text,
                          VLT_CRcEnums::LayingType layingType, int drawTextBlock);
  virtual void legacyHook() {}

 private:
  // What a record holds for the list's view while it is read.
  struct Read {
    double diameter = 0.0;
    Adesk::Int32 multiplier = 1;
    CString material;
    CString label;
    CString text;
    Adesk::Int32 laying = 0;
    Adesk::Int32 drawTextBlock = 1;
    AcDbObjectId dropped;
  };
  Read m_Read;
  VLT_CBinaryChunk<unsigned char> m_ReservedOwn;
};
