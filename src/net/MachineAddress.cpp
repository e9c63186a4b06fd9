/*
 * Gives the machine's address, a set one taking precedence over the host lookup.
 */
#include "net/MachineAddress.h"

#include "platform/Sockets.h"

namespace {

uint32_t g_SetAddress = 0;

}  // namespace

uint32_t MachineAddress() {
    return g_SetAddress ? g_SetAddress : platform::LocalHostAddress();
}

void SetMachineAddress(uint32_t address) {
    g_SetAddress = address;
}
