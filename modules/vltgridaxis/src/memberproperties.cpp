// The entity properties of a raster's member axes in DXF.
#include "memberproperties.h"

#include "vltmodulekit/positionaldxf.h"

#include "acad/resbuf.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "db/memorydxffiler.h"

#include <string>

namespace vlt::gridaxis {

namespace {

// The name is copied into a string of its own while the record is open, since the record's text
// may be relied on only until close. A null id or a record that cannot be opened gives an empty
// name, which the writer turns into layer "0" or an empty linetype.
std::wstring recordName(AcDbObjectId id) {
  AcDbSymbolTableRecord* record = nullptr;
  if (id.isNull() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return std::wstring();
  std::wstring name = record->getName();
  record->close();
  return name;
}

// Looks a name up in whichever symbol table the getter opens, so layers and linetypes share one
// path. A null database, a null name or a table that does not open gives a null id, and the caller
// then leaves that property alone. The table is closed again before returning.
template <class Table>
AcDbObjectId recordNamed(AcDbDatabase* db, Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode),
                         const ACHAR* name) {
  AcDbObjectId id;
  Table* table = nullptr;
  if (db == nullptr || name == nullptr || (db->*get)(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name, id);
  table->close();
  return id;
}

}  // namespace

// The order of these writes is the format: readMemberProperties takes the values back by position,
// so a group added, dropped or moved here must change there too. The layer comes first and is
// written as a string, because the reader recognises a record with properties by that string.
void writeMemberProperties(AcDbDxfFiler& filer, const AcDbEntity& member) {
  const std::wstring layer = recordName(member.layerId());
  filer.writeString(8, layer.empty() ? L"0" : layer.c_str());
  filer.writeString(6, recordName(member.linetypeId()).c_str());
  const AcCmColor color = member.color();
  filer.writeInt16(62, static_cast<Adesk::Int16>(color.colorIndex()));
  filer.writeInt16(370, static_cast<Adesk::Int16>(member.lineWeight()));
  filer.writeDouble(48, member.linetypeScale());
  filer.writeInt16(60, member.visibility() == AcDb::kInvisible ? 1 : 0);
  // The mask leaves 24 bits of colour, so a true colour is never negative and cannot be mistaken
  // for the -1 that stands for none.
  filer.writeInt32(420, color.isByColor() ? static_cast<Adesk::Int32>(color.entityColor().rgb() & 0xFFFFFFu) : -1);
  std::wstring name = color.hasColorName() ? color.colorName() : L"";
  // The book goes in front only when the colour has both names; a colour name alone is written
  // without a dollar sign.
  if (color.hasColorName() && color.hasBookName()) name = std::wstring(color.bookName()) + L"$" + name;
  filer.writeString(430, name.c_str());
  filer.writeInt32(440, static_cast<Adesk::Int32>(member.transparency().serializeOut()));
  filer.writeObjectId(390, member.plotStyleNameId());
  filer.writeObjectId(347, member.materialId());
}

// Runs the writer into a memory filer and turns each group it caught into text, so the listing
// follows the written record without a second list of properties to maintain. An item of a kind
// not handled in the switch is still listed, with an empty value.
std::vector<vlt::kit::ListedField> listMemberProperties(const AcDbEntity& member) {
  vlt::host::MemoryDxfFiler groups(AcDb::kFileFiler, member.database());
  writeMemberProperties(groups, member);
  std::vector<vlt::kit::ListedField> listed;
  for (const vlt::host::DxfItem& item : groups.items()) {
    std::wstring value;
    switch (item.kind) {
      case vlt::host::DxfValue::kText: value = item.text; break;
      case vlt::host::DxfValue::kInteger: value = vlt::kit::listingText(item.integer); break;
      case vlt::host::DxfValue::kReal: value = vlt::kit::listingReal(item.real[0]); break;
      case vlt::host::DxfValue::kObjectId: value = vlt::kit::listingId(item.id); break;
      default: break;
    }
    listed.push_back({std::to_wstring(item.code), value});
  }
  return listed;
}

bool readMemberProperties(PositionalDxfReader& in, AcDbEntity& member) {
  AcDbDxfFiler& filer = in.filer();
  // Records written before the members kept their properties go on with a
  // number here (the next member's version, the family's spacing count).
  if (!in.ok() || filer.atEndOfObject()) return in.ok();
  // Looks one item ahead and puts it back, so that the reads below, or the caller's next read when
  // no properties follow, start at that same item.
  resbuf next{};
  if (filer.readResBuf(&next) != Acad::eOk) return in.ok();
  const bool kept = vlt::host::dxfItemHolds(filer, next, vlt::host::ResbufValue::String);
  filer.pushBackItem();
  if (!kept) return in.ok();

  // The values are gathered in locals and the member is touched only after all eleven reads have
  // succeeded, so a record that breaks off part way leaves the member's properties as they were.
  CString layer, linetype, colorName;
  Adesk::Int16 index = 256, weight = AcDb::kLnWtByLayer, invisible = 0;
  Adesk::Int32 rgb = -1, transparency = 0;
  double scale = 1.0;
  AcDbObjectId plotStyle, material;
  in.text(layer);
  in.text(linetype);
  in.int16(index);
  in.int16(weight);
  in.real(scale);
  in.int16(invisible);
  in.int32(rgb);
  in.text(colorName);
  in.int32(transparency);
  in.id(plotStyle);
  in.id(material);
  if (!in.ok()) return false;

  // The filer's database is preferred, with the member's own as the fallback. If neither exists
  // the lookups give null ids, and layer and linetype stay as they are.
  AcDbDatabase* db = filer.database() != nullptr ? filer.database() : member.database();
  const AcDbObjectId layerId = recordNamed(db, &AcDbDatabase::getLayerTable, layer.GetString());
  if (!layerId.isNull()) member.setLayer(layerId, false);
  const AcDbObjectId linetypeId =
      linetype.IsEmpty() ? AcDbObjectId() : recordNamed(db, &AcDbDatabase::getLinetypeTable, linetype.GetString());
  if (!linetypeId.isNull()) member.setLinetype(linetypeId, false);
  AcCmColor color;
  // A true colour takes precedence over the index. For 16744448 (hex FF8000) the shifts and
  // narrowing casts give red 255, green 128, blue 0. Without one the index counts by its
  // magnitude, so -7 is read as 7, and an index that is refused falls back to a default colour.
  if (rgb >= 0) {
    color.setRGB(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8),
                 static_cast<Adesk::UInt8>(rgb));
  } else if (color.setColorIndex(static_cast<Adesk::UInt16>(index < 0 ? -index : index)) != Acad::eOk) {
    color = AcCmColor();
  }
  const std::wstring names = colorName.GetString();
  if (!names.empty()) {
    // The split is at the first dollar sign: "BOOK$Red" gives book "BOOK" and colour "Red", while
    // a text without one is a colour name alone.
    const auto dollar = names.find(L'$');
    if (dollar == std::wstring::npos) color.setNames(names.c_str());
    else color.setNames(names.substr(dollar + 1).c_str(), names.substr(0, dollar).c_str());
  }
  member.setColor(color, false);
  member.setLineWeight(static_cast<AcDb::LineWeight>(weight), false);
  // A linetype scale of zero or less is passed over and the member keeps its present one.
  if (scale > 0.0) member.setLinetypeScale(scale, false);
  member.setVisibility(invisible == 1 ? AcDb::kInvisible : AcDb::kVisible, false);
  AcCmTransparency t;
  if (t.serializeIn(static_cast<Adesk::UInt32>(transparency)) == Acad::eOk) member.setTransparency(t, false);
  if (!plotStyle.isNull()) member.setPlotStyleName(plotStyle, false);
  if (!material.isNull()) member.setMaterial(material, false);
  return true;
}

}  // namespace vlt::gridaxis
