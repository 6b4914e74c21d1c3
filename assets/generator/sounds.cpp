#include "assets/generator/sounds.h"

#include <cmath>
#include <cstring>

namespace assets {
std::vector<std::uint8_t> synthesiseSound(const Entry&) {
    const int rate = 22050, samples = rate / 4;
    std::vector<std::uint8_t> out(44 + samples * 2);
    auto put32 = [&](int at, std::uint32_t v) { std::memcpy(&out[at], &v, 4); };
    auto put16 = [&](int at, std::uint16_t v) { std::memcpy(&out[at], &v, 2); };
    std::memcpy(&out[0], "RIFF", 4); put32(4, 36 + samples * 2); std::memcpy(&out[8], "WAVEfmt ", 8);
    put32(16, 16); put16(20, 1); put16(22, 1); put32(24, rate); put32(28, rate * 2); put16(32, 2); put16(34, 16);
    std::memcpy(&out[36], "data", 4); put32(40, samples * 2);
    for (int i = 0; i < samples; ++i) put16(44 + 2 * i, static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(i * 0.06))));
    return out;
}
} // namespace assets
