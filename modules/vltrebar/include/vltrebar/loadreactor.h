#pragma once
// The work left once a drawing is read: old spirals corrected, S2 layings
// moved onto styles that draw them as before, faded-out bar marks and the
// changed calculation of distribution bars reported, single-bars mesh
// fields turned into bar marks, mesh fields redrawn and grid directions
// computed. The module's load reactor hears when a drawing file was opened
// or a DXF file read in; the module's entry runs the drawing-loaded step
// for the host's load message.
#include "mfc/cstring.h"
#include "rx/rxevent.h"

class AcDbDatabase;
class AcDbDictionary;
class AcDbObjectId;
class VLT_CRcStyle;

class VLT_CLoadReactor : public AcRxEventReactor {
 public:
  VLT_CLoadReactor() = default;
  ~VLT_CLoadReactor() override = default;

  // Spiral correction, S2 conversion and the faded-out check of the opened
  // drawing.
  void initialDwgFileOpenComplete(AcDbDatabase* db) override;
  // The faded-out check of the drawing read in.
  void dxfInComplete(AcDbDatabase* db) override;
  // Tells of faded-out bar marks met while db (the working drawing when
  // null) was read, once per reading.
  virtual void checkFadedOutBarMarks(AcDbDatabase* db);
};

// The drawing-loaded step: for the drawing opened last (the working drawing
// when none was opened since).
void onDrawingLoaded();
// Moves the recorded S2 layings of db (the working drawing when null) onto
// "_S2" copies of their styles.
void convertS2LayingStyles(AcDbDatabase* db = nullptr);
// A copy of the style that draws the cut display with its old S2 line,
// added to the style dictionary of the style's drawing under a free name
// and closed; null when it cannot be added.
VLT_CRcStyle* createS2Style(const VLT_CRcStyle& oldStyle);
// The old style's name with "_S2" appended until the dictionary has no
// entry of that name.
CString makeS2StyleName(AcDbDictionary* styles, const AcDbObjectId& oldStyleId);
// Shows the changed calculation of distribution bars when a bar mark of db
// (the working drawing when null) has a distribution-bar primary view.
void warnChangedVELayings(AcDbDatabase* db = nullptr);
