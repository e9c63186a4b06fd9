// The demo server's weather: clear, rain, clear, snow and round again, one step a minute, told
// to every session in the world and to a player who enters it while it rains or snows.
#include <gtest/gtest.h>

#include "demo-server/DemoGame.h"

namespace {

// The program's play request (0x5D) for the first character.
PeerBytes PlayRequest() {
    PeerBytes play(73, 0);
    play[0] = 0x5D;
    return play;
}

// The weather messages among the session's answers, which it then forgets.
std::vector<PeerBytes> TakeWeather(DemoSession& s) {
    std::vector<PeerBytes> weather;
    for (const PeerBytes& m : s.out)
        if (!m.empty() && m[0] == 0x65) weather.push_back(m);
    s.out.clear();
    return weather;
}

TEST(DemoServerWeather, GoesRoundClearRainClearSnowForEverySessionInTheWorld) {
    DemoGame game(2594);
    DemoSession player, atLogin;
    game.OnMessage(player, PlayRequest());
    EXPECT_TRUE(TakeWeather(player).empty()) << "clear sky at first needs no message";

    const PeerBytes rain = {0x65, 1, 0, 40}, snow = {0x65, 2, 0, 30}, clear = {0x65, 0, 0, 0};
    std::vector<DemoSession*> sessions = {&player, &atLogin};
    // Snow never follows rain straight: the program would keep the rain.
    for (const PeerBytes& next : {rain, clear, snow, clear, rain}) {
        game.ChangeWeather(sessions);
        EXPECT_EQ(TakeWeather(player), std::vector<PeerBytes>{next});
    }
    EXPECT_TRUE(atLogin.out.empty()) << "a session not in the world hears nothing";

    DemoSession late;
    game.OnMessage(late, PlayRequest());
    EXPECT_EQ(TakeWeather(late), std::vector<PeerBytes>{rain}) << "it rains as one enters";
    game.ChangeWeather(sessions);
    game.ChangeWeather(sessions);
    DemoSession later;
    game.OnMessage(later, PlayRequest());
    EXPECT_EQ(TakeWeather(later), std::vector<PeerBytes>{snow}) << "it snows as one enters";
}

}  // namespace
