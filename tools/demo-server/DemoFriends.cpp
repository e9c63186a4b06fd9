/*
 * Keeps each session's friend and permit lists and queues the answers about them on s.out.
 * OnEnterWorld fills the lists and tells them; after that OnFriendList replaces a list with what
 * the program sends, and OnMobileName answers a request for a name. These paths rely on FindKnown
 * to turn a serial or a typed name into a mobile and whether it is online. Status and notice
 * messages name a friend by position in s.friends.friends, so the program must hold that same
 * list, in the same order, before TellStatus runs.
 */
#include "demo-server/DemoFriends.h"

#include <cctype>

#include "demo-server/DemoGame.h"
#include "demo-server/DemoMessages.h"

namespace demofriends {
namespace {

using namespace demoworld;

// Sub-types, read at offset 3. OnFriendList takes the first three; kStatus is only sent.
constexpr uint8_t kPermitAll = 0, kPermitList = 1, kFriendsList = 2, kStatus = 3;
constexpr uint32_t kTessaSerial = 0x00002004;

struct Known {
    std::string name;
    bool online = false;
};

// Compares byte by byte without regard to case. The casts are needed because tolower is undefined
// for negative char values.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The mobile a friend entry names, by its serial or, for a name typed without one, by its
// name: the player, a creature of the world or the account's other character (away).
bool FindKnown(const DemoSession& s, const std::vector<Mobile>& creatures, uint32_t serial,
               const std::string& name, Known& known) {
    // A non-zero serial decides alone and the name is ignored; only serial 0 falls back on the
    // name.
    const auto matches = [&](uint32_t candidate, const std::string& candidateName) {
        return serial ? serial == candidate : SameName(name, candidateName);
    };
    if (matches(Player().serial, s.character)) {
        known = {s.character, true};
        return true;
    }
    for (const Mobile& m : creatures)
        if (matches(m.serial, m.name)) {
            known = {m.name, true};
            return true;
        }
    // Tested last, so a session that plays under this name, looked up by name, has already matched
    // above as online.
    if (matches(kMarenSerial, kCharacterNames[1])) {
        known = {kCharacterNames[1], false};
        return true;
    }
    return false;
}

// The friends' status, then a notice for each one online.
void TellStatus(DemoSession& s, const std::vector<Mobile>& creatures) {
    std::vector<uint8_t> flags;
    std::vector<uint8_t> online;
    for (const DemoFriend& f : s.friends.friends) {
        Known known;
        const bool found = FindKnown(s, creatures, f.serial, f.name, known);
        // Runs before the push below, so flags.size() is still this friend's own index. With Tessa
        // and Maren as friends, flags becomes {1, 1} and online {0}: both are known, but only
        // Tessa gets a notice.
        if (found && known.online) online.push_back(static_cast<uint8_t>(flags.size()));
        flags.push_back(found ? 1 : 0);
    }
    s.out.push_back(FriendStatusMsg(flags));
    for (uint8_t index : online) s.out.push_back(FriendNotifyMsg(index, true));
}

// The entries of a program's list from offset 5: count at 4, each a name with its zero and a
// serial. False when one runs past the end or there are too many.
bool ReadEntries(const PeerBytes& m, std::vector<DemoFriend>& entries) {
    if (m.size() < 5 || m[4] > kMaxFriends) return false;
    entries.clear();
    size_t at = 5;
    for (uint8_t i = 0; i < m[4]; ++i) {
        std::string name;
        while (at < m.size() && m[at] != 0) {
            // A longer name is cut at kMaxFriendName, yet its remaining bytes are still skipped so
            // that the serial is found.
            if (name.size() < kMaxFriendName) name.push_back(static_cast<char>(m[at]));
            ++at;
        }
        // Here at stands on the name's zero, and that byte and four of serial must remain. A name
        // with no zero leaves at equal to m.size() and fails too.
        if (at + 5 > m.size()) return false;
        entries.push_back({name, BE(m, at + 1, 4)});
        at += 5;
    }
    return true;
}

}  // namespace

PeerBytes FriendListMsg(uint8_t subType, const std::vector<DemoFriend>& entries) {
    PeerBytes m{0x69, 0, 0, subType, static_cast<uint8_t>(entries.size())};
    for (const DemoFriend& f : entries) {
        m.insert(m.end(), f.name.begin(), f.name.end());
        m.push_back(0);
        PutBE(m, f.serial, 4);
    }
    // Comes last, when every entry has been added and the size is final.
    PutLength(m);
    return m;
}

PeerBytes FriendStatusMsg(const std::vector<uint8_t>& flags) {
    PeerBytes m{0x69, 0, 0, kStatus, static_cast<uint8_t>(flags.size())};
    for (uint8_t flag : flags) m.push_back(flag);
    PutLength(m);
    return m;
}

PeerBytes FriendNotifyMsg(uint8_t index, bool online) {
    return {0x6A, index, static_cast<uint8_t>(online ? 1 : 0)};
}

PeerBytes MobileNameMsg(uint32_t serial, const std::string& name) {
    PeerBytes m{0x98, 0, 0};
    PutBE(m, serial, 4);
    m.insert(m.end(), name.begin(), name.end());
    m.push_back(0);
    PutLength(m);
    return m;
}

void OnEnterWorld(DemoSession& s, const std::vector<Mobile>& creatures) {
    std::string tessa = "Tessa";
    for (const Mobile& m : creatures)
        if (m.serial == kTessaSerial) tessa = m.name;
    // In field order: the friends, the permitted, then permitAll.
    s.friends = {{{tessa, kTessaSerial}, {kCharacterNames[1], kMarenSerial}},
                 {{tessa, kTessaSerial}},
                 false};
    s.out.push_back(FriendListMsg(kPermitList, s.friends.permitted));
    s.out.push_back(FriendListMsg(kFriendsList, s.friends.friends));
    TellStatus(s, creatures);
}

void OnFriendList(DemoSession& s, const PeerBytes& m, const std::vector<Mobile>& creatures) {
    if (m.size() < 5) return;
    std::vector<DemoFriend> entries;
    switch (m[3]) {
        case kPermitAll:
            s.friends.permitAll = true;
            return;
        case kPermitList:
            // Parsed into a local list first, so a malformed message leaves both the kept list and
            // permitAll as they were.
            if (!ReadEntries(m, entries)) return;
            s.friends.permitAll = false;
            s.friends.permitted = std::move(entries);
            return;
        case kFriendsList:
            if (!ReadEntries(m, entries)) return;
            s.friends.friends = std::move(entries);
            TellStatus(s, creatures);
            return;
        default:
            return;
    }
}

void OnMobileName(DemoSession& s, const PeerBytes& m, const std::vector<Mobile>& creatures) {
    if (m.size() < 7) return;
    // Serial 0 is refused below because FindKnown would then compare the empty name instead.
    const uint32_t serial = BE(m, 3, 4);
    Known known;
    // Only a mobile in the world can have been picked: Maren, away, is not named.
    if (serial && FindKnown(s, creatures, serial, "", known) && known.online)
        s.out.push_back(MobileNameMsg(serial, known.name));
}

}  // namespace demofriends
