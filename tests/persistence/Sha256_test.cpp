// The hash of the check records against the known answers of FIPS 180-4's
// examples, so that a record the program writes is one sha256sum accepts.
#include <gtest/gtest.h>

#include <string>

#include "persistence/Pruefsummen.h"

TEST(Sha256, BekannteAntwortenDerNorm) {
    struct Fall {
        const char* name;
        std::string eingabe;
        const char* hash;
    };
    const Fall faelle[] = {
        {"leer", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 448 bits: the padding needs a second block.
        {"448 Bit", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"eine Million a", std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Sha256(f.eingabe), f.hash);
    }
}
