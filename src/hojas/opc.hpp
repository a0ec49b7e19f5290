#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hojas/zip.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// The Open Packaging Conventions shared by xlsx and xlsb: a zip of parts tied together by
// relationship parts.

struct Relacion {
  std::string id;
  std::string tipo;
  std::string destino;  // the part name it points to, resolved
};

// The relationships of `parte` ("" for the package's own). A part without any gives none.
Resultado<std::vector<Relacion>> leer_relaciones(const ArchivoZip& paquete, std::string_view parte);

// The target of a relationship of `parte` as a part name: relative to the part's folder, or
// from the package's root when it starts with "/"; "." and ".." resolved, "%XX" decoded.
std::string resolver_destino(std::string_view parte, std::string_view destino);

// The first relationship whose type ends with "/" and `tipo` ("officeDocument"), or nullptr.
const Relacion* relacion_de_tipo(const std::vector<Relacion>& relaciones, std::string_view tipo);
// The relationship with that id, or nullptr.
const Relacion* relacion_por_id(const std::vector<Relacion>& relaciones, std::string_view id);

// The workbook of the package and its relationships, found through the package's own.
struct Paquete {
  ArchivoZip zip;
  std::string libro;
  std::vector<Relacion> relaciones_libro;
};

// `libro_por_defecto` is the workbook's usual name, used when no relationship names one.
Resultado<Paquete> abrir_paquete(std::string_view contenido, std::string_view libro_por_defecto);

// The relationship to the workbook's table of shared strings, when the package holds that part;
// a workbook whose sheets need no strings may well lack it.
const Relacion* tabla_de_cadenas(const Paquete& paquete);

}  // namespace orvi
