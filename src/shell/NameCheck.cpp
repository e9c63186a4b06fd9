#include "shell/NameCheck.h"

#include <cstring>

#include "gump/TextUtil.h"
#include "shell/WordLists.h"

namespace {

const char* const kTitleWords[] = {"Lord", "Lady", "GM", "Counselor"};

// Names of the world's own characters and of its staff.
const char* const kReservedNames[] = {
    "Eldmere",  "Veldrun",   "Tamberlin", "Admin",  "Seer",    "Staff",  "Helper", "System",
    "Server",   "Moderator", "Guardian",  "Warden", "Herald",  "Oracle", "Aldric", "Morwen",
    "Thessaly", "Brannoc",   "Isolde",    "Corvin", "Halvard", "Ysolde", "Maelor", "Rowena",
    "Eadric",   "Nimue",     "Oswin",     "Sigrun", "Tobin",   "Wystan", "Ulric",  "Elspeth",
};

// Refused anywhere inside a name.
const char* const kBannedFragments[] = {
    "fuck",  "shit",  "cunt",   "nigg", "fag",  "rape",  "cock", "dick",  "piss", "twat", "slut",
    "whore", "penis", "vagina", "anus", "porn", "dildo", "tits", "bitch", "wank", "nazi",
};

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsSeparator(char c) {
    return c == '-' || c == '.' || c == ' ' || c == '\'';
}

// An occurrence of the word stands alone: at the start or after a separator, and at the end or
// before a separator. Every occurrence is looked at, so one inside a longer word before it
// hides nothing.
bool HoldsWholeWord(const char* name, const char* word) {
    const auto length = static_cast<int32_t>(std::strlen(word));
    if (length == 0) return false;
    for (const char* from = name;;) {
        const int32_t at = FindTextNoCase(word, from);
        if (at < 0) return false;
        const char* found = from + at;
        const char after = found[length];
        if ((found == name || IsSeparator(found[-1])) && (after == 0 || IsSeparator(after)))
            return true;
        from = found + 1;
    }
}

}  // namespace

int32_t IsInvalidName(const char* name) {
    if (!IsLetter(name[0])) return 1;
    for (const char* c = name; *c; ++c) {
        if (!IsLetter(*c) && !IsSeparator(*c)) return 1;
        if (IsSeparator(*c) && IsSeparator(c[1])) return 1;
    }
    for (const char* title : kTitleWords)
        if (FindTextNoCase(title, name) == 0) return 1;
    for (const char* reserved : kReservedNames)
        if (HoldsWholeWord(name, reserved)) return 1;
    for (const char* obscene : kDefaultObsceneWords)
        if (HoldsWholeWord(name, obscene)) return 1;
    for (const char* fragment : kBannedFragments)
        if (FindTextNoCase(fragment, name) >= 0) return 1;
    return 0;
}
