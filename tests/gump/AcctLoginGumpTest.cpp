// The account login screen: its controls, the field switching by Tab and by click, Back, and
// OK with the connect, the stored settings and the account login message.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "FrontEndTestKit.h"
#include "gump/CAcctLoginGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CMainMenuGump.h"
#include "gump/CToggleControlGump.h"
#include "net/CConnection.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"

namespace {

// A loopback port that listens (the kernel accepts connects into its backlog), or one that
// refuses because nothing listens on it any more.
class LoopbackPort {
public:
    // Port 0, left by the zeroed address, makes the kernel pick a free port at bind, and
    // getsockname reads back which one it chose. The number has to be read before the refusing
    // case closes the socket. That case then leaves a port which was free a moment ago, so a
    // connect to it fails at once instead of waiting.
    explicit LoopbackPort(bool listening) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        if (listening) {
            ::listen(fd_, 4);
        } else {
            ::close(fd_);
            fd_ = -1;
        }
    }
    // A refusing port has already closed its descriptor and set it to -1, so the number is not
    // closed a second time, when it might belong to another socket.
    ~LoopbackPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    uint16_t port = 0;

private:
    int fd_ = -1;
};

class AcctLoginTest : public FrontEndFixture {
protected:
    // The main menu is made first and hidden, as it is while the login screen is up. Both are
    // registered with the manager as well as linked at top level, because Back looks for an
    // existing menu and the tests read both references.
    void SetUp() override {
        FrontEndFixture::SetUp();
        OpenFrontEndArt();
        g_Config.chestOpening = false;
        g_App->connection = new CConnection;
        menu = new CMainMenuGump;
        Manager().mainMenuGump = menu;
        menu->AddToParent(nullptr);
        menu->visible = 0;
        login = new CAcctLoginGump;
        Manager().acctLoginGump = login;
        login->AddToParent(nullptr);
    }
    // The gumps go before the connection they work with. The server list, the connection settings
    // and the relayed flag are globals, so they are put back to their defaults for the next test.
    void TearDown() override {
        g_GumpManager.Destroy();
        delete g_App->connection;
        g_App->connection = nullptr;
        g_Config.loginServers = LoginServerList{};
        g_ConnectionSettings = ConnectionSettings{};
        g_LoginFlow.relayed = 0;
        if (peerFd_ >= 0) ::close(peerFd_);
        FrontEndFixture::TearDown();
    }

    // The address is the loopback address with its first octet in the top byte, and the port is in
    // host order, as LoopbackPort gives it after ntohs. The list is emptied first, so exactly one
    // server can be tried.
    void LoginServerAt(uint16_t port) {
        g_Config.loginServers = LoginServerList{};
        g_Config.loginServers.entries[0] = ServerAddress{0x7F000001, port};
        g_Config.loginServers.count = 1;
    }
    // The connection has a socket already: one end of a pair.
    void OpenConnection() {
        // The connection gets one end and the fixture keeps the other open, so the connection has
        // a live peer. With a socket already there, OK can send straight away without a server
        // listening.
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        g_App->connection->handle = fds[0];
        peerFd_ = fds[1];
    }
    // This sets the whole text in one go and does not pass through OnKey. The test of the length
    // limit therefore types key by key instead.
    void Type(CInputControlGump* field, const char* text) { field->SetText(text); }
    // Binary mode keeps the line ends as stored, so the tests can match the carriage return too. A
    // file that does not exist gives an empty string, which lets a test show that nothing was
    // stored.
    static std::string VnCfg() {
        std::ifstream file(g_App->GetDataPath("vn.cfg"), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    // This looks at what is queued in the send buffer, not at what a peer received. The length
    // comes from sendFill, so zero bytes inside a message are kept.
    std::string Sent() {
        CConnection& c = *g_App->connection;
        return std::string(reinterpret_cast<const char*>(c.sendBuffer), c.sendFill);
    }
    static void Click(CGump* control) { control->OnLButtonDown(2, 2); }

    CMainMenuGump* menu = nullptr;
    CAcctLoginGump* login = nullptr;

private:
    int peerFd_ = -1;
};

TEST_F(AcctLoginTest, TheScreenHasItsFieldsButtonsAndToggle) {
    EXPECT_STREQ(login->name, "AcctLogin gump");
    EXPECT_EQ(login->x, 128);
    EXPECT_EQ(login->y, 108);
    EXPECT_EQ(login->width, 380);
    struct Field {
        CInputControlGump* field;
        int32_t x, y, art, empty, hover, selected, left, top;
        uint32_t password;
    };
    for (const Field& f :
         {Field{login->accountField, 219, 138, 1055, 1041, 1042, 1056, 5, 1, 0},
          Field{login->passwordField, 217, 173, 1057, 1043, 1044, 1058, 7, 2, 1}}) {
        ASSERT_NE(f.field, nullptr);
        // A control's position is relative to its screen, which stands at (128, 108). The account
        // field's window x of 219 is therefore 91 inside the gump.
        EXPECT_EQ(f.field->x + 128, f.x);
        EXPECT_EQ(f.field->y + 108, f.y);
        EXPECT_EQ(f.field->gumpArtId, f.art);
        EXPECT_EQ(f.field->emptyArt, f.empty);
        EXPECT_EQ(f.field->hoverArt, f.hover);
        EXPECT_EQ(f.field->highlightArt, f.selected);
        EXPECT_EQ(f.field->leftMargin, f.left);
        EXPECT_EQ(f.field->topMargin, f.top);
        EXPECT_EQ(f.field->password, f.password);
        EXPECT_EQ(f.field->maxLength, 30);
        EXPECT_EQ(f.field->font, 2);
        EXPECT_EQ(f.field->hue, 902);
        EXPECT_EQ(f.field->editable, 1u);
        EXPECT_EQ(f.field->highlighted, 0u);
        // Empty: the picture shows the empty art.
        EXPECT_EQ(f.field->CurrentPicture()->Pixels()[0], ColourOf(f.empty));
    }
    EXPECT_EQ(Manager().focus.Get(), nullptr);

    // Made after the fields: OK, Back, then the toggle (the front child).
    CGump* ok = login->passwordField->prev;
    // A newer child is linked in front of the older ones, so prev steps from the password field to
    // the control made next. The kind is checked before the cast, since a changed order of
    // creation would put another control here.
    ASSERT_TRUE(ok && ok->IsButtonGump());
    auto* okButton = static_cast<CButtonGump*>(ok);
    EXPECT_EQ(okButton->x + 128, 371);
    EXPECT_EQ(okButton->y + 108, 222);
    EXPECT_EQ(okButton->gumpArtId, 1048);
    EXPECT_EQ(okButton->pressedArt, 1049);
    EXPECT_EQ(okButton->hoverArt, 1050);
    EXPECT_EQ(okButton->callback, AcctLoginConnect);
    auto* back = static_cast<CButtonGump*>(ok->prev);
    EXPECT_EQ(back->x + 128, 161);
    EXPECT_EQ(back->gumpArtId, 1045);
    EXPECT_EQ(back->callback, AcctLoginBack);
    CToggleControlGump* toggle = login->rememberToggle;
    EXPECT_EQ(static_cast<CGump*>(toggle), login->firstChild);
    EXPECT_EQ(toggle->x + 128, 261);
    EXPECT_EQ(toggle->y + 108, 212);
    EXPECT_EQ(toggle->gumpArtId, 1051);
    EXPECT_EQ(toggle->onArt, 1053);
    EXPECT_EQ(toggle->hoverOffArt, 1052);
    EXPECT_EQ(toggle->hoverOnArt, 1054);
    EXPECT_EQ(toggle->state, 0u);  // "RememberAcctPW" is off
}

TEST_F(AcctLoginTest, TabAndClicksMoveTheFocusAndTheSelectedLook) {
    CInputControlGump* account = login->accountField;
    CInputControlGump* password = login->passwordField;
    login->OnTab();  // nothing has the focus: nothing changes
    EXPECT_EQ(Manager().focus.Get(), nullptr);
    EXPECT_EQ(account->highlighted + password->highlighted, 0u);

    Click(account);
    EXPECT_EQ(Manager().focus.Get(), account);
    EXPECT_EQ(account->highlighted, 1u);
    EXPECT_EQ(password->highlighted, 0u);
    EXPECT_EQ(account->CurrentPicture()->Pixels()[0], ColourOf(1056));

    // With two fields Tab goes round: from account to password, back to account, and to password
    // again. The focus is read afresh on each pass, because the key must go to the field that the
    // last Tab selected.
    for (CInputControlGump* expected : {password, account, password}) {
        Manager().focus->OnKey(9);  // Tab reaches the screen through the focused field
        EXPECT_EQ(Manager().focus.Get(), expected);
        EXPECT_EQ(expected->highlighted, 1u);
        EXPECT_EQ((expected == account ? password : account)->highlighted, 0u);
    }

    Click(account);
    EXPECT_EQ(account->highlighted, 1u);
    EXPECT_EQ(password->highlighted, 0u);
    EXPECT_EQ(password->CurrentPicture()->Pixels()[0], ColourOf(1043));  // empty again
}

TEST_F(AcctLoginTest, BackShowsTheMainMenuAndClosesTheConnection) {
    struct Case {
        bool menuExists;
        bool escape;
    };
    // Back is reached by its button and by Escape, and once with no main menu left to show, when
    // it has to make one. Each pass ends by building a new login screen, since Back removes the
    // old one.
    for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, false}}) {
        if (!c.menuExists) delete menu;
        CGump* before = c.menuExists ? menu : nullptr;
        OpenConnection();
        // Both flags are set beforehand so that the zeros checked below can come from Back alone.
        g_ConnectionSettings.autoReconnect = 1;
        g_LoginFlow.relayed = 1;
        if (c.escape)
            login->OnEscape();
        else
            AcctLoginBack(login);
        EXPECT_EQ(Manager().acctLoginGump.Get(), nullptr);
        CGump* shown = Manager().mainMenuGump;
        ASSERT_NE(shown, nullptr);
        if (before) {
            EXPECT_EQ(shown, before);
        } else {
            EXPECT_EQ(Manager().head, shown);  // a new one, linked at the front
        }
        EXPECT_EQ(shown->visible, 1u);
        EXPECT_EQ(g_ConnectionSettings.autoReconnect, 0);
        EXPECT_EQ(g_LoginFlow.relayed, 0);
        EXPECT_FALSE(g_App->connection->HasSocket());

        // The next pass needs the state that SetUp left: a hidden menu and a registered login
        // screen. The menu pointer is taken again because this pass may have created a new one.
        menu = static_cast<CMainMenuGump*>(shown);
        menu->visible = 0;
        login = new CAcctLoginGump;
        Manager().acctLoginGump = login;
        login->AddToParent(nullptr);
    }
}

TEST_F(AcctLoginTest, AFailedConnectShowsItsBoxAndKeepsTheTypedValues) {
    LoopbackPort refused(false);
    LoginServerAt(refused.port);
    // A leftover name is put here so the check below can tell that the connect attempt empties it,
    // even when it fails.
    std::strcpy(g_App->acctLastName, "Holloway");
    Type(login->accountField, "wren");
    Type(login->passwordField, "sesame");

    login->OnEnter();

    EXPECT_EQ(FrontMessage(), "Couldn't connect to Veldrun.  Please try again in a few moments.");
    CGump* box = Manager().head;
    EXPECT_EQ(Manager().messageGump.Get(), box);
    // The box remembers the login screen, hidden for now, and closing the box at the end of the
    // test brings that screen back with its text.
    EXPECT_EQ(static_cast<CWaitingGump*>(box)->showAgain.Get(), login);
    EXPECT_EQ(login->visible, 0u);
    EXPECT_STREQ(g_App->acctId, "wren");
    EXPECT_STREQ(g_App->acctPassword, "sesame");
    EXPECT_STREQ(g_App->acctLastName, "");
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(VnCfg().find("AcctID"), std::string::npos);  // nothing stored yet
    // "Connecting... " was presented before the connect: the large box, its button hidden.
    const std::vector<uint16_t>& frame = headless::LastFrame();
    // The size is checked first because the pixels are indexed as y * 640 + x; (122, 103) is entry
    // 66042. The second point lies one pixel inside the place of the button, so finding the box's
    // own colour there shows the button was not drawn.
    ASSERT_EQ(frame.size(), 640u * 480u);
    EXPECT_EQ(frame[103 * 640 + 122], ColourOf(1140));
    EXPECT_EQ(frame[293 * 640 + 283], ColourOf(1140));  // no button at (282, 292)

    CloseMessageGump(box);
    EXPECT_EQ(login->visible, 1u);
    EXPECT_STREQ(login->accountField->text, "wren");
}

TEST_F(AcctLoginTest, OkConnectsSendsTheLoginAndStoresTheAccount) {
    LoopbackPort server(true);
    // Traced for "sesame": s is 115, plus 19 is 134, past 127, so less 95 it is 39, the
    // apostrophe. e becomes 120, x; a becomes 116, t; m reaches 128 and wraps to 33, the
    // exclamation mark.
    struct Case {
        bool remember;
        const char* storedFlag;
        const char* storedPassword;
    };
    // "sesame" scrambled: each byte + 19, less 95 past 127.
    for (const Case& c : {Case{true, "yes", "'x't!x"}, Case{false, "no", ""}}) {
        LoginServerAt(server.port);
        Type(login->accountField, "wren");
        Type(login->passwordField, "sesame");
        login->rememberToggle->state = c.remember ? 1 : 0;

        // The connect succeeds although nobody accepts it, since the listening socket's backlog
        // completes it.
        AcctLoginConnect(login);

        EXPECT_TRUE(g_App->connection->HasSocket());
        EXPECT_EQ(FrontMessage(), "Verifying Account... ");
        EXPECT_EQ(login->visible, 0u);
        EXPECT_EQ(g_Config.rememberAcctPW, c.remember);
        std::string cfg = VnCfg();
        EXPECT_NE(cfg.find("AcctID=wren\r\n"), std::string::npos) << cfg;
        EXPECT_NE(cfg.find(std::string("RememberAcctPW=") + c.storedFlag + "\r\n"),
                  std::string::npos)
            << cfg;
        // The line end is part of the match, so in the second case it proves that the stored
        // password is empty and not merely that the key is there.
        EXPECT_NE(cfg.find(std::string("AcctPassword=") + c.storedPassword + "\r\n"),
                  std::string::npos)
            << cfg;

        // The stored password reads back as typed.
        g_App->acctPassword[0] = 0;
        // The password in memory was blanked just before, so a match can come only from the file.
        ReadConfigFile(*g_App, true);
        EXPECT_STREQ(g_App->acctPassword, c.remember ? "sesame" : "");
        // Without this the next pass would find an open socket and send the login at once, and the
        // connect would not be tested again.
        g_App->connection->Close();
    }
}

TEST_F(AcctLoginTest, OkOnAnOpenConnectionSendsTheAccountLoginAtOnce) {
    OpenConnection();
    g_App->nextLoginKey = 0x2A;
    Type(login->accountField, "wren");
    Type(login->passwordField, "sesame");
    AcctLoginConnect(login);

    // The message is 1 command byte, 30 for the account, 30 for the password and 1 for the key: 62
    // in all. The account starts at 1, the password at 31 and the key is at 61. Starting from
    // zeros also requires the unused rest of both fields to be zero.
    std::string expected(62, '\0');
    expected[0] = static_cast<char>(0x80);
    expected.replace(1, 4, "wren");
    expected.replace(31, 6, "sesame");
    expected[61] = 0x2A;
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(FrontMessage(), "Verifying Account... ");
}

// Each field takes 30 typed characters; the settings keep them and all 30 go out, since the
// wire fields have no terminator.
TEST_F(AcctLoginTest, TheFieldsHoldThirtyCharactersAndTheSettingsKeepThem) {
    OpenConnection();
    // The kept pointers refer to the program's own settings buffers, so although the table is
    // filled before the connect, they show what the connect stored there.
    struct Case {
        CInputControlGump* field;
        const char* kept;
        size_t at;  // in the account login message
    };
    const Case cases[] = {{login->accountField, g_App->acctId, 1},
                          {login->passwordField, g_App->acctPassword, 31}};
    for (const Case& c : cases) {
        Click(c.field);
        // The 35 keys run from a to z and then from a to i, five more than a field holds.
        for (int i = 0; i < 35; ++i) c.field->OnKey('a' + i % 26);
        EXPECT_EQ(std::strlen(c.field->text), 30u) << c.at;
    }
    AcctLoginConnect(login);
    const std::string sent = Sent();
    // The size must be right before the slices below are taken. The account fills bytes 1 to 30
    // and the password begins at 31, so with both full no zero byte separates them.
    ASSERT_EQ(sent.size(), 62u);
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(c.kept), std::string(c.field->text)) << c.at;
        EXPECT_EQ(sent.substr(c.at, 30), std::string(c.field->text)) << c.at;
    }
}

}  // namespace
