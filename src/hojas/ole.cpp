/*
 * Opens a compound file held in memory and extracts streams from it by name. Opening checks the
 * header, gathers the sector table, reads the directory through that table, and finally loads the
 * root entry's stream, which holds the small streams, with its own table. That order matters,
 * since each step reads through what the one before it built. Later, flujo finds an entry and
 * follows its chain either through the file's sectors or through the 64-byte pieces of the root's
 * stream, depending on its size.
 */
#include "hojas/ole.hpp"

#include <algorithm>

#include "hojas/binario.hpp"
#include "hojas/limites.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

// Ends a chain in either table. The other marker, `libre`, is not an end: cadena refuses it as a
// number beyond the table.
constexpr std::uint32_t fin_de_cadena = 0xfffffffe;
constexpr std::uint32_t libre = 0xffffffff;
constexpr std::size_t tamano_mini_sector = 64;
constexpr std::size_t tamano_entrada = 128;
constexpr std::uint8_t tipo_flujo = 2;
constexpr std::uint8_t tipo_raiz = 5;

// `posicion` must not lie past the end of `datos`, or substr throws. Fewer than four bytes left
// there read as `libre`.
std::uint32_t u32_en(std::string_view datos, std::size_t posicion) {
  Bytes bytes(datos.substr(posicion));
  return bytes.u32().value_or(libre);
}

// Bytes left over after the last full group of four are dropped.
std::vector<std::uint32_t> enteros(std::string_view datos) {
  std::vector<std::uint32_t> salida(datos.size() / 4);
  for (std::size_t i = 0; i < salida.size(); ++i) salida[i] = u32_en(datos, 4 * i);
  return salida;
}

std::string minusculas_ascii(std::string texto) {
  std::transform(texto.begin(), texto.end(), texto.begin(), minuscula_ascii);
  return texto;
}

}  // namespace

Resultado<ArchivoCompuesto> ArchivoCompuesto::abrir(std::string_view contenido,
                                                    Presupuesto& presupuesto) {
  constexpr std::string_view firma("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8);
  // The 512 bytes required here make the fixed header offsets read below valid.
  if (contenido.size() < 512 || contenido.substr(0, 8) != firma) {
    return fallo("no es un archivo de Excel 97");
  }
  Bytes cabecera(contenido.substr(0, 512));
  cabecera.saltar(0x1a);
  const auto version = cabecera.u16();
  cabecera.saltar(2);
  const auto desplazamiento = cabecera.u16();
  const auto desplazamiento_mini = cabecera.u16();
  if (!version || !desplazamiento || !desplazamiento_mini) return fallo("cabecera dañada");
  // The shifts are powers of two: 9 gives sectors of 512 bytes, 12 gives 4096. The mini shift must
  // be 6, because tamano_mini_sector is fixed at 64.
  if (!((*version == 3 && *desplazamiento == 9) || (*version == 4 && *desplazamiento == 12)) ||
      *desplazamiento_mini != 6) {
    return fallo("cabecera de un tipo desconocido");
  }
  ArchivoCompuesto archivo(presupuesto);
  archivo.datos_ = contenido;
  archivo.tamano_sector_ = std::size_t{1} << *desplazamiento;
  if (contenido.size() < archivo.tamano_sector_) return fallo("el archivo está cortado");
  // The header takes up the space of one sector, so sector s starts at (s + 1) * tamano_sector_.
  // The division rounds up to count a cut last sector: 1300 bytes with 512-byte sectors give (788
  // + 511) / 512 = 2. Any s below sectores_ therefore starts inside the file, which the substr
  // calls rely on.
  archivo.sectores_ = (contenido.size() - archivo.tamano_sector_ + archivo.tamano_sector_ - 1) /
                      archivo.tamano_sector_;
  const std::uint32_t sectores_fat = u32_en(contenido, 0x2c);
  const std::uint32_t primero_directorio = u32_en(contenido, 0x30);
  archivo.corte_mini_ = u32_en(contenido, 0x38);
  const std::uint32_t primero_mini_fat = u32_en(contenido, 0x3c);
  const std::uint32_t primero_difat = u32_en(contenido, 0x44);
  // Bounds the loops below by the real size of the file before anything is gathered.
  if (sectores_fat > archivo.sectores_) return fallo("la tabla de sectores es imposible");

  // Where the sector table lies: the first 109 places in the header, then a chain of
  // sectors that each end with the next one's number.
  std::vector<std::uint32_t> lugares_fat;
  // The last of the 109 places starts at 0x4c + 4 * 108 = 508 and so ends exactly with the
  // 512-byte header.
  for (std::size_t i = 0; i < 109 && lugares_fat.size() < sectores_fat; ++i) {
    lugares_fat.push_back(u32_en(contenido, 0x4c + 4 * i));
  }
  const std::size_t por_sector = archivo.tamano_sector_ / 4;
  std::vector<bool> visto(archivo.sectores_, false);
  // Runs until enough places are gathered, so no end marker is needed; with 512-byte sectors each
  // one gives 127 places and the number of the next. Marking visited sectors stops a loop in the
  // chain.
  for (std::uint32_t s = primero_difat; lugares_fat.size() < sectores_fat;) {
    if (s >= archivo.sectores_ || visto[s]) return fallo("la tabla de sectores se enreda");
    visto[s] = true;
    const auto lugar =
        contenido.substr((std::size_t{s} + 1) * archivo.tamano_sector_, archivo.tamano_sector_);
    // A whole sector is needed, since its last value is read as the link.
    if (lugar.size() < archivo.tamano_sector_) return fallo("el archivo está cortado");
    const auto valores = enteros(lugar);
    for (std::size_t i = 0; i + 1 < por_sector && lugares_fat.size() < sectores_fat; ++i) {
      lugares_fat.push_back(valores[i]);
    }
    s = valores[por_sector - 1];
  }
  if (!archivo.retenido_.retener(lugares_fat.size() * archivo.tamano_sector_)) {
    return fallo("la tabla de sectores es enorme");
  }
  // The order must be kept, because an entry's position in fat_ is the number of its sector: with
  // 512-byte sectors, the second table sector begins at entry 128.
  for (const std::uint32_t s : lugares_fat) {
    if (s >= archivo.sectores_) return fallo("la tabla de sectores sale del archivo");
    const auto sector =
        contenido.substr((std::size_t{s} + 1) * archivo.tamano_sector_, archivo.tamano_sector_);
    const auto valores = enteros(sector);
    archivo.fat_.insert(archivo.fat_.end(), valores.begin(), valores.end());
  }

  // The raw directory is needed only during this call, so it has its own Retenido; the entries
  // kept from it are charged to retenido_.
  Retenido retenido_directorio(presupuesto);
  auto directorio = archivo.leer_sectores(primero_directorio, std::nullopt, retenido_directorio);
  if (!directorio) return fallo(std::move(directorio.error()));
  for (std::size_t i = 0; i + tamano_entrada <= directorio->size(); i += tamano_entrada) {
    Bytes entrada(std::string_view(*directorio).substr(i, tamano_entrada));
    const auto nombre = entrada.tomar(64);
    const auto largo = entrada.u16();
    const auto tipo = entrada.u8();
    // Name, length and type end at 0x43; the skip leads to the first sector at 0x74, and the size
    // at 0x78 fills the entry up to its 128 bytes.
    entrada.saltar(0x74 - 0x43);
    const auto inicio = entrada.u32();
    const auto tamano = entrada.u64();
    if (!nombre || !largo || !tipo || !inicio || !tamano) break;
    // The length is in bytes and counts the two of the terminator: 18 means 16 bytes, or 8
    // characters. A length below 2 gives an empty name, and 62 is the most that fits before a
    // terminator.
    const std::size_t bytes_nombre = std::min<std::size_t>(*largo >= 2 ? *largo - 2 : 0, 62);
    std::string texto;
    for (std::size_t k = 0; k + 1 < bytes_nombre; k += 2) {
      const char c = (*nombre)[k];
      // Keeps the low byte of each two-byte unit whose high byte is zero; other units, and zero
      // itself, become '?'.
      texto.push_back((*nombre)[k + 1] == 0 && c != 0 ? c : '?');
    }
    // Version 3 files may leave garbage in the size's upper half.
    const std::uint64_t tamano_real = *version == 3 ? (*tamano & 0xffffffffu) : *tamano;
    if (!archivo.retenido_.retener(sizeof(Entrada) + texto.size())) {
      return fallo("el directorio es enorme");
    }
    archivo.entradas_.push_back({minusculas_ascii(std::move(texto)), *tipo, *inicio, tamano_real});
  }
  // Entries of every type are kept, in file order, so the root has to be the first.
  if (archivo.entradas_.empty() || archivo.entradas_[0].tipo != tipo_raiz) {
    return fallo("el archivo no tiene directorio");
  }
  const Entrada& raiz = archivo.entradas_[0];
  if (raiz.tamano > 0) {
    auto mini = archivo.leer_sectores(raiz.inicio, raiz.tamano, archivo.retenido_);
    if (!mini) return fallo(std::move(mini.error()));
    archivo.mini_flujo_ = std::move(*mini);
    // Without a mini table mini_fat_ stays empty, and cadena then refuses any step through it.
    if (primero_mini_fat != fin_de_cadena && primero_mini_fat != libre) {
      auto mini_fat = archivo.leer_sectores(primero_mini_fat, std::nullopt, archivo.retenido_);
      if (!mini_fat) return fallo(std::move(mini_fat.error()));
      archivo.mini_fat_ = enteros(*mini_fat);
    }
  }
  return archivo;
}

// Returns at most `limite` sector numbers and ignores the rest of a longer chain. A chain that
// ends early is returned short, so callers that know the size must compare it. With a limit of 0
// the start is not even looked at.
Resultado<std::vector<std::uint32_t>> ArchivoCompuesto::cadena(
    const std::vector<std::uint32_t>& tabla, std::uint32_t inicio, std::size_t limite) const {
  std::vector<std::uint32_t> pasos;
  std::vector<bool> visto(tabla.size(), false);
  for (std::uint32_t s = inicio; s != fin_de_cadena && pasos.size() < limite; s = tabla[s]) {
    // The range test must come first: it guards visto[s] here and tabla[s] in the loop's step.
    if (s >= tabla.size() || visto[s]) return fallo("una cadena de sectores se enreda");
    visto[s] = true;
    pasos.push_back(s);
  }
  return pasos;
}

// Reads `tamano` bytes of the chain from `inicio`, or the whole chain when no size is given
// (the directory, the mini table); a chain shorter than `tamano` is damaged.
Resultado<std::string> ArchivoCompuesto::leer_sectores(std::uint32_t inicio,
                                                       std::optional<std::uint64_t> tamano,
                                                       Retenido& retenido) const {
  if (tamano && *tamano > maximo_parte) return fallo("un flujo del archivo es enorme");
  // Rounds up to whole sectors: 1000 bytes in 512-byte sectors need (1000 + 511) / 512 = 2, and
  // the 1024 bytes read are cut back to 1000. The size test above keeps this sum from overflowing.
  const std::size_t necesarios =
      (tamano.value_or(maximo_parte) + tamano_sector_ - 1) / tamano_sector_;
  auto pasos = cadena(fat_, inicio, necesarios);
  if (!pasos) return fallo(std::move(pasos.error()));
  std::string salida;
  for (const std::uint32_t s : *pasos) {
    if (s >= sectores_) return fallo("una cadena de sectores sale del archivo");
    if (!retenido.retener(tamano_sector_)) return fallo("un flujo del archivo es enorme");
    salida.append(datos_.substr((std::size_t{s} + 1) * tamano_sector_, tamano_sector_));
  }
  if (tamano) {
    if (salida.size() < *tamano) return fallo("un flujo del archivo está cortado");
    salida.resize(*tamano);
  }
  return salida;
}

// Like leer_sectores, but its positions are offsets into mini_flujo_, where sector 0 starts at
// byte 0 with no header before it. A stream of 130 bytes takes (130 + 63) / 64 = 3 pieces.
Resultado<std::string> ArchivoCompuesto::leer_mini(std::uint32_t inicio, std::uint64_t tamano,
                                                   Retenido& retenido) const {
  const std::size_t necesarios = (tamano + tamano_mini_sector - 1) / tamano_mini_sector;
  auto pasos = cadena(mini_fat_, inicio, necesarios);
  if (!pasos) return fallo(std::move(pasos.error()));
  std::string salida;
  for (const std::uint32_t s : *pasos) {
    const std::size_t desde = std::size_t{s} * tamano_mini_sector;
    if (desde >= mini_flujo_.size()) return fallo("una cadena de sectores sale del archivo");
    if (!retenido.retener(tamano_mini_sector)) return fallo("un flujo del archivo es enorme");
    salida.append(std::string_view(mini_flujo_).substr(desde, tamano_mini_sector));
  }
  if (salida.size() < tamano) return fallo("un flujo del archivo está cortado");
  salida.resize(tamano);
  return salida;
}

Resultado<std::string> ArchivoCompuesto::flujo(std::string_view nombre, Retenido& retenido) const {
  const std::string buscado = minusculas_ascii(std::string(nombre));
  for (const Entrada& entrada : entradas_) {
    if (entrada.tipo != tipo_flujo || entrada.nombre != buscado) continue;
    if (entrada.tamano > maximo_parte) return fallo("el flujo {} es enorme", nombre);
    // A stream of exactly corte_mini_ bytes already lies in ordinary sectors.
    if (entrada.tamano < corte_mini_) return leer_mini(entrada.inicio, entrada.tamano, retenido);
    return leer_sectores(entrada.inicio, entrada.tamano, retenido);
  }
  return fallo("falta el flujo {}", nombre);
}

}  // namespace orvi
