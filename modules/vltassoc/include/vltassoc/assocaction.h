#pragma once
// Link actions: the behaviour on a link of an association graph. When the
// link's source object changes, the action brings the dependent object up to
// date. Concrete types live in other modules and register a creator under
// their type id (isA()) in the AssocActionRegistry, so that a filed graph can
// create them again. Derived records begin with this base record:
//   UInt32 version (2, or 3 once flags were set), Boolean priority (the
//   host's 32-bit Boolean), String name (version 2 on), UInt32 flags
//   (version 3 on), UInt32 end word 0x12340001.
#include "core/acad_status.h"
#include "db/dbid.h"

#include <boost/core/noncopyable.hpp>
#include <boost/function.hpp>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>

class AcDbDwgFiler;
namespace vlt::kit {
template <class T>
class Fields;
}  // namespace vlt::kit

namespace vlt {

struct AssocAction : private boost::noncopyable {
  // Bits of the flags word: the notifications an action answers.
  enum edge_flags : unsigned long { kModified = 2 };

  virtual ~AssocAction();
  virtual std::string isA() const = 0;
  virtual void evaluate(const AcDbObjectId& from, const AcDbObjectId& to) = 0;
  // Told before the link is removed or the action taken off it.
  virtual void unlink(const AcDbObjectId& from, const AcDbObjectId& to);
  // Appends ("priority", ...) and ("name", ...); keys beginning with "@" are
  // commands of the graph dump ("@header": a heading row).
  virtual void getDisplayPropertyValues(std::deque<std::pair<std::string, std::string>>& values) const;
  // The base record, described once on the module kit (assocaction.cpp).
  static void describe(vlt::kit::Fields<AssocAction>& f);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // 301 for a newer version or a wrong end word (what was read stays).
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  void setPriority(int priority) { m_priority = priority; }
  int getPriority() const { return m_priority; }
  void setName(const std::string& name) { m_name = name; }
  const std::string& getName() const { return m_name; }
  // Raises the record version to 3.
  void setFlags(unsigned long flags);
  unsigned long flags() const { return m_flags; }
  unsigned long recordVersion() const { return m_version; }

 protected:
  AssocAction() = default;

 private:
  static const unsigned long kVersion;
  static const unsigned long kMinimumVersion;
  static const unsigned long kMagic;

  int m_priority = 5;
  std::string m_name;
  unsigned long m_version = 2;
  unsigned long m_flags = 0;
};

// Type ids to creators of new link actions. Misuse (empty id or creator,
// duplicate or unknown id) is reported, never refused.
struct AssocActionRegistry {
  using Creator = boost::function<AssocAction*()>;

  static AssocActionRegistry& instance();
  AssocActionRegistry();
  ~AssocActionRegistry();

  void add(const std::string& id, const Creator& fn);
  void remove(const std::string& id);
  // Empty for an unregistered id (reported) or a creator that answers null.
  std::shared_ptr<AssocAction> create(const std::string& id) const;
  void clear();

  std::map<std::string, Creator> m_actions;
};

}  // namespace vlt
