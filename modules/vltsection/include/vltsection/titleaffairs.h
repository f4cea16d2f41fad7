#pragma once
// The title index of a main frame: the short titles of the section elements
// with the elements that bear them, several entries under one title in
// insertion order, titles ordered by plain case-sensitive comparison. It
// lives only in memory; the editor application fills it.
#include "db/dbid.h"
#include "mfc/cstring.h"

#include <map>
#include <set>

class VLT_CKtitleAffairs {
 public:
  struct Entry {
    CString title;
    AcDbObjectId element;
    int first = 0;
    int second = -1;
    CString kind;
  };

  VLT_CKtitleAffairs() = default;
  virtual ~VLT_CKtitleAffairs() = default;

  // Adds an entry after those already under `title`; false in all cases.
  bool addElem(AcDbObjectId element, int first, const CString& title, int second, const CString& kind);
  // Opens the element as the class its type code names (100 stress point,
  // 103 panel, 104 weld, 190 non-effective part, 200 point, 201 line and 202
  // circular reinforcement, 301 shear cut) and adds its title with 0 and,
  // for reinforcement, its sub-element index (else -1). A generated stress
  // point, an element of another class, a proxy and another code add
  // nothing; an element that does not open is reported. False in all cases.
  bool addElemByID(AcDbObjectId element, int type, const CString& kind);
  // The title of the element's first entry in title order; false, the text
  // unchanged, when it has none.
  bool getTitleByID(AcDbObjectId element, CString& title) const;
  // Adds the element of every entry under exactly `title`; the number of
  // such entries.
  int getIDsByTitle(const CString& title, std::set<AcDbObjectId>& ids) const;
  // Removes the element's first entry in title order.
  void delElemByID(AcDbObjectId element);
  // True when a title is shared: by any two entries, or with `perKind` by
  // two entries of one kind (shear cuts never share one; stress points only
  // when more than two entries bear the title). `text` is left as it is.
  bool findFirstVirazuTitle(CString& text, bool perKind) const;
  void clear() { m_entries.clear(); }
  void check() const {}

  const std::multimap<CString, Entry>& entries() const { return m_entries; }

 private:
  std::multimap<CString, Entry> m_entries;
};

// Exported for the editor application; the module does not use it.
class VLT_CKctCheck {
 public:
  VLT_CKctCheck() = default;
  virtual ~VLT_CKctCheck() = default;
  void reset() {
    text.Empty();
    first = 0;
    second = 0;
  }
  CString text;
  int first = 0;
  int second = 0;
};

// The four bytes of a packed name word into the first four characters of
// `buffer`, lowest byte first.
void vlt_unpackNameWord(const int* word, char* buffer);
