// The demo server against a program that sends without reading: it stops reading from that
// connection once its unsent answers pass the bound, serves the others meanwhile, and answers
// everything once the program reads again.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "demo-server/DemoServer.h"
#include "net/Scrambler.h"
#include "peer/PeerMessageTable.h"
#include "peer/ScriptedPeer.h"

namespace {

using Clock = std::chrono::steady_clock;

// The program's end of a loopback connection with small socket buffers, so that what the
// kernel holds stays small beside the server's bound. It sends only when told to push and
// reads only when told to pull.
class RawClient {
public:
    RawClient(uint16_t port, uint32_t seed) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int small = 32 * 1024;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(port);
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
                     ::fcntl(fd_, F_SETFL, O_NONBLOCK) == 0;
        InitScramblers(seed, send_, receive_);
        out_ = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed)};
    }
    ~RawClient() { ::close(fd_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return connected_; }
    void Queue(const std::vector<uint8_t>& message) {
        const size_t at = out_.size();
        out_.insert(out_.end(), message.begin(), message.end());
        ScrambleSend(send_, out_.data() + at, out_.data() + at, message.size());
    }
    size_t Pending() const { return out_.size(); }
    // Sends what the socket takes now; the number of bytes it took.
    size_t Push() {
        const ssize_t n = ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL);
        if (n <= 0) return 0;
        out_.erase(out_.begin(), out_.begin() + n);
        return static_cast<size_t>(n);
    }
    // Appends what has arrived, unscrambled, to in.
    void Pull() {
        uint8_t bytes[65536];
        for (ssize_t n; (n = ::recv(fd_, bytes, sizeof bytes, 0)) > 0;) {
            UnscrambleReceive(receive_, bytes, static_cast<size_t>(n));
            in.insert(in.end(), bytes, bytes + n);
        }
    }

    // Whether the server has closed its end: what it sent is read first.
    bool Closed() {
        Pull();
        uint8_t byte = 0;
        return ::recv(fd_, &byte, 1, MSG_PEEK) == 0;
    }

    std::vector<uint8_t> in;

private:
    int fd_ = -1;
    bool connected_ = false;
    ScramblerState send_, receive_;
    std::vector<uint8_t> out_;  // scrambled, not yet taken by the socket
};

// Takes the whole character lists from the front of bytes; false on anything else.
bool TakeCharacterLists(std::vector<uint8_t>& bytes, size_t& lists) {
    size_t at = 0;
    while (bytes.size() - at >= 3) {
        if (bytes[at] != 0x81) return false;
        const size_t length = static_cast<size_t>(bytes[at + 1] << 8 | bytes[at + 2]);
        if (length < 3) return false;
        if (bytes.size() - at < length) break;
        at += length;
        ++lists;
    }
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

// A demo server in this thread on two free neighbouring ports, served one round at a time, and
// a program that floods it with account logins, each answered with a character list several
// times its size.
class DemoServerBacklog : public ::testing::Test {
protected:
    void SetUp() override {
        for (int attempt = 0; attempt < 10 && !server; ++attempt) {
            port = UnusedLoopbackPort();
            if (port == 65535) continue;
            server = std::make_unique<DemoServer>(port, [](const std::string&) {});
            if (!server->Listening()) server.reset();
        }
        ASSERT_NE(server, nullptr) << "no two free ports";
        login.assign(static_cast<size_t>(PeerMsgLength(0x80)), 0);
        login[0] = 0x80;
    }

    // Sends logins and never reads until the socket has taken nothing for 300 ms.
    void FloodUntilHeldBack(RawClient& flooder) {
        // Far more than the bound and the kernel's buffers together; reaching it means the
        // server kept reading.
        const size_t mostLogins = (64u << 20) / login.size();
        Clock::time_point lastTaken = Clock::now();
        while (Clock::now() - lastTaken < std::chrono::milliseconds(300)) {
            while (flooder.Pending() < 65536) {
                flooder.Queue(login);
                ++logins;
            }
            if (flooder.Push() > 0) lastTaken = Clock::now();
            server->Serve(1);
            peak = std::max(peak, server->Unsent());
            ASSERT_LT(peak, kMostUnsent) << "after " << logins << " logins";
            ASSERT_LT(logins, mostLogins) << "the server kept reading";
        }
        EXPECT_GE(peak, DemoServer::kMaxUnsent) << "the bound, not the kernel, held it back";
    }

    // The answers to the one message that passes the bound come on top of it.
    static constexpr size_t kMostUnsent = DemoServer::kMaxUnsent + 4096;

    uint16_t port = 0;
    std::unique_ptr<DemoServer> server;
    std::vector<uint8_t> login;
    size_t logins = 0, peak = 0;
};

TEST_F(DemoServerBacklog, IsNotReadPastTheBoundAndIsAnsweredWholeOnceItReads) {
    RawClient flooder(port, 0x0A0B0C0D);
    ASSERT_TRUE(flooder.Connected());
    FloodUntilHeldBack(flooder);
    ASSERT_FALSE(HasFatalFailure());

    // Another connection is served meanwhile.
    RawClient other(port, 0x01020304);
    ASSERT_TRUE(other.Connected());
    other.Queue({0x73, 0x2A});
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (other.in.size() < 2 && Clock::now() < deadline) {
        other.Push();
        server->Serve(1);
        other.Pull();
    }
    EXPECT_EQ(other.in, (std::vector<uint8_t>{0x73, 0x2A}));

    // Once the program reads, every login is answered, in order, and the bound still holds.
    size_t lists = 0;
    const Clock::time_point drained = Clock::now() + std::chrono::seconds(60);
    while (lists < logins && Clock::now() < drained) {
        flooder.Push();
        server->Serve(0);
        peak = std::max(peak, server->Unsent());
        flooder.Pull();
        ASSERT_TRUE(TakeCharacterLists(flooder.in, lists)) << "after " << lists << " lists";
    }
    EXPECT_EQ(lists, logins);
    EXPECT_TRUE(flooder.in.empty());
    EXPECT_LT(peak, kMostUnsent);
}

TEST_F(DemoServerBacklog, HeldBackConnectionWhoseProgramGoesIsDropped) {
    {
        RawClient flooder(port, 0x0A0B0C0D);
        ASSERT_TRUE(flooder.Connected());
        FloodUntilHeldBack(flooder);
        ASSERT_FALSE(HasFatalFailure());
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (server->Unsent() > 0 && Clock::now() < deadline) server->Serve(1);
    EXPECT_EQ(server->Unsent(), 0u) << "its answers are let go with it";
}

TEST_F(DemoServerBacklog, ConnectionsPastTheBoundAreClosedAndTheOthersServed) {
    std::vector<std::unique_ptr<RawClient>> clients;
    for (size_t i = 0; i <= DemoServer::kMaxConnections; ++i) {
        clients.push_back(std::make_unique<RawClient>(port, 0x01020304));
        ASSERT_TRUE(clients.back()->Connected()) << i;
        for (int round = 0; round < 3; ++round) server->Serve(1);
    }
    EXPECT_TRUE(clients.back()->Closed()) << "one past the bound";
    clients.back()->Queue({0x73, 0x2A});
    clients.back()->Push();
    clients.front()->Queue({0x73, 0x2A});
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (clients.front()->in.size() < 2 && Clock::now() < deadline) {
        clients.front()->Push();
        server->Serve(1);
        clients.front()->Pull();
    }
    EXPECT_EQ(clients.front()->in, (std::vector<uint8_t>{0x73, 0x2A}));
    for (size_t i = 0; i < DemoServer::kMaxConnections; ++i)
        EXPECT_FALSE(clients[i]->Closed()) << i;

    // A place let go is taken by the next program.
    clients.erase(clients.begin());
    clients.pop_back();
    for (int round = 0; round < 5; ++round) server->Serve(1);
    clients.push_back(std::make_unique<RawClient>(port, 0x01020304));
    for (int round = 0; round < 5; ++round) server->Serve(1);
    EXPECT_FALSE(clients.back()->Closed());
}

}  // namespace
