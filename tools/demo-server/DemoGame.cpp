/*
 * Plays the server's side of a small world: each message from a program goes through OnMessage,
 * which picks a handler by the first byte, and the answers are queued on the session's out list.
 * OnPlay sets up a session and marks it inWorld, which most other handlers require. What belongs
 * to one player (place, pack, money, held item, what has been seen) lives in DemoSession, while
 * creatures, weather and the random state belong to the game and are shared by its sessions. Sight
 * keeps each program's picture up to date after a step, by the player or by a creature. Wander and
 * ChangeWeather act on all sessions passed to them.
 */
#include "demo-server/DemoGame.h"

#include "demo-server/DemoMessages.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

constexpr uint32_t kLoopback = 0x7F000001;
constexpr int8_t kClimb = 2;  // a walker steps up at most this much; it may drop any height
// Both tables are indexed by direction, 0 to 7, each an eighth of a turn on from the last: 0
// lowers y, 2 raises x, 4 raises y and 6 lowers x.
constexpr int32_t kStepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int32_t kStepY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr uint16_t kMapBounds[4] = {0, 0, 6144, 4096};

// The weather cycle: type (1 rain, 2 snow, 0 clear) and number of particles. It starts clear,
// so that the first minute in the world shows the land plainly.
constexpr uint8_t kWeatherCycle[4][2] = {{0, 0}, {1, 40}, {0, 0}, {2, 30}};

// The program keeps what lies within this many tiles of the player in x and in y.
constexpr int32_t kSightRange = 18;

// The range is a square with its edge included: from x = 100 the player sees x from 82 to 118.
bool InRange(const DemoSession& s, int32_t x, int32_t y) {
    return std::abs(x - s.x) <= kSightRange && std::abs(y - s.y) <= kSightRange;
}

// The order matters: the slot that OnPlay receives indexes the same kCharacterNames.
PeerCharacterList DemoCharacters() {
    PeerCharacterList list;
    for (size_t i = 0; i < demoworld::kCharacterNames.size(); ++i)
        list.characters[i] = {demoworld::kCharacterNames[i], ""};
    return list;
}

PeerMobile ToPeer(const demoworld::Mobile& m) {
    std::vector<PeerWorn> worn;
    // The vendor wears its stock container.
    if (m.serial == demoworld::kVendorSerial)
        worn.push_back({demoworld::kVendorStockSerial, demoworld::kGraphicBackpack,
                        demoworld::kVendorStockLayer});
    return {m.serial,
            m.body,
            static_cast<uint16_t>(m.x),
            static_cast<uint16_t>(m.y),
            m.z,
            m.direction,
            m.hue,
            0,
            std::move(worn)};
}

// A character's name in its 30-byte field: up to its zero, printable characters only.
std::string NameField(const PeerBytes& m, size_t at) {
    // Unprintable bytes are dropped, not replaced. A field with nothing printable gives an empty
    // name, and OnPlay then uses the name of the slot.
    std::string name;
    for (size_t i = at; i < at + 30 && i < m.size() && m[i] != 0; ++i)
        if (m[i] >= 0x20 && m[i] < 0x7F) name.push_back(static_cast<char>(m[i]));
    return name;
}

}  // namespace

DemoGame::DemoGame(uint16_t gamePort, DemoGround ground)
    : gamePort_(gamePort), ground_(ground), creatures_(demoworld::Creatures()) {}

// Only the climb is limited: from z 0 a tile at 2 can be entered and one at 3 cannot, while from z
// 20 a tile at 0 can. When the tile blocks, standZ is left untouched, so callers use it only after
// true.
bool DemoGame::StepAllowed(int32_t x, int32_t y, int8_t z, int8_t& standZ) const {
    if (ground_.blocks(x, y)) return false;
    standZ = ground_.standZ(x, y);
    return standZ <= z + kClimb;
}

// Expects a whole message: several cases read fixed offsets directly. Ids without a case are
// ignored, as are most messages that arrive before OnPlay has set inWorld.
void DemoGame::OnMessage(DemoSession& s, const PeerBytes& m) {
    switch (m[0]) {
        case 0x80:
            return OnAccountLogin(s);
        case 0xA0:
            return OnSelectServer(s);
        case 0x91:
            return OnGameLogin(s);
        // Playing a listed character sends only a slot; the 0x00 case below also carries a name,
        // which OnPlay prefers to the slot's own.
        case 0x5D:
            return OnPlay(s, BE(m, 65, 4), {});
        case 0x00:
            return OnPlay(s, BE(m, 92, 4), NameField(m, 10));
        case 0x02:
            if (s.inWorld) OnWalk(s, m[1], m[2]);
            return;
        case 0x22:
            // The walker lost count: tell it where the player stands.
            if (s.inWorld) s.out.push_back(PlayerUpdateMsg(PlayerMobile(s)));
            return;
        case 0x03:
            if (s.inWorld) OnSpeech(s, m);
            return;
        case 0x06:
            if (s.inWorld) OnUse(s, BE(m, 1, 4));
            return;
        case 0x07:
            if (s.inWorld) OnPickUp(s, BE(m, 1, 4), static_cast<uint16_t>(BE(m, 5, 2)));
            return;
        case 0x08:
            if (s.inWorld) OnDrop(s, m);
            return;
        case 0x3B:
            if (s.inWorld) OnBuy(s, m);
            return;
        case 0x93:
            if (s.inWorld) LettersBookHeader(s, m);
            return;
        case 0x66:
            if (s.inWorld) LettersBookPage(s, m);
            return;
        case 0x71:
            if (s.inWorld) LettersBoard(s, m);
            return;
        case 0x7D:
            if (s.inWorld) LettersMenuChoice(s, m);
            return;
        case 0x75:
            if (s.inWorld) LettersPromptAnswer(s, m);
            return;
        // Byte 5 tells what is asked for: 4 the status record, 5 the skills. Only questions about
        // the player's own serial are answered.
        case 0x34:
            if (s.inWorld && m.size() >= 10 && m[5] == 4 &&
                BE(m, 6, 4) == demoworld::Player().serial)
                s.out.push_back(StatusRecord(s));
            if (s.inWorld && m.size() >= 10 && m[5] == 5 &&
                BE(m, 6, 4) == demoworld::Player().serial)
                OnSkillQuery(s);
            return;
        case 0x95:
            if (s.inWorld) OnHueChosen(s, m);
            return;
        case 0x6F:
            if (s.inWorld) OnTradeAnswer(s, m);
            return;
        case 0x12:
            // Skills are used by one kind of text command, spells cast by two others.
            if (s.inWorld) OnTextCommand(s, m);
            if (s.inWorld) demomagic::OnTextCommand(s, m, creatures_);
            return;
        case 0x9F:
            if (s.inWorld) OnSellItems(*this, s, m);
            return;
        // The house code sees the chosen target first; the magic code gets it only when the house
        // code returns false.
        case 0x6C:
            if (s.inWorld && !demohouse::OnTargetAnswer(s, m, creatures_))
                demomagic::OnTargetAnswer(s, m, creatures_);
            return;
        case 0x69:
            if (s.inWorld) demofriends::OnFriendList(s, m, creatures_);
            return;
        case 0x98:
            if (s.inWorld) demofriends::OnMobileName(s, m, creatures_);
            return;
        case 0x56:
            if (s.inWorld) demomagic::OnMapPlot(s, m);
            return;
        // Echoed with its second byte, whether or not the session is in the world.
        case 0x73:
            s.out.push_back({0x73, m[1]});
            return;
        default:
            return;
    }
}

// The characters are the ones OnGameLogin sends; only this answer adds the server and the starting
// city.
void DemoGame::OnAccountLogin(DemoSession& s) {
    PeerCharacterList list = DemoCharacters();
    list.loginKey = 0;
    list.servers = {{0, demoworld::kServerName}};
    list.cities = {{0, "Eldmere", "The Crossroads"}};
    s.out.push_back(CharacterListMsg(list));
}

// Sends the program to gamePort_ on its own machine. The key counts up, so successive relays carry
// different ones.
void DemoGame::OnSelectServer(DemoSession& s) {
    s.out.push_back(RelayMsg(kLoopback, gamePort_, nextKey_++));
}

void DemoGame::OnGameLogin(DemoSession& s) {
    s.out.push_back(CharacterListMsg(DemoCharacters()));
}

// Starts a session's play from the beginning: place, pack, money, trade, house and friends are all
// reset, so entering again brings back the starting state. A slot past the end of the names falls
// back to the first. EnterWorldMsg is queued before anything that refers to the player or the
// world.
void DemoGame::OnPlay(DemoSession& s, uint32_t slot, const std::string& name) {
    const demoworld::Mobile& player = demoworld::Player();
    s.character =
        !name.empty()
            ? name
            : demoworld::kCharacterNames[slot < demoworld::kCharacterNames.size() ? slot : 0];
    s.x = player.x;
    s.y = player.y;
    s.z = player.z;
    s.facing = player.direction;
    s.inWorld = true;
    PeerPlace place{player.serial,
                    player.body,
                    static_cast<uint16_t>(player.x),
                    static_cast<uint16_t>(player.y),
                    static_cast<uint16_t>(player.z),
                    player.direction,
                    0,
                    {kMapBounds[0], kMapBounds[1], kMapBounds[2], kMapBounds[3]}};
    s.out.push_back(EnterWorldMsg(place));
    s.out.push_back({0x55});
    s.out.push_back(GlobalLightMsg(0));
    // Clear weather is not announced here; a newcomer hears only of rain or snow already falling.
    if (kWeatherCycle[weather_][0] != 0) s.out.push_back(WeatherMsg());
    for (const demoworld::Worn& worn : demoworld::WornItems()) {
        const demoworld::ItemKind* kind = demoworld::FindItemKind(worn.graphic);
        s.out.push_back(EquipItemMsg(worn.serial, worn.graphic, kind ? kind->layer : 0,
                                     player.serial, worn.hue));
    }
    // The money must be set before StatusRecord below, which reads it from the session.
    s.pack = demoworld::PackItems();
    s.money = demoworld::kPlayerMoney;
    // Serials for bought goods and split stacks count up from here, in OnBuy and OnPickUp.
    s.nextSerial = 0x40000100;
    s.out.push_back(StatusRecord(s));
    s.held = 0;
    s.trade = {};
    s.house = {};
    demofriends::OnEnterWorld(s, creatures_);
    // With every flag false, the Sight call that ends this method describes everything in range,
    // even if an earlier entry had already marked it as seen.
    s.seesItem.assign(demoworld::Items().size(), false);
    s.seesCreature.assign(creatures_.size(), false);
    Sight(s);
}

// Sends only what has come into range since the last call and records it in the flags. Nothing is
// sent for what leaves, since the program drops that by itself; the cleared flag makes Sight
// describe it anew on return. With the player at x = 100, an item at 118 is known; at 99 it is 19
// away and its flag clears; back at 100 it is sent again.
void DemoGame::Sight(DemoSession& s) const {
    const std::vector<demoworld::Item>& items = demoworld::Items();
    s.seesItem.resize(items.size(), false);
    s.seesCreature.resize(creatures_.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        const demoworld::Item& item = items[i];
        // A contained item's x and y are not map coordinates, so it gets no range test of its own;
        // it goes out with its container below.
        if (item.container) continue;
        const bool inRange = InRange(s, item.x, item.y);
        if (inRange && !s.seesItem[i]) {
            PeerObject object{item.serial, item.graphic, static_cast<uint16_t>(item.x),
                              static_cast<uint16_t>(item.y), item.z};
            object.amount = item.amount;
            object.hue = item.hue;
            s.out.push_back(ObjectInfoMsg(object));
            // Gathered after the container itself was queued, so the program knows the container
            // before it hears of the contents.
            std::vector<PeerContained> contents;
            for (const demoworld::Item& held : items)
                if (held.container == item.serial)
                    contents.push_back({held.serial, held.graphic, held.amount,
                                        static_cast<uint16_t>(held.x),
                                        static_cast<uint16_t>(held.y), held.container, held.hue});
            if (!contents.empty()) s.out.push_back(ContainerContentsMsg(contents));
        }
        s.seesItem[i] = inRange;
    }
    for (size_t i = 0; i < creatures_.size(); ++i) {
        const bool inRange = InRange(s, creatures_[i].x, creatures_[i].y);
        if (inRange && !s.seesCreature[i]) s.out.push_back(MobileInfoMsg(ToPeer(creatures_[i])));
        s.seesCreature[i] = inRange;
    }
    demohouse::Sight(s, kSightRange);
}

// A direction other than the one faced only turns the player, so walking a new way takes two
// messages. Facing 0 at (100, 100), a first direction 2 just turns; a second one steps to (101,
// 100). Bits above the low three are masked off so that d can index the step tables.
void DemoGame::OnWalk(DemoSession& s, uint8_t direction, uint8_t sequence) {
    const uint8_t d = direction & 7;
    if (d != s.facing) {
        // A turn on the spot is always allowed.
        s.facing = d;
        s.out.push_back(MoveAckMsg(sequence));
        return;
    }
    int8_t standZ = 0;
    const int32_t x = s.x + kStepX[d], y = s.y + kStepY[d];
    // The refusal carries the unchanged place and facing, so the program can put the player back
    // there.
    if (!StepAllowed(x, y, s.z, standZ) || demohouse::Blocks(s, x, y)) {
        s.out.push_back(MoveRejectMsg(sequence, static_cast<uint16_t>(s.x),
                                      static_cast<uint16_t>(s.y), s.facing, s.z));
        return;
    }
    // The new place must be stored before Sight, which measures from s.x and s.y.
    s.x = x;
    s.y = y;
    s.z = standZ;
    s.out.push_back(MoveAckMsg(sequence));
    Sight(s);
}

// The words are echoed to the speaker's own session alone, then offered to the sell list and the
// scribe. An unreadable request produces nothing at all.
void DemoGame::OnSpeech(DemoSession& s, const PeerBytes& m) {
    PeerSpeechRequest request;
    if (!ReadSpeechRequest(m, request)) return;
    const demoworld::Mobile& player = demoworld::Player();
    s.out.push_back(SpeechMsg({player.serial, player.body, request.mode, request.hue, request.font,
                               s.character, request.text}));
    OfferSellList(s, request.text);
    // Looks the scribe up in creatures_ to pass on its present state; if it is not there, nobody
    // answers.
    for (const demoworld::Mobile& scribe : creatures_)
        if (scribe.serial == demoworld::kScribeSerial) LettersHeard(s, scribe, request.text);
}

PeerBytes DemoGame::StatusRecord(const DemoSession& s) const {
    return StatusRecordMsg({demoworld::Player().serial, s.character, demoworld::kPlayerHits,
                            demoworld::kPlayerHitsMax, 45, 35, 20, 35, 35, 20, 20, s.money, 8, 42});
}

// The order of the tests decides who answers: the first handler that returns true ends the search.
// A serial nobody claims is treated as a container of the pack, and is ignored if PackGump gives 0
// for it.
void DemoGame::OnUse(DemoSession& s, uint32_t serial) {
    const uint32_t player = demoworld::Player().serial;
    // The program marks a paperdoll request by bit 31.
    if ((serial & 0x7FFFFFFF) == player) {
        s.out.push_back(OpenPaperdollMsg(player, s.character + " the Traveller"));
        return;
    }
    if (serial == demoworld::kVendorSerial) return OpenShop(s);
    if (demomagic::OnUse(s, serial)) return;
    if (UseForTrade(s, serial)) return;
    if (LettersUse(s, serial)) return;
    if (demohouse::OnUse(s, serial)) return;
    const uint16_t gump = demoworld::PackGump(serial);
    if (!gump) return;
    s.out.push_back(OpenGumpMsg(serial, gump));
    std::vector<PeerContained> contents;
    // The held item still names its old container in s.pack, so it has to be left out here or it
    // would show up there while being carried.
    for (const demoworld::Item& item : s.pack)
        if (item.container == serial && item.serial != s.held)
            contents.push_back({item.serial, item.graphic, item.amount,
                                static_cast<uint16_t>(item.x), static_cast<uint16_t>(item.y),
                                item.container, item.hue});
    s.out.push_back(ContainerContentsMsg(contents));
}

void DemoGame::OpenShop(DemoSession& s) {
    std::vector<PeerContained> contents;
    std::vector<PeerPrice> prices;
    for (const demoworld::Good& good : demoworld::VendorGoods()) {
        const demoworld::Item& item = good.item;
        contents.push_back({item.serial, item.graphic, item.amount, static_cast<uint16_t>(item.x),
                            static_cast<uint16_t>(item.y), item.container, item.hue});
        // Inserting at the front reverses the order: goods A, B, C give prices C, B, A.
        prices.insert(prices.begin(), {good.price, good.name});
    }
    // The names and prices go to the container's contents in order, so the contents come
    // first; the program puts each item it is told of at the head of the contents, so the
    // prices name the goods last first. The status record then gives the shop the money.
    s.out.push_back(ContainerContentsMsg(contents));
    s.out.push_back(BuyPriceListMsg(demoworld::kVendorStockSerial, prices));
    s.out.push_back(OpenGumpMsg(demoworld::kVendorSerial, demoworld::kShopGump));
    s.out.push_back(StatusRecord(s));
}

void DemoGame::OnBuy(DemoSession& s, const PeerBytes& m) {
    // The vendor's serial is at offset 3 and the entries start at 8. Each takes 7 bytes: the
    // layer, a serial of four and a quantity of two.
    if (m.size() < 8 || BE(m, 3, 4) != demoworld::kVendorSerial) return;
    // Every entry must name a good of the stock in a quantity the vendor has, and the whole
    // bill must be paid; otherwise nothing is bought and the shop stays open.
    struct Bought {
        // Points into the list from VendorGoods(), which must stay in place until the bill has
        // been worked off.
        const demoworld::Good* good;
        uint16_t quantity;
    };
    std::vector<Bought> bill;
    // Summed in 64 bits, so a large price times a large quantity cannot wrap round to a small
    // bill.
    uint64_t total = 0;
    // A broken last entry spoils the whole purchase: 22 bytes hold two entries, 23 are refused.
    bool valid = (m.size() - 8) % 7 == 0;
    for (size_t at = 8; valid && at + 7 <= m.size(); at += 7) {
        const uint32_t serial = BE(m, at + 1, 4);
        const uint16_t quantity = static_cast<uint16_t>(BE(m, at + 5, 2));
        const demoworld::Good* good = nullptr;
        for (const demoworld::Good& g : demoworld::VendorGoods())
            if (g.item.serial == serial) good = &g;
        valid = good && m[at] == demoworld::kVendorStockLayer && quantity >= 1 &&
                quantity <= good->item.amount;
        if (valid) {
            bill.push_back({good, quantity});
            total += uint64_t{good->price} * quantity;
        }
    }
    if (!valid || bill.empty() || total > s.money) {
        s.out.push_back(SpeechMsg(
            {0xFFFFFFFF, 0, 0, 0, 3, "System",
             valid && !bill.empty() ? "You cannot afford that." : "That is not for sale."}));
        s.out.push_back(BuyResultMsg(demoworld::kVendorSerial, 1));
        return;
    }
    // The test above ensures that total is no more than s.money, so this cannot go below zero.
    s.money -= static_cast<uint32_t>(total);
    for (const Bought& b : bill) {
        const demoworld::Item& item = b.good->item;
        // Each entry becomes a new item in the backpack with its own serial. Its x depends on the
        // size of the pack, so that purchases lie side by side: with 3 items already there x is
        // 60, with 8 it starts again at 30.
        demoworld::Item bought{s.nextSerial++,
                               item.graphic,
                               b.quantity,
                               30 + 10 * static_cast<int32_t>(s.pack.size() % 8),
                               100,
                               0,
                               item.hue,
                               demoworld::kBackpackSerial};
        s.pack.push_back(bought);
        s.out.push_back(ContainerAddItemMsg(
            {bought.serial, bought.graphic, bought.amount, static_cast<uint16_t>(bought.x),
             static_cast<uint16_t>(bought.y), bought.container, bought.hue}));
    }
    s.out.push_back(StatusRecord(s));
    s.out.push_back(BuyResultMsg(demoworld::kVendorSerial, 0));
}

// Only one item can be held at a time, and only one from s.pack, which also keeps what the player
// has dropped on the ground (container 0). The item stays in s.pack while held; s.held alone marks
// it.
void DemoGame::OnPickUp(DemoSession& s, uint32_t serial, uint16_t amount) {
    for (demoworld::Item& item : s.pack)
        if (item.serial == serial && !s.held) {
            s.held = serial;
            if (amount == 0 || amount >= item.amount) return;
            // The held part keeps the serial the program already knows, and the remainder becomes
            // a new item in the same place. Taking 3 of 10 leaves the old serial with 3 and gives
            // a new one the other 7.
            demoworld::Item rest = item;
            rest.serial = s.nextSerial++;
            rest.amount = static_cast<uint16_t>(item.amount - amount);
            item.amount = amount;
            s.out.push_back(rest.container ? ContainerAddItemMsg(Contained(rest))
                                           : ObjectInfoMsg(OnGround(rest)));
            // Must come last and be followed by the return: growing the vector may move its items,
            // which would invalidate both item and the loop.
            s.pack.push_back(rest);
            return;
        }
    // Reason 0: the item cannot be picked up.
    s.out.push_back(PickUpRejectMsg(0));
}

// A drop that does not name the held item is ignored, and the hold stays.
void DemoGame::OnDrop(DemoSession& s, const PeerBytes& m) {
    if (m.size() < 14 || !s.held || BE(m, 1, 4) != s.held) return;
    demoworld::Item* held = nullptr;
    for (demoworld::Item& item : s.pack)
        if (item.serial == s.held) held = &item;
    // The hold ends here, before the target is looked at, so each path below leaves the hand
    // empty.
    s.held = 0;
    if (!held) return;
    uint32_t target = BE(m, 10, 4);
    // A trade gets the first claim on the drop; if it takes it, nothing more is answered here.
    if (DropForTrade(s, held->serial, target)) return;
    // Dropping an item on the player means putting it in the backpack.
    if (target == demoworld::Player().serial) target = demoworld::kBackpackSerial;
    // The target must have a container gump and must not be the item itself, which would then lie
    // inside itself.
    const bool intoContainer = demoworld::PackGump(target) && target != held->serial;
    if (target == 0xFFFFFFFF) {
        // Container 0 marks an item on the ground, and from then on x, y and z are map
        // coordinates.
        held->container = 0;
        held->x = static_cast<int32_t>(BE(m, 5, 2));
        held->y = static_cast<int32_t>(BE(m, 7, 2));
        held->z = static_cast<int8_t>(m[9]);
    } else if (intoContainer) {
        held->container = target;
        held->x = static_cast<int32_t>(BE(m, 5, 2));
        held->y = static_cast<int32_t>(BE(m, 7, 2));
    }
    // Where the item now lies, new or (dropped anywhere else) as before.
    s.out.push_back(held->container ? ContainerAddItemMsg(Contained(*held))
                                    : ObjectInfoMsg(OnGround(*held)));
    s.out.push_back(PickUpDoneMsg());
}

// Body and hue come from the world's data, but the place and facing there are only the starting
// ones, so the session's replace them.
PeerMobile DemoGame::PlayerMobile(const DemoSession& s) const {
    PeerMobile player = ToPeer(demoworld::Player());
    player.x = static_cast<uint16_t>(s.x);
    player.y = static_cast<uint16_t>(s.y);
    player.z = s.z;
    player.direction = s.facing;
    return player;
}

// Each call draws one creature and lets it try one step. It turns even when the step is refused,
// so the sessions are told either way.
void DemoGame::Wander(std::vector<DemoSession*>& sessions) {
    if (creatures_.empty()) return;
    // A linear congruential step; unsigned overflow wraps by definition. The low bits of such a
    // generator repeat quickly, so the draw leaves out the lowest eight.
    random_ = random_ * 1103515245u + 12345u;
    const uint32_t draw = random_ >> 8;
    demoworld::Mobile& creature = creatures_[draw % creatures_.size()];
    // Uses the same index in both lists, so creatures_ must keep the order and length of
    // Creatures().
    const demoworld::Mobile& home = demoworld::Creatures()[draw % creatures_.size()];
    // The trader keeps to his place on the road and the grocer to his stall, where the player
    // finds them.
    if (creature.serial == demoworld::kTraderSerial || creature.serial == demoworld::kVendorSerial)
        return;
    const uint8_t d = static_cast<uint8_t>((draw >> 4) & 7);
    const int32_t x = creature.x + kStepX[d], y = creature.y + kStepY[d];
    int8_t standZ = 0;
    // The distance is taken from the home tile to the tile aimed at, so a creature cannot drift
    // away over many steps.
    const bool nearHome = std::abs(x - home.x) <= demoworld::kWanderRadius &&
                          std::abs(y - home.y) <= demoworld::kWanderRadius;
    creature.direction = d;
    // A house a player placed stops the creatures as it stops the player.
    const bool housed = std::any_of(sessions.begin(), sessions.end(), [&](DemoSession* s) {
        return s->inWorld && demohouse::Blocks(*s, x, y);
    });
    if (nearHome && !housed && StepAllowed(x, y, creature.z, standZ)) {
        creature.x = x;
        creature.y = y;
        creature.z = standZ;
    }
    // Sight numbers its seesCreature flags by this same position in creatures_.
    const size_t index = static_cast<size_t>(&creature - creatures_.data());
    for (DemoSession* s : sessions) {
        if (!s->inWorld) continue;
        // A creature the program holds hears of its step; one that came into range is told of
        // whole, one that left it is forgotten.
        const bool sees = index < s->seesCreature.size() && s->seesCreature[index];
        if (sees && InRange(*s, creature.x, creature.y))
            s->out.push_back(MobileUpdateMsg(ToPeer(creature)));
        else
            Sight(*s);
    }
}

PeerBytes DemoGame::WeatherMsg() const {
    return {0x65, kWeatherCycle[weather_][0], 0, kWeatherCycle[weather_][1]};
}

// Steps through clear, rain, clear and snow, then starts over. Unlike OnPlay this also sends clear
// weather, since the program must hear that the rain or snow has ended.
void DemoGame::ChangeWeather(std::vector<DemoSession*>& sessions) {
    weather_ = (weather_ + 1) % std::size(kWeatherCycle);
    for (DemoSession* s : sessions)
        if (s->inWorld) s->out.push_back(WeatherMsg());
}
