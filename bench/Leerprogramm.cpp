// The yardstick of bench/befehle.py: a plain C++ program that starts, prints
// one line through iostream, as spindora-cli --version does, and ends.
#include <iostream>

int main() {
    std::cout << "spindora-cli 0.0.0\n";
    return 0;
}
