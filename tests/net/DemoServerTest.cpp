// The demo server as its users run it: a child process on two loopback ports that the program
// logs in to, enters the world of and takes a step in; its log tells what it received, in
// order, and it stops cleanly on SIGTERM.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "demo-server/DemoGame.h"
#include "net/WorldRoadFixture.h"
#include "world/TileData.h"

extern char** environ;

namespace {

// The server as a child with its standard output on a pipe.
class ChildServer {
public:
    ~ChildServer() { Stop(); }

    // Starts it on port and port + 1; true once it has printed "ready".
    bool Start(uint16_t port) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        const std::string portText = std::to_string(port);
        char* argv[] = {const_cast<char*>(VN_DEMO_SERVER_EXE), const_cast<char*>("--port"),
                        const_cast<char*>(portText.c_str()), nullptr};
        const int spawned =
            posix_spawn(&pid_, VN_DEMO_SERVER_EXE, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        output_ = out[0];
        if (spawned != 0) {
            pid_ = -1;
            return false;
        }
        return ReadUntil("ready\n");
    }
    // SIGTERM, then everything it printed up to its end; the exit status.
    int Stop() {
        if (pid_ < 0) return -1;
        ::kill(pid_, SIGTERM);
        ReadUntil("");
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        ::close(output_);
        return status;
    }
    // The lines printed so far.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = text_.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text_.substr(start, end - start));
        return lines;
    }
    const std::string& Text() const { return text_; }

private:
    // Reads until the text holds want (or, with want empty, to the end), at most 5 seconds.
    bool ReadUntil(const std::string& want) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (want.empty() || text_.find(want) == std::string::npos) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            pollfd entry{output_, POLLIN, 0};
            if (::poll(&entry, 1, 20) <= 0) continue;
            char bytes[512];
            const ssize_t n = ::read(output_, bytes, sizeof bytes);
            if (n <= 0) return want.empty();
            text_.append(bytes, static_cast<size_t>(n));
        }
        return true;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::string text_;
};

class DemoServerTest : public WorldRoadFixture {
protected:
    void SetUp() override {
        WorldRoadFixture::SetUp();
        const demoworld::Mobile& player = demoworld::Player();
        // The data folder's tile data marks the demo's container as one.
        std::map<int, FixtureItem> items;
        for (const demoworld::Item& item : demoworld::Items())
            if (item.serial == demoworld::kContainerSerial)
                items[item.graphic].flags = kTileFlagContainer;
        OpenWorld(player.x, player.y, player.z, items);
    }
    // Whether every creature and item of the demo world has arrived.
    static bool WorldArrived() {
        for (const demoworld::Mobile& creature : demoworld::Creatures())
            if (!Mobile(creature.serial)) return false;
        for (const demoworld::Item& item : demoworld::Items())
            if (!g_World->FindObject(item.serial)) return false;
        return true;
    }
    // Two free neighbouring ports, the server on them.
    uint16_t StartServer() {
        for (int attempt = 0; attempt < 10; ++attempt) {
            const uint16_t port = UnusedLoopbackPort();
            if (port < 65535 && server.Start(port)) return port;
            server.Stop();
            server = ChildServer{};
        }
        return 0;
    }

    ChildServer server;
};

// Whether every wanted line comes in the log, in this order (other lines may come between).
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    size_t next = 0;
    for (const std::string& line : lines)
        if (next < wanted.size() && line == wanted[next]) ++next;
    return next == wanted.size();
}

TEST_F(DemoServerTest, TheProgramLogsInEntersTheWorldAndTakesAStep) {
    const uint16_t port = StartServer();
    ASSERT_NE(port, 0) << "the demo server did not start";
    LoginRoad road;
    road.character = {demoworld::kCharacterNames[0], ""};
    LoginServerAt(port);
    LogInAndPickTheServer(road);
    PlayTheCharacter(road);

    const demoworld::Mobile& player = demoworld::Player();
    EXPECT_EQ(g_App->playerSerial, player.serial);
    EXPECT_EQ(g_Player->x, player.x);
    EXPECT_EQ(g_Player->y, player.y);
    EXPECT_TRUE(PollClientUntil(WorldArrived)) << "the creatures, the items and the contents";
    // The program dresses the player and the vendor from what the server sent.
    EXPECT_TRUE(PollClientUntil([] { return g_Player->layers[5] && g_Player->layers[21]; }));
    ASSERT_TRUE(g_Player->layers[21]);
    EXPECT_EQ(g_Player->layers[21]->serial, demoworld::kBackpackSerial);
    const CMobile* vendor = Mobile(demoworld::kVendorSerial);
    ASSERT_TRUE(vendor && vendor->layers[demoworld::kVendorStockLayer]);
    EXPECT_EQ(vendor->layers[demoworld::kVendorStockLayer]->serial, demoworld::kVendorStockSerial);

    // The player's first step goes the way it faces; the demo world's start leaves it open.
    constexpr int32_t kStepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    constexpr int32_t kStepY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    const uint8_t d = player.direction & 7;
    int8_t standZ = 0;
    ASSERT_TRUE(
        DemoGame(0).StepAllowed(player.x + kStepX[d], player.y + kStepY[d], player.z, standZ));
    g_Walker->RequestWalk(d + 1);
    EXPECT_TRUE(PollClientUntil([&] {
        return g_WorldMap->centreX == player.x + kStepX[d] &&
               g_WorldMap->centreY == player.y + kStepY[d];
    })) << "the step is acknowledged";

    char typed[] = "hello";
    g_App->SendSpeech(typed, 5, 0);
    EXPECT_TRUE(PollClientUntil([] { return !Overhead(g_Player).empty(); }))
        << "the server echoes the speech";

    const int status = server.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::vector<std::string> lines = server.Lines();
    const std::string walk = "recv 0x02 walk request dir " + std::to_string(d) + " seq 0";
    EXPECT_TRUE(InOrder(
        lines,
        {"ready", "login connection", "recv 0x80 account login wren", "recv 0xA0 select server 0",
         "game connection", "recv 0x91 game login key 0x0DE30001 wren",
         "recv 0x5D play character slot 0 " + std::string(demoworld::kCharacterNames[0]), walk,
         "recv 0x03 speech mode 0 hue 946 font 3 \"hello\"", "stopped"}))
        << server.Text();
    EXPECT_EQ(server.Text().find(road.password), std::string::npos) << "no password is logged";
}

}  // namespace
