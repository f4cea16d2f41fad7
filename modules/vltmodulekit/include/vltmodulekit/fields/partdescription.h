#pragma once
// Where the kit finds the description of a part: E::describe(Fields<E>&)
// for a struct of our own, or, for a plain struct whose header is not ours
// to change (the records of another application's header), a
// specialisation of PartDescription that the module gives beside its
// filing, visible wherever the part is filed:
//
//   template <> struct vlt::kit::PartDescription<App::Setting> {
//     static void describe(vlt::kit::Fields<App::Setting>& f);
//   };
//
// Either way the part is then filed, listed and checked as any other.
namespace vlt::kit {

template <class T>
class Fields;

template <class E>
struct PartDescription {
  static void describe(Fields<E>& f)
    requires requires { E::describe(f); }
  {
    E::describe(f);
  }
};

}  // namespace vlt::kit
