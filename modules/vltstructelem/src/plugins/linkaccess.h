#pragma once
// What the link plug-ins share: opening an element by id, an element's link
// source, the structural line a plug-in belongs to, and the end word that
// is reported but lets the read go on.
#include "vlt_assert/smartassert.h"
#include "vltdocument/elementbase.h"
#include "vltmodulekit/itemstream.h"

class VLT_DOZTransactionManager;

namespace vlt::be {

class BEPlugin_ElementLinkSource;
class VLT_BECurve;

namespace links {

// The structural element of the id through the manager; null for a null,
// erased or invalid id, an object that does not open (proxies among them)
// or one that is no structural element.
vlt::elem::ElementBase* openElement(VLT_DOZTransactionManager& tm, const AcDbObjectId& id, AcDb::OpenMode mode);

// Whether the id names an object that may be opened: not null, not
// erased, valid.
bool usable(const AcDbObjectId& id);

// The object of the id opened for read through the manager, as a T; null
// for an id that is not usable, an object that does not open or one of
// another class.
const AcDbObject* openForRead(VLT_DOZTransactionManager& tm, const AcDbObjectId& id);
template <class T>
const T* openAs(VLT_DOZTransactionManager& tm, const AcDbObjectId& id) {
  return T::cast(openForRead(tm, id));
}

// The element's link source, made and attached when it has none.
BEPlugin_ElementLinkSource& linkSourceOf(vlt::elem::ElementBase& element);

// The structural line the plug-in belongs to, or null.
const VLT_BECurve* ownerLine(const vlt::elem::ElementBase::IPlugin& plugin);

// The end word of a link record: another one is reported ("magic ==
// kMagic" with both words) and the read goes on.
template <class P>
struct ReportedEndWord {
  unsigned int word;
  void itemOut(const P&, vlt::kit::ItemWriter& out) const { out.write(word); }
  bool itemIn(P&, vlt::kit::ItemReader& in, int) const {
    unsigned int magic = 0;
    in.read(magic);
    const unsigned int kMagic = word;
    if (in.status() == Acad::eOk && magic != kMagic) {
      VLT_ASSERT(magic == kMagic)(magic)(kMagic);
    }
    return in.status() == Acad::eOk;
  }
};

}  // namespace links
}  // namespace vlt::be
