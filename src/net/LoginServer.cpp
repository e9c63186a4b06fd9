/*
 * Picks a login server and connects the program's connection to it. ConnectToLoginServer moves the
 * list index, SelectLoginServer turns the choice into the shared target, and Connect is given that
 * target. A fixed game server goes before the directory, and the directory before the configured
 * list. The connection object must exist beforehand.
 */
#include "net/LoginServer.h"

#include <cstdlib>

#include "gump/CGumpManager.h"
#include "net/CConnection.h"
#include "net/ConnectionSettings.h"
#include "platform/Clock.h"
#include "platform/Sockets.h"
#include "shell/CApp.h"
#include "shell/Config.h"

void QueryLoginServer(uint32_t& address, uint16_t& port) {
    const ServerAddress* directory = DirectoryServer();
    if (!directory) return;
    platform::SocketHandle socket = platform::OpenTcpSocket();
    if (socket == platform::kNoSocket) return;
    uint8_t answer[6];
    if (platform::ConnectSocket(socket, directory->address, directory->port, kNetWaitMs) &&
        platform::ReceiveAll(socket, answer, sizeof answer, kNetWaitMs)) {
        address = (static_cast<uint32_t>(answer[0]) << 24) |
                  (static_cast<uint32_t>(answer[1]) << 16) |
                  (static_cast<uint32_t>(answer[2]) << 8) | answer[3];
        // High byte first: 0x1F and 0x90 give port 8080.
        port = static_cast<uint16_t>((answer[4] << 8) | answer[5]);
    }
    platform::CloseSocket(socket);
}

void SelectLoginServer() {
    g_WorldEnteredFlag = g_GameServerFlag = 0;
    ServerAddress& target = g_ConnectionSettings.target;
    const LoginServerList& list = g_Config.loginServers;
    if (const ServerAddress* fixed = FixedGameServer()) {
        target = *fixed;
    } else if (DirectoryServer()) {
        // Cleared first because a failed query leaves its outputs alone; otherwise the previous
        // server's address would be used again.
        target = ServerAddress{};
        QueryLoginServer(target.address, target.port);
    } else if (list.current < 0 || list.current >= list.count) {
        // No login server is configured.
        g_GumpManager->teardown = true;
    } else {
        target = list.entries[list.current];
    }
}

int32_t ConnectToLoginServer() {
    g_ConnectionSettings.autoReconnect = 1;
    CConnection* connection = g_App->connection;
    if (connection->HasSocket()) return 1;
    LoginServerList& list = g_Config.loginServers;
    std::srand(platform::TickCount());
    list.current = list.count > 0 ? Random(list.count) : 0;
    // A reference, so each SelectLoginServer call below changes what Connect receives.
    const ServerAddress& target = g_ConnectionSettings.target;
    SelectLoginServer();
    connection->Connect(target.address, target.port);
    // The first try was made above, hence the start at 1. With three servers and a start at index
    // 2 the order is 2, 0, 1; with one or none the loop does not run.
    for (int32_t tries = 1; !connection->HasSocket() && tries < list.count; ++tries) {
        if (list.current >= 0) list.current = (list.current + 1) % list.count;
        SelectLoginServer();
        connection->Connect(target.address, target.port);
    }
    if (connection->HasSocket()) return 1;
    g_ConnectionSettings.autoReconnect = 0;
    return 0;
}
