#pragma once
// A record step for the classes whose binary record ends with a marker
// word that readers pass without comparing, while their DXF record has
// none (the kit's own end marker goes into both).
#include "db/dwgfiler.h"
#include "vltmodulekit/record.h"

namespace vlt::carpet {

template <class T>
vlt::kit::Step<T> binaryEndMarker(Adesk::Int32 word) {
  vlt::kit::Step<T> marker;
  marker.dwgOut = [word](const T&, AcDbDwgFiler& f) { f.writeInt32(word); };
  marker.dwgIn = [](T&, AcDbDwgFiler& f, int) {
    Adesk::Int32 read = 0;
    f.readInt32(&read);
  };
  return marker;
}

}  // namespace vlt::carpet
