#pragma once
// The demo server's sockets: a login server on 127.0.0.1:port and a game server on port + 1,
// each connection read without blocking, framed and answered by the game, one log line per
// message received. Runs until asked to stop.
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <string>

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
    // Serves until stop becomes true.
    void Run(const std::atomic<bool>& stop);

private:
    struct Connection {
        int fd;
        PeerStream stream;
        DemoSession session;
        PeerBytes unsent;  // scrambled bytes the socket has not taken yet
        bool closing = false;
    };

    int Listen(uint16_t port);
    void Accept(int listener);
    // Reads what arrived and answers every whole message; false when the connection ends.
    bool Read(Connection& c);
    bool Flush(Connection& c);

    int login_ = -1, game_ = -1;
    std::string error_;
    Log log_;
    DemoGame game_logic_;
    std::list<Connection> connections_;
};
