/*
 * Walks a zip package from its end backwards: the end record gives the place of the central
 * directory, and each directory entry leads to a local header and the member's data. Each member
 * is unpacked in memory and compared with the size and CRC the directory records, and XML members
 * must also close their root element. The first mismatch ends the walk with a failure; nothing is
 * kept between calls.
 */
#include "hojas/paquete.hpp"

#include <zlib.h>

#include <cstdint>
#include <string>

namespace orvi {
namespace {

constexpr std::string_view incompleto = "el libro quedó incompleto; puede que el disco esté lleno";

// Zip numbers are little-endian: bytes 0x50 0x4b give 0x4b50. The bytes are read as unsigned so
// that values from 0x80 up are not sign-extended. There is no bounds check here, so callers must
// first make sure that the range lies inside `datos`.
std::uint32_t leer16(std::string_view datos, std::size_t posicion) {
  const auto* p = reinterpret_cast<const unsigned char*>(datos.data() + posicion);
  return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
}

std::uint32_t leer32(std::string_view datos, std::size_t posicion) {
  return leer16(datos, posicion) | (leer16(datos, posicion + 2) << 16);
}

// The end-of-central-directory record: the last one in the file.
std::size_t buscar_fin(std::string_view paquete) {
  if (paquete.size() < 22) return std::string_view::npos;
  // The record has 22 fixed bytes and a comment of at most 65535, so it cannot start earlier than
  // this. A package of 100000 bytes is searched down to 34443.
  const std::size_t limite = paquete.size() > 22 + 65535 ? paquete.size() - 22 - 65535 : 0;
  // `i` starts one too high because the condition lowers it before the body runs; the first place
  // tried is size - 22, and the unsigned index never wraps below zero.
  for (std::size_t i = paquete.size() - 22 + 1; i-- > limite;) {
    if (leer32(paquete, i) == 0x06054b50) return i;
  }
  return std::string_view::npos;
}

Resultado<std::string> inflar(std::string_view comprimido, std::uint32_t metodo,
                              std::uint32_t tamano) {
  if (metodo == 0) {
    if (comprimido.size() != tamano) return fallo(std::string(incompleto));
    return std::string(comprimido);
  }
  if (metodo != 8) return fallo(std::string(incompleto));
  std::string salida(tamano, '\0');
  // The negative window size asks zlib for raw deflate data, since zip members carry no zlib
  // header or trailer.
  z_stream flujo{};
  if (inflateInit2(&flujo, -MAX_WBITS) != Z_OK) return fallo("no hay memoria para comprobarlo");
  flujo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(comprimido.data()));
  flujo.avail_in = static_cast<uInt>(comprimido.size());
  flujo.next_out = reinterpret_cast<Bytef*>(salida.data());
  flujo.avail_out = static_cast<uInt>(salida.size());
  const int estado = inflate(&flujo, Z_FINISH);
  const auto total = flujo.total_out;
  inflateEnd(&flujo);
  // The output buffer has exactly the recorded size, so longer data does not reach the end of the
  // stream and shorter data leaves `total` below `tamano`.
  if (estado != Z_STREAM_END || total != tamano) return fallo(std::string(incompleto));
  return salida;
}

bool es_espacio_xml(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether the XML text ends with the end of its root element.
bool xml_completo(std::string_view xml) {
  std::size_t i = 0;
  for (;;) {
    i = xml.find('<', i);
    if (i == std::string_view::npos || i + 1 >= xml.size()) return false;
    // Passes over the XML declaration and other markup opening with "<?" or "<!"; the first other
    // "<" is taken as the root's start tag.
    if (xml[i + 1] != '?' && xml[i + 1] != '!') break;
    ++i;
  }
  std::size_t fin_nombre = i + 1;
  while (fin_nombre < xml.size() && !es_espacio_xml(xml[fin_nombre]) && xml[fin_nombre] != '>' &&
         xml[fin_nombre] != '/') {
    ++fin_nombre;
  }
  const std::string_view raiz = xml.substr(i + 1, fin_nombre - i - 1);
  std::size_t final = xml.size();
  while (final > 0 && es_espacio_xml(xml[final - 1])) --final;
  const std::string_view resto = xml.substr(0, final);
  if (raiz.empty()) return false;
  // The name keeps any namespace prefix: a root `<x:sst a="1">` must end in "</x:sst>". Trailing
  // white space was dropped above.
  const std::string cierre = "</" + std::string(raiz) + ">";
  if (resto.ends_with(cierre)) return true;
  // A root without content: its own start tag closes it and nothing follows.
  return resto.ends_with("/>") && resto.find('<', fin_nombre) == std::string_view::npos;
}

}  // namespace

Resultado<> comprobar_paquete(std::string_view paquete) {
  const std::size_t fin = buscar_fin(paquete);
  if (fin == std::string_view::npos) return fallo(std::string(incompleto));
  const std::uint32_t miembros = leer16(paquete, fin + 10);
  std::size_t posicion = leer32(paquete, fin + 16);
  if (miembros == 0) return fallo(std::string(incompleto));
  for (std::uint32_t m = 0; m < miembros; ++m) {
    if (posicion + 46 > fin || leer32(paquete, posicion) != 0x02014b50) {
      return fallo(std::string(incompleto));
    }
    // Sizes and checksum come from the directory, because a local header may leave them at zero
    // when the writer streams its output.
    const std::uint32_t metodo = leer16(paquete, posicion + 10);
    const std::uint32_t crc = leer32(paquete, posicion + 16);
    const std::uint32_t comprimido = leer32(paquete, posicion + 20);
    const std::uint32_t tamano = leer32(paquete, posicion + 24);
    const std::uint32_t largo_nombre = leer16(paquete, posicion + 28);
    const std::uint32_t extra = leer16(paquete, posicion + 30);
    const std::uint32_t comentario = leer16(paquete, posicion + 32);
    const std::size_t local = leer32(paquete, posicion + 42);
    if (posicion + 46 + largo_nombre > fin) return fallo(std::string(incompleto));
    const std::string_view nombre = paquete.substr(posicion + 46, largo_nombre);
    // Moves on to the next entry before the member is checked. A jump past the directory is caught
    // by the bounds test of the next round.
    posicion += 46 + largo_nombre + extra + comentario;

    if (local + 30 > paquete.size() || leer32(paquete, local) != 0x04034b50) {
      return fallo(std::string(incompleto));
    }
    // The local header has its own name and extra lengths, and the extra field can differ from the
    // directory's, so the data's start must be worked out from these.
    const std::size_t datos =
        local + 30 + leer16(paquete, local + 26) + leer16(paquete, local + 28);
    if (datos + comprimido > paquete.size()) return fallo(std::string(incompleto));
    const auto contenido = inflar(paquete.substr(datos, comprimido), metodo, tamano);
    if (!contenido) return fallo(contenido.error());
    const auto suma = crc32(0L, reinterpret_cast<const Bytef*>(contenido->data()),
                            static_cast<uInt>(contenido->size()));
    if (suma != crc) return fallo(std::string(incompleto));
    if ((nombre.ends_with(".xml") || nombre.ends_with(".rels")) && !xml_completo(*contenido)) {
      return fallo(std::string(incompleto));
    }
  }
  return {};
}

}  // namespace orvi
