#pragma once
// Registration of the library's run-time classes when it is loaded. Each
// source registers the classes it defines, after the base classes of the
// database (objects, tables, dictionaries), so that drawing files create
// them by class and DXF name (a name of its own in each source, which
// shares a unit with others in a unity build):
//   const vlt::db::ClassRegistration registeredLine{AcDbLine::rxInit};
#include <initializer_list>

namespace vlt::db {

class ClassRegistration {
 public:
  using Init = void (*)();
  ClassRegistration(std::initializer_list<Init> inits);
};

}  // namespace vlt::db
