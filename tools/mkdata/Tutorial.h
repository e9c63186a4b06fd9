#pragma once
// The tutorial pages (tutorial/1gen.tga to 3gen.tga), 640 x 480 pictures with their next,
// previous and close areas marked.
#include <string>

namespace mkdata {

void WriteTutorial(const std::string& folder);

}  // namespace mkdata
