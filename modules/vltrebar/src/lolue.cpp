// The lap-length settings per DIN 1045 and their part of the parameters'
// records.
#include "vltrebar/lolue.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"

namespace {

constexpr long kSecondFlagVersion = 709;

}  // namespace

VLT_CLoLue1045::VLT_CLoLue1045() { aimReserved(); }

VLT_CLoLue1045::VLT_CLoLue1045(const VLT_CLoLue1045& other) {
  *this = other;
  aimReserved();
}

VLT_CLoLue1045& VLT_CLoLue1045::operator=(const VLT_CLoLue1045& other) {
  m_nValue1 = other.m_nValue1;
  m_nValue2 = other.m_nValue2;
  m_dValue1 = other.m_dValue1;
  m_nValue3 = other.m_nValue3;
  m_nValue4 = other.m_nValue4;
  m_dValue2 = other.m_dValue2;
  m_nValue5 = other.m_nValue5;
  m_bFlag1 = other.m_bFlag1;
  m_nValue6 = other.m_nValue6;
  m_bFlag2 = other.m_bFlag2;
  m_dValue3 = other.m_dValue3;
  return *this;
}

void VLT_CLoLue1045::aimReserved() {
  m_reservedChunk.clen = 1;
  m_reservedChunk.buf = reinterpret_cast<char*>(&m_reserved);
}

Acad::ErrorStatus VLT_CLoLue1045::dwgOutFields(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  writeInt16(filer, m_nValue1);
  writeInt16(filer, m_nValue2);
  writeDouble(filer, m_dValue1);
  writeInt16(filer, m_nValue3);
  writeInt16(filer, m_nValue4);
  writeDouble(filer, m_dValue2);
  writeInt16(filer, m_nValue5);
  writeFlag(filer, m_bFlag1);
  writeInt16(filer, m_nValue6);
  writeFlag(filer, m_bFlag2);
  writeDouble(filer, m_dValue3);
  VLT_ASSERT_STATUS(filer->writeBChunk(m_reservedChunk));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CLoLue1045::dwgInFields(AcDbDwgFiler* filer, long ownerVersion) {
  using namespace vlt::rebar::dwg;
  readInt16Into(filer, m_nValue1);
  readInt16Into(filer, m_nValue2);
  readDouble(filer, m_dValue1);
  readInt16Into(filer, m_nValue3);
  readInt16Into(filer, m_nValue4);
  readDouble(filer, m_dValue2);
  readInt16Into(filer, m_nValue5);
  readFlagInto(filer, m_bFlag1);
  readInt16Into(filer, m_nValue6);
  if (ownerVersion >= kSecondFlagVersion) {
    readFlagInto(filer, m_bFlag2);
    readDouble(filer, m_dValue3);
  }
  ads_binary stored{0, nullptr};
  const Acad::ErrorStatus es = filer->readBChunk(&stored);
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk && stored.clen > 1 && stored.buf != nullptr) m_reserved = static_cast<std::uint8_t>(stored.buf[0]);
  if (stored.buf != nullptr) acdbFree(stored.buf);
  aimReserved();
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CLoLue1045::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDxf(filer); });
}

Acad::ErrorStatus VLT_CLoLue1045::dxfInFields(AcDbDxfFiler* filer, long ownerVersion) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readDxf(filer, ownerVersion); });
}

Acad::ErrorStatus VLT_CLoLue1045::writeDxf(AcDbDxfFiler* filer) const {
  auto int16 = [filer](int value) {
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(static_cast<Adesk::UInt16>(value & 0xFFFF))));
  };
  int16(m_nValue1);
  int16(m_nValue2);
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_dValue1));
  int16(m_nValue3);
  int16(m_nValue4);
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_dValue2));
  int16(m_nValue5);
  int16(m_bFlag1);
  int16(m_nValue6);
  VLT_ASSERT_STATUS(filer->writeInt16(290, static_cast<Adesk::Int16>(m_bFlag2)));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_dValue3));
  VLT_ASSERT_STATUS(filer->writeBChunk(310, m_reservedChunk));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CLoLue1045::readDxf(AcDbDxfFiler* filer, long ownerVersion) {
  vlt::rebar::DxfPositionalReader in(filer);
  in.int16Into(m_nValue1);
  in.int16Into(m_nValue2);
  in.real(m_dValue1);
  in.int16Into(m_nValue3);
  in.int16Into(m_nValue4);
  in.real(m_dValue2);
  in.int16Into(m_nValue5);
  in.int16Into(m_bFlag1);
  in.int16Into(m_nValue6);
  if (ownerVersion >= kSecondFlagVersion) {
    in.int16Into(m_bFlag2);
    in.real(m_dValue3);
  }
  VLT_CBinaryChunk<std::uint8_t> reserved(m_reserved);
  if (in.chunk(reserved)) m_reserved = reserved.value();
  return in.status();
}
