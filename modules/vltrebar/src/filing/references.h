#pragma once
// The references the module's objects hold, for the host's audit: each
// named by its field and place and taking objects of the class that field
// names (a polyline where several of the module's views may stand), mended
// by nulling the reference (a viewport's entry of per-viewport data falls
// to the entry of all viewports, a laying leaves a frame's list).
#include "db/fieldlisting.h"

#include <vector>

class VLT_CAcMeshField;
class VLT_CBarMark;
class VLT_CCPRMFrame;
class VLT_CCPRMLaying;
class VLT_CRcBMStVar;
class VLT_CRcBMView;
class VLT_CRcSBView;
class VLT_CRcSLView;
class VLT_CRcSoBView;
class VLT_CAdditions;
class VLT_CLayingBase;
class VLT_CViewObject;
class VLT_CRcBase;

struct VLT_CRebarReferences {
  using Out = std::vector<vlt::host::FieldReference>;
  static void of(VLT_CRcBMView& view, Out& out);
  static void of(VLT_CRcSLView& view, Out& out);
  static void of(VLT_CRcSoBView& view, Out& out);
  static void of(VLT_CRcSBView& view, Out& out);
  static void of(VLT_CRcBase& base, Out& out);  // its children and views (the older objects too)
  static void of(VLT_CBarMark& mark, Out& out);
  static void of(VLT_CRcBMStVar& variants, Out& out);
  static void of(VLT_CAdditions& addition, Out& out);
  static void of(VLT_CCPRMFrame& frame, Out& out);
  static void of(VLT_CCPRMLaying& laying, Out& out);
  static void of(VLT_CAcMeshField& mesh, Out& out);

  // The parts views share: their per-viewport text layouts, additions and
  // style; a laying's parent (of `parent`) and children.
  static void viewObject(VLT_CViewObject& view, Out& out);
  static void laying(VLT_CLayingBase& laying, Out& out, AcRxClass* (*parent)());

  // The gather function of class T for the class table.
  template <class T>
  static void gather(T& object, Out& out) {
    of(object, out);
  }
};
