#pragma once
// A demo game with one session that has played the first character, for the tests that talk to
// the game server's part message by message.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "demo-server/DemoGame.h"

class DemoServerInWorld : public ::testing::Test {
protected:
    void SetUp() override {
        PeerBytes play(73, 0);
        play[0] = 0x5D;
        game.OnMessage(s, play);
    }
    // The session's answers to one message from the program.
    std::vector<PeerBytes> Answer(const PeerBytes& message) {
        s.out.clear();
        game.OnMessage(s, message);
        return s.out;
    }
    // The serials in a contents message.
    static std::vector<uint32_t> Contents(const PeerBytes& m) {
        std::vector<uint32_t> serials;
        for (size_t at = 5; at + 19 <= m.size(); at += 19)
            serials.push_back(uint32_t(m[at]) << 24 | uint32_t(m[at + 1]) << 16 |
                              uint32_t(m[at + 2]) << 8 | m[at + 3]);
        return serials;
    }

    // The text of a speech message: after its 44-byte head, up to its zero.
    static std::string SpokenText(const PeerBytes& m) {
        if (m.size() < 45 || m[0] != 0x1C) return "(not speech)";
        const auto end = std::find(m.begin() + 44, m.end(), 0);
        return std::string(m.begin() + 44, end);
    }

    DemoGame game{2594};
    DemoSession s;
};
