#pragma once
// anim.idx / anim.mul: the demo's animated bodies (the people, the skeleton, the dog and the
// hind), each action it needs in all five stored directions, drawn by code.
#include <string>

namespace mkdata {

void WriteBodies(const std::string& folder);

}  // namespace mkdata
