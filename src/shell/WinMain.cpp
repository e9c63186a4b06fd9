#include "shell/WinMain.h"

int WinMain() {
    return 0;
}
