#pragma once
// The demo server's log line for a message it received: "recv", the id, the message's name
// and its main fields, e.g. "recv 0x02 walk request dir 3 seq 1", or for a few kinds its bytes in
// hex, e.g. "recv 0x06 double click 06 00 00 10 00". Passwords never appear.
#include <string>

#include "peer/LoginMessages.h"

std::string DescribeReceived(const PeerBytes& message);
