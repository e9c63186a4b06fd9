/*
 * Turns the text of vn.cfg and login.cfg into settings and writes single settings back to vn.cfg.
 * Reading goes line by line: a line is cut into a key and one value token, the name becomes a
 * ConfigKey, and the value lands in g_Config or in CApp. Writing finds the key's line with the
 * same line reader and tokenizer, then replaces the file as a whole. Lines pass through ReadLine's
 * one static buffer, so a line must be used up before the next is read.
 */
#include "shell/Config.h"

#include <strings.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/Files.h"
#include "shell/CApp.h"

ConfigSettings g_Config;

namespace {

// The stored-string scramble: every byte moves up by the offset and, past the 7-bit range, back
// by the width of the printable characters 32 to 126, so printable text stays printable.
constexpr int kScrambleOffset = 19;
// Printable input comes out as 33 to 127, never as a space, so a scrambled password remains a
// single token in the file.
constexpr int kScrambleWidth = 95;
constexpr int kFirstPrintable = 32;
constexpr int kLast7Bit = 127;

constexpr int kLineLength = 255;
constexpr const char* kKeyDelimiters = " \t\n\r\f=";
// Unlike the key delimiters these leave out '=', because a value may contain it: a '*' in a
// password scrambles to 42 + 19 = 61, which is '='.
constexpr const char* kValueDelimiters = " \t\n\r\f";

// FindKey casts the position in this table to ConfigKey, so the names must stand in the order of
// the enum.
constexpr const char* kKeyNames[] = {
    "DownloadUpdates", "CdRomDataPath", "CacheSize",      "HdUsage",        "PlayerName",
    "Password",        "Sound",         "SoundVol",       "Music",          "MusicVol",
    "ObscenityFilter", "ObsceneWord",   "FilterPassword", "PageFlip",       "FrameCounter",
    "SavePassword",    "FullScreen",    "EditServer",     "ZaduDoveduz",    "ShowIntroAnim",
    "use565",          "autoLogIn",     "OrderCache",     "RememberAcctPW", "LoginServer",
    "AcctID",          "AcctLastName",  "AcctPassword",   "NextLoginKey",   "DefaultChar",
    "Mouse",           "UseVerData",    "ChestOpening",
};
// This catches a missing or an extra name, but not two names that changed places.
static_assert(std::size(kKeyNames) == static_cast<size_t>(ConfigKey::Count));

// The next token of text at cursor, as strtok finds it: the one delimiter that ends the token
// is overwritten with a zero and the next search starts behind it. Null when none is left.
char* NextToken(char*& cursor, const char* delimiters) {
    // The text is modified, so callers pass a buffer of their own or the one of ReadLine. With
    // "Sound=on" the first call returns "Sound" and leaves cursor at "on".
    char* start = cursor + std::strspn(cursor, delimiters);
    if (!*start) {
        cursor = start;
        return nullptr;
    }
    char* end = start + std::strcspn(start, delimiters);
    cursor = end;
    // At the end of the text cursor stays on the terminator, so the next call returns null instead
    // of running past it.
    if (*end) {
        *end = 0;
        cursor = end + 1;
    }
    return start;
}

bool FindKey(const char* name, ConfigKey& key) {
    for (size_t i = 0; i < std::size(kKeyNames); ++i) {
        if (::strcasecmp(name, kKeyNames[i]) == 0) {
            key = static_cast<ConfigKey>(i);
            return true;
        }
    }
    return false;
}

bool Is(const char* value, const char* word) {
    return ::strcasecmp(value, word) == 0;
}

// A leading decimal number as the C library reads it, kept within 32 bits.
bool ReadNumber(const char*& text, long& number) {
    char* end = nullptr;
    // strtol skips leading white space and takes a sign. Where long has 64 bits the result can
    // exceed an int32_t, which the two limits below prevent.
    number = std::strtol(text, &end, 10);
    if (end == text) return false;
    if (number > INT_MAX) number = INT_MAX;
    if (number < INT_MIN) number = INT_MIN;
    // Moving text behind the digits lets ReadAddress check the separator that follows.
    text = end;
    return true;
}

bool ReadDecimal(const char* text, int32_t& value) {
    long number;
    // Text after the digits is ignored, so "12abc" reads as 12; without any digits value keeps
    // what it had.
    if (!ReadNumber(text, number)) return false;
    value = static_cast<int32_t>(number);
    return true;
}

// "%d.%d.%d.%d,%d"; a part outside a byte or a port outside 16 bits is no address.
bool ReadAddress(const char* text, ServerAddress& address) {
    // The parts are gathered here and stored only after the port has been read, so a malformed
    // address leaves the caller's old one intact. Parts 1, 2, 3 and 4 give 0x01020304.
    uint32_t value = 0;
    for (int part = 0; part < 4; ++part) {
        long number;
        if (!ReadNumber(text, number) || number < 0 || number > 255) return false;
        // A text that ends early fails here, since its terminator matches neither separator, and
        // nothing behind it is read.
        if (*text++ != (part < 3 ? '.' : ',')) return false;
        value = value << 8 | static_cast<uint32_t>(number);
    }
    long port;
    if (!ReadNumber(text, port) || port < 0 || port > 65535) return false;
    address.address = value;
    address.port = static_cast<uint16_t>(port);
    return true;
}

template <size_t N>
void CopyText(char (&field)[N], const char* value) {
    std::strncpy(field, value, N - 1);
    // strncpy writes no terminator when value fills the field, so the last byte is set by hand.
    field[N - 1] = 0;
}

template <size_t N>
void CopyScrambled(char (&field)[N], const char* value) {
    // Cutting a long value before unscrambling does no harm to the part that is kept, because each
    // byte is unscrambled on its own.
    CopyText(field, value);
    UnscrambleString(field);
}

void ReadOrderCache(const char* value) {
    char words[kLineLength + 1];
    // NextToken writes zeros into its text, and value is const, so the words are cut from a copy.
    CopyText(words, value);
    char* cursor = words;
    while (char* word = NextToken(cursor, ",")) {
        // Words only switch flags on; an unknown word is ignored and a flag that is not named
        // keeps its state. From a file the list arrives as one token, so it must be written
        // without spaces.
        if (Is(word, "idle")) g_Config.orderCacheIdle = true;
        if (Is(word, "startup")) g_Config.orderCacheStartup = true;
        if (Is(word, "shutdown")) g_Config.orderCacheShutdown = true;
    }
}

void AddLoginServer(const char* value) {
    LoginServerList& list = g_Config.loginServers;
    ServerAddress address;
    // Entries past the sixteenth and malformed addresses are dropped without disturbing those
    // already in the list.
    if (list.count >= kMaxLoginServers || !ReadAddress(value, address)) return;
    list.entries[list.count++] = address;
    if (list.current < 0) list.current = 0;
}

// True when the first token of line is the key named name.
bool LineHasKey(const char* line, const char* name) {
    char copy[kLineLength + 1];
    CopyText(copy, line);
    char* cursor = copy;
    char* token = NextToken(cursor, kKeyDelimiters);
    return token && ::strcasecmp(token, name) == 0;
}

}  // namespace

const char* ConfigKeyName(ConfigKey key) {
    size_t index = static_cast<size_t>(key);
    // ConfigKey::Count has no name and yields the empty text, by which WriteConfigValue refuses
    // it.
    return index < std::size(kKeyNames) ? kKeyNames[index] : "";
}

void ApplyConfigValue(CApp& app, ConfigKey key, const char* value, bool fromVnCfg) {
    // An empty value is ignored, so a setting cannot be cleared through here.
    if (!value || !*value) return;
    int32_t number = 0;
    switch (key) {
        // These two keys are recognised, but their values are not used.
        case ConfigKey::DownloadUpdates:
        case ConfigKey::ObsceneWord:
        case ConfigKey::Count:
            break;
        case ConfigKey::CdRomDataPath:
            CopyText(app.cdFolder, value);
            break;
        case ConfigKey::CacheSize:
            // Taken as unsigned, a negative size would ask for the largest cache there is.
            if (ReadDecimal(value, number) && number >= 0)
                app.cacheSize = static_cast<uint32_t>(number);
            break;
        case ConfigKey::HdUsage:
            app.maxInstall = Is(value, "max") ? 1 : 0;
            break;
        case ConfigKey::PlayerName:
            CopyText(app.playerName, value);
            break;
        case ConfigKey::Password:
            CopyScrambled(app.password, value);
            break;
        case ConfigKey::Sound:
            // In this switch a value other than the expected word counts as off: "Sound=yes" turns
            // the sound off, because only "on" is compared.
            g_Config.soundEnabled = Is(value, "on");
            break;
        case ConfigKey::SoundVol:
            if (ReadDecimal(value, number)) g_Config.soundVolume = static_cast<uint8_t>(number);
            break;
        case ConfigKey::Music:
            g_Config.musicEnabled = Is(value, "on");
            break;
        case ConfigKey::MusicVol:
            if (ReadDecimal(value, number)) g_Config.musicVolume = static_cast<uint8_t>(number);
            break;
        case ConfigKey::ObscenityFilter:
            app.obscenityFilter = Is(value, "on") ? 1 : 0;
            break;
        case ConfigKey::FilterPassword:
            CopyScrambled(app.filterPassword, value);
            break;
        case ConfigKey::PageFlip:
            g_Config.pageFlip = Is(value, "on")    ? PageFlipMode::Flip
                                : Is(value, "gdi") ? PageFlipMode::Gdi
                                                   : PageFlipMode::None;
            break;
        case ConfigKey::FrameCounter:
            g_Config.frameCounter = Is(value, "on");
            break;
        case ConfigKey::SavePassword:
            app.savePassword = Is(value, "on") ? 1 : 0;
            break;
        case ConfigKey::FullScreen:
            app.fullScreen = Is(value, "on") ? 1 : 0;
            break;
        case ConfigKey::EditServer:
            // The flag is set only once a valid address is stored, and a later malformed line
            // takes neither away.
            if (ReadAddress(value, g_Config.editServer)) g_Config.hasEditServer = true;
            break;
        case ConfigKey::ZaduDoveduz:
            if (ReadAddress(value, g_Config.directoryServer)) g_Config.hasDirectoryServer = true;
            break;
        case ConfigKey::ShowIntroAnim:
            g_Config.showIntroAnim = Is(value, "yes");
            break;
        case ConfigKey::Use565:
            g_Config.use565 = Is(value, "yes");
            break;
        case ConfigKey::AutoLogIn:
            g_Config.autoLogIn = Is(value, "yes");
            break;
        case ConfigKey::OrderCache:
            ReadOrderCache(value);
            break;
        case ConfigKey::RememberAcctPW:
            g_Config.rememberAcctPW = Is(value, "yes");
            break;
        case ConfigKey::LoginServer:
            // Login servers come from login.cfg alone; the same key in vn.cfg has no effect.
            if (!fromVnCfg) AddLoginServer(value);
            break;
        case ConfigKey::AcctID:
            CopyText(app.acctId, value);
            break;
        case ConfigKey::AcctLastName:
            CopyText(app.acctLastName, value);
            break;
        case ConfigKey::AcctPassword:
            CopyScrambled(app.acctPassword, value);
            break;
        case ConfigKey::NextLoginKey:
            if (ReadDecimal(value, number)) app.nextLoginKey = static_cast<uint8_t>(number);
            break;
        case ConfigKey::DefaultChar:
            // A slot outside 0 to kCharacterSlots - 1 leaves the current slot as it was.
            if (ReadDecimal(value, number) && number >= 0 && number < kCharacterSlots)
                app.currentSlot = static_cast<uint32_t>(number);
            break;
        case ConfigKey::Mouse:
            // This key can only switch the slow mouse on; other words leave the flag alone.
            if (Is(value, "slow")) g_Config.mouseSlow = true;
            break;
        case ConfigKey::UseVerData:
            g_Config.useVerData = Is(value, "on");
            break;
        case ConfigKey::ChestOpening:
            g_Config.chestOpening = Is(value, "on");
            break;
    }
}

char* ReadLine(FILE* file) {
    static char line[kLineLength + 1];
    int length = 0;
    // An int, so that EOF stays distinct from a byte of value 255.
    int c;
    while ((c = std::getc(file)) != EOF && c != '\n' && c != '\r') {
        // Characters past the limit are still read but dropped, so the tail of a long line is not
        // taken for a line of its own.
        if (length < kLineLength) line[length++] = static_cast<char>(c);
    }
    if (c != EOF) {
        // CR LF and LF CR end one line; CR CR and LF LF end two.
        int next = std::getc(file);
        bool pair = (c == '\r' && next == '\n') || (c == '\n' && next == '\r');
        // The character belongs to the next line, or is itself the end of an empty one, so it goes
        // back to the stream.
        if (next != EOF && !pair) std::ungetc(next, file);
    }
    line[length] = 0;
    return line;
}

void ReadConfigFile(CApp& app, bool fromVnCfg) {
    std::string path =
        platform::FindFileNoCase(app.installFolder, fromVnCfg ? "vn.cfg" : "login.cfg");
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return;
    // The end shows only after a read has hit it, so the last pass may get an empty line; that has
    // no key and is skipped. A last line without a line end is still applied.
    while (!std::feof(file) && !std::ferror(file)) {
        char* cursor = ReadLine(file);
        char* name = NextToken(cursor, kKeyDelimiters);
        ConfigKey key;
        if (!name || !FindKey(name, key)) continue;
        if (char* value = NextToken(cursor, kValueDelimiters))
            ApplyConfigValue(app, key, value, fromVnCfg);
    }
    std::fclose(file);
}

// Works on the whole file in memory: locate the line, load all bytes, splice in the new line,
// write everything back. The value is stored as given, so password values must already have gone
// through ScrambleString, because ApplyConfigValue unscrambles them.
void WriteConfigValue(ConfigKey key, const char* value) {
    const char* name = ConfigKeyName(key);
    if (!*name || !value || !g_App.Exists()) return;
    std::string path = platform::FindFileNoCase(g_App->installFolder, "vn.cfg");

    std::string bytes;
    long start = 0, end = 0;
    bool found = false;
    // Binary mode makes the ftell positions plain byte offsets, which can index bytes later. With
    // a missing file bytes stays empty and the new line becomes its whole content.
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        while (!std::feof(file) && !std::ferror(file)) {
            start = std::ftell(file);
            const char* line = ReadLine(file);
            // The range includes the line end. In a file of "Music=on" and "Sound=on", both ended
            // by CR LF, the second line spans offsets 10 to 20. A character that ReadLine put back
            // is not counted.
            end = std::ftell(file);
            if (LineHasKey(line, name)) {
                found = true;
                break;
            }
        }
        // The search may have run to the end of the file; a successful fseek also clears that
        // state, so the reads below start afresh.
        bool readable = !std::ferror(file) && std::fseek(file, 0, SEEK_SET) == 0;
        char chunk[4096];
        size_t n;
        while (readable && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            bytes.append(chunk, n);
        readable = readable && !std::ferror(file);
        std::fclose(file);
        // Writing from a partial read would lose the rest of the file.
        if (!readable) return;
    }

    // A line end inside the value would split it into lines of its own.
    std::string line =
        std::string(name) + "=" + std::string(value, std::strcspn(value, "\r\n")) + "\r\n";
    if (found) {
        bytes.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), line);
    } else {
        // Without this a last line that lacks its line end would run together with the new one.
        if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
        bytes += line;
    }
    platform::ReplaceFileContents(path, bytes, 0600);
}

void ScrambleString(char* text) {
    // Bytes are taken as unsigned, since a plain char above 127 could be negative and miss the
    // range test.
    for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) {
        int c = *p + kScrambleOffset;
        // 'A' (65) becomes 84, 'T'; 'z' (122) gives 141, which wraps to 46, '.'. No result is
        // zero, so the length stays the same.
        if (c > kLast7Bit) c -= kScrambleWidth;
        *p = static_cast<unsigned char>(c);
    }
}

void UnscrambleString(char* text) {
    for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) {
        int c = *p - kScrambleOffset;
        // The reverse of the wrap: '.' (46) gives 27, which is below 32 and becomes 122, 'z'
        // again.
        if (c < kFirstPrintable) c += kScrambleWidth;
        *p = static_cast<unsigned char>(c);
    }
}
