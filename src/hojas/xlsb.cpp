#include <string>
#include <vector>

#include "hojas/binario.hpp"
#include "hojas/celdas.hpp"
#include "hojas/lectores.hpp"
#include "hojas/opc.hpp"

namespace orvi {
namespace {

// The binary parts of an xlsb package are sequences of records: a type of one or two bytes
// and a size of one to four, seven bits in each byte, then the record's data.
struct Registro {
  std::uint32_t tipo = 0;
  std::string_view datos;
};

class Registros {
 public:
  explicit Registros(std::string_view parte) : bytes_(parte) {}

  // The next record; nothing at the end of the part; a failure for a cut record.
  Resultado<std::optional<Registro>> siguiente() {
    if (bytes_.restantes() == 0) return std::optional<Registro>();
    Registro registro;
    const auto tipo = variable(2);
    const auto tamano = tipo ? variable(4) : std::nullopt;
    if (!tamano) return fallo("un registro del libro está cortado");
    registro.tipo = *tipo;
    const auto datos = bytes_.tomar(*tamano);
    if (!datos) return fallo("un registro del libro está cortado");
    registro.datos = *datos;
    return std::optional<Registro>(registro);
  }

 private:
  std::optional<std::uint32_t> variable(int bytes) {
    std::uint32_t valor = 0;
    for (int i = 0; i < bytes; ++i) {
      const auto b = bytes_.u8();
      if (!b) return std::nullopt;
      valor |= static_cast<std::uint32_t>(*b & 0x7f) << (7 * i);
      if ((*b & 0x80) == 0) return valor;
    }
    return valor;
  }

  Bytes bytes_;
};

constexpr std::uint32_t brt_row_hdr = 0x00, brt_cell_rk = 0x02, brt_cell_error = 0x03,
                        brt_cell_bool = 0x04, brt_cell_real = 0x05, brt_cell_st = 0x06,
                        brt_cell_isst = 0x07, brt_fmla_string = 0x08, brt_fmla_num = 0x09,
                        brt_fmla_bool = 0x0a, brt_fmla_error = 0x0b, brt_sst_item = 0x13,
                        brt_cell_rstring = 0x3e, brt_bundle_sh = 0x9c;
// Newer writers give a cell right after another in its row as a short record, which leaves
// out the column: BrtShortBlank to BrtShortIsst, each the long kind's number plus 11.
constexpr std::uint32_t brt_short_blank = 0x0c, brt_short_isst = 0x12, corto = 11;

// A text of 32-bit length in UTF-16 units; the length 0xFFFFFFFF is the null text.
std::optional<std::string> texto_ancho(Bytes& bytes) {
  const auto unidades = bytes.u32();
  if (!unidades) return std::nullopt;
  if (*unidades == 0xffffffffu) return std::string();
  if (*unidades > bytes.restantes() / 2) return std::nullopt;
  const auto datos = bytes.tomar(std::size_t{*unidades} * 2);
  return desde_utf16(*datos);
}

// A rich text: a byte of flags, then its plain text; runs and phonetics follow unread.
std::optional<std::string> texto_rico(Bytes& bytes) {
  if (!bytes.u8()) return std::nullopt;
  return texto_ancho(bytes);
}

Resultado<std::vector<std::string>> leer_cadenas(const ArchivoZip& zip, const std::string& parte,
                                                 Presupuesto& presupuesto) {
  Retenido retenido(presupuesto);
  auto datos = zip.leer(parte, retenido);
  if (!datos) return fallo(std::move(datos.error()));
  std::vector<std::string> cadenas;
  Registros registros(*datos);
  for (;;) {
    auto registro = registros.siguiente();
    if (!registro) return fallo(std::move(registro.error()));
    if (!*registro) break;
    if ((*registro)->tipo != brt_sst_item) continue;
    Bytes bytes((*registro)->datos);
    auto texto = texto_rico(bytes);
    if (!texto) return fallo("un texto del libro está cortado");
    if (auto cobrado = cobrar_texto(presupuesto, *texto); !cobrado) {
      return fallo(std::move(cobrado.error()));
    }
    cadenas.push_back(std::move(*texto));
  }
  return cadenas;
}

// The value of a cell record, after its column and style; nothing for a record of another
// kind.
Resultado<std::optional<ValorCelda>> valor_de(const Registro& registro, Bytes& bytes,
                                              const std::vector<std::string>& cadenas) {
  const auto cortado = [] { return fallo("una celda del libro está cortada"); };
  switch (registro.tipo) {
    case brt_cell_rk: {
      const auto rk = bytes.u32();
      if (!rk) return cortado();
      return ValorCelda(valor_rk(*rk));
    }
    case brt_cell_real:
    case brt_fmla_num: {
      const auto numero = bytes.f64();
      if (!numero) return cortado();
      return ValorCelda(*numero);
    }
    case brt_cell_bool:
    case brt_fmla_bool: {
      const auto b = bytes.u8();
      if (!b) return cortado();
      return ValorCelda(*b != 0);
    }
    case brt_cell_error:
    case brt_fmla_error: {
      const auto codigo = bytes.u8();
      if (!codigo) return cortado();
      return ValorCelda(OtroValor{texto_error(*codigo)});
    }
    case brt_cell_st:
    case brt_fmla_string: {
      auto texto = texto_ancho(bytes);
      if (!texto) return cortado();
      return ValorCelda(std::move(*texto));
    }
    case brt_cell_rstring: {
      auto texto = texto_rico(bytes);
      if (!texto) return cortado();
      return ValorCelda(std::move(*texto));
    }
    case brt_cell_isst: {
      const auto indice = bytes.u32();
      if (!indice) return cortado();
      if (*indice >= cadenas.size()) return fallo("una celda nombra un texto que no hay");
      return ValorCelda(cadenas[*indice]);
    }
    default:
      return std::nullopt;
  }
}

Resultado<std::vector<Celda>> leer_hoja_xlsb(const ArchivoZip& zip, const std::string& parte,
                                             const std::vector<std::string>& cadenas,
                                             Presupuesto& presupuesto) {
  Retenido retenido(presupuesto);
  auto datos = zip.leer(parte, retenido);
  if (!datos) return fallo(std::move(datos.error()));
  CeldasDeHoja celdas(presupuesto);
  std::uint32_t fila = 0;
  std::uint64_t columna = 0;  // the column that a short record stands in
  Registros registros(*datos);
  for (;;) {
    auto registro = registros.siguiente();
    if (!registro) return fallo(std::move(registro.error()));
    if (!*registro) break;
    Bytes bytes((*registro)->datos);
    if ((*registro)->tipo == brt_row_hdr) {
      const auto numero = bytes.u32();
      if (!numero) return fallo("una fila del libro está cortada");
      fila = *numero;
      continue;
    }
    Registro celda = **registro;
    if (celda.tipo >= brt_short_blank && celda.tipo <= brt_short_isst) {
      celda.tipo -= corto;
    } else if (celda.tipo <= brt_fmla_error || celda.tipo == brt_cell_rstring) {
      const auto propia = bytes.u32();
      if (!propia) return fallo("una celda del libro está cortada");
      columna = *propia;
    } else {
      continue;
    }
    if (!bytes.saltar(4)) return fallo("una celda del libro está cortada");
    auto valor = valor_de(celda, bytes, cadenas);
    if (!valor) return fallo(std::move(valor.error()));
    if (*valor) {
      if (auto agregada = celdas.agregar(fila, columna, std::move(**valor)); !agregada) {
        return fallo(std::move(agregada.error()));
      }
    }
    ++columna;
  }
  return std::move(celdas).terminar();
}

}  // namespace

Resultado<LibroLeido> leer_xlsb(std::string_view contenido, Presupuesto& presupuesto) {
  auto paquete = abrir_paquete(contenido, "xl/workbook.bin", presupuesto);
  if (!paquete) return fallo(std::move(paquete.error()));
  Retenido retenido(presupuesto);  // the workbook's part, held while its sheets are read
  auto datos = paquete->zip.leer(paquete->libro, retenido);
  if (!datos) return fallo(std::move(datos.error()));

  std::vector<std::string> cadenas;
  if (const Relacion* tabla = tabla_de_cadenas(*paquete)) {
    auto leidas = leer_cadenas(paquete->zip, tabla->destino, presupuesto);
    if (!leidas) return fallo(std::move(leidas.error()));
    cadenas = std::move(*leidas);
  }

  HojasDelPaquete hojas(*paquete, presupuesto, [&](const std::string& parte) {
    return leer_hoja_xlsb(paquete->zip, parte, cadenas, presupuesto);
  });
  Registros registros(*datos);
  for (;;) {
    auto registro = registros.siguiente();
    if (!registro) return fallo(std::move(registro.error()));
    if (!*registro) break;
    if ((*registro)->tipo != brt_bundle_sh) continue;
    Bytes bytes((*registro)->datos);
    bytes.saltar(8);  // the state and the tab id
    auto id = texto_ancho(bytes);
    auto nombre = id ? texto_ancho(bytes) : std::nullopt;
    if (!nombre) return fallo("la lista de hojas del libro está cortada");
    if (auto agregada = hojas.agregar(std::move(*nombre), *id); !agregada) {
      return fallo(std::move(agregada.error()));
    }
  }
  return std::move(hojas).terminar();
}

}  // namespace orvi
