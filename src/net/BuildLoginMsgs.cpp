// Builders of the login-server and character messages.
#include "net/BuildCheck.h"
#include "net/BuildFields.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "net/MsgWriter.h"
#include "net/ProtocolConstants.h"
#include "shell/CApp.h"
#include "shell/HWProfile.h"

namespace {

// Names and passwords share this size. PutMsgText fills the whole field, so a text of 30 bytes or
// more goes out cut and without a terminator.
constexpr uint16_t kNameFieldSize = 30;

// Without a connection the address is 0, and the message is still built. g_App itself must exist.
uint32_t LocalAddress() {
    return g_App->connection ? g_App->connection->localAddress : 0;
}

}  // namespace

// The payload is 30 + 30 + 1 = 61 bytes however long the texts are, so the length check holds for
// any account and password.
void CProtocol::BuildMsgAccountLogin(uint8_t* msg, const char* account, const char* password,
                                     uint8_t loginKey) {
    StartMsg(msg, MsgAccountLogin);
    PutMsgText(msg, account, kNameFieldSize);
    PutMsgText(msg, password, kNameFieldSize);
    PutMsgU8(msg, loginKey);
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgSelectServer(uint8_t* msg, uint16_t index) {
    StartMsg(msg, MsgSelectServer);
    PutMsgU16(msg, index);
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgMachineInfo(uint8_t* msg) {
    // A profile that could not be gathered in full still goes out: the fields not reached are 0.
    HWProfile profile{};
    HWProfile::Gather(profile);
    StartMsg(msg, MsgMachineInfo);
    PutMsgU8(msg, profile.processorType);
    PutMsgU16(msg, profile.processorClock);
    PutMsgU8(msg, profile.nProcessors);
    // Each of the four texts takes kHWProfileTextSize bytes whatever its length, which keeps the
    // fields after them at fixed offsets.
    PutMsgText(msg, profile.szVideoCardDescrip1, kHWProfileTextSize);
    PutMsgText(msg, profile.szVideoCardDescrip2, kHWProfileTextSize);
    PutMsgText(msg, profile.szModemManufacturer, kHWProfileTextSize);
    PutMsgText(msg, profile.szModemDescrip, kHWProfileTextSize);
    PutMsgU16(msg, profile.totalRAMInMB);
    PutMsgU16(msg, profile.largestPartitionInMB);
    // A negative bias keeps its bit pattern: -60 goes out as 0xFFFFFFC4.
    PutMsgU32(msg, static_cast<uint32_t>(profile.timeZoneBias));
    // These 8 zero bytes are part of the fixed length; dropping them would fail the check.
    PutMsgU32(msg, 0);
    PutMsgU32(msg, 0);
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgPlayCharacter(uint8_t* msg, const char* name, const char* password,
                                      uint32_t slot) {
    StartMsg(msg, MsgPlayCharacter);
    PutMsgU32(msg, protocol::kHeadWord);
    PutMsgText(msg, name, kNameFieldSize);
    PutMsgText(msg, password, kNameFieldSize);
    PutMsgU32(msg, slot);
    // The address is read at build time, so a message built before there is a connection carries 0
    // here.
    PutMsgU32(msg, LocalAddress());
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgCreateCharacter(uint8_t* msg) {
    // The character's fields come from this record, so the creation screens must have filled it
    // before the call.
    const CApp& app = *g_App;
    StartMsg(msg, MsgCreateCharacter);
    PutMsgU32(msg, protocol::kHeadWord);
    // The next 5 bytes are constants, and they hold the name at its offset.
    PutMsgU16(msg, 0xFFFF);
    PutMsgU16(msg, 0xFFFF);
    PutMsgU8(msg, 0);
    PutMsgText(msg, app.playerName, kNameFieldSize);
    PutMsgText(msg, app.password, kNameFieldSize);
    PutMsgU8(msg, app.newSex);
    PutMsgU8(msg, app.newStrength);
    PutMsgU8(msg, app.newDexterity);
    PutMsgU8(msg, app.newIntelligence);
    // Skill and value alternate, so the 6 bytes are three pairs and not three skills followed by
    // three values.
    for (int i = 0; i < 3; ++i) {
        PutMsgU8(msg, app.newSkills[i]);
        PutMsgU8(msg, app.newSkillValues[i]);
    }
    // The record already holds each hue + 1, as the creation screens store it.
    PutMsgU16(msg, app.newSkinHue);
    PutMsgU16(msg, app.newHairStyle);
    PutMsgU16(msg, app.newHairHue);
    PutMsgU16(msg, app.newBeardStyle);
    PutMsgU16(msg, app.newBeardHue);
    PutMsgU8(msg, app.newServerId);
    PutMsgU8(msg, app.newCityId);
    PutMsgU32(msg, app.currentSlot);
    PutMsgU32(msg, LocalAddress());
    CheckFixedMsgLength(msg);
}

// On the wire the password comes before the slot, the reverse of the parameters.
void CProtocol::BuildMsgDeleteCharacter(uint8_t* msg, uint32_t slot, const char* password) {
    StartMsg(msg, MsgDeleteCharacter);
    PutMsgText(msg, password, kNameFieldSize);
    PutMsgU32(msg, slot);
    PutMsgU32(msg, LocalAddress());
    CheckFixedMsgLength(msg);
}

// The old password goes first. Both fields are 30 bytes, so the length check would not notice them
// swapped.
void CProtocol::BuildMsgChangePassword(uint8_t* msg, uint32_t slot, const char* oldPassword,
                                       const char* newPassword) {
    StartMsg(msg, MsgChangePassword);
    PutMsgText(msg, oldPassword, kNameFieldSize);
    PutMsgText(msg, newPassword, kNameFieldSize);
    PutMsgU32(msg, slot);
    PutMsgU32(msg, LocalAddress());
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgLogout(uint8_t* msg) {
    StartMsg(msg, MsgLogout);
    // The payload is a constant, so a logout names no character or slot.
    PutMsgU32(msg, 0xFFFFFFFF);
    CheckFixedMsgLength(msg);
}
