#pragma once
// The values of a status record, in the order the status gump keeps them.
#include <cstdint>

struct StatusBlock {
    char name[30] = {};
    uint8_t gender = 0;
    uint16_t value1 = 0, value2 = 0, value3 = 0;
    uint16_t pair1Current = 0, pair1Maximum = 0;
    uint16_t pair3Current = 0, pair3Maximum = 0;
    uint16_t pair2Current = 0, pair2Maximum = 0;
    uint32_t money = 0;
    uint16_t value4 = 0, value5 = 0;
};
