#pragma once
// The character list and creation screens on a live gump manager: an unconnected connection
// whose send buffer shows what went out, vn.cfg in a folder of the test's own, and a look at
// the message boxes that stand.
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SimpleGumpTestKit.h"
#include "gump/CWaitingGump.h"
#include "net/CConnection.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "net/MachineAddress.h"

class CharScreensFixture : public SimpleGumpFixture {
protected:
    static constexpr uint32_t kFirstRowArt = 1116, kLastRowArt = 1130;

    void SetUp() override {
        SimpleGumpFixture::SetUp();
        // The message boxes draw their text into their art: it must be as large as they expect.
        std::map<uint32_t, PictureEntry> art{{1100, SolidArt(300, 220, 1)},
                                             {1140, SolidArt(340, 210, 1)},
                                             {2070, SolidArt(180, 100, 1)}};
        // The character list's rows, each art of its own colour (its number).
        for (uint32_t id = kFirstRowArt; id <= kLastRowArt; ++id)
            art[id] = SolidArt(80, 12, static_cast<uint16_t>(id));
        Open(art);
        SetMachineAddress(0x0A000001);
        g_App->connection = new CConnection;
        ResetLoginFlow();
        g_ConnectionSettings = ConnectionSettings{};
    }
    void TearDown() override {
        delete g_App->connection;
        g_App->connection = nullptr;
        ResetLoginFlow();
        SetMachineAddress(0);
        g_ConnectionSettings = ConnectionSettings{};
        SimpleGumpFixture::TearDown();
    }

    // What was queued on the connection since the last call.
    std::vector<uint8_t> TakeSent() {
        CConnection& c = *g_App->connection;
        std::vector<uint8_t> sent(c.sendBuffer, c.sendBuffer + c.sendFill);
        c.sendFill = 0;
        return sent;
    }
    // The text of a 30-byte field of a message.
    static std::string Field(const std::vector<uint8_t>& msg, size_t at) {
        if (msg.size() < at + 30) return "<short>";
        return std::string(reinterpret_cast<const char*>(msg.data() + at),
                           strnlen(reinterpret_cast<const char*>(msg.data() + at), 30));
    }
    static uint32_t BigU32(const std::vector<uint8_t>& msg, size_t at) {
        if (msg.size() < at + 4) return 0xDEADBEEF;
        return uint32_t{msg[at]} << 24 | uint32_t{msg[at + 1]} << 16 | uint32_t{msg[at + 2]} << 8 |
               msg[at + 3];
    }
};
