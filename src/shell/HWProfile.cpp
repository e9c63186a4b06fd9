/*
 * Collects a description of the machine from the platform layer and keeps a copy of it as text
 * settings. Gather starts from a zeroed record and clamps or classifies what it is told. Load and
 * Save share one visitor, which fixes the names and the order of the values, and each chooses the
 * text or the number helper by the field's type. The first failure ends the walk, with the earlier
 * fields or settings already changed.
 */
#include "shell/HWProfile.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Hardware.h"
#include "platform/Settings.h"
#include "shell/CpuSpeed.h"

namespace {

constexpr uint32_t kMaxReportedClock = 750;

// Sizes past the 16-bit fields report the largest value rather than wrap.
uint16_t MegabytesOf(uint64_t bytes) {
    // The shift divides by 1,048,576 and drops the remainder; 64 GiB would give 65,536 and is held
    // at 65,535.
    return static_cast<uint16_t>(std::min<uint64_t>(bytes >> 20, UINT16_MAX));
}

// The type is compared as a decimal number, so 586 gives 3 and a number not listed gives 4.
uint8_t ProcessorClass(uint32_t platformType) {
    switch (platformType) {
        case 386:
            return 1;
        case 486:
            return 2;
        case 586:
            return 3;
        default:
            return 4;
    }
}

// A text with its terminator must fit the field.
bool CopyText(const std::string& text, char (&field)[kHWProfileTextSize]) {
    // 31 bytes still fit; 32 are refused whole, and the field keeps its old text.
    if (text.size() >= sizeof field) return false;
    // Zeroing the whole field supplies the terminator and leaves no old bytes behind a shorter
    // text.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), text.size());
    return true;
}

std::string SettingName(const char* value) {
    return std::string("HWProfile\\") + value;
}

// Parses the text as a decimal in the field's own type and stores it only when the whole text was
// used. For a uint8_t, "255" is read, while "256", "12 " and an empty text fail and leave the
// field as it was.
template <class T>
bool ReadNumber(const char* name, T& field) {
    std::string text;
    if (!platform::ReadSetting(SettingName(name), text)) return false;
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || stop != end) return false;
    field = value;
    return true;
}

bool ReadText(const char* name, char (&field)[kHWProfileTextSize]) {
    std::string text;
    return platform::ReadSetting(SettingName(name), text) && CopyText(text, field);
}

// std::to_string promotes a uint8_t to int, so the value 3 is stored as the digit 3 and not as a
// character code.
template <class T>
bool WriteNumber(const char* name, T value) {
    return platform::WriteSetting(SettingName(name), std::to_string(value));
}

// strnlen stops at the field's end, so even a field without a terminator yields at most 32 bytes.
bool WriteText(const char* name, const char (&field)[kHWProfileTextSize]) {
    return platform::WriteSetting(SettingName(name),
                                  std::string(field, strnlen(field, sizeof field)));
}

// The ten stored values in their order, each passed to visit(name, field) until one fails.
template <class Record, class Visit>
bool EachStoredValue(Record& record, Visit visit) {
    // The && chain stops at the first visit that returns false, so the later values are not
    // touched.
    return visit("processorType", record.processorType) &&
           visit("processorClock", record.processorClock) &&
           visit("nProcessors", record.nProcessors) &&
           visit("szVideoCardDescrip1", record.szVideoCardDescrip1) &&
           visit("szVideoCardDescrip2", record.szVideoCardDescrip2) &&
           visit("szModemManufacturer", record.szModemManufacturer) &&
           visit("szModemDescrip", record.szModemDescrip) &&
           visit("totalRAMInMB", record.totalRAMInMB) &&
           visit("largestPartitionInMB", record.largestPartitionInMB) &&
           visit("timeZoneBias", record.timeZoneBias);
}

}  // namespace

int HWProfile::Gather(HWProfile& record) {
    record = HWProfile{};
    record.processorType = ProcessorClass(platform::ProcessorType());
    uint32_t clock = GetCpuSpeed();
    // A clock of 750 is kept, 751 becomes 0.
    record.processorClock = clock > kMaxReportedClock ? 0 : static_cast<uint16_t>(clock);
    record.nProcessors =
        static_cast<uint8_t>(std::min<uint32_t>(platform::ProcessorCount(), UINT8_MAX));

    // Without a time zone the gathering ends here, and the modem, adapter, memory and partition
    // fields stay 0.
    int32_t bias = 0;
    if (!platform::TimeZoneBias(bias)) return 0;
    record.timeZoneBias = bias;

    std::string manufacturer, model;
    // Having no modem is not a failure; a manufacturer or model too long for its field is.
    if (platform::FirstModem(manufacturer, model) &&
        (!CopyText(manufacturer, record.szModemManufacturer) ||
         !CopyText(model, record.szModemDescrip))) {
        return 0;
    }

    // A machine with a single adapter leaves the second text empty and goes on.
    std::vector<std::string> adapters = platform::DisplayAdapters();
    // No adapter at all is accepted too, and adapters after the second are ignored.
    if (adapters.size() >= 1 && !CopyText(adapters[0], record.szVideoCardDescrip1)) return 0;
    if (adapters.size() >= 2 && !CopyText(adapters[1], record.szVideoCardDescrip2)) return 0;

    record.totalRAMInMB = MegabytesOf(platform::PhysicalMemoryBytes());

    // Keeps the largest fixed drive: sizes of 500 and 2,000 MB give 2,000. With no fixed drive the
    // field stays 0.
    for (const platform::Drive& drive : platform::Drives()) {
        if (drive.type != platform::DriveType::Fixed) continue;
        uint16_t size = MegabytesOf(drive.totalBytes);
        if (size >= record.largestPartitionInMB) record.largestPartitionInMB = size;
    }
    return 1;
}

int HWProfile::Load(HWProfile& record) {
    bool read = EachStoredValue(record, [](const char* name, auto& field) {
        // auto& makes decltype a reference type, which is not an array; the reference has to be
        // removed before the test can tell texts from numbers.
        if constexpr (std::is_array_v<std::remove_reference_t<decltype(field)>>)
            return ReadText(name, field);
        else
            return ReadNumber(name, field);
    });
    return read ? 1 : 0;
}

// Values written before a failing one stay stored, so after a 0 the stored copy may mix new and
// old values.
int HWProfile::Save(const HWProfile& record) {
    bool written = EachStoredValue(record, [](const char* name, const auto& field) {
        if constexpr (std::is_array_v<std::remove_reference_t<decltype(field)>>)
            return WriteText(name, field);
        else
            return WriteNumber(name, field);
    });
    return written ? 1 : 0;
}
