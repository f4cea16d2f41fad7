// A shared object that leaves a mark in the current folder when something
// loads it. The tests put it where only a path from a drawing would find it.
#include <cstdio>

namespace {

__attribute__((constructor)) void markLoaded() {
  if (std::FILE* mark = std::fopen("CANARY-LOADED", "w")) std::fclose(mark);
}

}  // namespace

extern "C" int acrxEntryPoint(int, void*) { return 0; }
