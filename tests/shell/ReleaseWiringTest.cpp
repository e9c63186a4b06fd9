// The program as it ships, started on the headless backend: once its main loop runs, every
// handler of an incoming message is in the dispatch table and nothing else is, and every
// interface that a lower part calls and a higher one registers at start-up is set.
#include <array>
#include <new>
#include <optional>

#include "ShellTest.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/FontsFile.h"
#include "net/BoardHandlers.h"
#include "net/BookHandlers.h"
#include "net/EditModeHandlers.h"
#include "net/ItemMenuHandler.h"
#include "net/LoginFlow.h"
#include "net/MapHandlers.h"
#include "net/MsgHandlers.h"
#include "net/MsgTable.h"
#include "net/OpenGumpHandlers.h"
#include "net/PromptHandlers.h"
#include "net/ShopHandlers.h"
#include "net/TargetHandlers.h"
#include "net/TradeHandlers.h"
#include "net/WorldHandlers.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/WinMain.h"
#include "world/ObjectLists.h"

namespace {

// Every id that the server sends, with its handler; 0x33 is taken by the dispatcher itself.
struct HandledId {
    uint8_t id;
    MsgHandler handler;
};
constexpr HandledId kHandledIds[] = {
    {0x11, OnMsgStatusRecord},
    {0x15, OnMsgFollow},
    {0x1A, OnMsgObjectInfo},
    {0x1B, OnMsgEnterWorld},
    {0x1C, OnMsgSpeech},
    {0x1D, OnMsgDeleteObject},
    {0x20, OnMsgPlayerUpdate},
    {0x21, OnMsgMoveReject},
    {0x22, OnMsgMoveAck},
    {0x23, OnMsgDragEffect},
    {0x24, OnMsgOpenGump},
    {0x25, OnMsgContainerAddItem},
    {0x26, OnMsgDisconnect},
    {0x27, OnMsgPickUpReject},
    {0x28, OnMsgPickUpClear},
    {0x29, OnMsgPickUpDone},
    {0x2C, OnMsgDeathMenu},
    {0x2D, OnMsgMobileAttributes},
    {0x2E, OnMsgEquipItem},
    {0x2F, OnMsgCombatant},
    {0x30, OnMsgSetPlayerRef},
    {0x31, OnMsgClearPlayerRef},
    {0x38, OnMsgPathfind},
    {0x39, OnMsgGroup},
    {0x3A, OnMsgSkillList},
    {0x3B, OnMsgBuyItems},
    {0x3C, OnMsgContainerContents},
    {0x3E, OnMsgEditData3E},
    {0x3F, OnMsgEditData3F},
    {0x40, OnMsgEditData40},
    {0x41, OnMsgTileDataPatch},
    {0x42, OnMsgArtPatch},
    {0x43, OnMsgEditData43},
    {0x44, OnMsgEditMapBlock},
    {0x45, OnMsgEditData45},
    {0x4E, OnMsgPersonalLight},
    {0x4F, OnMsgGlobalLight},
    {0x53, OnMsgLoginError},
    {0x54, OnMsgPlaySound},
    {0x55, OnMsgLoginComplete},
    {0x56, OnMsgMapPlot},
    {0x57, OnMsgRegion},
    {0x5B, OnMsgGameTime},
    {0x5C, OnMsgNoop5C},
    {0x65, OnMsgWeather},
    {0x66, OnMsgBookPage},
    {0x69, OnMsgFriendList},
    {0x6A, OnMsgFriendNotify},
    {0x6C, OnMsgTarget},
    {0x6D, OnMsgPlayMusic},
    {0x6E, OnMsgAnimation},
    {0x6F, OnMsgSecureTrade},
    {0x70, OnMsgGraphicEffect},
    {0x71, OnMsgBulletinBoard},
    {0x72, OnMsgWarMode},
    {0x73, OnMsgPing},
    {0x74, OnMsgBuyPriceList},
    {0x76, OnMsgWorldBounds},
    {0x77, OnMsgMobileUpdate},
    {0x78, OnMsgMobileInfo},
    {0x7B, OnMsgEffectSequence},
    {0x7C, OnMsgItemMenu},
    {0x81, OnMsgCharacterList},
    {0x82, OnMsgLoginRefused},
    {0x85, OnMsgDeleteRefused},
    {0x86, OnMsgCharacterListUpdate},
    {0x88, OnMsgOpenPaperdoll},
    {0x89, OnMsgCorpseEquipment},
    {0x8B, OnMsgOpenSign},
    {0x8C, OnMsgRelayToGameServer},
    {0x90, OnMsgOpenCourseMap},
    {0x92, OnMsgMultiPatch},
    {0x93, OnMsgBookHeader},
    {0x94, OnMsgSkillsPatch},
    {0x95, OnMsgHuePicker},
    {0x97, OnMsgForcedStep},
    {0x98, OnMsgMobileName},
    {0x99, OnMsgMultiTarget},
    {0x9A, OnMsgTextPrompt},
    {0x9E, OnMsgSellList},
    {0xA1, OnMsgAttribute1},
    {0xA2, OnMsgAttribute2},
    {0xA3, OnMsgAttribute3},
};

// The interfaces that start-up registers, each with the test that it is in place.
struct RoleInterface {
    const char* role;
    bool (*set)();
};
const RoleInterface kRoleInterfaces[] = {
    // The allocator's and a failed new's answer to exhausted memory: the application's.
    {"out of memory", [] { return std::get_new_handler() == &OutOfMemoryHandler; }},
};

// What the program had wired when its main loop presented its first frame.
struct Wiring {
    std::array<MsgHandler, kMsgTableRows> handlers{};
    std::array<bool, std::size(kRoleInterfaces)> roles{};
};
std::optional<Wiring> g_AtFirstFrame;

void TakeWiring() {
    if (g_AtFirstFrame) return;
    Wiring& w = g_AtFirstFrame.emplace();
    for (int id = 0; id < kMsgTableRows; ++id) w.handlers[id] = FindMsgHandler(uint8_t(id));
    for (size_t i = 0; i < std::size(kRoleInterfaces); ++i) w.roles[i] = kRoleInterfaces[i].set();
}

// An installed program (the data files and font 3) whose main loop draws a frame and is then
// closed.
class ReleaseWiringTest : public ShellTest {
protected:
    void SetUp() override {
        fixtures::WriteMinimalDataFiles(folder.Path());
        folder.Write("fonts.mul",
                     FontsFile({std::nullopt, std::nullopt, std::nullopt, FixtureFont{}}));
        // As a fresh program has them: only the built-in handlers, no out-of-memory handler,
        // no world object.
        ResetMsgHandlers();
        std::set_new_handler(nullptr);
        g_ObjectLists = ObjectLists{};
        g_AtFirstFrame.reset();
        headless::SetPresentListener(TakeWiring);
        headless::ScriptIdlePolls(76, 1);
        WinMain();
        ASSERT_TRUE(g_AtFirstFrame.has_value()) << "the main loop presented no frame";
    }
    void TearDown() override { ResetMsgHandlers(); }
};

TEST_F(ReleaseWiringTest, EveryIncomingMessageHasItsHandlerAndNoOtherIdHasOne) {
    std::array<MsgHandler, kMsgTableRows> expected{};
    for (const HandledId& h : kHandledIds) expected[h.id] = h.handler;
    for (int id = 0; id < kMsgTableRows; ++id)
        EXPECT_EQ(g_AtFirstFrame->handlers[id], expected[id]) << "id 0x" << std::hex << id;
}

TEST_F(ReleaseWiringTest, EveryRoleInterfaceIsSet) {
    for (size_t i = 0; i < std::size(kRoleInterfaces); ++i)
        EXPECT_TRUE(g_AtFirstFrame->roles[i]) << kRoleInterfaces[i].role;
}

}  // namespace
