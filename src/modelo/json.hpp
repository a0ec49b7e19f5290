#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "modelo/json_escritor.hpp"
#include "modelo/json_lector.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// The one reader and the one writer of every JSON form in the program. They walk the `forma`
// of a record (modelo/forma.hpp) and handle, besides records: texts, whole numbers, yes/no,
// ids, optional values, lists, enumerations and, for writing only, paths and null.
//
//   a_json(valor, Estilo::archivo)    the indented file form (project file, Tamsa's file)
//   a_json(valor, Estilo::respuesta)  the compact form of command replies
//   leer_json<T>(texto)               a whole JSON text, strictly RFC 8259: no BOM, nothing
//                                     after the root; object members in text order and
//                                     repeated keys refused
//   desde_valor<T>(valor)             a command argument parsed by the command layer; members
//                                     in ascending key order, messages as the page sees them;
//                                     with ModoValor::contenido, a value held before its kind
//                                     was known (the "datos" of an Elemento)
//
// Readers stop at the first fault and give its English message; they never give a partial
// record. The writer fails only for a path that is not valid UTF-8.

template <class T>
Resultado<std::string> a_json(const T& valor, Estilo estilo) {
  std::string salida;
  Escritor escritor(salida, estilo);
  escribir(escritor, valor);
  if (escritor.error()) return fallo(*escritor.error());
  return salida;
}

template <class T>
Resultado<T> leer_json(std::string_view texto) {
  FuenteTexto fuente(texto);
  T valor{};
  if (auto leido = leer(fuente, valor); !leido) return fallo(std::move(leido.error()));
  if (auto final = fuente.terminar(); !final) return fallo(std::move(final.error()));
  return valor;
}

template <class T>
Resultado<T> desde_valor(const nlohmann::json& json, ModoValor modo = ModoValor::valor) {
  FuenteValor fuente(json, modo);
  T valor{};
  if (auto leido = leer(fuente, valor); !leido) return fallo(std::move(leido.error()));
  return valor;
}

}  // namespace orvi
