/*
 * Walks a borrowed block of bytes with one cursor, posicion_. The integer reads go through entero,
 * while f64 builds on u64 and saltar on tomar. A read that does not fit leaves the cursor where it
 * was, so posicion_ never exceeds the size and restantes cannot wrap. The underlying bytes must
 * outlive the reader and the views tomar returns.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace orvi {

// Little-endian fields read from a span of bytes that is never overrun: a read past the end
// gives nothing, and the caller takes that as a damaged file.
class Bytes {
 public:
  explicit Bytes(std::string_view datos) : datos_(datos) {}

  std::size_t restantes() const { return datos_.size() - posicion_; }
  std::size_t posicion() const { return posicion_; }

  std::optional<std::uint8_t> u8() { return entero<std::uint8_t>(); }
  std::optional<std::uint16_t> u16() { return entero<std::uint16_t>(); }
  std::optional<std::uint32_t> u32() { return entero<std::uint32_t>(); }
  std::optional<std::uint64_t> u64() { return entero<std::uint64_t>(); }
  std::optional<double> f64() {
    const auto bits = u64();
    if (!bits) return std::nullopt;
    double valor = 0;
    std::memcpy(&valor, &*bits, sizeof valor);
    return valor;
  }
  std::optional<std::string_view> tomar(std::size_t cantidad) {
    // Comparing with what is left avoids posicion_ + cantidad, which could overflow for a huge
    // cantidad.
    if (cantidad > restantes()) return std::nullopt;
    const auto parte = datos_.substr(posicion_, cantidad);
    posicion_ += cantidad;
    return parte;
  }
  bool saltar(std::size_t cantidad) { return tomar(cantidad).has_value(); }

 private:
  template <class T>
  std::optional<T> entero() {
    if (sizeof(T) > restantes()) return std::nullopt;
    std::uint64_t valor = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      // The bytes 34 12 (hex) give 0x1234; the unsigned char step keeps bytes from 0x80 up from
      // being sign-extended.
      valor |= static_cast<std::uint64_t>(static_cast<unsigned char>(datos_[posicion_ + i]))
               << (8 * i);
    }
    posicion_ += sizeof(T);
    return static_cast<T>(valor);
  }

  std::string_view datos_;
  std::size_t posicion_ = 0;
};

}  // namespace orvi
