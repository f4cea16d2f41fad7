#pragma once
// The legacy reinforcement objects of old drawings: set lists below a bar
// mark, their sets of bars and the single bars of those. Each already has
// its laying view in the drawing (the first of its views); reading one
// hands its data to that view, links the view into the current tree and
// erases the old object.
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/enums.h"
#include "vltrebar/minimalrecord.h"
#include "vltrebar/rcbase.h"

#include <cfloat>

class VLT_CSingleBar : public VLT_CRcBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSingleBar);
  VLT_CSingleBar() = default;
  VLT_REBAR_DECLARE_FILERS();
  // The bar's view takes the number and joins its set's view.
  void connect2Format15_2(short nrBarBundles);
  virtual void legacyHook() {}

 private:
  VLT_CBinaryChunk<unsigned char> m_ReservedOwn;
};

class VLT_CSetOfBars : public VLT_CRcBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSetOfBars);
  VLT_CSetOfBars() = default;
  VLT_REBAR_DECLARE_FILERS();
  // The set's view takes the length and distance, joins its set list's
  // view and lists its single bars' views.
  void connect2Format15_2(double length, double maxDistOfBars);
  virtual void legacyHook() {}

 private:
  VLT_CBinaryChunk<double> m_ReservedOwn{-FLT_MAX};
};

class VLT_CSetList : public VLT_CRcBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSetList);
  VLT_CSetList() = default;
  VLT_REBAR_DECLARE_FILERS();
  // The list's view takes the values (old laying types mapped), becomes a
  // child of its bar mark (or of the bar mark of its label, or a laying of
  // its own) and lists its sets' views.
  void connect2Format15_2(double diameter, int multiplier, CString& material, CString& label, CString& text,
                          VLT_CRcEnums::LayingType layingType, int drawTextBlock);
  virtual void legacyHook() {}

 private:
  VLT_CBinaryChunk<unsigned char> m_ReservedOwn;
};
