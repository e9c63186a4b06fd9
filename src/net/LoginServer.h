#pragma once
// The choice of the login server and the connection to it.
#include <cstdint>

// Asks the directory server for the login server: a u32 address and a u16 port, network order.
// On any failure the outputs keep what the caller put there.
void QueryLoginServer(uint32_t& address, uint16_t& port);
// Sets the connection target: the fixed game server, the directory's answer, or the login
// server at the list's current index.
void SelectLoginServer();
// Connects the current connection to a login server, trying each listed one once from a random
// start; 1 when the connection has a socket afterwards.
int32_t ConnectToLoginServer();
