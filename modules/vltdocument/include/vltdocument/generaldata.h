#pragma once
// General data: small named values kept per analysis database (or other data
// owner) in "VELTPLUS" / name / "GENERAL" / key of the working drawing, one
// VLT_CObjAdbRecord per value. A wide string takes three entries: key +
// ".version" (2), key + ".size" (UTF-16 code units) and key + ".data" (the
// code units, 2 bytes each). Every call with an empty name or key answers
// false.
#include <string>

class AcDbDatabase;

namespace vlt::acad {

// The first `length` bytes of the value; false (and `data` untouched) when
// it is missing or shorter.
bool nod_readGeneralData(const std::wstring& dbName, const std::wstring& key, void* data, unsigned length);
bool nod_readGeneralData(const std::wstring& dbName, const std::wstring& key, bool& value);
// False, and `value` unchanged, when the size is missing, negative or beyond
// the data that is there. A value written before version 2 holds one byte
// per code unit.
bool nod_readGeneralData(const std::wstring& dbName, const std::wstring& key, std::wstring& value);

bool nod_writeGeneralData(const std::wstring& dbName, const std::wstring& key, const void* data, unsigned length);
bool nod_writeGeneralData(const std::wstring& dbName, const std::wstring& key, bool value);
// False when one of the three entries could not be written.
bool nod_writeGeneralData(const std::wstring& dbName, const std::wstring& key, const std::wstring& value);
// The writes in the drawing `db` instead of the working one.
bool nod_writeGeneralData(AcDbDatabase* db, const std::wstring& dbName, const std::wstring& key, const void* data,
                          unsigned length);
bool nod_writeGeneralData(AcDbDatabase* db, const std::wstring& dbName, const std::wstring& key,
                          const std::wstring& value);

}  // namespace vlt::acad
