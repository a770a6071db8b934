#include <cstdio>

int main() {
    std::puts("game: not built yet");
    return 0;
}
