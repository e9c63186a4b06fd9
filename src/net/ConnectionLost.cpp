#include "net/ConnectionLost.h"

#include <memory>

#include "gump/CGumpManager.h"
#include "net/CConnection.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "net/LoginServer.h"
#include "platform/Clock.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"

namespace {

constexpr int32_t kRetryPasses = 13;
constexpr uint32_t kLostPassMs = 76;

// A replaced connection lives on until the next replacement: the poll that called us may
// still be running on it.
std::unique_ptr<CConnection> g_RetiredConnection;

void Reconnect() {
    g_RetiredConnection.reset(g_App->connection);
    g_App->connection = new CConnection;
    SelectLoginServer();
    const ServerAddress& target = g_ConnectionSettings.target;
    if (g_App->connection->Connect(target.address, target.port)) {
        RequestEnterWorld(g_App->playerName, g_App->password, g_App->currentSlot);
    }
}

}  // namespace

void OnConnectionLost() {
    if (!g_ConnectionSettings.autoReconnect) return;
    CGumpManager& gumps = *g_GumpManager;
    if (!gumps.messageGump)
        gumps.messageGump = gumps.ShowMessage("Connection lost", nullptr, false, true);
    if (--g_ConnectionSettings.retryCountdown <= 0) {
        g_ConnectionSettings.retryCountdown = kRetryPasses;
        // Only a character that was played can be entered again; once in the game a loss is
        // only reported.
        if (!g_LoginFlow.inGame && g_LoginFlow.characterPlayed && g_App.Exists()) Reconnect();
    }
    g_Display->RenderFrame();
    platform::SleepMs(kLostPassMs);
}
