/*
 * Packs named parts into a zip and unpacks them again, in memory through libzip, and finds and
 * reads the sample workbooks in the libros folder beside this header. Since partes_de gives the
 * list that zip_de takes, a test can alter one part and pack the rest unchanged.
 */
#pragma once

#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace orvi::prueba {

using Partes = std::vector<std::pair<std::string, std::string>>;

// A zip of these parts, built in memory, deflated.
inline std::string zip_de(const Partes& partes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memoria = zip_source_buffer_create(nullptr, 0, 0, &error);
  // The archive takes over the source and zip_close drops that reference; this extra one keeps the
  // finished bytes readable afterwards.
  zip_source_keep(memoria);
  zip_t* archivo = zip_open_from_source(memoria, ZIP_TRUNCATE, &error);
  if (archivo == nullptr) std::abort();
  for (const auto& [nombre, contenido] : partes) {
    // The final 0 leaves the buffer with its owner, and libzip reads it only at zip_close, so
    // partes must stay alive and unchanged until then.
    zip_source_t* parte = zip_source_buffer(archivo, contenido.data(), contenido.size(), 0);
    if (zip_file_add(archivo, nombre.c_str(), parte, ZIP_FL_ENC_UTF_8) < 0) std::abort();
  }
  if (zip_close(archivo) != 0) std::abort();
  std::string salida;
  if (zip_source_open(memoria) == 0) {
    zip_source_seek(memoria, 0, SEEK_END);
    salida.resize(static_cast<std::size_t>(zip_source_tell(memoria)));
    zip_source_seek(memoria, 0, SEEK_SET);
    zip_source_read(memoria, salida.data(), salida.size());
    zip_source_close(memoria);
  }
  zip_source_free(memoria);
  zip_error_fini(&error);
  return salida;
}

// The parts of a sound zip, in its order.
inline Partes partes_de(const std::string& contenido) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* fuente = zip_source_buffer_create(contenido.data(), contenido.size(), 0, &error);
  zip_t* archivo = zip_open_from_source(fuente, ZIP_RDONLY, &error);
  if (archivo == nullptr) std::abort();
  Partes partes;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archivo, 0); ++i) {
    zip_stat_t datos;
    zip_stat_index(archivo, static_cast<zip_uint64_t>(i), 0, &datos);
    std::string parte(datos.size, '\0');
    zip_file_t* f = zip_fopen_index(archivo, static_cast<zip_uint64_t>(i), 0);
    zip_fread(f, parte.data(), parte.size());
    zip_fclose(f);
    // The name belongs to the archive, so it is copied before zip_discard.
    partes.emplace_back(datos.name, std::move(parte));
  }
  zip_discard(archivo);
  zip_error_fini(&error);
  return partes;
}

inline std::filesystem::path libro_de_prueba(const std::string& nombre) {
  // Sources are compiled by their absolute paths, so this header knows where it lies.
  return std::filesystem::path(__FILE__).parent_path() / "libros" / nombre;
}

// A file that cannot be opened gives an empty string.
inline std::string leer_entero(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

}  // namespace orvi::prueba
