#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace orvi {

// The bounds within which any workbook is read. A school's data template is a few hundred
// kilobytes; these leave room for workbooks a hundred times larger and still keep one read
// under a quarter of a gigabyte and a second or two, whatever the file claims about itself.

inline constexpr std::size_t maximo_archivo = std::size_t{32} << 20;
// Inflated bytes of one part of a package, or bytes of one stream of a compound file.
inline constexpr std::size_t maximo_parte = std::size_t{32} << 20;
inline constexpr std::size_t maximo_partes = 10'000;
// Inflated bytes of all the parts of one package together, which may list a part many times
// or hold many parts that each inflate to the limit.
inline constexpr std::size_t maximo_inflado = 4 * maximo_parte;
// Sheets of one workbook. A sound xlsx has a part for each, so no more than it has parts.
inline constexpr std::size_t maximo_hojas = maximo_partes;
// Elements nested deeper than this are not followed.
inline constexpr std::size_t maximo_profundidad = 64;
// Excel's own sheet size; a cell beyond it marks a damaged sheet.
inline constexpr std::uint32_t maximo_filas = 1u << 20;
inline constexpr std::uint32_t maximo_columnas = 1u << 14;

// What one workbook may make us hold at once, in all: every cell, every text of a table of
// strings, every part's text and tree while it is parsed, every list a reader builds from what
// the file says. Readers charge it as they build and give up when it runs out, so a row
// repeated a million times, a table of millions of empty strings or a part padded with
// millions of elements ends the read instead of the memory, however the parts are arranged.
// What is let go while the read goes on is given back (see Retenido).
//
// Its size keeps the whole load within a quarter of a gigabyte: the project that a template's
// cells become is held stored, copied for the reply and written as the reply's text, which
// may take twice its size while it grows, so about five times over.
class Presupuesto {
 public:
  explicit Presupuesto(std::size_t bytes = std::size_t{48} << 20) : restante_(bytes) {}

  // Takes `bytes` from what is left; false, and nothing taken, when that is not enough.
  [[nodiscard]] bool gastar(std::size_t bytes) {
    if (bytes > restante_) {
      agotado_ = true;
      return false;
    }
    restante_ -= bytes;
    return true;
  }

  // Gives back bytes taken before and since let go.
  void devolver(std::size_t bytes) { restante_ += bytes; }

  // Whether it ever refused a charge: something of the workbook was left unread.
  [[nodiscard]] bool agotado() const { return agotado_; }

 private:
  std::size_t restante_;
  bool agotado_ = false;
};

// Bytes held for a while (a part's text and tree, a row's values, a list of records), charged
// to a budget as they grow and given back when the holder goes.
class Retenido {
 public:
  explicit Retenido(Presupuesto& presupuesto) : presupuesto_(&presupuesto) {}
  Retenido(Retenido&& otro) noexcept
      : presupuesto_(otro.presupuesto_),
        bytes_(std::exchange(otro.bytes_, 0)),
        rehusado_(otro.rehusado_) {}
  Retenido& operator=(Retenido&& otro) noexcept {
    if (this != &otro) {
      soltar();
      presupuesto_ = otro.presupuesto_;
      bytes_ = std::exchange(otro.bytes_, 0);
      rehusado_ = otro.rehusado_;
    }
    return *this;
  }
  Retenido(const Retenido&) = delete;
  Retenido& operator=(const Retenido&) = delete;
  ~Retenido() { soltar(); }

  // Holds `bytes` more; false, and nothing more held, when the budget cannot pay for them.
  [[nodiscard]] bool retener(std::size_t bytes) {
    if (!presupuesto_->gastar(bytes)) {
      rehusado_ = true;
      return false;
    }
    bytes_ += bytes;
    return true;
  }

  // Whether the budget ever refused it.
  [[nodiscard]] bool rehusado() const { return rehusado_; }

  // Gives back all that is held.
  void soltar() {
    presupuesto_->devolver(bytes_);
    bytes_ = 0;
  }

 private:
  Presupuesto* presupuesto_;
  std::size_t bytes_ = 0;
  bool rehusado_ = false;
};

}  // namespace orvi
