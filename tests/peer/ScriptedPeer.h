#pragma once
// A scripted server on 127.0.0.1 for integration tests: a login or game server that takes the
// seed and speaks through its own copy of the scrambler (Scrambled), or an edit server or
// directory server that sends and receives plain bytes (Plain). It runs a script of steps on a
// thread of its own; every wait in it is bounded, so a test that goes wrong fails, not hangs.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "peer/ClientPoll.h"
#include "peer/PeerScrambler.h"

class ScriptedPeer {
public:
    enum class Mode { Scrambled, Plain };

    explicit ScriptedPeer(Mode mode = Mode::Scrambled);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    // 127.0.0.1 in host order, and the port the peer listens on.
    static uint32_t Address();
    uint16_t Port() const { return port_; }

    // Script steps, run in order once Start is called.
    // Takes the next connection (and, scrambled, its seed), closing any earlier one.
    ScriptedPeer& Accept();
    // The next message from the program, framed by the message table, has this id.
    ScriptedPeer& Expect(uint8_t id);
    // The next message from the program is exactly these bytes.
    ScriptedPeer& ExpectBytes(std::vector<uint8_t> message);
    // Sends the bytes as they are (scrambled first in Scrambled mode).
    ScriptedPeer& Send(std::vector<uint8_t> bytes);
    ScriptedPeer& Pause(uint32_t ms);
    // The program closes the connection without sending anything more.
    ScriptedPeer& ExpectClose();
    ScriptedPeer& Close();

    void Start();
    // Waits for the end of the script (at most timeoutMs) and stops the peer; returns what went
    // wrong, empty when every step passed in time. The records below are valid afterwards.
    std::string Finish(uint32_t timeoutMs = kPeerWaitMs);

    // Whether the script has ended, in time or not.
    bool Done() const { return done_; }
    // The seed of each accepted connection.
    const std::vector<uint32_t>& Seeds() const { return seeds_; }

private:
    struct Step {
        enum class Kind { Accept, Expect, ExpectBytes, Send, Pause, ExpectClose, Close } kind;
        uint8_t id = 0;
        std::vector<uint8_t> bytes;
        uint32_t ms = 0;
    };

    ScriptedPeer& Add(Step step);
    void Run();
    // Runs one step; false with failure_ set when it fails.
    bool RunStep(const Step& step);
    bool AcceptConnection();
    bool ReadMessage(std::vector<uint8_t>& message);
    // Reads exactly count bytes (unscrambled in Scrambled mode); false on close or time-out.
    bool ReadExact(uint8_t* to, size_t count);
    bool WriteAll(const uint8_t* bytes, size_t count);
    // Waits for events on fd in short slices until the deadline or a stop; the events seen.
    int WaitFor(int fd, short events);
    bool Fail(const std::string& why);

    Mode mode_;
    int listener_ = -1;
    int client_ = -1;
    uint16_t port_ = 0;
    std::vector<Step> steps_;
    std::unique_ptr<PeerScrambler> scrambler_;
    std::thread thread_;
    std::atomic<bool> done_{false};
    std::atomic<bool> stop_{false};
    std::string failure_;
    std::vector<uint32_t> seeds_;
};

// A port on 127.0.0.1 that nothing listens on: connecting to it is refused.
uint16_t UnusedLoopbackPort();
