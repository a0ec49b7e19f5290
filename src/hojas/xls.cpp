#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "hojas/binario.hpp"
#include "hojas/celdas.hpp"
#include "hojas/lectores.hpp"
#include "hojas/ole.hpp"

namespace orvi {
namespace {

// BIFF8, the record format of Excel 97 to 2003 inside the "Workbook" stream: a globals part
// (sheet list, table of strings) and one part per sheet, each from a BOF record to its EOF.

constexpr std::uint16_t bof = 0x0809, eof = 0x000a, filepass = 0x002f, boundsheet = 0x0085,
                        sst = 0x00fc, continuacion = 0x003c, labelsst = 0x00fd, label = 0x0204,
                        rstring = 0x00d6, number = 0x0203, rk = 0x027e, mulrk = 0x00bd,
                        boolerr = 0x0205, formula = 0x0006, string = 0x0207, shrfmla = 0x04bc,
                        array = 0x0221, table = 0x0236;
constexpr std::uint16_t biff8 = 0x0600;

struct Registro {
  std::uint16_t tipo = 0;
  std::string_view datos;
};

class Registros {
 public:
  Registros(std::string_view flujo, std::size_t desde) : flujo_(flujo), posicion_(desde) {}

  std::size_t posicion() const { return posicion_; }

  Resultado<std::optional<Registro>> siguiente() {
    if (posicion_ >= flujo_.size()) return std::optional<Registro>();
    Bytes bytes(flujo_.substr(posicion_));
    const auto tipo = bytes.u16();
    const auto largo = bytes.u16();
    if (!tipo || !largo) return fallo("un registro del libro está cortado");
    const auto datos = bytes.tomar(*largo);
    if (!datos) return fallo("un registro del libro está cortado");
    posicion_ += 4 + std::size_t{*largo};
    return std::optional<Registro>(Registro{*tipo, *datos});
  }

  // The record just read and the data of the CONTINUE records that follow, which carry it on.
  // The list is charged to `retenido` as it grows: a record followed by millions of empty
  // CONTINUE records costs what the budget allows, and no more.
  Resultado<std::vector<std::string_view>> continuado(std::string_view datos, Retenido& retenido) {
    // A vector may hold twice its size while it grows.
    constexpr std::size_t por_parte = 2 * sizeof(std::string_view);
    std::vector<std::string_view> partes{datos};
    for (;;) {
      const std::size_t antes = posicion_;
      auto registro = siguiente();
      if (!registro || !*registro || (*registro)->tipo != continuacion) {
        posicion_ = antes;
        return partes;
      }
      if (!retenido.retener(por_parte)) return fallo("un registro del libro es enorme");
      partes.push_back((*registro)->datos);
    }
  }

 private:
  std::string_view flujo_;
  std::size_t posicion_;
};

// A record and its CONTINUE records read as one: a text whose characters run over into the
// next record finds there a new byte that says whether they are one or two bytes wide.
class Continuo {
 public:
  explicit Continuo(std::vector<std::string_view> partes) : partes_(std::move(partes)) {}

  bool agotado() {
    while (indice_ < partes_.size() && posicion_ == partes_[indice_].size()) siguiente_parte();
    return indice_ >= partes_.size();
  }

  std::optional<std::uint32_t> entero(std::size_t bytes) {
    std::uint32_t valor = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
      const auto b = byte();
      if (!b) return std::nullopt;
      valor |= static_cast<std::uint32_t>(*b) << (8 * i);
    }
    return valor;
  }

  bool saltar(std::size_t cantidad) {
    for (; cantidad > 0;) {
      if (agotado()) return false;
      const std::size_t aqui = std::min(cantidad, partes_[indice_].size() - posicion_);
      posicion_ += aqui;
      cantidad -= aqui;
    }
    return true;
  }

  // `caracteres` characters, the first ones `anchos` (two bytes each) or not.
  std::optional<std::string> caracteres(std::size_t caracteres, bool anchos) {
    std::string utf16;
    while (caracteres > 0) {
      if (indice_ >= partes_.size()) return std::nullopt;
      if (posicion_ == partes_[indice_].size()) {
        siguiente_parte();
        const auto opciones = byte();
        if (!opciones) return std::nullopt;
        anchos = (*opciones & 1) != 0;
        continue;
      }
      const std::size_t ancho = anchos ? 2 : 1;
      const std::size_t aqui = std::min(caracteres, (partes_[indice_].size() - posicion_) / ancho);
      if (aqui == 0) return std::nullopt;
      const auto bytes = partes_[indice_].substr(posicion_, aqui * ancho);
      if (anchos) {
        utf16.append(bytes);
      } else {
        for (const char c : bytes) {
          utf16.push_back(c);
          utf16.push_back('\0');
        }
      }
      posicion_ += aqui * ancho;
      caracteres -= aqui;
    }
    return desde_utf16(utf16);
  }

 private:
  void siguiente_parte() {
    ++indice_;
    posicion_ = 0;
  }
  std::optional<std::uint8_t> byte() {
    if (agotado()) return std::nullopt;
    return static_cast<std::uint8_t>(partes_[indice_][posicion_++]);
  }

  std::vector<std::string_view> partes_;
  std::size_t indice_ = 0;
  std::size_t posicion_ = 0;
};

// XLUnicodeString (a 16-bit length) or, in the table of strings, XLUnicodeRichExtendedString,
// whose runs of formatting and phonetic data follow the characters and are passed over.
std::optional<std::string> texto_biff(Continuo& datos, bool largo_de_16 = true) {
  const auto caracteres = datos.entero(largo_de_16 ? 2 : 1);
  const auto opciones = caracteres ? datos.entero(1) : std::nullopt;
  if (!opciones) return std::nullopt;
  std::uint32_t corridas = 0;
  std::uint32_t extra = 0;
  if (*opciones & 0x08) {
    const auto c = datos.entero(2);
    if (!c) return std::nullopt;
    corridas = *c;
  }
  if (*opciones & 0x04) {
    const auto e = datos.entero(4);
    if (!e) return std::nullopt;
    extra = *e;
  }
  auto texto = datos.caracteres(*caracteres, (*opciones & 1) != 0);
  if (!texto || !datos.saltar(std::size_t{corridas} * 4 + extra)) return std::nullopt;
  return texto;
}

std::optional<std::string> texto_de_registro(std::string_view datos, bool largo_de_16 = true) {
  Continuo continuo({datos});
  return texto_biff(continuo, largo_de_16);
}

struct Globales {
  struct Hoja {
    std::string nombre;
    std::uint32_t posicion = 0;
  };
  std::vector<Hoja> hojas;
  std::vector<std::string> cadenas;
};

Resultado<Globales> leer_globales(std::string_view flujo, Presupuesto& presupuesto) {
  Registros registros(flujo, 0);
  auto primero = registros.siguiente();
  if (!primero || !*primero || (*primero)->tipo != bof) return fallo("el libro no empieza bien");
  Bytes inicio((*primero)->datos);
  const auto version = inicio.u16();
  const auto tipo = inicio.u16();
  if (version != biff8 || tipo != 0x0005) return fallo("el libro no es de Excel 97 o posterior");
  Globales globales;
  for (;;) {
    auto registro = registros.siguiente();
    if (!registro) return fallo(std::move(registro.error()));
    if (!*registro || (*registro)->tipo == eof) break;
    const Registro& r = **registro;
    if (r.tipo == filepass) return fallo("el libro está protegido con contraseña");
    if (r.tipo == boundsheet) {
      if (globales.hojas.size() == maximo_hojas) return fallo("el libro tiene demasiadas hojas");
      Bytes bytes(r.datos);
      const auto posicion = bytes.u32();
      if (!posicion || !bytes.saltar(2)) return fallo("la lista de hojas está cortada");
      auto nombre = texto_de_registro(r.datos.substr(6), false);
      if (!nombre) return fallo("la lista de hojas está cortada");
      globales.hojas.push_back({std::move(*nombre), *posicion});
    } else if (r.tipo == sst) {
      Retenido retenido(presupuesto);
      auto partes = registros.continuado(r.datos, retenido);
      if (!partes) return fallo(std::move(partes.error()));
      Continuo datos(std::move(*partes));
      const auto total = datos.entero(4);
      const auto unicas = total ? datos.entero(4) : std::nullopt;
      if (!unicas) return fallo("la tabla de textos está cortada");
      // A writer may count wrong; the strings that are there are what counts.
      for (std::uint32_t i = 0; i < *unicas && !datos.agotado(); ++i) {
        auto texto = texto_biff(datos);
        if (!texto) return fallo("la tabla de textos está cortada");
        if (auto cobrado = cobrar_texto(presupuesto, *texto); !cobrado) {
          return fallo(std::move(cobrado.error()));
        }
        globales.cadenas.push_back(std::move(*texto));
      }
    }
  }
  return globales;
}

Resultado<std::vector<Celda>> leer_registros_de_hoja(Registros& registros,
                                                     const std::vector<std::string>& cadenas,
                                                     Presupuesto& presupuesto) {
  auto primero = registros.siguiente();
  if (!primero || !*primero || (*primero)->tipo != bof) return fallo("la hoja no empieza bien");
  CeldasDeHoja celdas(presupuesto);
  int nivel = 1;  // charts inside a sheet bring their own BOF and EOF
  const auto cortada = [] { return fallo("una celda de la hoja está cortada"); };
  for (;;) {
    auto registro = registros.siguiente();
    if (!registro) return fallo(std::move(registro.error()));
    if (!*registro) return fallo("la hoja no termina");
    const Registro& r = **registro;
    if (r.tipo == bof) ++nivel;
    if (r.tipo == eof && --nivel == 0) break;
    if (nivel != 1) continue;
    Bytes bytes(r.datos);
    const auto poner = [&](std::uint32_t fila, std::uint32_t columna, ValorCelda valor) {
      return celdas.agregar(fila, columna, std::move(valor));
    };
    Resultado<> puesta;
    if (r.tipo == labelsst || r.tipo == label || r.tipo == rstring || r.tipo == number ||
        r.tipo == rk || r.tipo == boolerr || r.tipo == formula) {
      const auto fila = bytes.u16();
      const auto columna = bytes.u16();
      if (!fila || !columna || !bytes.saltar(2)) return cortada();
      if (r.tipo == labelsst) {
        const auto indice = bytes.u32();
        if (!indice) return cortada();
        if (*indice >= cadenas.size()) return fallo("una celda nombra un texto que no hay");
        puesta = poner(*fila, *columna, cadenas[*indice]);
      } else if (r.tipo == label || r.tipo == rstring) {
        auto texto = texto_de_registro(r.datos.substr(6));
        if (!texto) return cortada();
        puesta = poner(*fila, *columna, std::move(*texto));
      } else if (r.tipo == number) {
        const auto numero = bytes.f64();
        if (!numero) return cortada();
        puesta = poner(*fila, *columna, *numero);
      } else if (r.tipo == rk) {
        const auto valor = bytes.u32();
        if (!valor) return cortada();
        puesta = poner(*fila, *columna, valor_rk(*valor));
      } else if (r.tipo == boolerr) {
        const auto valor = bytes.u8();
        const auto es_error = bytes.u8();
        if (!es_error) return cortada();
        puesta = *es_error ? poner(*fila, *columna, OtroValor{texto_error(*valor)})
                           : poner(*fila, *columna, *valor != 0);
      } else {
        const auto resultado = bytes.tomar(8);
        if (!resultado) return cortada();
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>((*resultado)[i]); };
        if (byte(6) != 0xff || byte(7) != 0xff) {
          Bytes numero(*resultado);
          puesta = poner(*fila, *columna, *numero.f64());
        } else if (byte(0) == 1) {
          puesta = poner(*fila, *columna, byte(2) != 0);
        } else if (byte(0) == 2) {
          puesta = poner(*fila, *columna, OtroValor{texto_error(byte(2))});
        } else if (byte(0) == 3) {
          puesta = poner(*fila, *columna, std::string());
        } else if (byte(0) == 0) {
          // The text comes in the STRING record that follows, after the record of the shared
          // formula, array formula or data table that the cell may belong to (and whatever of
          // that record runs over into CONTINUE records).
          auto siguiente = registros.siguiente();
          const auto de_la_formula = [](std::uint16_t tipo) {
            return tipo == shrfmla || tipo == array || tipo == table || tipo == continuacion;
          };
          while (siguiente && *siguiente && de_la_formula((*siguiente)->tipo)) {
            siguiente = registros.siguiente();
          }
          if (!siguiente || !*siguiente || (*siguiente)->tipo != string) return cortada();
          Retenido retenido(presupuesto);
          auto partes = registros.continuado((*siguiente)->datos, retenido);
          if (!partes) return fallo(std::move(partes.error()));
          Continuo datos(std::move(*partes));
          auto texto = texto_biff(datos);
          if (!texto) return cortada();
          puesta = poner(*fila, *columna, std::move(*texto));
        }
      }
    } else if (r.tipo == mulrk) {
      const auto fila = bytes.u16();
      const auto columna = bytes.u16();
      if (!fila || !columna || r.datos.size() < 6) return cortada();
      const std::size_t cantidad = (r.datos.size() - 6) / 6;
      for (std::size_t i = 0; i < cantidad && puesta; ++i) {
        bytes.saltar(2);
        puesta = poner(*fila, static_cast<std::uint32_t>(*columna + i), valor_rk(*bytes.u32()));
      }
    }
    if (!puesta) return fallo(std::move(puesta.error()));
  }
  return std::move(celdas).terminar();
}

// The sheet from `posicion` to its EOF, walking no more than `por_recorrer` bytes of the
// stream, which then holds what is left. The sheets of a sound workbook lie apart, so all of
// them together walk no more than the stream: a sheet that would is one whose place lies
// inside another's, and is left unread.
Resultado<std::vector<Celda>> leer_hoja_xls(std::string_view flujo, std::uint32_t posicion,
                                            const std::vector<std::string>& cadenas,
                                            Presupuesto& presupuesto, std::size_t& por_recorrer) {
  if (posicion >= flujo.size()) return fallo("la hoja no empieza bien");
  Registros registros(flujo.substr(0, posicion + std::min(por_recorrer, flujo.size() - posicion)),
                      posicion);
  auto celdas = leer_registros_de_hoja(registros, cadenas, presupuesto);
  por_recorrer -= registros.posicion() - posicion;
  return celdas;
}

}  // namespace

Resultado<LibroLeido> leer_xls(std::string_view contenido, Presupuesto& presupuesto) {
  auto archivo = ArchivoCompuesto::abrir(contenido, presupuesto);
  if (!archivo) return fallo(std::move(archivo.error()));
  Retenido retenido(presupuesto);  // the stream, held while its sheets are read
  auto flujo = archivo->flujo("Workbook", retenido);
  if (!flujo) return fallo(std::move(flujo.error()));
  auto globales = leer_globales(*flujo, presupuesto);
  if (!globales) return fallo(std::move(globales.error()));
  LibroLeido libro;
  // A list that names one place under many sheets gives each a copy of that place's cells.
  std::unordered_map<std::uint32_t, HojaYaLeida> leidas;  // by the place
  std::size_t por_recorrer = flujo->size();
  for (auto& hoja : globales->hojas) {
    auto [leida, nueva] =
        leidas.try_emplace(hoja.posicion, HojaYaLeida{libro.hojas.size(), std::nullopt});
    libro.hojas.push_back(
        {std::move(hoja.nombre),
         nueva ? leer_hoja_xls(*flujo, hoja.posicion, globales->cadenas, presupuesto, por_recorrer)
               : copiar_celdas(libro, leida->second, presupuesto)});
  }
  if (libro.hojas.empty()) return fallo("el libro no tiene hojas");
  return libro;
}

}  // namespace orvi
