// The module's texts, German and English.
#include "core/stringtable.h"

namespace {

const vlt::host::StringResource kGerman[] = {
    {1035, L"Teppichname"},
    {1036, L"U"},
    {1037, L"O"},
    {1149, L"COM-Verbindung zum Normobjekt fehlgeschlagen."},
    {1193, L"Die Verbindung zu Tessmor kann verloren gehen, wenn Tessmor nicht mitverschoben wird."},
    {1202, L"Teppich '%s' ist beschädigt und kann nur durch 'Neuberechnen' wiederhergestellt werden."},
    {1204, L"Spiegelverkehrte Teppiche wurden repariert. Bitte aktualisieren Sie die Fertigungspläne."},
};

const vlt::host::StringResource kEnglish[] = {
    {1035, L"Name of carpet"},
    {1036, L"U"},
    {1037, L"O"},
    {1149, L"COM-connection to the norm-object failed."},
    {1193, L"Connection to Tessmor may fail, if Tessmor is not moved too."},
    {1202, L"Carpet '%s' is damaged and can only be recovered by 'Recreate'."},
    {1204, L"Mirror-inverted carpets were repaired. Please update the production plans."},
};

}  // namespace

VLT_STRING_TABLE(de, kGerman);
VLT_STRING_TABLE(en, kEnglish);
