#include "plataforma/uuid.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

// The whole character that starts at byte `i`, so that an error message stays valid UTF-8
// when the offending character is not ASCII.
std::string caracter_en(std::string_view texto, std::size_t i) {
  std::size_t fin = i + 1;
  while (fin < texto.size() && (static_cast<unsigned char>(texto[fin]) & 0xc0) == 0x80) ++fin;
  const auto caracter = texto.substr(i, fin - i);
  return es_utf8_valido(caracter) ? std::string(caracter) : std::string("\uFFFD");
}

// Reads the 32 hexadecimal digits of `texto` from `inicio` to `fin`, with hyphens only after
// the 8th, 12th, 16th and 20th when `con_guiones` is set. Positions in messages count from 1
// over the whole text; every character before a fault is ASCII, so bytes and characters agree.
Resultado<Uuid> leer_digitos(std::string_view texto, std::size_t inicio, std::size_t fin,
                             bool con_guiones) {
  Uuid id;
  std::size_t digito = 0;
  for (std::size_t i = inicio; i < fin; ++i) {
    const char c = texto[i];
    const std::size_t j = i - inicio;
    if (con_guiones && (j == 8 || j == 13 || j == 18 || j == 23)) {
      if (c != '-') return fallo("invalid group separator at {}: expected `-`", i + 1);
      continue;
    }
    const int valor = valor_hexadecimal(c);
    if (valor < 0) {
      return fallo(
          "invalid character: expected an optional prefix of `urn:uuid:` followed by "
          "[0-9a-fA-F-], found `{}` at {}",
          caracter_en(texto, i), i + 1);
    }
    auto& byte = id.bytes[digito / 2];
    byte = static_cast<std::uint8_t>(digito % 2 == 0 ? valor << 4 : byte | valor);
    ++digito;
  }
  return id;
}

}  // namespace

std::size_t HashUuid::operator()(const Uuid& id) const noexcept {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::memcpy(&a, id.bytes.data(), 8);
  std::memcpy(&b, id.bytes.data() + 8, 8);
  return static_cast<std::size_t>(a ^ (b * 0x9e3779b97f4a7c15ULL));
}

Resultado<Uuid> leer_uuid(std::string_view texto) {
  constexpr std::string_view urn = "urn:uuid:";
  switch (texto.size()) {
    case 32:
      return leer_digitos(texto, 0, 32, false);
    case 36:
      return leer_digitos(texto, 0, 36, true);
    case 38:
      if (texto.front() != '{' || texto.back() != '}') break;
      return leer_digitos(texto, 1, 37, true);
    case 45:
      if (texto.substr(0, urn.size()) != urn) break;
      return leer_digitos(texto, urn.size(), 45, true);
    default:
      break;
  }
  return fallo("invalid length: expected length 32 for simple format, found {}", texto.size());
}

void escribir_uuid(const Uuid& id, std::string& salida) {
  constexpr const char* cifras = "0123456789abcdef";
  for (std::size_t i = 0; i < id.bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) salida.push_back('-');
    salida.push_back(cifras[id.bytes[i] >> 4]);
    salida.push_back(cifras[id.bytes[i] & 0x0f]);
  }
}

std::string texto_uuid(const Uuid& id) {
  std::string texto;
  texto.reserve(36);
  escribir_uuid(id, texto);
  return texto;
}

Uuid uuid_aleatorio() {
  Uuid id;
  std::size_t leidos = 0;
  while (leidos < id.bytes.size()) {
    const ssize_t n = getrandom(id.bytes.data() + leidos, id.bytes.size() - leidos, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::fprintf(stderr, "Orvi: the system's random source failed: %s\n", std::strerror(errno));
      std::abort();
    }
    leidos += static_cast<std::size_t>(n);
  }
  id.bytes[6] = static_cast<std::uint8_t>((id.bytes[6] & 0x0f) | 0x40);
  id.bytes[8] = static_cast<std::uint8_t>((id.bytes[8] & 0x3f) | 0x80);
  return id;
}

}  // namespace orvi
