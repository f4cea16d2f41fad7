#pragma once
// A counted list of plug-in records inside another plug-in's record, as a
// step object for Fields::custom:
//
//   r.custom(L"springs", vlt::kit::pluginList(&BEPlugin_ElasticLink::m_springs));
//
// Written as the count (UInt32) and each element's whole record (its own
// version, fields and end word: E::describe on PluginRecord<E>); read into
// an emptied list, each element appended once its record was read whole: a
// count beyond the data ends with the data and fails the read, as does an
// element its record's reader refuses. Not listed, no keys
// (tests/pluginlist_test.cpp).
#include "vltmodulekit/plugin.h"

namespace vlt::kit {

template <class T, class C>
struct PluginList {
  using E = typename C::value_type;
  C T::*member;

  void itemOut(const T& o, ItemWriter& out) const {
    const C& list = o.*member;
    out.write(static_cast<unsigned int>(list.size()));
    for (const E& e : list) pluginRecordOf<E>().save(e, out);
  }
  bool itemIn(T& o, ItemReader& in, int) const {
    C& list = o.*member;
    list.clear();
    unsigned int count = 0;
    in.read(count);
    for (unsigned int i = 0; i < count; ++i) {
      if (in.status() != Acad::eOk) return false;
      E e{};
      if (!pluginRecordOf<E>().load(e, in)) return false;
      list.push_back(std::move(e));
    }
    return in.status() == Acad::eOk;
  }
};

template <class T, class C>
  requires DescribedPlugin<typename C::value_type>
PluginList<T, C> pluginList(C T::*member) {
  return {member};
}

}  // namespace vlt::kit
