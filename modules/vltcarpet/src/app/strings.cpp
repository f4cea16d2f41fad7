// The module's texts, German and English.
#include "core/stringtable.h"

namespace {

const vlt::host::StringResource kGerman[] = {
    {1149, L"COM-Verbindung zum Normobjekt fehlgeschlagen."},
    {1193, L"Die Verbindung zu Tessmor kann verloren gehen, wenn Tessmor nicht mitverschoben wird."},
};

const vlt::host::StringResource kEnglish[] = {
    {1149, L"COM-connection to the norm-object failed."},
    {1193, L"Connection to Tessmor may fail, if Tessmor is not moved too."},
};

}  // namespace

VLT_STRING_TABLE(de, kGerman);
VLT_STRING_TABLE(en, kEnglish);
