#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace orvi::prueba {

// Workbooks whose parts are arranged so that a reader that follows each name of the list of
// sheets on its own does the same work again and again: one part, or one place of an xls
// stream, named by a thousand sheets. Each is small on disk and inflates to much more.

namespace hostil {

inline void u16(std::string& s, std::uint32_t v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>((v >> 8) & 0xff));
}
inline void u32(std::string& s, std::uint32_t v) {
  u16(s, v & 0xffff);
  u16(s, v >> 16);
}

// Raw deflate of `datos`, as a zip entry holds it.
inline std::string desinflado(std::string_view datos) {
  z_stream z{};
  if (deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
  std::string salida(deflateBound(&z, datos.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.data()));
  z.avail_in = static_cast<uInt>(datos.size());
  z.next_out = reinterpret_cast<Bytef*>(salida.data());
  z.avail_out = static_cast<uInt>(salida.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
  salida.resize(z.total_out);
  deflateEnd(&z);
  return salida;
}

}  // namespace hostil

// A zip of these parts, written field by field. Parts that view one text are deflated once,
// so that hundreds of parts that each inflate to tens of megabytes cost a moment to build.
inline std::string zip_crudo(const std::vector<std::pair<std::string, std::string_view>>& partes) {
  using hostil::u16;
  using hostil::u32;
  struct Desinflada {
    std::string datos;
    std::uint32_t crc;
  };
  std::map<const char*, Desinflada> hechas;  // by the text viewed
  std::string zip;
  std::string directorio;
  for (const auto& parte : partes) {
    const std::string& nombre = parte.first;
    const std::string_view contenido = parte.second;
    auto [hecha, nueva] = hechas.try_emplace(contenido.data());
    if (nueva) {
      hecha->second.datos = hostil::desinflado(contenido);
      hecha->second.crc =
          static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(contenido.data()),
                                           static_cast<uInt>(contenido.size())));
    }
    const Desinflada& d = hecha->second;
    const auto desde = static_cast<std::uint32_t>(zip.size());
    const auto campos = [&](std::string& s) {
      u16(s, 20), u16(s, 0), u16(s, 8), u16(s, 0), u16(s, 0x21);  // version, flags, deflate, date
      u32(s, d.crc), u32(s, static_cast<std::uint32_t>(d.datos.size()));
      u32(s, static_cast<std::uint32_t>(contenido.size()));
      u16(s, static_cast<std::uint32_t>(nombre.size())), u16(s, 0);
    };
    u32(zip, 0x04034b50);
    campos(zip);
    zip += nombre;
    zip += d.datos;
    u32(directorio, 0x02014b50);
    u16(directorio, 20);
    campos(directorio);
    u16(directorio, 0), u16(directorio, 0), u16(directorio, 0), u32(directorio, 0);
    u32(directorio, desde);
    directorio += nombre;
  }
  const auto inicio = static_cast<std::uint32_t>(zip.size());
  zip += directorio;
  u32(zip, 0x06054b50), u16(zip, 0), u16(zip, 0);
  u16(zip, static_cast<std::uint32_t>(partes.size())),
      u16(zip, static_cast<std::uint32_t>(partes.size()));
  u32(zip, static_cast<std::uint32_t>(directorio.size())), u32(zip, inicio), u16(zip, 0);
  return zip;
}

namespace hostil {

constexpr const char* ns_hoja = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* tipo_rel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// A relationships part: (id, type, target) each.
inline std::string relaciones(
    const std::vector<std::tuple<std::string, std::string, std::string>>& r) {
  std::string xml =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  for (const auto& [id, tipo, destino] : r) {
    xml += fmt::format("<Relationship Id=\"{}\" Type=\"{}{}\" Target=\"{}\"/>", id, tipo_rel, tipo,
                       destino);
  }
  return xml + "</Relationships>";
}

// A sheet of one text cell, followed by `relleno` blanks that its reader must inflate and pass.
inline std::string hoja_xlsx(std::size_t relleno) {
  return fmt::format(
             "<worksheet xmlns=\"{}\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>"
             "<t>Nombre</t></is></c></row></sheetData></worksheet>",
             ns_hoja) +
         std::string(relleno, ' ');
}

// The package around a workbook part whose sheet list is `hojas`, followed in the part by
// `despues`: the relationships `rels`, the sheet parts "xl/hoja{i}.xml" in order and, when not
// empty, the shared strings "xl/textos.xml" (whose relationship `rels` names).
inline std::string paquete_xlsx(
    std::string_view hojas, std::string_view despues,
    const std::vector<std::tuple<std::string, std::string, std::string>>& rels,
    const std::vector<std::string_view>& partes, std::string_view textos) {
  const std::string libro =
      fmt::format("<workbook xmlns=\"{}\" xmlns:r=\"{}\"><sheets>{}</sheets>{}</workbook>", ns_hoja,
                  tipo_rel, hojas, despues);
  const std::string rels_paquete = relaciones({{"rId1", "officeDocument", "xl/workbook.xml"}});
  const std::string rels_libro = relaciones(rels);
  std::vector<std::pair<std::string, std::string_view>> contenido = {
      {"_rels/.rels", rels_paquete},
      {"xl/_rels/workbook.xml.rels", rels_libro},
      {"xl/workbook.xml", libro},
  };
  for (std::size_t i = 0; i < partes.size(); ++i) {
    contenido.emplace_back(fmt::format("xl/hoja{}.xml", i), partes[i]);
  }
  if (!textos.empty()) contenido.emplace_back("xl/textos.xml", textos);
  return zip_crudo(contenido);
}

}  // namespace hostil

// An xlsx that lists `veces` sheets, all of one part of `relleno` blanks: through one
// relationship, or each through its own. With `partes` (and `veces` at least that), the
// sheets are spread over that many parts of equal content instead. With `celdas`, the part
// holds that many cells besides, each the one shared text of `largo` letters.
inline std::string xlsx_hostil(std::size_t veces, std::size_t relleno, bool relaciones_propias,
                               std::size_t partes = 1, std::size_t celdas = 0,
                               std::size_t largo = 0) {
  std::vector<std::tuple<std::string, std::string, std::string>> rels;
  std::string hojas;
  for (std::size_t i = 0; i < veces; ++i) {
    const std::size_t rel = relaciones_propias || partes > 1 ? i : 0;
    if (rel == i) {
      rels.emplace_back(fmt::format("r{}", i), "worksheet", fmt::format("hoja{}.xml", i % partes));
    }
    hojas += fmt::format("<sheet name=\"Hoja {}\" sheetId=\"{}\" r:id=\"r{}\"/>", i, i + 1, rel);
  }
  std::string hoja = hostil::hoja_xlsx(relleno);
  if (celdas > 0) {
    std::string filas;
    for (std::size_t c = 0; c < celdas; ++c) {
      if (c % 1000 == 0) filas += c == 0 ? "<row>" : "</row><row>";
      filas += "<c t=\"s\"><v>0</v></c>";
    }
    hoja.insert(hoja.find("</sheetData>"), filas + "</row>");
    rels.emplace_back("r-textos", "sharedStrings", "textos.xml");
  }
  const std::string textos = celdas > 0 ? fmt::format("<sst xmlns=\"{}\"><si><t>{}</t></si></sst>",
                                                      hostil::ns_hoja, std::string(largo, 'x'))
                                        : std::string();
  return hostil::paquete_xlsx(hojas, {}, rels, std::vector<std::string_view>(partes, hoja), textos);
}

namespace hostil {

// An xlsb record: its type and size in seven-bit groups, then its data.
inline std::string registro_xlsb(std::uint32_t tipo, std::string_view datos) {
  std::string r;
  const auto variable = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      const auto siete = static_cast<char>(v & 0x7f);
      v >>= 7;
      if (v == 0 || i + 1 == bytes) {
        r.push_back(siete);
        return;
      }
      r.push_back(static_cast<char>(siete | 0x80));
    }
  };
  variable(tipo, 2);
  variable(static_cast<std::uint32_t>(datos.size()), 4);
  r += datos;
  return r;
}

inline std::string texto_xlsb(std::string_view ascii) {
  std::string s;
  u32(s, static_cast<std::uint32_t>(ascii.size()));
  for (const char c : ascii) u16(s, static_cast<unsigned char>(c));
  return s;
}

}  // namespace hostil

// An xlsb that lists `veces` sheets, all of one part: a row, a number cell and `relleno`
// bytes of a record that no reader keeps.
inline std::string xlsb_hostil(std::size_t veces, std::size_t relleno) {
  using hostil::registro_xlsb;
  std::string libro;
  for (std::size_t i = 0; i < veces; ++i) {
    std::string datos;
    hostil::u32(datos, 0), hostil::u32(datos, static_cast<std::uint32_t>(i + 1));
    datos += hostil::texto_xlsb("r1") + hostil::texto_xlsb(fmt::format("Hoja {}", i));
    libro += registro_xlsb(0x9c, datos);
  }
  std::string fila;
  hostil::u32(fila, 0);
  std::string celda;
  hostil::u32(celda, 0), hostil::u32(celda, 0), hostil::u32(celda, (7u << 2) | 2u);  // RK 7
  const std::string hoja = registro_xlsb(0x00, fila) + registro_xlsb(0x02, celda) +
                           registro_xlsb(0x199, std::string(relleno, '\0'));
  const std::string rels_paquete =
      hostil::relaciones({{"rId1", "officeDocument", "xl/workbook.bin"}});
  const std::string rels_libro = hostil::relaciones({{"r1", "worksheet", "hoja.bin"}});
  return zip_crudo({
      {"_rels/.rels", rels_paquete},
      {"xl/_rels/workbook.bin.rels", rels_libro},
      {"xl/workbook.bin", libro},
      {"xl/hoja.bin", hoja},
  });
}

namespace hostil {

inline std::string registro_biff(std::uint16_t tipo, std::string_view datos) {
  std::string r;
  u16(r, tipo);
  u16(r, static_cast<std::uint32_t>(datos.size()));
  return r + std::string(datos);
}

inline std::string bof_biff(std::uint16_t tipo) {
  std::string datos;
  u16(datos, 0x0600), u16(datos, tipo);
  return registro_biff(0x0809, datos + std::string(12, '\0'));
}

// A compound file of one stream, "Workbook": the sector table first, then the directory, then
// the stream. Sectors of 512 bytes, as version 3 has them, hold a stream of up to 7 MB; with
// `grandes`, version 4's sectors of 4,096 bytes hold one of up to the reader's bound.
inline std::string compuesto(std::string flujo, bool grandes = false) {
  if (flujo.size() < 4096) flujo.resize(4096, '\0');  // past the cut for the small streams
  const std::size_t sector = grandes ? 4096 : 512;
  const std::size_t por_sector = sector / 4;
  const std::size_t sectores_flujo = (flujo.size() + sector - 1) / sector;
  std::size_t sectores_tabla = 1;
  while (sectores_tabla * por_sector < sectores_tabla + 1 + sectores_flujo) ++sectores_tabla;
  if (sectores_tabla > 109) std::abort();
  const auto directorio = static_cast<std::uint32_t>(sectores_tabla);
  std::string cabecera("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8);
  cabecera.resize(0x18, '\0');
  u16(cabecera, 0x3e), u16(cabecera, grandes ? 4 : 3), u16(cabecera, 0xfffe);
  u16(cabecera, grandes ? 12 : 9), u16(cabecera, 6);
  cabecera.resize(0x2c, '\0');
  u32(cabecera, static_cast<std::uint32_t>(sectores_tabla)), u32(cabecera, directorio);
  u32(cabecera, 0), u32(cabecera, 4096), u32(cabecera, 0xfffffffe), u32(cabecera, 0);
  u32(cabecera, 0xfffffffe), u32(cabecera, 0);
  for (std::uint32_t i = 0; i < 109; ++i) u32(cabecera, i < sectores_tabla ? i : 0xffffffff);
  cabecera.resize(sector, '\0');
  std::string tabla;
  for (std::size_t i = 0; i < sectores_tabla; ++i) u32(tabla, 0xfffffffd);
  u32(tabla, 0xfffffffe);
  for (std::size_t i = 1; i <= sectores_flujo; ++i) {
    u32(tabla, i == sectores_flujo ? 0xfffffffe : directorio + 1 + static_cast<std::uint32_t>(i));
  }
  tabla.resize(sectores_tabla * sector, '\xff');
  const auto entrada = [](std::string_view nombre, std::uint8_t tipo, std::uint32_t inicio,
                          std::uint32_t tamano) {
    std::string e;
    for (const char c : nombre) u16(e, static_cast<unsigned char>(c));
    e.resize(64, '\0');
    u16(e, static_cast<std::uint32_t>(2 * nombre.size() + 2));
    e.push_back(static_cast<char>(tipo));
    e.push_back('\1');
    u32(e, 0xffffffff), u32(e, 0xffffffff), u32(e, tipo == 5 ? 1 : 0xffffffff);
    e.resize(0x74, '\0');
    u32(e, inicio), u32(e, tamano), u32(e, 0);
    return e;
  };
  std::string entradas =
      entrada("Root Entry", 5, 0xfffffffe, 0) +
      entrada("Workbook", 2, directorio + 1, static_cast<std::uint32_t>(flujo.size()));
  entradas.resize(sector, '\0');
  flujo.resize(sectores_flujo * sector, '\0');
  return cabecera + tabla + entradas + flujo;
}

}  // namespace hostil

// An xls whose list of sheets names `veces` sheets. Without `anidadas`, all at one place of
// the stream: one sheet of a number and `relleno` bytes of empty records. With it, each at
// its own BOF of a run of `veces` nested ones, all closed after the same long middle, so that
// each sheet read from its own place walks that middle again.
inline std::string xls_hostil(std::size_t veces, std::size_t relleno, bool anidadas) {
  using hostil::registro_biff;
  std::string relleno_hoja;
  std::string numero;
  hostil::u16(numero, 0), hostil::u16(numero, 0), hostil::u16(numero, 0);
  hostil::u32(numero, (7u << 2) | 2u);
  relleno_hoja += registro_biff(0x027e, numero);  // RK 7 in A1
  while (relleno_hoja.size() < relleno) relleno_hoja += registro_biff(0x0001, "");
  const std::size_t bofs = anidadas ? veces : 1;
  std::string hoja;
  for (std::size_t i = 0; i < bofs; ++i) hoja += hostil::bof_biff(0x0010);
  hoja += relleno_hoja;
  for (std::size_t i = 0; i < bofs; ++i) hoja += registro_biff(0x000a, "");

  const auto globales = [&](std::uint32_t inicio) {
    std::string g = hostil::bof_biff(0x0005);
    for (std::size_t i = 0; i < veces; ++i) {
      std::string datos;
      const std::uint32_t donde = inicio + (anidadas ? static_cast<std::uint32_t>(i) * 20 : 0);
      hostil::u32(datos, donde), hostil::u16(datos, 0);
      const std::string nombre = fmt::format("Hoja {:05}", i);
      datos.push_back(static_cast<char>(nombre.size()));
      datos.push_back('\0');
      g += registro_biff(0x0085, datos + nombre);
    }
    return g + registro_biff(0x000a, "");
  };
  const std::string medida = globales(0);
  return hostil::compuesto(globales(static_cast<std::uint32_t>(medida.size())) + hoja);
}

// Workbooks that hold little on disk and make a reader keep much more than any bound allows
// unless every piece it keeps is charged as it is made.

// An xlsx of these sheets, each given by the rows of its sheetData, with `textos` as its table
// of shared strings (none when empty) and `relleno` empty elements at the end of its workbook
// part, which a reader must parse and hold beside whatever it parses next.
inline std::string xlsx_de_hojas(const std::vector<std::pair<std::string, std::string>>& hojas,
                                 std::string_view textos = {}, std::size_t relleno = 0) {
  std::vector<std::tuple<std::string, std::string, std::string>> rels;
  std::string lista;
  std::vector<std::string> partes;
  for (std::size_t i = 0; i < hojas.size(); ++i) {
    rels.emplace_back(fmt::format("r{}", i), "worksheet", fmt::format("hoja{}.xml", i));
    lista +=
        fmt::format("<sheet name=\"{}\" sheetId=\"{}\" r:id=\"r{}\"/>", hojas[i].first, i + 1, i);
    partes.push_back(fmt::format("<worksheet xmlns=\"{}\"><sheetData>{}</sheetData></worksheet>",
                                 hostil::ns_hoja, hojas[i].second));
  }
  std::string relleno_libro;
  relleno_libro.reserve(4 * relleno);
  for (std::size_t i = 0; i < relleno; ++i) relleno_libro += "<a/>";
  if (!textos.empty()) rels.emplace_back("r-textos", "sharedStrings", "textos.xml");
  return hostil::paquete_xlsx(lista, relleno_libro, rels,
                              std::vector<std::string_view>(partes.begin(), partes.end()), textos);
}

// A row of inline texts, one cell for each.
inline std::string fila_xlsx(const std::vector<std::string>& textos) {
  std::string fila = "<row>";
  for (const auto& texto : textos)
    fila += fmt::format("<c t=\"inlineStr\"><is><t>{}</t></is></c>", texto);
  return fila + "</row>";
}

// A template whose sheets of subjects, rooms and teachers each have `filas` rows of names of
// `largo` letters, each name its own: a few hundred kilobytes that would become a project of
// far more than a project file may hold.
inline std::string plantilla_de_nombres_largos(std::size_t filas, std::size_t largo) {
  std::vector<std::pair<std::string, std::string>> hojas = {{"Asignaturas", fila_xlsx({"Nombre"})},
                                                            {"Aulas", fila_xlsx({"Nombre"})},
                                                            {"Docentes", fila_xlsx({"Nombres"})}};
  const std::string letras(largo, 'n');
  for (auto& hoja : hojas) {
    hoja.second.reserve(filas * (largo + 64));
    for (std::size_t i = 0; i < filas; ++i) {
      hoja.second += fila_xlsx({fmt::format("{}{:05}", letras, i)});
    }
  }
  return xlsx_de_hojas(hojas);
}

// A template whose one assignment names the group `grupo` `veces` times, joined by "+", in a
// shared string.
inline std::string plantilla_de_piezas(std::string_view grupo, std::size_t veces) {
  std::string piezas;
  piezas.reserve(veces * (grupo.size() + 1));
  for (std::size_t i = 0; i < veces; ++i) {
    if (i > 0) piezas += '+';
    piezas += grupo;
  }
  const std::string textos =
      fmt::format("<sst xmlns=\"{}\"><si><t>{}</t></si></sst>", hostil::ns_hoja, piezas);
  return xlsx_de_hojas(
      {{"Asignaciones", fila_xlsx({"Grupo", "Docente", "Asignatura", "Horas semanales"}) +
                            "<row><c t=\"s\"><v>0</v></c></row>"}},
      textos);
}

// An xlsx whose workbook part ends with `relleno` empty elements and whose table of shared
// strings holds `textos` empty ones: two parts that each parse into a large tree.
inline std::string xlsx_de_dos_arboles(std::size_t relleno, std::size_t textos) {
  std::string tabla = fmt::format("<sst xmlns=\"{}\">", hostil::ns_hoja);
  tabla.reserve(5 * textos + 128);
  for (std::size_t i = 0; i < textos; ++i) tabla += "<si/>";
  tabla += "</sst>";
  return xlsx_de_hojas({{"Docentes", fila_xlsx({"Nombres"})}}, tabla, relleno);
}

// An ods whose one row holds `celdas` cells of `blancos` blanks each, written as one
// <text:s text:c="..."/>.
inline std::string ods_de_blancos(std::size_t celdas, std::size_t blancos) {
  std::string fila = "<table:table-row>";
  fila +=
      "<table:table-cell office:value-type=\"string\"><text:p>Nombres</text:p></table:table-cell>";
  for (std::size_t i = 0; i < celdas; ++i) {
    fila += fmt::format(
        "<table:table-cell office:value-type=\"string\"><text:p><text:s text:c=\"{}\"/></text:p>"
        "</table:table-cell>",
        blancos);
  }
  fila += "</table:table-row>";
  const std::string contenido = fmt::format(
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
      "<office:spreadsheet><table:table table:name=\"Docentes\">{}</table:table>"
      "</office:spreadsheet></office:body></office:document-content>",
      fila);
  return zip_crudo(
      {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", contenido}});
}

// An xls whose table of strings, of one text, is followed by `continuaciones` empty CONTINUE
// records, in a compound file of large sectors.
inline std::string xls_de_continuaciones(std::size_t continuaciones) {
  using hostil::registro_biff;
  const auto globales = [&](std::uint32_t hoja) {
    std::string g = hostil::bof_biff(0x0005);
    std::string datos;
    hostil::u32(datos, hoja), hostil::u16(datos, 0);
    datos += std::string("\x08\x00", 2) + "Docentes";
    g += registro_biff(0x0085, datos);
    std::string tabla;
    hostil::u32(tabla, 1), hostil::u32(tabla, 1), hostil::u16(tabla, 7);
    tabla += std::string(1, '\0') + "Nombres";
    g += registro_biff(0x00fc, tabla);
    g.reserve(g.size() + 4 * continuaciones + 64);
    for (std::size_t i = 0; i < continuaciones; ++i) g += registro_biff(0x003c, "");
    return g + registro_biff(0x000a, "");
  };
  std::string celda;
  hostil::u16(celda, 0), hostil::u16(celda, 0), hostil::u16(celda, 0), hostil::u32(celda, 0);
  const std::string hoja =
      hostil::bof_biff(0x0010) + registro_biff(0x00fd, celda) + registro_biff(0x000a, "");
  const std::string medida = globales(0);
  return hostil::compuesto(globales(static_cast<std::uint32_t>(medida.size())) + hoja, true);
}

}  // namespace orvi::prueba
