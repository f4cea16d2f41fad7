// The in-memory filer: values back in order with their types, the read
// rule, chunks and bytes, strings handed out, copies, seek and tell, and an
// object filed out into it and filed in from it.
#include "acad/resbuf.h"
#include "db/dbents.h"
#include "geometry_fixture.h"
#include "vltgeometry/dwgbufferfiler.h"

#include <vector>

namespace vlt::geom::test {
namespace {

using vlt::DwgBufferFiler;

// Writes values into an in-memory filer and reads them back, where the filer acts as a queue:
// reads take entries from the front in the order they were written. A read of the wrong type fails
// but still uses up its entry, so later expectations in a test depend on every read before them.
// Strings and chunks come back in new buffers that the caller frees. The last test passes a whole
// object through the filer and creates a filer from its class descriptor.
class BufferFiler : public GeometryTest {};

TEST_F(BufferFiler, ValuesComeBackInOrderWithTheirTypes) {
  DwgBufferFiler filer;
  EXPECT_EQ(filer.filerType(), AcDb::kCopyFiler);
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
  filer.writeInt32(5);
  filer.writeInt32(6);
  Adesk::Int16 i16 = 99;
  EXPECT_EQ(filer.readInt16(&i16), Acad::eInvalidInput) << "another type";
  EXPECT_EQ(i16, 99);
  Adesk::Int32 i32 = 0;
  EXPECT_EQ(filer.readInt32(&i32), Acad::eOk) << "the 5 went with the failed read";
  EXPECT_EQ(i32, 6);
  // A failed read returns its error to the caller only; the filer's own status stays eOk.
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);

  filer.writeUInt16(7);
  // Signed and unsigned 16-bit values are interchangeable, unlike the 32-bit value read as 16 bits
  // above.
  EXPECT_EQ(filer.readInt16(&i16), Acad::eOk);
  EXPECT_EQ(i16, 7);

  filer.writeInt64(1234);
  filer.writeDouble(2.5);
  Adesk::Int64 i64 = 77;
  double d = 0;
  // Reports success but leaves the output alone, and the double written after it is still the next
  // value read.
  EXPECT_EQ(filer.readInt64(&i64), Acad::eOk);
  EXPECT_EQ(i64, 77) << "64-bit values do not travel";
  EXPECT_EQ(filer.readDouble(&d), Acad::eOk);
  EXPECT_EQ(d, 2.5);

  filer.writeInt32(8);
  EXPECT_EQ(filer.readInt32(nullptr), Acad::eInvalidInput);
  EXPECT_EQ(asserts.count("out"), 1u);
  EXPECT_EQ(filer.readInt32(&i32), Acad::eOk) << "a null output consumes nothing";
  EXPECT_EQ(i32, 8);
  EXPECT_EQ(filer.readInt32(&i32), Acad::eInvalidInput) << "nothing left";

  const AcGePoint3d p(1, 2, 3);
  const AcDbHandle handle(0x2A);
  const AcDbHardPointerId id = db->modelSpaceId();
  filer.writePoint3d(p);
  filer.writeAcDbHandle(handle);
  filer.writeHardPointerId(id);
  filer.writeBoolean(Adesk::kTrue);
  filer.writeBool(true);
  filer.writeUInt8(200);
  filer.writeInt8(-3);
  filer.writeAddress(&filer);
  AcGePoint3d pr;
  AcDbHandle hr;
  AcDbSoftPointerId wrongKind;
  Adesk::Boolean b = Adesk::kFalse;
  bool bb = false;
  Adesk::UInt8 u8 = 0;
  Adesk::Int8 i8 = 0;
  void* address = nullptr;
  EXPECT_EQ(filer.readPoint3d(&pr), Acad::eOk);
  EXPECT_EQ(pr, p);
  EXPECT_EQ(filer.readAcDbHandle(&hr), Acad::eOk);
  EXPECT_EQ(hr, handle);
  // The failed read takes the hard pointer id with it, which puts the Boolean at the front. The
  // first readBool then uses up the Boolean, and the second reaches the bool.
  EXPECT_EQ(filer.readSoftPointerId(&wrongKind), Acad::eInvalidInput) << "ids keep their kind";
  EXPECT_EQ(filer.readBool(&bb), Acad::eInvalidInput) << "a Boolean is not a bool";
  EXPECT_EQ(filer.readBool(&bb), Acad::eOk);
  EXPECT_TRUE(bb);
  EXPECT_EQ(filer.readUInt8(&u8), Acad::eOk);
  EXPECT_EQ(u8, 200);
  EXPECT_EQ(filer.readInt8(&i8), Acad::eOk);
  EXPECT_EQ(i8, -3);
  EXPECT_EQ(filer.readAddress(&address), Acad::eOk);
  EXPECT_EQ(address, &filer);
  (void)b;
}

TEST_F(BufferFiler, StringsChunksAndBytes) {
  DwgBufferFiler filer;
  filer.writeString(L"alpha");
  filer.writeDouble(1.0);
  ACHAR* text = nullptr;
  EXPECT_EQ(filer.readString(&text), Acad::eOk);
  EXPECT_STREQ(text, L"alpha");
  acutDelBuffer(text);
  EXPECT_EQ(filer.readString(&text), Acad::eInvalidInput) << "the double is consumed";
  // Even a failed readString replaces the pointer with an allocated text, so the caller has to
  // free it in both cases.
  ASSERT_NE(text, nullptr) << "a new empty text all the same";
  EXPECT_STREQ(text, L"");
  acutDelBuffer(text);

  const char bytes[] = {1, 2, 3, 4};
  filer.writeBChunk(ads_binary{4, const_cast<char*>(bytes)});
  ads_binary chunk{};
  EXPECT_EQ(filer.readBChunk(&chunk), Acad::eOk);
  ASSERT_EQ(chunk.clen, 4);
  EXPECT_EQ(chunk.buf[3], 4);
  acdbFree(chunk.buf);
  EXPECT_EQ(filer.readBChunk(nullptr), Acad::eInvalidInput);

  filer.writeBytes(bytes, 4);
  // The nines mark what is not written: 8 bytes are asked for, the block holds 4, and the read
  // succeeds with into[4] onwards unchanged.
  char into[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(filer.readBytes(into, 8), Acad::eOk);
  EXPECT_EQ(into[3], 4);
  EXPECT_EQ(into[4], 9) << "only what the block holds";
}

TEST_F(BufferFiler, AChunkTooLongToDescribeIsRefused) {
  DwgBufferFiler filer;
  // ads_binary keeps its length in a short, at most 32767, so 40000 bytes cannot be described.
  std::vector<char> big(40000, 'x');
  filer.writeBytes(big.data(), static_cast<Adesk::UIntPtr>(big.size()));
  filer.writeInt32(1);
  // Filled with a length and a pointer beforehand, to show that the refusal resets both.
  ads_binary chunk{5, reinterpret_cast<char*>(&filer)};
  EXPECT_EQ(filer.readBChunk(&chunk), Acad::eInvalidInput);
  EXPECT_EQ(chunk.clen, 0);
  EXPECT_EQ(chunk.buf, nullptr);
  EXPECT_EQ(asserts.count("blob.size() <= std::numeric_limits<short>::max()"), 1u);
  Adesk::Int32 next = 0;
  EXPECT_EQ(filer.readInt32(&next), Acad::eOk) << "the block was taken";
  EXPECT_EQ(next, 1);
  // From an empty filer: refused, the chunk untouched.
  ads_binary untouched{3, reinterpret_cast<char*>(&next)};
  EXPECT_EQ(filer.readBChunk(&untouched), Acad::eInvalidInput);
  EXPECT_EQ(untouched.clen, 3);
}

TEST_F(BufferFiler, CopiesSeekAndTell) {
  DwgBufferFiler filer;
  filer.writeInt32(1);
  filer.writeInt32(2);
  filer.writeInt32(3);
  filer.setFilerStatus(Acad::eNotApplicable);
  filer.setFilerType(AcDb::kUndoFiler);
  // Taken before the first read, so the copy holds all three values along with the status and type
  // set above.
  DwgBufferFiler copy(filer);
  Adesk::Int32 v = 0;
  filer.readInt32(&v);
  // tell gives the number of entries left and not a position: three written, one read, two left.
  // It also raises a report.
  EXPECT_EQ(filer.tell(), 2);
  EXPECT_EQ(asserts.count("false"), 1u);
  EXPECT_EQ(filer.seek(0, 0), Acad::eNotImplementedYet);
  EXPECT_EQ(filer.tell(), 2);
  EXPECT_EQ(copy.tell(), 3) << "the copy reads on its own";
  EXPECT_EQ(copy.filerStatus(), Acad::eNotApplicable);
  EXPECT_EQ(copy.filerType(), AcDb::kUndoFiler);
  // The error status carried over does not stop the read.
  copy.readInt32(&v);
  EXPECT_EQ(v, 1);
  filer.resetFilerStatus();
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
}

TEST_F(BufferFiler, AnObjectFilesItselfIntoAnother) {
  VLT_GeomCurve source(std::make_shared<AcDbArc>(AcGePoint3d(1, 1, 0), 2.0, 0.5, 2.0));
  source.setColorIndex(4);
  DwgBufferFiler filer;
  ASSERT_EQ(source.dwgOut(&filer), Acad::eOk);
  VLT_GeomCurve target;
  ASSERT_EQ(target.dwgIn(&filer), Acad::eOk);
  EXPECT_EQ(target.colorIndex(), 4);
  EXPECT_TRUE(near(target.endPoint(), source.endPoint()));
  // Nothing is left over, so dwgIn read exactly what dwgOut wrote.
  EXPECT_EQ(filer.tell(), 0);
  // Registered, the filer is a class of its own.
  vlt::DwgBufferFiler::rxInit();
  std::unique_ptr<AcRxObject> made(vlt::DwgBufferFiler::desc()->create());
  EXPECT_NE(vlt::DwgBufferFiler::cast(made.get()), nullptr);
  EXPECT_EQ(std::wstring(vlt::DwgBufferFiler::desc()->parentName()), L"AcDbDwgFiler");
}

}  // namespace
}  // namespace vlt::geom::test
