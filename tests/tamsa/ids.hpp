#pragma once

#include <cstdint>

#include "plataforma/uuid.hpp"

namespace orvi::prueba {

// Tamsa's own ids in tests, apart from those of the sample school (apoyo/escuela.hpp).
inline Uuid tid(std::uint8_t n) {
  Uuid id;
  id.bytes[0] = 0x7a;
  id.bytes[15] = n;
  return id;
}

}  // namespace orvi::prueba
