/*
 * Turns a received message into one line of log text. DescribeReceived writes the id and hands the
 * message to Details, which picks the fields by the id byte and reads them at fixed offsets. Text
 * that Details reads is reduced to printable ASCII and joined on after Format has run, so it is
 * never taken as a format string nor cut by Format's buffer.
 */
#include "demo-server/MessageLog.h"

#include <cstdio>

#include "demo-server/DemoLetters.h"
#include "demo-server/DemoMessages.h"
#include "peer/WorldMessages.h"

namespace {

// A fixed text field, up to its first zero, with only printable characters kept.
std::string Field(const PeerBytes& m, size_t at, size_t size) {
    std::string text;
    // Both limits are needed: the text command passes the whole message size as the field size,
    // and the second test then ends the read at the last byte.
    for (size_t i = at; i < at + size && i < m.size() && m[i] != 0; ++i)
        text.push_back(m[i] >= 0x20 && m[i] < 0x7F ? static_cast<char>(m[i]) : '?');
    return text;
}

// The message's bytes in hex, for the kinds whose every byte matters (at most 64 shown).
std::string Bytes(const PeerBytes& m) {
    std::string hex;
    for (size_t i = 0; i < m.size() && i < 64; ++i) {
        // A space, two digits and the closing zero fill the four bytes exactly.
        char byte[4];
        std::snprintf(byte, sizeof byte, " %02X", m[i]);
        hex += byte;
    }
    return m.size() > 64 ? hex + " ..." : hex;
}

// Results longer than 199 characters are cut, so only short fixed text and numbers go through
// here; each value must match its conversion in type.
std::string Format(const char* format, auto... values) {
    char line[200];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// Needs at least one byte, since the id picks the case; DescribeReceived turns an empty message
// away first.
std::string Details(const PeerBytes& m) {
    switch (m[0]) {
        case 0x00:
            return "create character " + Field(m, 10, 30);
        case 0x01:
            return "logout";
        case 0x02:
            // The low three bits hold the direction and the top bit running: 0x83 gives dir 3
            // running.
            return Format("walk request dir %u seq %u%s", m[1] & 7u, m[2],
                          (m[1] & 0x80) ? " running" : "");
        case 0x03: {
            PeerSpeechRequest speech;
            ReadSpeechRequest(m, speech);
            std::string text;
            // Other characters become question marks one for one, so a line break in the speech
            // can't split the log line.
            for (char c : speech.text) text.push_back(c >= 0x20 && c < 0x7F ? c : '?');
            return Format("speech mode %u hue %u font %u \"", speech.mode, speech.hue,
                          speech.font) +
                   text + "\"";
        }
        case 0x06:
            return "double click" + Bytes(m);
        case 0x07:
            return "pick up" + Bytes(m);
        case 0x08:
            return "drop" + Bytes(m);
        case 0x12:
            return Format("text command type %u \"", m.size() > 3 ? m[3] : 0u) +
                   Field(m, 4, m.size()) + "\"";
        case 0x22:
            return Format("resync request %u", m[1]);
        case 0x34:
            return Format("mobile query type %u serial 0x%08X", m.size() > 5 ? m[5] : 0u,
                          BE(m, 6, 4));
        case 0x3B:
            return "buy" + Bytes(m);
        case 0x56:
            return Format("map plot 0x%08X command %u pin %u at %u,%u", BE(m, 1, 4),
                          m.size() > 5 ? m[5] : 0u, m.size() > 6 ? m[6] : 0u, BE(m, 7, 2),
                          BE(m, 9, 2));
        case 0x5D:
            // Only the name is printed; bytes 35 to 64 lie between it and the slot and are left
            // out.
            return Format("play character slot %u ", BE(m, 65, 4)) + Field(m, 5, 30);
        case 0x6C:
            return Format("target answer type %u id %u serial 0x%08X at %u,%u,%u graphic 0x%04X",
                          m.size() > 1 ? m[1] : 0u, BE(m, 2, 4), BE(m, 6, 4), BE(m, 10, 2),
                          BE(m, 12, 2), BE(m, 14, 2), BE(m, 16, 2));
        case 0x69:
            return Format("friend list type %u entries %u", m.size() > 3 ? m[3] : 0u,
                          m.size() > 4 ? m[4] : 0u);
        case 0x6F:
            return Format("secure trade action %u container 0x%08X flag %u",
                          m.size() > 3 ? m[3] : 0u, BE(m, 4, 4), BE(m, 8, 4));
        case 0x73:
            return Format("ping %u", m[1]);
        case 0x80:
            return "account login " + Field(m, 1, 30);
        case 0x91:
            return Format("game login key 0x%08X ", BE(m, 1, 4)) + Field(m, 5, 30);
        case 0x95:
            return Format("hue chosen 0x%08X echo %u hue %u", BE(m, 1, 4), BE(m, 5, 2),
                          BE(m, 7, 2));
        case 0x98:
            return Format("mobile name request 0x%08X", BE(m, 3, 4));
        case 0x9F:
            return Format("sell items vendor 0x%08X entries %u", BE(m, 3, 4), BE(m, 7, 2));
        case 0xA0:
            return Format("select server %u", BE(m, 1, 2));
        case 0xA4:
            return "machine info";
        case 0x66:
        case 0x71:
        case 0x75:
        case 0x7D:
        case 0x93:
            return DescribeLetters(m);
        default:
            return Format("length %zu", m.size());
    }
}

}  // namespace

std::string DescribeReceived(const PeerBytes& message) {
    if (message.empty()) return "recv nothing";
    return Format("recv 0x%02X ", message[0]) + Details(message);
}
