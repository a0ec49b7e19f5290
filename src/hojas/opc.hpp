#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hojas/celdas.hpp"
#include "hojas/lectura.hpp"
#include "hojas/limites.hpp"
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

// The relationships of `parte` ("" for the package's own), each charged to the budget. A part
// without any gives none.
Resultado<std::vector<Relacion>> leer_relaciones(const ArchivoZip& paquete, std::string_view parte,
                                                 Presupuesto& presupuesto);

// The target of a relationship of `parte` as a part name: relative to the part's folder, or
// from the package's root when it starts with "/"; "." and ".." resolved, "%XX" decoded.
std::string resolver_destino(std::string_view parte, std::string_view destino);

// The first relationship whose type ends with "/" and `tipo` ("officeDocument"), or nullptr.
const Relacion* relacion_de_tipo(const std::vector<Relacion>& relaciones, std::string_view tipo);

// The workbook of the package and its relationships, found through the package's own.
struct Paquete {
  ArchivoZip zip;
  std::string libro;
  std::vector<Relacion> relaciones_libro;
};

// `libro_por_defecto` is the workbook's usual name, used when no relationship names one.
Resultado<Paquete> abrir_paquete(std::string_view contenido, std::string_view libro_por_defecto,
                                 Presupuesto& presupuesto);

// The relationship to the workbook's table of shared strings, when the package holds that part;
// a workbook whose sheets need no strings may well lack it.
const Relacion* tabla_de_cadenas(const Paquete& paquete);

// The sheets of a package in the order that its workbook lists them, each part read once: a
// list that names one part under many sheets gives each of them a copy of the same cells,
// charged to the budget, instead of reading the part again for each.
class HojasDelPaquete {
 public:
  // Reads the cells of the sheet part of that name.
  using Lector = std::function<Resultado<std::vector<Celda>>(const std::string& parte)>;

  // `paquete` must outlive the object.
  HojasDelPaquete(const Paquete& paquete, Presupuesto& presupuesto, Lector leer);

  // The sheet `nombre`, whose part the workbook's relationship `id` names; a sheet without its
  // part is one that cannot be read. Fails, for the whole workbook, past maximo_hojas sheets or
  // when the budget cannot pay for the name.
  Resultado<> agregar(std::string nombre, std::string_view id);

  // Fails when the workbook lists no sheet.
  Resultado<LibroLeido> terminar() &&;

 private:
  Presupuesto& presupuesto_;
  Lector leer_;
  std::unordered_map<std::string_view, const Relacion*> relaciones_;  // by id, the first of each
  std::unordered_map<std::string, HojaYaLeida> leidas_;               // by the part's name
  LibroLeido libro_;
};

}  // namespace orvi
