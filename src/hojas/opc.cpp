/*
 * Finds the parts of an Open Packaging zip by following relationships and gathers its sheets into
 * a LibroLeido. abrir_paquete goes from the package's own relationships to the workbook and then
 * to the workbook's relationships, with each target turned into a plain part name on the way.
 * HojasDelPaquete then takes sheets one by one, looks up their relationship by id and hands the
 * part to the supplied reader, or copies the cells if that part was read before. Its terminar
 * hands over the book and comes last.
 */
#include "hojas/opc.hpp"

#include <pugixml.hpp>

#include "hojas/xml.hpp"
#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

std::string decodificar_porcentajes(std::string_view texto) {
  std::string salida;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // An escape needs two hexadecimal digits: "%41" gives 4 * 16 + 1 = 65, "A". A "%" without
    // them, as in a final "%4", is copied as it stands.
    if (texto[i] == '%' && i + 2 < texto.size() && valor_hexadecimal(texto[i + 1]) >= 0 &&
        valor_hexadecimal(texto[i + 2]) >= 0) {
      salida.push_back(static_cast<char>(valor_hexadecimal(texto[i + 1]) * 16 +
                                         valor_hexadecimal(texto[i + 2])));
      i += 2;
    } else {
      salida.push_back(texto[i]);
    }
  }
  return salida;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; a part at the root gives "_rels/" and its
// name.
std::string parte_de_relaciones(std::string_view parte) {
  const auto barra = parte.rfind('/');
  if (barra == std::string_view::npos) return fmt::format("_rels/{}.rels", parte);
  return fmt::format("{}/_rels/{}.rels", parte.substr(0, barra), parte.substr(barra + 1));
}

}  // namespace

std::string resolver_destino(std::string_view parte, std::string_view destino) {
  // Decoded before the path is split, so an escaped "/" or ".." acts like a literal one.
  const std::string texto = decodificar_porcentajes(destino);
  std::string ruta;
  if (!texto.empty() && texto.front() == '/') {
    ruta = texto;
  } else {
    const auto barra = parte.rfind('/');
    ruta = barra == std::string_view::npos ? texto
                                           : fmt::format("{}/{}", parte.substr(0, barra), texto);
  }
  // These are views into `ruta`, which must stay unchanged until the result is joined.
  std::vector<std::string_view> segmentos;
  std::string_view resto(ruta);
  while (!resto.empty()) {
    const auto barra = resto.find('/');
    const std::string_view segmento = resto.substr(0, barra);
    resto = barra == std::string_view::npos ? std::string_view() : resto.substr(barra + 1);
    if (segmento.empty() || segmento == ".") continue;
    if (segmento == "..") {
      // At the root ".." has nothing to remove and is ignored: from "xl/workbook.xml",
      // "../../a.xml" gives "a.xml".
      if (!segmentos.empty()) segmentos.pop_back();
      continue;
    }
    segmentos.push_back(segmento);
  }
  std::string resuelta;
  for (const auto segmento : segmentos) {
    if (!resuelta.empty()) resuelta.push_back('/');
    resuelta.append(segmento);
  }
  return resuelta;
}

Resultado<std::vector<Relacion>> leer_relaciones(const ArchivoZip& paquete, std::string_view parte,
                                                 Presupuesto& presupuesto) {
  const std::string nombre = parte.empty() ? "_rels/.rels" : parte_de_relaciones(parte);
  std::vector<Relacion> relaciones;
  if (!paquete.tiene(nombre)) return relaciones;
  ParteXml xml(presupuesto);
  if (auto leida = leer_xml(paquete, nombre, xml); !leida) return fallo(std::move(leida.error()));
  for (const auto& nodo : xml.documento.document_element().children()) {
    if (!es(nodo, "Relationship")) continue;
    // An external target is an address outside the package, so it must not be resolved as a part
    // name.
    if (std::string_view(nodo.attribute("TargetMode").value()) == "External") continue;
    Relacion relacion{nodo.attribute("Id").value(), nodo.attribute("Type").value(),
                      resolver_destino(parte, nodo.attribute("Target").value())};
    if (!presupuesto.gastar(sizeof(Relacion) + relacion.id.size() + relacion.tipo.size() +
                            relacion.destino.size())) {
      return fallo("el libro tiene demasiadas relaciones");
    }
    relaciones.push_back(std::move(relacion));
  }
  return relaciones;
}

const Relacion* relacion_de_tipo(const std::vector<Relacion>& relaciones, std::string_view tipo) {
  for (const auto& relacion : relaciones) {
    const std::string_view t(relacion.tipo);
    // The character before the ending must be "/", so "x/sharedStrings" matches "sharedStrings"
    // but "x/mysharedStrings" does not. Comparing only the ending lets the namespace before it
    // differ.
    if (t.size() > tipo.size() && t.ends_with(tipo) && t[t.size() - tipo.size() - 1] == '/') {
      return &relacion;
    }
  }
  return nullptr;
}

Resultado<Paquete> abrir_paquete(std::string_view contenido, std::string_view libro_por_defecto,
                                 Presupuesto& presupuesto) {
  auto zip = ArchivoZip::abrir(contenido, presupuesto);
  if (!zip) return fallo(std::move(zip.error()));
  auto propias = leer_relaciones(*zip, "", presupuesto);
  if (!propias) return fallo(std::move(propias.error()));
  std::string libro(libro_por_defecto);
  if (const Relacion* documento = relacion_de_tipo(*propias, "officeDocument")) {
    libro = documento->destino;
  }
  if (!zip->tiene(libro)) return fallo("falta el libro {}", libro);
  auto relaciones = leer_relaciones(*zip, libro, presupuesto);
  if (!relaciones) return fallo(std::move(relaciones.error()));
  return Paquete{std::move(*zip), std::move(libro), std::move(*relaciones)};
}

HojasDelPaquete::HojasDelPaquete(const Paquete& paquete, Presupuesto& presupuesto, Lector leer)
    : presupuesto_(presupuesto), leer_(std::move(leer)) {
  // The keys are views of the ids in `paquete` and the values point to its relationships; nothing
  // is copied.
  for (const auto& relacion : paquete.relaciones_libro) relaciones_.emplace(relacion.id, &relacion);
}

Resultado<> HojasDelPaquete::agregar(std::string nombre, std::string_view id) {
  if (libro_.hojas.size() == maximo_hojas) return fallo("el libro tiene demasiadas hojas");
  if (auto cobrado = cobrar_texto(presupuesto_, nombre); !cobrado) return cobrado;
  const auto relacion = relaciones_.find(id);
  if (relacion == relaciones_.end()) {
    // Still a success for the workbook: the sheet is listed with its error and later ones can
    // follow.
    libro_.hojas.push_back({std::move(nombre), fallo("la hoja no tiene su parte")});
    return {};
  }
  const std::string& parte = relacion->second->destino;
  // The index is taken before the push below, so it is the place this sheet is about to fill. A
  // later sheet with the same part finds that entry and copies from it.
  auto [leida, nueva] =
      leidas_.try_emplace(clave_parte(parte), HojaYaLeida{libro_.hojas.size(), std::nullopt});
  libro_.hojas.push_back(
      {std::move(nombre),
       nueva ? leer_(parte) : copiar_celdas(libro_, leida->second, presupuesto_)});
  return {};
}

Resultado<LibroLeido> HojasDelPaquete::terminar() && {
  if (libro_.hojas.empty()) return fallo("el libro no tiene hojas");
  return std::move(libro_);
}

// Gives nullptr both when no relationship exists and when its target is absent from the zip, so a
// result that is not null names a part the zip holds.
const Relacion* tabla_de_cadenas(const Paquete& paquete) {
  const Relacion* tabla = relacion_de_tipo(paquete.relaciones_libro, "sharedStrings");
  return tabla != nullptr && paquete.zip.tiene(tabla->destino) ? tabla : nullptr;
}

}  // namespace orvi
