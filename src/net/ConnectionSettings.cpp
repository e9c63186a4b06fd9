/*
 * Holds the shared connection settings and looks up the optional servers, returning pointers into
 * g_Config that callers must not free.
 */
#include "net/ConnectionSettings.h"

ConnectionSettings g_ConnectionSettings;

const ServerAddress* FixedGameServer() {
    return g_Config.hasEditServer && g_Config.editServer.address != 0 ? &g_Config.editServer
                                                                      : nullptr;
}

const ServerAddress* DirectoryServer() {
    return g_Config.hasDirectoryServer && g_Config.directoryServer.address != 0
               ? &g_Config.directoryServer
               : nullptr;
}
