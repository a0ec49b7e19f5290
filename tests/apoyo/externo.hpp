#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace orvi::prueba {

// What a program run by a test printed on its standard output and error, and how it ended.
struct Salida {
  int codigo = -1;
  std::string texto;
};

// Runs a program that is not ours (qpdf, pdftotext, Python with openpyxl) with no shell between.
inline Salida ejecutar(const std::vector<std::string>& argumentos) {
  int tubo[2];
  if (::pipe2(tubo, O_CLOEXEC) != 0) std::abort();
  const pid_t hijo = ::fork();
  if (hijo < 0) std::abort();
  if (hijo == 0) {
    ::dup2(tubo[1], 1);
    ::dup2(tubo[1], 2);
    std::vector<char*> argv;
    argv.reserve(argumentos.size() + 1);
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(tubo[1]);
  Salida salida;
  char bloque[1 << 16];
  for (;;) {
    const ssize_t n = ::read(tubo[0], bloque, sizeof bloque);
    if (n <= 0) break;
    salida.texto.append(bloque, static_cast<std::size_t>(n));
  }
  ::close(tubo[0]);
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  salida.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return salida;
}

// Debian's Python, which has openpyxl; a Python earlier on PATH may not.
inline const char* python() { return "/usr/bin/python3"; }

// The script that reads a workbook back with openpyxl, beside this file.
inline std::filesystem::path lector_de_libros() {
  return std::filesystem::path(__FILE__).parent_path() / "leer_libro.py";
}

// Every part of an xlsx package but its date stamp, as text, for comparing two workbooks.
inline std::string partes_de_libro(const std::filesystem::path& ruta) {
  const auto salida = ejecutar({python(), "-c",
                                "import sys, zipfile\n"
                                "z = zipfile.ZipFile(sys.argv[1])\n"
                                "for n in sorted(z.namelist()):\n"
                                "    if n != 'docProps/core.xml': sys.stdout.write(n + '\\n' + "
                                "z.read(n).decode() + '\\n')\n",
                                ruta.string()});
  return salida.codigo == 0 ? salida.texto : "error: " + salida.texto;
}

}  // namespace orvi::prueba
