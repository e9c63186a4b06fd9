#pragma once
// The demo server's friend lists and mobile names: on entering the world the player hears of
// two friends (Tessa, in the world, and Maren, the account's other character, away) and of the
// one mobile permitted to hear of the player; the lists the options window sends back are kept,
// each friend checked and the ones in the world reported online. A mobile picked into a list is
// named on request.
#include <cstdint>
#include <string>
#include <vector>

#include "demoworld/DemoWorld.h"
#include "peer/WorldMessages.h"

struct DemoSession;

struct DemoFriend {
    std::string name;  // at most kMaxFriendName characters
    uint32_t serial;
};

// One connection's lists, as the program last sent them.
struct FriendsState {
    std::vector<DemoFriend> friends, permitted;  // at most kMaxFriends each
    bool permitAll = false;
};

namespace demofriends {

inline constexpr size_t kMaxFriends = 20;
inline constexpr size_t kMaxFriendName = 29;
// Maren: the account's second character, not in the world while the first plays.
inline constexpr uint32_t kMarenSerial = 0x00004000;

// MsgFriendList (0x69), sub-type 1 (the permit list) or 2 (the friends): count, then each
// name and its zero and the serial.
PeerBytes FriendListMsg(uint8_t subType, const std::vector<DemoFriend>& entries);
// MsgFriendList sub-type 3: one status byte per friend, 1 when the friend is a known mobile.
PeerBytes FriendStatusMsg(const std::vector<uint8_t>& flags);
// MsgFriendNotify (0x6A): friend index is online (1) or offline (0).
PeerBytes FriendNotifyMsg(uint8_t index, bool online);
// MsgMobileName (0x98) from the server: the serial and the name with its zero.
PeerBytes MobileNameMsg(uint32_t serial, const std::string& name);

// The lists the player starts with, told on entering the world.
void OnEnterWorld(DemoSession& s, const std::vector<demoworld::Mobile>& creatures);
// MsgFriendList (0x69) from the program: permit all, the permit list or the friends, kept;
// the friends are answered with their status and who of them is online. A message whose
// entries run past its end, or that holds more than kMaxFriends, changes nothing.
void OnFriendList(DemoSession& s, const PeerBytes& m,
                  const std::vector<demoworld::Mobile>& creatures);
// MsgMobileName (0x98) from the program: the name of the mobile asked for, when it is one in
// the world.
void OnMobileName(DemoSession& s, const PeerBytes& m,
                  const std::vector<demoworld::Mobile>& creatures);

}  // namespace demofriends
