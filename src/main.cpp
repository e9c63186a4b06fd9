#include "shell/WinMain.h"

// Hands the program over to WinMain and returns its result.
int main() {
    return WinMain();
}
