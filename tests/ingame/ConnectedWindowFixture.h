#pragma once
// In-game windows that talk to the server: the gump fixture with one unscrambled connection,
// whose sent bytes a test takes.
#include "gump/SimpleGumpTestKit.h"
#include "net/CConnection.h"
#include "shell/CApp.h"

class ConnectedWindowFixture : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        g_App->connection = new CConnection;
    }
    void TearDown() override {
        delete g_App->connection;
        g_App->connection = nullptr;
        SimpleGumpFixture::TearDown();
    }
    // What went out since the last call.
    static Bytes Sent() {
        CConnection& c = *g_App->connection;
        Bytes sent(c.sendBuffer, c.sendBuffer + c.sendFill);
        c.sendFill = 0;
        return sent;
    }
};
