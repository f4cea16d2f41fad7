// What the readers of plug-in records answer for their records of every
// version and for damaged ones: each record cut short at every length, a
// newer version and another end word. The bytes, whether the plug-in read,
// the assertions raised (expression, values, level and message) and, for a
// whole record, what the plug-in holds are compared with those kept in
// pluginreports.txt. VLT_WRITE_RECORD_REPORTS=1 writes the file anew instead
// of comparing.
#include "plugins/plugin_fixture.h"

#include "vlt_testpath.h"
#include "vltdocument/binaryarchive.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vltstructelem/loads/legacyloads.h"
#include "vltstructelem/plugins/areaedgeproperties.h"
#include "vltstructelem/plugins/constraintdata.h"
#include "vltstructelem/plugins/elasticlink.h"
#include "vltstructelem/plugins/supportpoint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef VLTSTRUCTELEM_SOURCE_DIR
#error "VLTSTRUCTELEM_SOURCE_DIR names the module's folder"
#endif

namespace vlt::be::test::pluginreports {
namespace {

using vlt::elem::ElementBase;
using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using deprecated::BEPlugin_ConstraintData;

// The marker is the position after the last byte written, so it serves as the record's length.
std::vector<std::uint8_t> bytesOf(const BinaryOutArchive& out) {
  return std::vector<std::uint8_t>(out.data(), out.data() + out.marker());
}
// Going through the archive gives the word the same width and byte order as in the records, so the
// result can stand in for a version or an end word there.
std::vector<std::uint8_t> wordOf(unsigned int word) {
  BinaryOutArchive out;
  out & word;
  return bytesOf(out);
}
// The first vector is taken by value and extended, so the caller's own stays as it was.
std::vector<std::uint8_t> joined(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// " [expression name=value ...] {level message}" for each assertion the
// record's reader raised (the byte medium's own, raised where a read runs
// past the data, not: the throw shows it).
std::string raisedWithLevels(const vlt::smartassert::testing::AssertRecorder& raised) {
  std::ostringstream out;
  for (const auto& a : raised.records()) {
    // The search is tied to position 0, so this is a test for a prefix: an assertion that mentions
    // currOffset further inside its expression is still reported.
    if (a.expression().rfind("(currOffset", 0) == 0) continue;
    out << " [" << a.expression();
    for (const auto& [name, value] : a.values()) {
      out << " " << vlt::host::wideToUtf8(name) << "=" << vlt::host::wideToUtf8(value);
    }
    out << "] {" << vlt::smartassert::levelName(a.level()) << " " << a.message() << "}";
  }
  return out.str();
}

// One record to report on. make gives an empty plug-in to read into, and held describes it after a
// whole read; held casts without a check, so both must belong to the same class. write files the
// complete record, frame included, and sets versionAt to the offset of the plug-in's own version
// word. version and magic must repeat what write files at that offset and just before the frame's
// end word.
struct PluginCase {
  std::string name;
  std::function<std::shared_ptr<ElementBase::IPlugin>()> make;
  std::function<std::string(const ElementBase::IPlugin&)> held;
  std::function<void(BinaryOutArchive&, std::size_t& versionAt)> write;
  unsigned int version = 0;
  unsigned int magic = 0;
};

class PluginReportsTest : public PluginTest {
 protected:
  // Files the case's record once and packs it with everything needed to read it again in damaged
  // forms. The reports are drawn up after this method has returned, so nothing in the result may
  // refer to its locals.
  vlt::kit::testing::KeptRecord kept(const PluginCase& c) {
    BinaryOutArchive out;
    std::size_t versionAt = 0;
    c.write(out, versionAt);
    vlt::kit::testing::KeptRecord k;
    k.name = c.name;
    k.bytes = bytesOf(out);
    // The case and both pointer lists are captured by value, because the archive they come from is
    // gone by the time the reader runs.
    k.read = [c, soft = out.softPointers_, hard = out.hardPointers_](std::vector<std::uint8_t> bytes, bool whole) {
      BinaryInArchive in(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
      // The pointer lists travel beside the bytes. They stay complete when the bytes are cut
      // short, so a cut record fails for its missing bytes and not for missing ids.
      in.softPointers_ = soft;
      in.hardPointers_ = hard;
      std::shared_ptr<ElementBase::IPlugin> plugin = c.make();
      // The recorder starts after the plug-in is made and just before the read, so the answer
      // holds what was raised from load onwards.
      vlt::smartassert::testing::AssertRecorder raised;
      std::string answer;
      try {
        // Each case passes the same 6 here, whatever the version in its record; the reader finds
        // that version in the bytes.
        answer = plugin->load(in, 6) ? "read" : "failed";
      } catch (const std::exception& e) {
        answer = std::string("threw ") + e.what();  // the element's filer stops it
      }
      answer += raisedWithLevels(raised);
      // The contents are described for the whole record alone; what a broken read leaves in the
      // plug-in is not part of the kept answers.
      if (whole) answer += "\n  " + c.held(*plugin);
      return answer;
    };
    k.versionAt = versionAt;
    k.version = wordOf(c.version);
    // One above the record's own version: 11 for the point support filed as 10, but 5 for the
    // elastic link filed as 4, although 5 is a version with a case of its own.
    k.newer = wordOf(c.version + 1);
    const std::vector<std::uint8_t> frameEnd = wordOf(ElementBase::IPlugin::kMagic);
    // The end word is taken together with the frame's end word that follows it. The pair marks the
    // end of the record even where a nested part closes with an end word of its own, as in elastic
    // link 4.
    k.endWord = joined(wordOf(c.magic), frameEnd);
    // The frame's end word stays right, so the plug-in's own end word is the one thing wrong.
    k.otherEndWord = joined(wordOf(0x1234u), frameEnd);
    return k;
  }
};

// The plug-in frame's version and the data plug-in base record.
void dataBase(BinaryOutArchive& out) { out & 1u & 1u & true & 0x647af36au; }
void frameEnd(BinaryOutArchive& out) { out & ElementBase::IPlugin::kMagic; }

// Numbers print in decimal, so a type2 of 0x10 shows as 16. direction and refPoint are optional
// and show whether they are set, not their coordinates.
std::string constraintsHeld(const ElementBase::IPlugin& p) {
  const auto& list = static_cast<const BEPlugin_ConstraintData&>(p);
  std::ostringstream out;
  out << "entries " << list.size();
  for (unsigned int i = 0; i < list.size(); ++i) {
    const ConstraintInfo& e = list.at(i);
    out << " (" << e.type << " " << e.type2 << " " << e.group << " " << e.elemType << " "
        << (e.direction ? "direction" : "-") << " " << (e.refPoint ? "point" : "-") << ")";
  }
  return out.str();
}

// The mask prints in decimal: 0x81 shows as 129. riss is optional and dereferenced only when set;
// a dash stands for an unset one.
std::string supportHeld(const ElementBase::IPlugin& p) {
  const auto& support = static_cast<const BEPlugin_SupportPoint&>(p);
  std::ostringstream out;
  out << "mask " << support.getSupports() << " springs " << support.size();
  for (unsigned int i = 0; i < support.size(); ++i) {
    const vlt::SPT::SpringConnection& s = support.at(i);
    out << " (" << s.getGroup() << " " << static_cast<int>(s.getDirection()) << " " << s.get_cp() << " "
        << (s.get_riss() ? std::to_string(*s.get_riss()) : "-") << ")";
  }
  return out.str();
}

// The two null tests print without a space between them, source first: "ends 11" means both
// references are null, "ends 01" that the target alone is.
std::string elasticHeld(const ElementBase::IPlugin& p) {
  const auto& link = static_cast<const BEPlugin_ElasticLink&>(p);
  std::ostringstream out;
  out << "type " << static_cast<int>(link.getType()) << " ends " << link.getSourceReference().isNull()
      << link.getTargetReference().isNull() << " springs " << link.size();
  for (unsigned int i = 0; i < link.size(); ++i) {
    const vlt::SPT::SpringConnection& s = link.at(i);
    out << " (" << s.getGroup() << " " << static_cast<int>(s.getDirection()) << " " << s.get_cp() << " "
        << (s.isNonlinear() ? "nonlinear" : "linear") << ")";
  }
  return out.str();
}

// An elastic link's record in the plug-in frame before the connected set was
// filed (versions 1 to 3): the references, an older spring (below 3), the
// connections (from 2), the end word.
void olderElasticLink(BinaryOutArchive& out, std::size_t& at, unsigned int version) {
  out & 1u;
  // Taken after the frame's version, so at points to the link's own version word.
  at = out.marker();
  out & version & AcDbSoftPointerId() & AcDbSoftPointerId();
  // Version 1 files the older spring alone, version 2 the spring and a connection count, version 3
  // the count and its connections.
  if (version <= 2) {
    out & 10u & 406;
    // The loop variable is a float so that each value is filed as one; a double would pick another
    // width and shift everything behind it.
    for (float v : {1500.0f, 0.0f, 30.0f, 0.0f, 0.0f, 1e-12f, 2.0f, 0.0f, 0.0f, 0.0f}) out & v;
    out & 0 & AcDbSoftPointerId() & vlt::SPT::Spring::kMagic;
  }
  if (version >= 2) {
    vlt::SPT::SpringConnection s;
    s.setGroup(3);
    s.set_cp(5.0f);
    s.set_gap(version == 3 ? 0.5f : 0.0f);
    // Version 2 files a count of 0, which leaves the older spring above as its one spring; version
    // 3 files a count of 1 and the connection itself.
    out & (version == 2 ? 0u : 1u);
    if (version == 3) s.save(out);
  }
  // These versions close with the end word of the element-to-element link, not that of the elastic
  // link, and their cases name the same one as their magic.
  out & BEPlugin_ElementToElementLink::kMagic;
  frameEnd(out);
}

TEST_F(PluginReportsTest, EveryRecordAnswersAsKept) {
  // The reports are joined in this order and carry the cases' names, so adding, moving or renaming
  // a case means writing the kept file anew. The suffixes on the literals matter: the archive
  // files a value by its type, so 1u, 1.0f and true are not interchangeable.
  const PluginCase cases[] = {
      {"constraint list 6", [] { return std::make_shared<BEPlugin_ConstraintData>(); }, constraintsHeld,
       [](BinaryOutArchive& out, std::size_t& at) {
         // The base record comes before the offset is taken, so at points to the list's version
         // and not to the ones in the frame or the base.
         dataBase(out);
         at = out.marker();
         out & 6u & 1u & 2u & 0x10u & 7u & 1u & AcDbSoftPointerId() & true & AcGeVector3d(0, 1, 0) & true &
             AcGePoint3d(1, 2, 3) & BEPlugin_ConstraintData::kMagic;
         frameEnd(out);
       },
       6, BEPlugin_ConstraintData::kMagic},
      {"constraint list 4", [] { return std::make_shared<BEPlugin_ConstraintData>(); }, constraintsHeld,
       [](BinaryOutArchive& out, std::size_t& at) {
         dataBase(out);
         at = out.marker();
         // Version 4 has one word less in its entry: 2, 7, 1 follow the count where version 6 has
         // 2, 0x10, 7, 1. Both flags are false, and no vector or point follows them.
         out & 4u & 1u & 2u & 7u & 1u & AcDbSoftPointerId() & false & false & BEPlugin_ConstraintData::kMagic;
         frameEnd(out);
       },
       4, BEPlugin_ConstraintData::kMagic},
      {"single constraint 3", [] { return std::make_shared<BEPlugin_ConstraintData>(); }, constraintsHeld,
       [](BinaryOutArchive& out, std::size_t& at) {
         dataBase(out);
         at = out.marker();
         // No count follows the version, as there is a single constraint. The vector is filed
         // although the bool before it is false, unlike in version 4.
         out & 3u & 7u & 0u & 0u & false & AcGeVector3d(0, 0, 1) & 2u & 1u & AcDbSoftPointerId() & true &
             AcGePoint3d(4, 5, 6) & BEPlugin_ConstraintData::kMagic;
         frameEnd(out);
       },
       3, BEPlugin_ConstraintData::kMagic},
      {"point support 10", [] { return std::make_shared<BEPlugin_SupportPoint>(); }, supportHeld,
       [](BinaryOutArchive& out, std::size_t& at) {
         dataBase(out);
         at = out.marker();
         vlt::SPT::SpringConnection s;
         s.setGroup(3);
         s.setDirection(vlt::SPT::Direction::GLOBAL_Z);
         s.set_cp(5.0f);
         // The version, the mask and the number of connections; the one connection saved next has
         // to agree with that 1.
         out & 10u & 0x81u & 1u;
         s.save(out);
         out & BEPlugin_SupportPoint::kMagic;
         frameEnd(out);
       },
       10, BEPlugin_SupportPoint::kMagic},
      {"point support 6", [] { return std::make_shared<BEPlugin_SupportPoint>(); }, supportHeld,
       [](BinaryOutArchive& out, std::size_t& at) {
         dataBase(out);
         at = out.marker();
         out & 6u & 0x81u & false & 1u & 503;
         out & 100.0f & 2.0f & 3.0f & 4.0f & 0.0f & 5.0f & 1e-12f & 0.0f & 0.0f & 0.0f;
         // After the ten floats version 6 files a pointer, which version 4 below does not have.
         out & AcDbSoftPointerId() & BEPlugin_SupportPoint::kMagic;
         frameEnd(out);
       },
       6, BEPlugin_SupportPoint::kMagic},
      {"point support 4", [] { return std::make_shared<BEPlugin_SupportPoint>(); }, supportHeld,
       [](BinaryOutArchive& out, std::size_t& at) {
         dataBase(out);
         at = out.marker();
         out & 4u & 0x81u & false & 1u & 2;
         out & 100.0f & 2.0f & 3.0f & 4.0f & 0.0f & 0.0f & 1e-12f & 0.0f & 0.0f & 0.0f;
         out & BEPlugin_SupportPoint::kMagic;
         frameEnd(out);
       },
       4, BEPlugin_SupportPoint::kMagic},
      {"area edge properties 1", [] { return std::make_shared<BEPlugin_AreaEdgeProperties>(); },
       [](const ElementBase::IPlugin&) { return std::string("(connected elements)"); },
       [](BinaryOutArchive& out, std::size_t& at) {
         BEPlugin_AreaEdgeProperties props;
         // The save through IPlugin writes the frame as well as the plug-in's record. ASSERT_TRUE
         // needs a function returning void, which is why write hands its offset back through a
         // parameter.
         ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(props).save(out));
         at = 4;  // after the frame's version
       },
       BEPlugin_AreaEdgeProperties::kVersion, BEPlugin_AreaEdgeProperties::kMagic},
      {"legacy area load 1", [] { return std::make_shared<legacy::SEAreaLoad>(); },
       [](const ElementBase::IPlugin&) { return std::string("(area load)"); },
       [](BinaryOutArchive& out, std::size_t& at) {
         legacy::SEAreaLoad load;
         ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(load).save(out));
         // Counted back from the end, three words of four bytes, so the offset holds however long
         // the load's data before the version is: a record of 60 bytes would have it at 48.
         at = out.marker() - 12;  // the version, the end word and the frame's end word
       },
       legacy::LegacyElementLoad::kVersion, legacy::LegacyElementLoad::kMagic},
      {"elastic link 5", [] { return std::make_shared<BEPlugin_ElasticLink>(); }, elasticHeld,
       [](BinaryOutArchive& out, std::size_t& at) {
         // Filed by the class itself, so the layout follows kVersion; the older layouts below are
         // spelled out word by word.
         BEPlugin_ElasticLink link;
         link.setType(BEPlugin_ElementToElementLink::kLineToLine);
         vlt::SPT::SpringConnection s;
         s.setGroup(2);
         s.set_cp(7.0f);
         link.push_back(s);
         ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(link).save(out));
         at = 4;  // after the frame's version
       },
       BEPlugin_ElasticLink::kVersion, BEPlugin_ElasticLink::kMagic},
      {"elastic link 4", [] { return std::make_shared<BEPlugin_ElasticLink>(); }, elasticHeld,
       [](BinaryOutArchive& out, std::size_t& at) {
         out & 1u;
         at = out.marker();
         out & 4u;
         out & 4u & 0u & 0u & 0u & 0xbd5ca77au;
         // The nested element-to-element record, closed by its own end word. The elastic link's
         // references, count and connection follow it, and then the elastic link's end word, which
         // is the one the case names.
         out & 11u & 1 & AcDbSoftPointerId() & AcDbSoftPointerId() & BEPlugin_ElementToElementLink::kMagic;
         out & AcDbSoftPointerId() & AcDbSoftPointerId() & 1u;
         vlt::SPT::SpringConnection s;
         s.setGroup(6);
         s.set_cp(2.0f);
         s.set_gap(0.5f);
         s.save(out);
         out & BEPlugin_ElasticLink::kMagic;
         frameEnd(out);
       },
       4, BEPlugin_ElasticLink::kMagic},
      {"elastic link 3", [] { return std::make_shared<BEPlugin_ElasticLink>(); }, elasticHeld,
       [](BinaryOutArchive& out, std::size_t& at) { olderElasticLink(out, at, 3); }, 3,
       BEPlugin_ElementToElementLink::kMagic},
      {"elastic link 2", [] { return std::make_shared<BEPlugin_ElasticLink>(); }, elasticHeld,
       [](BinaryOutArchive& out, std::size_t& at) { olderElasticLink(out, at, 2); }, 2,
       BEPlugin_ElementToElementLink::kMagic},
      {"elastic link 1", [] { return std::make_shared<BEPlugin_ElasticLink>(); }, elasticHeld,
       [](BinaryOutArchive& out, std::size_t& at) { olderElasticLink(out, at, 1); }, 1,
       BEPlugin_ElementToElementLink::kMagic},
  };
  std::string all;
  for (const PluginCase& c : cases) all += vlt::kit::testing::reportsOf(kept(c));
  // The path leads into the source folder, so a run that writes the file anew changes the kept
  // copy itself.
  const std::string file = std::string(VLTSTRUCTELEM_SOURCE_DIR) + "/tests/plugins/pluginreports.txt";
  vlt::kit::testing::expectAsKept(file, all, "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::be::test::pluginreports
