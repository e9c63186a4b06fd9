/*
 * Plays a server's script over a real loopback socket. The constructor opens the listener, so the
 * port is known before Start; the steps then run in order on a separate thread, leaving the test's
 * thread free to drive the program. The first failing step ends the script, and its message waits
 * in failure_ until Finish joins the thread and returns it, empty on success. Reads and writes go
 * through the scrambler that AcceptConnection creates from the program's seed.
 */
#include "peer/ScriptedPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include "peer/PeerMessageTable.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string text;
    // Two digits, a space and the terminating zero fill this exactly. The trailing space also
    // separates the bytes from the next word in failure texts.
    char one[4];
    for (uint8_t b : bytes) {
        std::snprintf(one, sizeof one, "%02X ", b);
        text += one;
    }
    return text;
}

}  // namespace

uint32_t ScriptedPeer::Address() {
    return 0x7F000001;
}

ScriptedPeer::ScriptedPeer(Mode mode) : mode_(mode) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(Address());
    socklen_t size = sizeof at;
    // The port is left at 0, so the system picks a free one and getsockname reads it back. A
    // failure is stored rather than thrown: Run then skips the steps and Finish reports it.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&at), size) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
        failure_ = "cannot listen on 127.0.0.1";
        return;
    }
    port_ = ntohs(at.sin_port);
}

ScriptedPeer::~ScriptedPeer() {
    // Stopping first lets a step that waits on a socket give up within about one 20 ms poll. The
    // sockets are closed only after the join, because the thread uses them.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (client_ >= 0) ::close(client_);
    if (listener_ >= 0) ::close(listener_);
}

// Queue the whole script before Start, since the thread walks steps_ without a lock.
ScriptedPeer& ScriptedPeer::Add(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedPeer& ScriptedPeer::Accept() {
    return Add({Step::Kind::Accept, 0, {}, 0});
}

ScriptedPeer& ScriptedPeer::Expect(uint8_t id) {
    return Add({Step::Kind::Expect, id, {}, 0});
}

ScriptedPeer& ScriptedPeer::ExpectBytes(std::vector<uint8_t> message) {
    return Add({Step::Kind::ExpectBytes, 0, std::move(message), 0});
}

ScriptedPeer& ScriptedPeer::Send(std::vector<uint8_t> bytes) {
    return Add({Step::Kind::Send, 0, std::move(bytes), 0});
}

ScriptedPeer& ScriptedPeer::Pause(uint32_t ms) {
    return Add({Step::Kind::Pause, 0, {}, ms});
}

ScriptedPeer& ScriptedPeer::ExpectClose() {
    return Add({Step::Kind::ExpectClose, 0, {}, 0});
}

ScriptedPeer& ScriptedPeer::Close() {
    return Add({Step::Kind::Close, 0, {}, 0});
}

void ScriptedPeer::Start() {
    thread_ = std::thread([this] { Run(); });
}

std::string ScriptedPeer::Finish(uint32_t timeoutMs) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done_ && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Sampled before stop_ is set, because stopping makes the thread finish too and would hide a
    // time-out.
    bool ended = done_;
    stop_ = true;
    // The thread writes failure_, so it is read only after the join. A wait cut short by stop_
    // leaves its step number there, which shows where the script hung.
    if (thread_.joinable()) thread_.join();
    // Steps that need no wait (a pause, a close) still pass once stopped: a script that had
    // not ended by the deadline has failed whatever its last steps said.
    if (!ended && failure_.empty()) return "the script did not end in time";
    return failure_;
}

void ScriptedPeer::Run() {
    if (failure_.empty()) {
        for (size_t i = 0; i < steps_.size(); ++i) {
            if (!RunStep(steps_[i])) {
                // Steps count from 1 in the report, Accept included.
                failure_ = "step " + std::to_string(i + 1) + ": " + failure_;
                break;
            }
        }
    }
    // Set after a failure as well, so that Finish need not wait out its time-out.
    done_ = true;
}

bool ScriptedPeer::Fail(const std::string& why) {
    failure_ = why;
    return false;
}

bool ScriptedPeer::RunStep(const Step& step) {
    std::vector<uint8_t> message;
    switch (step.kind) {
        case Step::Kind::Accept:
            return AcceptConnection();
        case Step::Kind::Expect:
            if (!ReadMessage(message)) return false;
            if (message[0] != step.id)
                return Fail("expected id " + Hex({step.id}) + "got " + Hex(message));
            return true;
        case Step::Kind::ExpectBytes:
            if (!ReadMessage(message)) return false;
            if (message != step.bytes)
                return Fail("expected " + Hex(step.bytes) + "got " + Hex(message));
            return true;
        case Step::Kind::Send: {
            // Scrambling works in place and the step is const, so a copy is sent. The bytes are
            // not checked against the message table, which lets a script send malformed or joined
            // messages.
            std::vector<uint8_t> bytes = step.bytes;
            if (scrambler_) scrambler_->ToProgram(bytes.data(), bytes.size());
            return WriteAll(bytes.data(), bytes.size());
        }
        case Step::Kind::Pause:
            std::this_thread::sleep_for(std::chrono::milliseconds(step.ms));
            return true;
        case Step::Kind::ExpectClose: {
            uint8_t byte;
            if (client_ < 0) return Fail("no connection");
            if (WaitFor(client_, POLLIN) <= 0) return Fail("the program did not close");
            ssize_t n = ::recv(client_, &byte, 1, 0);
            // Data still unread means the program sent more than the script expected. A result of
            // 0 (an orderly close) and an error such as a reset both count as closed.
            if (n > 0) return Fail("expected a close, got " + Hex({byte}));
            return true;
        }
        case Step::Kind::Close:
            if (client_ >= 0) ::close(client_);
            // With -1 here, later reads and sends fail with a message until another Accept step.
            client_ = -1;
            return true;
    }
    return Fail("unknown step");
}

// Returns the ready events, 0 on time-out or stop, and -1 on a poll error. Waiting in 20 ms slices
// lets stop_ take effect quickly. The events may include a hang-up or error, so callers learn the
// real outcome from their next socket call.
int ScriptedPeer::WaitFor(int fd, short events) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kPeerWaitMs);
    while (!stop_ && Clock::now() < deadline) {
        pollfd entry{fd, events, 0};
        int n = ::poll(&entry, 1, 20);
        if (n > 0) return entry.revents;
        if (n < 0 && errno != EINTR) return -1;
    }
    return 0;
}

bool ScriptedPeer::AcceptConnection() {
    if (client_ >= 0) ::close(client_);
    client_ = -1;
    // The old scrambler must go before the seed is read, or ReadExact would decode the new
    // connection's plain seed with it.
    scrambler_.reset();
    if (WaitFor(listener_, POLLIN) <= 0) return Fail("no connection came");
    client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client_ < 0) return Fail("accept failed");
    // In this mode no seed is read and no scrambler made, so both directions stay plain.
    if (mode_ == Mode::Plain) return true;
    uint8_t seed[4];
    if (!ReadExact(seed, sizeof seed)) return Fail("no seed");
    // The seed arrives high byte first: 5E ED 12 34 gives 0x5EED1234.
    uint32_t value = (static_cast<uint32_t>(seed[0]) << 24) |
                     (static_cast<uint32_t>(seed[1]) << 16) |
                     (static_cast<uint32_t>(seed[2]) << 8) | seed[3];
    seeds_.push_back(value);
    scrambler_ = std::make_unique<PeerScrambler>(value);
    return true;
}

// Reads exactly one message and leaves anything after it in the socket for the next step. The id
// decides whether a length field has to be read first.
bool ScriptedPeer::ReadMessage(std::vector<uint8_t>& message) {
    message.assign(1, 0);
    if (!ReadExact(message.data(), 1)) return Fail("no message came");
    int32_t length = PeerMsgLength(message[0]);
    if (length == kPeerNoRow) return Fail("id without a row: " + Hex(message));
    if (length == kPeerVariable) {
        message.resize(3);
        if (!ReadExact(message.data() + 1, 2)) return Fail("no length field");
        length = (message[1] << 8) | message[2];
        if (length < 3) return Fail("bad length field: " + Hex(message));
    }
    // This is 1 for a fixed-length message and 3 for a variable one. A length field of 01 30 means
    // 304 bytes in all, so 301 remain; a bare three-byte message leaves 0, which ReadExact accepts
    // at once.
    size_t have = message.size();
    message.resize(static_cast<size_t>(length));
    if (!ReadExact(message.data() + have, message.size() - have)) return Fail("message cut short");
    return true;
}

bool ScriptedPeer::ReadExact(uint8_t* to, size_t count) {
    if (client_ < 0) return false;
    size_t got = 0;
    while (got < count) {
        // Each wait gets a fresh time limit, so the limit applies to silence between pieces, not
        // to the whole read.
        if (WaitFor(client_, POLLIN) <= 0) return false;
        ssize_t n = ::recv(client_, to + got, count - got, 0);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    // The seed is read before the scrambler exists, so it stays plain.
    if (scrambler_) scrambler_->FromProgram(to, count);
    return true;
}

bool ScriptedPeer::WriteAll(const uint8_t* bytes, size_t count) {
    if (client_ < 0) return Fail("no connection to send on");
    size_t sent = 0;
    while (sent < count) {
        if (WaitFor(client_, POLLOUT) <= 0) return Fail("cannot send");
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns writing to a
        // closed connection into an error instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(client_, bytes + sent, count - sent, MSG_NOSIGNAL);
        if (n < 0) return Fail("send failed");
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Gets a port by binding to port 0 and reading back the system's choice. The socket never listens
// and is closed before the return.
uint16_t UnusedLoopbackPort() {
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(ScriptedPeer::Address());
    socklen_t size = sizeof at;
    ::bind(s, reinterpret_cast<sockaddr*>(&at), size);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&at), &size);
    ::close(s);
    return ntohs(at.sin_port);
}
