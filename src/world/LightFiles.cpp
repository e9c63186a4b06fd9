/*
 * Maps the light index and the light bytes into memory and hands out views into them. LoadLight
 * must run before GetLight can find anything. Each lookup decodes its record afresh and checks it
 * against both mapped sizes; the picture it returns points straight into the mapping, so it must
 * not be used after UnloadLight.
 */
#include "world/LightFiles.h"

#include <filesystem>
#include <memory>

#include "platform/Files.h"
#include "shell/CApp.h"
#include "shell/CMappedFile.h"

namespace {

constexpr uint32_t kLightRecordSize = 12;

std::unique_ptr<CMappedFile> s_index, s_data;

uint32_t U32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// A missing light file means no lights, not an error box at every start.
std::unique_ptr<CMappedFile> MapProgramFile(const char* name) {
    const std::string path =
        platform::FindFileNoCase(g_App.Exists() ? g_App->installFolder : "", name);
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return nullptr;
    auto file = std::make_unique<CMappedFile>(path);
    file->Open();
    return file;
}

}  // namespace

void LoadLight() {
    s_index = MapProgramFile("lightidx.mul");
    s_data = MapProgramFile("light.mul");
}

void UnloadLight() {
    s_index.reset();
    s_data.reset();
}

LightPicture GetLight(uint32_t lightId) {
    if (lightId >= kLightIds || !s_index || !s_data || !s_index->View() || !s_data->View())
        return {};
    const uint64_t at = uint64_t{lightId} * kLightRecordSize;
    // The whole record must lie in the index: id 99 takes bytes 1188 to 1199.
    if (at + kLightRecordSize > s_index->Size()) return {};
    const uint8_t* record = s_index->View() + at;
    const uint64_t offset = U32(record), length = U32(record + 4);
    const int32_t width = record[8] | record[9] << 8, height = record[10] | record[11] << 8;
    const uint64_t bytes = uint64_t(width) * uint64_t(height);
    // An offset of 0xFFFFFFFF marks an entry without a picture. The offset is held to the file's
    // size before the subtraction below, which is unsigned and would wrap otherwise.
    if (U32(record) == 0xFFFFFFFFu || bytes == 0 || bytes > length || offset > s_data->Size() ||
        bytes > s_data->Size() - offset)
        return {};
    return {reinterpret_cast<const int8_t*>(s_data->View() + offset), width, height};
}
