#pragma once
// The demo server's sockets: a login server on 127.0.0.1:port and a game server on port + 1,
// each connection read without blocking, framed and answered by the game, one log line per
// message received. Runs until asked to stop.
#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "demo-server/DemoGame.h"
#include "peer/PeerStream.h"

class DemoServer {
public:
    using Log = std::function<void(const std::string&)>;

    DemoServer(uint16_t port, Log log);
    ~DemoServer();
    DemoServer(const DemoServer&) = delete;
    DemoServer& operator=(const DemoServer&) = delete;

    // Both listeners are open; otherwise Error() says why.
    bool Listening() const { return login_ >= 0 && game_ >= 0; }
    const std::string& Error() const { return error_; }
    // Serves until stop becomes true or the sockets can no longer be waited on.
    void Run(const std::atomic<bool>& stop);
    // One round: waits up to waitMs for the sockets, then accepts, reads, answers and sends
    // what they are ready for, lets a creature wander when its time has come and moves the
    // weather on once a minute. False when the sockets can no longer be waited on.
    bool Serve(int waitMs);

    // A connection with this many answer bytes its socket has not taken is not read from until
    // they drain below it, so that a program that sends without reading cannot grow the server
    // without bound. The answers to the message that passes it are kept whole.
    static constexpr size_t kMaxUnsent = size_t{1} << 20;
    // A connection past this many open ones is closed as it comes, so that many programs at
    // once cannot grow the server without bound either.
    static constexpr size_t kMaxConnections = 32;
    // The answer bytes of every connection that their sockets have not taken yet.
    size_t Unsent() const;

private:
    struct Connection {
        int fd;
        PeerStream stream;
        DemoSession session;
        PeerBytes unsent;  // scrambled bytes the socket has not taken yet
        bool Backlogged() const { return unsent.size() >= kMaxUnsent; }
    };

    int Listen(uint16_t port);
    void Accept(int listener);
    // Reads what arrived and answers it; false when the connection ends.
    bool Read(Connection& c);
    // Answers the whole messages received, until the connection is backlogged.
    bool Answer(Connection& c);
    // Scrambles the session's answers onto the bytes to send.
    void Queue(Connection& c);
    bool Flush(Connection& c);
    // Lets the game change what every session sees, then sends what it told them.
    void Tell(void (DemoGame::*change)(std::vector<DemoSession*>&));

    int login_ = -1, game_ = -1;
    std::string error_;
    Log log_;
    DemoGame game_logic_;
    std::list<Connection> connections_;
    std::vector<pollfd> fds_;
    PeerBytes message_;
    std::chrono::steady_clock::time_point nextWander_, nextWeather_;
};
