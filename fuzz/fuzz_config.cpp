// The configuration reader over any bytes as vn.cfg and login.cfg, then one write of a key,
// which must leave the key's line in the file whatever was there.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "FuzzProgramFolder.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "support/TempFolder.h"

namespace {

template <class T>
std::span<std::byte> Bytes(T& field) {
    return std::as_writable_bytes(std::span(&field, 1));
}

// The fields of the application object that a line of the two files sets.
std::array<std::span<std::byte>, 14> FieldsTheFilesSet(CApp& app) {
    return {Bytes(app.cdFolder),       Bytes(app.cacheSize),    Bytes(app.maxInstall),
            Bytes(app.playerName),     Bytes(app.password),     Bytes(app.obscenityFilter),
            Bytes(app.filterPassword), Bytes(app.savePassword), Bytes(app.fullScreen),
            Bytes(app.acctId),         Bytes(app.acctLastName), Bytes(app.acctPassword),
            Bytes(app.nextLoginKey),   Bytes(app.currentSlot)};
}

// Puts those fields back as the application object was made, in a folder without the files.
void ResetFieldsTheFilesSet(CApp& app) {
    static const std::string made = [&app] {
        std::string bytes;
        for (std::span<std::byte> field : FieldsTheFilesSet(app))
            bytes.append(reinterpret_cast<const char*>(field.data()), field.size());
        return bytes;
    }();
    size_t at = 0;
    for (std::span<std::byte> field : FieldsTheFilesSet(app)) {
        std::memcpy(field.data(), made.data() + at, field.size());
        at += field.size();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TempFolder& folder = FuzzProgramFolder();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    folder.Write("vn.cfg", bytes);
    folder.Write("login.cfg", bytes);
    ResetFieldsTheFilesSet(*g_App);
    g_Config = ConfigSettings{};
    ReadConfigFile(*g_App, true);
    ReadConfigFile(*g_App, false);
    WriteConfigValue(ConfigKey::SoundVol, "7");
    if (folder.Read("vn.cfg").find("SoundVol=7\r\n") == std::string::npos) std::abort();
    return 0;
}
