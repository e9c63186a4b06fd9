#pragma once
// What the demo server answers, apart from sockets: the login server's part (any account and
// password, one server, the relay to the game server), the game server's part (two characters,
// the player placed in the demo world with its creatures and items), the walk rule, the speech
// echo and the creatures' wandering.
#include <cstdint>
#include <string>
#include <vector>

#include "demo-server/DemoFriends.h"
#include "demo-server/DemoHouse.h"
#include "demo-server/DemoLetters.h"
#include "demo-server/DemoMagic.h"
#include "demo-server/DemoTrade.h"
#include "demoworld/DemoWorld.h"
#include "peer/LoginMessages.h"
#include "peer/WorldMessages.h"

// One connection's state in the game.
struct DemoSession {
    std::vector<PeerBytes> out;  // answers to send, in order, not yet scrambled
    bool inWorld = false;
    int32_t x = 0, y = 0;
    int8_t z = 0;
    uint8_t facing = 0;
    std::string character;
    // What the program holds: the ground items and creatures told of while within its range.
    std::vector<bool> seesItem, seesCreature;
    // What the player carries: the backpack's and the bag's items as they now lie (one dropped
    // on the ground keeps container 0), and the one picked up and not yet dropped.
    std::vector<demoworld::Item> pack;
    uint32_t held = 0;
    uint32_t money = 0;
    uint32_t nextSerial = 0;  // of the next item bought
    MagicState magic;
    DemoTradeState trade;
    LettersState letters;  // what the player wrote in the book and on the board
    HouseState house;
    FriendsState friends;
};

// The walk rule's two questions about a tile, the demo world's own unless a test gives others.
struct DemoGround {
    bool (*blocks)(int32_t x, int32_t y) = demoworld::Blocks;
    int8_t (*standZ)(int32_t x, int32_t y) = demoworld::StandZ;
};

class DemoGame {
public:
    // The relay sends the program to 127.0.0.1 at gamePort.
    explicit DemoGame(uint16_t gamePort, DemoGround ground = {});

    // Answers one whole message that the program sent on the session.
    void OnMessage(DemoSession& session, const PeerBytes& message);
    // One creature takes a step where the walk rule lets it, within its wander radius; every
    // session in the world is told. Called about once a second.
    void Wander(std::vector<DemoSession*>& sessions);
    // The weather moves on, clear to rain to clear to snow and round again; every session in
    // the world is told. Called once a minute. (The program keeps rain when snow follows it
    // straight, so clear sky comes between the two.)
    void ChangeWeather(std::vector<DemoSession*>& sessions);
    // MsgWeather (0x65) for the weather now.
    PeerBytes WeatherMsg() const;

    // Whether a walker at z may step onto (x, y): the tile does not block and its stand height
    // is at most 2 above z (any drop is allowed); standZ is where it then stands.
    bool StepAllowed(int32_t x, int32_t y, int8_t z, int8_t& standZ) const;
    // MsgStatusRecord (0x11) of the player, with the money the session has.
    PeerBytes StatusRecord(const DemoSession& s) const;

private:
    void OnAccountLogin(DemoSession& s);
    void OnSelectServer(DemoSession& s);
    void OnGameLogin(DemoSession& s);
    // The player enters the world as the character of the slot, or, made new, by its own name.
    void OnPlay(DemoSession& s, uint32_t slot, const std::string& name);
    void OnWalk(DemoSession& s, uint8_t direction, uint8_t sequence);
    void OnSpeech(DemoSession& s, const PeerBytes& message);
    // A double click: the player's own opens its paperdoll, the backpack's or the bag's opens
    // its window with what it holds.
    void OnUse(DemoSession& s, uint32_t serial);
    // A pick-up of part of a pile leaves the rest where it lay, as a pile of its own.
    void OnPickUp(DemoSession& s, uint32_t serial, uint16_t amount);
    // The vendor's shop: its stock, their names and prices, the shop window, the money.
    void OpenShop(DemoSession& s);
    // A bill: paid and put into the backpack, the shop closed; or, when it names what is not
    // for sale or costs more than the player has, refused with a line and the shop left open.
    void OnBuy(DemoSession& s, const PeerBytes& message);
    // The held item goes where it was dropped: on the ground, or into the backpack, the bag or
    // (dropped on the player) the backpack; anywhere else it goes back where it lay.
    void OnDrop(DemoSession& s, const PeerBytes& message);
    PeerMobile PlayerMobile(const DemoSession& s) const;
    // Tells the program of what has come within its range since it last heard, and forgets
    // what has left it (the program drops those itself).
    void Sight(DemoSession& s) const;

    uint16_t gamePort_;
    DemoGround ground_;
    uint32_t nextKey_ = 0x0DE30001;
    std::vector<demoworld::Mobile> creatures_;
    uint32_t random_ = 0x2545F491;
    size_t weather_ =
        0;  // index into the weather cycle  // a fixed seed: the wandering is the same on every run
};
