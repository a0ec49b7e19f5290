#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plataforma/resultado.hpp"

namespace orvi {

// A 128-bit id. Compared and ordered by its 16 bytes, which is the order of its text form.
struct Uuid {
  std::array<std::uint8_t, 16> bytes{};
  auto operator<=>(const Uuid&) const = default;
};

struct HashUuid {
  std::size_t operator()(const Uuid& id) const noexcept;
};

// Accepts the hyphenated form (either case), 32 bare digits, the braced form and the URN form.
// The error is the parser's own description, without any prefix.
Resultado<Uuid> leer_uuid(std::string_view texto);

// Appends the 36-character lower-case hyphenated form.
void escribir_uuid(const Uuid& id, std::string& salida);
std::string texto_uuid(const Uuid& id);

// A random version-4 id from the system's random source; the program stops if that source fails.
Uuid uuid_aleatorio();

}  // namespace orvi
