/*
 * Closes the owned socket on request and again at destruction.
 */
#include "net/CSocket.h"

CSocket::~CSocket() {
    Close();
}

void CSocket::Close() {
    platform::CloseSocket(handle);
    handle = platform::kNoSocket;
}
