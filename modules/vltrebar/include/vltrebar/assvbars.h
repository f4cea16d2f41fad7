#pragma once
// Associated bars: the base through which bar groups of another module (the
// carpet module's positions) take part in the position numbering of the
// reinforcement module. They share labels with the bar marks they fit, take
// free labels that no bar mark, laying view or other associated bars use,
// count their bars per label and print their steel-list lines.
//
// A derived class constructs, calls addToPM(this, label) (an empty label:
// the numbering chooses one), re-registers with removeFromPM and addToPM
// when its label or bars change, and calls removeFromPM before it goes.
#include "mfc/cstring.h"

#include <cstdio>
#include <list>
#include <map>
#include <set>
#include <vector>

class VLT_CBarMark;
class VLT_COStream;
template <class T>
class VLT_CPM;

class VLT_CAssvBars {
 public:
  VLT_CAssvBars() = default;
  VLT_CAssvBars(const VLT_CAssvBars&) {}
  // Leaves every position manager that still holds it.
  virtual ~VLT_CAssvBars();
  VLT_CAssvBars& operator=(const VLT_CAssvBars&) { return *this; }

  virtual CString getLabel() const = 0;
  virtual bool isExtract() const = 0;
  virtual bool isAStirrup() const = 0;
  // Equal associated bars share one label.
  virtual bool operator==(const VLT_CAssvBars& other) const = 0;
  bool operator!=(const VLT_CAssvBars& other) const { return !(*this == other); }
  virtual int printInfo(int, std::set<CString>*) const = 0;
  virtual short getAddNumber() const { return 0; }
  virtual long getRealMulti(int, int) const = 0;
  // Stores the position label.
  virtual void setBLabel(const CString& label) = 0;

  // Whether these bars match a bar mark of the A1 kind (shape 17 or 22,
  // no hooks); `lengths` caches bar lengths across calls.
  bool fitsBarmark(const VLT_CBarMark& mark, std::map<const VLT_CBarMark*, double>& lengths) const;
  // Writes the steel-list lines to the caller's stream: 1 when written, 0
  // when a bar mark bears the label (its line covers these bars).
  int printSTLI(FILE* file, double value, int stageId, std::vector<CString>& list) const;

  // The label order of associated bars (that of mesh positions).
  static bool posSort(const CString& a, const CString& b);
  static CString nextPos(const CString& label);
  static CString firstPos();
  // The first label after `from` that no associated bars, bar mark or
  // laying view uses; "" when the numbering does not advance.
  static CString nextFreePos(const CString& from);
  static CString lastUsedPos() { return m_greatest; }
  static CString msg4Empty() { return CString(); }
  static void newGreatest();
  // The bars of all associated bars under the label.
  static unsigned int barNumberForLabel(const CString& label);
  // Re-checks associated bars against the bar marks after bar-mark
  // positions changed.
  static void extractsChanged();
  // The same after a bar mark was registered under `label`: only the
  // associated bars of that label are looked at (the others were when
  // their own marks came), and nothing at all while there are none.
  static void extractsChanged(const CString& label);
  static void objectAddedToPM(const VLT_CAssvBars*) {}
  static void objectDeletedFromPM(const VLT_CAssvBars*) {}

 protected:
  // Gives the bars a label (chosen when empty) and registers them; a
  // registration under another label goes first.
  static void addToPM(VLT_CAssvBars* bars, const CString& label);
  static void removeFromPM(VLT_CAssvBars* bars);

 private:
  virtual std::list<CString> formatForSTLI(double value, const CString& stage, bool bgfm, bool norm) const = 0;
  virtual bool isCompatible(double diameter, double length, const CString& material) const = 0;
  virtual unsigned int numberOfBars() const = 0;

  static const VLT_CBarMark* findExtract(const VLT_CAssvBars* bars);
  static CString findPosition(const VLT_CAssvBars* bars);
  static void syncA1Extracts();
  // Moves the associated bars of a label whose bar mark they no longer fit
  // to the position they take instead.
  static void leaveUnfitMark(const CString& label, std::map<const VLT_CBarMark*, double>& lengths);

  static CString m_greatest;
};

// Writes nothing.
VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CAssvBars& bars);

// The position manager of the associated bars of the working drawing.
VLT_CPM<VLT_CAssvBars>& getASSVPM();
