#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace orvi::prueba {

// The windowless host as the page's tests drive it: one message a line in, one a line out.
class SinVentana {
 public:
  explicit SinVentana(const std::vector<std::string>& argumentos = {},
                      const std::filesystem::path& datos = {}) {
    int entrada[2];
    int salida[2];
    if (::pipe(entrada) != 0 || ::pipe(salida) != 0) std::abort();
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, entrada[0], 0);
    posix_spawn_file_actions_adddup2(&acciones, salida[1], 1);
    posix_spawn_file_actions_addclose(&acciones, entrada[1]);
    posix_spawn_file_actions_addclose(&acciones, salida[0]);
    std::vector<std::string> todos{ORVI_SIN_VENTANA};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (auto& a : todos) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> entorno;
    for (char** e = environ; *e != nullptr; ++e) {
      if (std::string(*e).rfind("XDG_DATA_HOME=", 0) != 0) entorno.emplace_back(*e);
    }
    if (!datos.empty()) entorno.push_back("XDG_DATA_HOME=" + datos.string());
    std::vector<char*> envp;
    for (auto& e : entorno) envp.push_back(e.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &acciones, nullptr, argv.data(), envp.data()) != 0) {
      std::abort();
    }
    posix_spawn_file_actions_destroy(&acciones);
    ::close(entrada[0]);
    ::close(salida[1]);
    escritura_ = ::fdopen(entrada[1], "w");
    lectura_ = ::fdopen(salida[0], "r");
  }
  SinVentana(const SinVentana&) = delete;
  SinVentana& operator=(const SinVentana&) = delete;
  ~SinVentana() { terminar(); }

  // Sends one line and gives the next line the host prints, parsed.
  nlohmann::json enviar(const std::string& linea) {
    std::fputs((linea + "\n").c_str(), escritura_);
    std::fflush(escritura_);
    return leer();
  }

  nlohmann::json llamar(const std::string& comando, const nlohmann::json& argumentos) {
    return enviar(
        nlohmann::json{{"id", ++id_}, {"comando", comando}, {"argumentos", argumentos}}.dump());
  }

  nlohmann::json leer() {
    std::string linea;
    int c;
    while ((c = std::fgetc(lectura_)) != EOF && c != '\n') linea.push_back(static_cast<char>(c));
    return linea.empty() ? nlohmann::json() : nlohmann::json::parse(linea);
  }

  // Closes the host's input and gives its exit status.
  int terminar() {
    if (escritura_ != nullptr) {
      std::fclose(escritura_);
      escritura_ = nullptr;
    }
    if (pid_ > 0) {
      ::waitpid(pid_, &estado_, 0);
      pid_ = 0;
      std::fclose(lectura_);
    }
    return estado_;
  }

 private:
  pid_t pid_ = 0;
  FILE* escritura_ = nullptr;
  FILE* lectura_ = nullptr;
  int id_ = 0;
  int estado_ = 0;
};

// A file's bytes as they are on disk.
inline std::string leer_archivo(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::stringstream texto;
  texto << archivo.rdbuf();
  return texto.str();
}

// Gives the reply, failing the test on an error.
inline nlohmann::json respuesta(const nlohmann::json& mensaje) {
  EXPECT_TRUE(mensaje.contains("respuesta")) << mensaje.dump();
  return mensaje.value("respuesta", nlohmann::json());
}

}  // namespace orvi::prueba
