#pragma once
// Holds the socket library for the life of the program. POSIX sockets need no start-up, so the
// holder only keeps the place that start-up and shutdown give it.
class CNetInfo {
public:
    CNetInfo();
    virtual ~CNetInfo();
};
