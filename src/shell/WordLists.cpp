/*
 * Keeps the two word lists in step with their files in the install folder and applies them to
 * serials and text. Loading turns each file's bytes into the arrays and counts of the application
 * object, saving rebuilds the whole file from them, and the ignore test and the masking read those
 * arrays through g_App. The obscene file is scrambled text with one word per line, the ignore file
 * a row of fixed-size records. Since the paths also come from g_App, it must be set before a list
 * is loaded or saved.
 */
#include "shell/WordLists.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "gump/TextUtil.h"
#include "platform/Files.h"
#include "shell/CApp.h"
#include "shell/Config.h"

// Kept in plain spelling; ObsceneFileText scrambles the words on their way to the file. A new word
// needs a higher count in the header, and a count above the number of words would leave null
// pointers for strlen.
const char* const kDefaultObsceneWords[kDefaultObsceneWordCount] = {
    "fuck",   "shit",   "cunt",     "bitch",    "bastard",      "asshole",  "dick",     "cock",
    "pussy",  "whore",  "slut",     "wanker",   "twat",         "prick",    "bollocks", "nigger",
    "faggot", "retard", "dickhead", "arsehole", "shithead", "bullshit", "piss",
};

namespace {

// A zero-padded name field followed by the serial in four bytes, lowest first.
constexpr size_t kIgnoreRecordSize = kNameSize + 4;

std::string ProgramFile(const char* name) {
    return platform::FindFileNoCase(g_App->installFolder, name);
}

// False only when the file cannot be opened. An existing empty file gives true and no bytes, so a
// list that was emptied on purpose is not refilled with the defaults.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    bytes.clear();
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    std::fclose(file);
    return true;
}

// Copies at most kNameSize - 1 bytes of from and terminates.
void CopyWord(char (&to)[kNameSize], const char* from, size_t length) {
    // ReadIgnoreList passes the full field size, so the last byte of a name field gives way to the
    // terminator.
    if (length > kNameSize - 1) length = kNameSize - 1;
    std::memcpy(to, from, length);
    to[length] = 0;
}

std::string ObsceneFileText(const char* const* words, int32_t count) {
    std::string text;
    for (int32_t i = 0; i < count; ++i) {
        // ScrambleString works in place, so it gets a copy and the caller's words stay readable.
        char word[kNameSize];
        CopyWord(word, words[i], std::strlen(words[i]));
        ScrambleString(word);
        text += word;
        text += "\r\n";
    }
    return text;
}

// Every line that ends with a line end (CR, LF, CR LF or LF CR) is the next word, unscrambled;
// a last line without its end is not read. Words past 80 are dropped, letters past 29 cut.
void ReadObsceneWords(CApp& app, const std::string& bytes) {
    app.obsceneCount = 0;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size() && app.obsceneCount < kMaxObsceneWords; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        char(&word)[kNameSize] = app.obsceneWords[app.obsceneCount++];
        CopyWord(word, bytes.data() + start, i - start);
        UnscrambleString(word);
        // The second half of a two-character line end is skipped, or it would count as an empty
        // word. In "ab", CR, LF the CR at 2 ends the word, i moves to 3 and the next word starts
        // at 4. Two equal ends in a row do make an empty word, which takes a slot.
        const char pair = c == '\r' ? '\n' : '\r';
        if (i + 1 < bytes.size() && bytes[i + 1] == pair) ++i;
        start = i + 1;
    }
}

void ReadIgnoreList(CApp& app, const std::string& bytes) {
    app.ignoreCount = 0;
    // A record counts once its name field is complete; the serial may be cut short. With 30-byte
    // names, a 66-byte file holds a second record at 34 with two serial bytes, and the other two
    // stay zero.
    for (size_t at = 0; at + kNameSize <= bytes.size() && app.ignoreCount < kMaxIgnored;
         at += kIgnoreRecordSize) {
        const int32_t n = app.ignoreCount++;
        CopyWord(app.ignoreNames[n], bytes.data() + at, kNameSize);
        uint8_t serial[4] = {};
        const size_t have = bytes.size() - (at + kNameSize);
        std::memcpy(serial, bytes.data() + at + kNameSize, have < 4 ? have : 4);
        app.ignoreSerials[n] =
            serial[0] | serial[1] << 8 | serial[2] << 16 | static_cast<uint32_t>(serial[3]) << 24;
    }
}

}  // namespace

void CApp::LoadWordLists() {
    std::string bytes;
    const std::string obscenePath = ProgramFile("obscene.lst");
    if (!ReadWholeFile(obscenePath, bytes)) {
        // The defaults are put into file form and then read back by ReadObsceneWords, so a first
        // start and a later one fill the list the same way.
        bytes = ObsceneFileText(kDefaultObsceneWords, kDefaultObsceneWordCount);
        platform::ReplaceFileContents(obscenePath, bytes, 0644);
    }
    ReadObsceneWords(*this, bytes);

    const std::string ignorePath = ProgramFile("ignore.lst");
    if (!ReadWholeFile(ignorePath, bytes)) {
        // After a failed open the buffer still holds the obscene words, which would otherwise be
        // written and read as ignore records.
        bytes.clear();
        platform::ReplaceFileContents(ignorePath, bytes, 0644);
    }
    ReadIgnoreList(*this, bytes);
}

void CApp::SaveWordList(int32_t which) {
    if (which == kObsceneList) {
        const char* words[kMaxObsceneWords];
        const int32_t count = obsceneCount < kMaxObsceneWords ? obsceneCount : kMaxObsceneWords;
        for (int32_t i = 0; i < count; ++i) words[i] = obsceneWords[i];
        platform::ReplaceFileContents(ProgramFile("obscene.lst"), ObsceneFileText(words, count),
                                      0644);
    } else if (which == kIgnoreList) {
        std::string bytes;
        for (int32_t i = 0; i < ignoreCount && i < kMaxIgnored; ++i) {
            // Zeroed first so that the bytes behind a short name are written as zeros.
            char name[kNameSize] = {};
            CopyWord(name, ignoreNames[i], strnlen(ignoreNames[i], kNameSize));
            bytes.append(name, kNameSize);
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<char>(ignoreSerials[i] >> shift & 0xFF));
        }
        platform::ReplaceFileContents(ProgramFile("ignore.lst"), bytes, 0644);
    }
}

bool IsIgnored(uint32_t serial) {
    const CApp& app = *g_App;
    for (int32_t i = 0; i < app.ignoreCount && i < kMaxIgnored; ++i)
        if (app.ignoreSerials[i] == serial) return true;
    return false;
}

// Words are masked one after another, so a later word is searched in text that earlier ones have
// already changed. The length stays the same. The mask depends on case: 's' (115) gives index 3,
// '$', while 'S' (83) gives index 6, '*'.
void FilterProfanity(char* text) {
    static constexpr char kMask[] = "!@#$%&*";
    const CApp& app = *g_App;
    const int32_t count = app.obsceneCount < kMaxObsceneWords ? app.obsceneCount : kMaxObsceneWords;
    for (int32_t i = 0; i < count; ++i) {
        const char* word = app.obsceneWords[i];
        // A length of kNameSize means the word has no terminator in its field; it is skipped below
        // because FindTextNoCase is given no length.
        const size_t length = strnlen(word, kNameSize);
        // An empty word would be found forever; and since a mask character may stand for
        // itself, each search goes on behind the occurrence it replaced.
        if (length == 0 || length == kNameSize) continue;
        for (char* from = text; *from;) {
            const int32_t at = FindTextNoCase(word, from);
            if (at < 0) break;
            char* hit = from + at;
            for (size_t k = 0; k < length; ++k)
                hit[k] = kMask[static_cast<unsigned char>(hit[k]) % 7];
            from = hit + length;
        }
    }
}
