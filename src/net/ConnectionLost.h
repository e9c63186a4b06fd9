#pragma once

// The lost-connection step, called by CConnection::Poll on every pass while the connection has
// no socket: shows "Connection lost" and, before the game has begun, reconnects every 13th
// pass and enters the world again with the character that was played.
void OnConnectionLost();
