#pragma once
// The one record both prestressing plug-ins file inside the plug-in frame:
// the version and the magic word, nothing else (their data travels in the
// plug-in's property tree). A newer version is reported and read as the
// current one; another magic fails the read.
#include "vltmodulekit/plugin.h"

namespace vlt::pt::detail {

inline constexpr unsigned kPluginVersion = 7;
inline constexpr unsigned kPluginMagic = 0xD7D6A5A4u;

template <class P>
void describeVersionAndMagic(vlt::kit::PluginRecord<P>& r) {
  r.version(kPluginVersion).endWord(kPluginMagic).newer(vlt::kit::NewerRecord::ReadOn).appName(L"vltprestress");
}

}  // namespace vlt::pt::detail
