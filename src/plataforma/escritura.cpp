#include "plataforma/escritura.hpp"

#include "plataforma/disco.hpp"

namespace orvi {

Resultado<> escribir_archivo(const std::filesystem::path& ruta, std::string_view datos) {
  auto& d = disco();
  const auto archivo = d.abrir_para_escribir(ruta);
  if (!archivo) return fallo(archivo.error());
  auto escrito = d.escribir(*archivo, datos);
  if (escrito) escrito = d.sincronizar(*archivo);
  d.cerrar(*archivo);
  return escrito;
}

}  // namespace orvi
