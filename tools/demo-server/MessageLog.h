#pragma once
// The demo server's log line for a message it received: "recv", the id, the message's name
// and its main fields, e.g. "recv 0x02 walk request dir 3 seq 1". Passwords never appear.
#include <string>

#include "peer/LoginMessages.h"

std::string DescribeReceived(const PeerBytes& message);
