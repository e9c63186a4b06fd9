#pragma once
// Sockets seam: TCP/IPv4 client sockets for the game connection and the directory query. Every
// socket is non-blocking; the calls that must wait (connect, the seed, the directory answer)
// wait with a time-out so that a silent server never hangs the program. Addresses and ports are
// in host order here; the seam turns them to network order.
#include <cstdint>

namespace platform {

using SocketHandle = int;
constexpr SocketHandle kNoSocket = -1;

// Results of SendSome and ReceiveSome besides a byte count.
constexpr int32_t kSocketFailed = -1;
constexpr int32_t kSocketNotNow = -2;  // nothing can move now (EAGAIN, EINTR); try next pass

// A TCP/IPv4 stream socket with Nagle's algorithm off, non-blocking; kNoSocket on failure.
SocketHandle OpenTcpSocket();
// Connects to address:port, waiting at most timeoutMs; false when refused, failed or timed out.
bool ConnectSocket(SocketHandle socket, uint32_t address, uint16_t port, uint32_t timeoutMs);
void CloseSocket(SocketHandle socket);

// Sends what the socket takes now: the count sent (0 when it takes nothing now), or
// kSocketFailed. Never raises SIGPIPE.
int32_t SendSome(SocketHandle socket, const uint8_t* bytes, int32_t count);
// Receives what has arrived, at most room bytes: the count (above 0), 0 when the peer closed
// the stream, kSocketNotNow when nothing waits, or kSocketFailed.
int32_t ReceiveSome(SocketHandle socket, uint8_t* buffer, int32_t room);

// Sends or receives exactly count bytes, waiting at most timeoutMs in all; false on failure,
// time-out, or (receiving) a close before count bytes arrived.
bool SendAll(SocketHandle socket, const uint8_t* bytes, int32_t count, uint32_t timeoutMs);
bool ReceiveAll(SocketHandle socket, uint8_t* buffer, int32_t count, uint32_t timeoutMs);

struct SocketReadiness {
    bool readable = false;   // data waits, or the peer closed (a receive then gives 0)
    bool writable = false;   // asked for only when checkWrite is set
    bool exception = false;  // the socket is in an error state
};
// Looks at the socket without waiting; false when the look itself fails.
bool PollSocket(SocketHandle socket, bool checkWrite, SocketReadiness& out);

// The first IPv4 address that this machine's host name resolves to; 0 when the lookup fails.
uint32_t LocalHostAddress();

}  // namespace platform
