/*
 * Wraps non-blocking IPv4 TCP sockets in two layers. The single-step calls try once and tell "not
 * now" apart from failure; the whole-buffer calls repeat them, and sleep in poll while the socket
 * is not ready. Connecting sleeps in the same way. Each timed call fixes one deadline at its
 * start, so its time limit covers the whole operation and not each wait. Addresses and ports are
 * in host byte order at this interface and are swapped inside.
 */
#include "platform/Sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// An interrupted call has moved no data, so it counts as "try again" too.
bool IsNotNow(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// Waits until the socket shows one of events or the deadline passes. Returns the events seen,
// 0 on time-out, -1 when poll fails. Interrupted waits go on with the time that is left.
int WaitFor(SocketHandle socket, short events, Clock::time_point deadline) {
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The cast drops fractions of a millisecond, so a deadline that has just passed still
        // gives 0 and one poll without waiting; a time-out of 0 can thus find a ready socket.
        if (left.count() < 0) return 0;
        pollfd entry{socket, events, 0};
        int n = ::poll(&entry, 1, static_cast<int>(left.count()));
        // This can be an error or hang-up bit that was not asked for; callers take any positive
        // result as a reason to try again, and the next call on the socket reports the failure.
        if (n > 0) return entry.revents;
        if (n == 0) return 0;
        if (errno != EINTR) return -1;
    }
}

Clock::time_point DeadlineIn(uint32_t timeoutMs) {
    return Clock::now() + std::chrono::milliseconds(timeoutMs);
}

}  // namespace

SocketHandle OpenTcpSocket() {
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) return kNoSocket;
    int on = 1;
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return s;
}

bool ConnectSocket(SocketHandle socket, uint32_t address, uint16_t port, uint32_t timeoutMs) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(address);
    to.sin_port = htons(port);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) return true;
    // After either error the connection attempt goes on in the background.
    if (errno != EINPROGRESS && errno != EINTR) return false;
    int seen = WaitFor(socket, POLLOUT, DeadlineIn(timeoutMs));
    if (seen <= 0) return false;
    int error = 0;
    socklen_t size = sizeof error;
    // A socket turns writable when the attempt fails as well, so only SO_ERROR tells the outcome,
    // such as a refused connection.
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return false;
    return error == 0;
}

void CloseSocket(SocketHandle socket) {
    if (socket != kNoSocket) ::close(socket);
}

int32_t SendSome(SocketHandle socket, const uint8_t* bytes, int32_t count) {
    // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE, which ends the
    // process by default.
    ssize_t n = ::send(socket, bytes, static_cast<size_t>(count), MSG_NOSIGNAL);
    if (n >= 0) return static_cast<int32_t>(n);
    return IsNotNow(errno) ? 0 : kSocketFailed;
}

int32_t ReceiveSome(SocketHandle socket, uint8_t* buffer, int32_t room) {
    ssize_t n = ::recv(socket, buffer, static_cast<size_t>(room), 0);
    if (n >= 0) return static_cast<int32_t>(n);
    // Needs a value of its own, because 0 from recv means that the peer has closed its side.
    return IsNotNow(errno) ? kSocketNotNow : kSocketFailed;
}

bool SendAll(SocketHandle socket, const uint8_t* bytes, int32_t count, uint32_t timeoutMs) {
    Clock::time_point deadline = DeadlineIn(timeoutMs);
    while (count > 0) {
        int32_t n = SendSome(socket, bytes, count);
        if (n == kSocketFailed) return false;
        // After a wait n is still 0, so the lines below change nothing and the send is tried
        // again. A false result can follow a partial send.
        if (n == 0 && WaitFor(socket, POLLOUT, deadline) <= 0) return false;
        bytes += n;
        count -= n;
    }
    return true;
}

bool ReceiveAll(SocketHandle socket, uint8_t* buffer, int32_t count, uint32_t timeoutMs) {
    Clock::time_point deadline = DeadlineIn(timeoutMs);
    while (count > 0) {
        int32_t n = ReceiveSome(socket, buffer, count);
        // A close before count bytes have come is a failure, though the buffer may be partly
        // filled.
        if (n == 0 || n == kSocketFailed) return false;
        if (n == kSocketNotNow) {
            if (WaitFor(socket, POLLIN, deadline) <= 0) return false;
            continue;
        }
        buffer += n;
        count -= n;
    }
    return true;
}

bool PollSocket(SocketHandle socket, bool checkWrite, SocketReadiness& out) {
    // With nothing ready revents stays 0, and the call succeeds with all three flags false.
    pollfd entry{socket, static_cast<short>(POLLIN | (checkWrite ? POLLOUT : 0)), 0};
    int n = ::poll(&entry, 1, 0);
    if (n < 0) return false;
    // A hang-up still reads: the data before it, then the close.
    out.readable = (entry.revents & (POLLIN | POLLHUP)) != 0;
    out.writable = (entry.revents & POLLOUT) != 0;
    out.exception = (entry.revents & (POLLERR | POLLNVAL)) != 0;
    return true;
}

uint32_t LocalHostAddress() {
    char name[256] = {};
    // The last byte is held back and stays zero, so a cut name still ends.
    if (::gethostname(name, sizeof name - 1) != 0) return 0;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return 0;
    // The hints ask for AF_INET alone, which makes this cast valid; the first of several addresses
    // is taken.
    uint32_t address = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    ::freeaddrinfo(found);
    return address;
}

}  // namespace platform
