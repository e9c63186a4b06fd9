#pragma once
// Owns one socket handle; the base of the connection.
#include "platform/Sockets.h"

class CSocket {
public:
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;
    virtual ~CSocket();

    // Closes the socket when there is one; the handle becomes kNoSocket.
    void Close();
    bool HasSocket() const { return handle != platform::kNoSocket; }

    platform::SocketHandle handle = platform::kNoSocket;

protected:
    CSocket() = default;
};
