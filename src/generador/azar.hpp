#pragma once

#include <cstdint>

namespace orvi {

// The generation's one random source, xorshift64*: every random choice draws from it in a fixed
// order, so a seed replays a generation exactly.
class Azar {
 public:
  // The state may never be 0, so the seed's lowest bit is set.
  explicit Azar(std::uint64_t semilla) : estado_(semilla | 1) {}

  std::uint64_t siguiente() {
    std::uint64_t x = estado_;
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    estado_ = x;
    return x * 0x2545F4914F6CDD1DULL;
  }

  // n > 0.
  std::uint64_t indice(std::uint64_t n) { return siguiente() % n; }

  // In [0, 1).
  double uniforme() { return static_cast<double>(siguiente() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t estado_;
};

}  // namespace orvi
