#pragma once
// The members of an address record in their filing and registry order.
#include "vltcarpet/adresseinfo.h"

#include <array>

namespace vlt::carpet::addresses {

struct Member {
  CString VLT_CROLMAT_AdresseInfo::DataSet::*field;
  const wchar_t* name;  // the registry subkey
};

inline constexpr std::array<Member, 8> kMembers{{
    {&VLT_CROLMAT_AdresseInfo::DataSet::Name1, L"Name1"},
    {&VLT_CROLMAT_AdresseInfo::DataSet::Name2, L"Name2"},
    {&VLT_CROLMAT_AdresseInfo::DataSet::Street, L"Street"},
    {&VLT_CROLMAT_AdresseInfo::DataSet::ZIP_Place, L"ZIP_Place"},
    {&VLT_CROLMAT_AdresseInfo::DataSet::Country, L"Country"},
    {&VLT_CROLMAT_AdresseInfo::DataSet::Phone, L"Phone"},
    {&VLT_CROLMAT_AdresseInfo::DataSet::Fax, L"Fax"},
    {&VLT_CROLMAT_AdresseInfo::DataSet::EMail, L"EMail"},
}};

inline bool isKind(int kind) { return kind >= 0 && kind <= 3; }

}  // namespace vlt::carpet::addresses
