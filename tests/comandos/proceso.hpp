#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace orvi::prueba {

// The windowless host as the page's tests drive it: one message a line in, one a line out.
// Given, `datos` is its XDG_DATA_HOME, `carpeta` its working folder and `memoria` the address
// space, in bytes, that it may grow to.
class SinVentana {
 public:
  explicit SinVentana(const std::vector<std::string>& argumentos = {},
                      const std::filesystem::path& datos = {},
                      const std::filesystem::path& carpeta = {}, std::size_t memoria = 0) {
    int entrada[2];
    int salida[2];
    // Closed on exec, so that a second host started meanwhile never keeps this one's input
    // open, and this one sees its end when the test closes it; the host's own copies are the
    // duplicates below, which stay open.
    if (::pipe2(entrada, O_CLOEXEC) != 0 || ::pipe2(salida, O_CLOEXEC) != 0) std::abort();
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, entrada[0], 0);
    posix_spawn_file_actions_adddup2(&acciones, salida[1], 1);
    posix_spawn_file_actions_addclose(&acciones, entrada[1]);
    posix_spawn_file_actions_addclose(&acciones, salida[0]);
    if (!carpeta.empty()) {
      posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
    }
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
    // Set before the first message is sent: until then the host only waits for its input.
    if (memoria > 0) {
      const rlimit limite{memoria, memoria};
      if (::prlimit(pid_, RLIMIT_AS, &limite, nullptr) != 0) std::abort();
    }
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
    escribir(linea);
    return leer();
  }

  // Sends a command and gives its reply; events and other replies that come first are kept.
  nlohmann::json llamar(const std::string& comando, const nlohmann::json& argumentos) {
    return esperar(pedir(comando, argumentos));
  }

  // Sends a command without waiting for its reply; gives its id.
  int pedir(const std::string& comando, const nlohmann::json& argumentos) {
    escribir(
        nlohmann::json{{"id", ++id_}, {"comando", comando}, {"argumentos", argumentos}}.dump());
    return id_;
  }

  // The reply to the command `id`, read when it has not come yet. Events read meanwhile go to
  // `eventos`; an empty value when the host ends first.
  nlohmann::json esperar(int id) {
    for (;;) {
      if (const auto hallada = respuestas_.find(id); hallada != respuestas_.end()) {
        auto respuesta = std::move(hallada->second);
        respuestas_.erase(hallada);
        return respuesta;
      }
      if (!guardar_siguiente()) return {};
    }
  }

  // Reads until `n` events have come in all; false when the host ends first.
  bool esperar_eventos(std::size_t n) {
    while (eventos.size() < n) {
      if (!guardar_siguiente()) return false;
    }
    return true;
  }

  std::vector<nlohmann::json> eventos;
  std::vector<nlohmann::json> ultimas;

  // The host's process, to signal it.
  pid_t pid() const { return pid_; }

  nlohmann::json leer() {
    std::string linea;
    int c;
    while ((c = std::fgetc(lectura_)) != EOF && c != '\n') linea.push_back(static_cast<char>(c));
    return linea.empty() ? nlohmann::json() : nlohmann::json::parse(linea);
  }

  // Closes the host's input, waits for it to end and gives its exit status. What it prints
  // until then is kept in `ultimas`, read as it comes so that the host never waits on a full
  // pipe.
  int terminar() {
    if (pid_ > 0 && escritura_ != nullptr) {
      std::ifstream estado("/proc/" + std::to_string(pid_) + "/status");
      for (std::string linea; std::getline(estado, linea);) {
        if (linea.rfind("VmHWM:", 0) == 0) memoria_maxima_ = std::stod(linea.substr(6)) / 1024;
      }
    }
    if (escritura_ != nullptr) {
      std::fclose(escritura_);
      escritura_ = nullptr;
    }
    if (pid_ > 0) {
      std::string linea;
      for (int c; (c = std::fgetc(lectura_)) != EOF;) {
        if (c != '\n') {
          linea.push_back(static_cast<char>(c));
        } else if (!linea.empty()) {
          ultimas.push_back(nlohmann::json::parse(linea));
          linea.clear();
        }
      }
      ::waitpid(pid_, &estado_, 0);
      pid_ = 0;
      std::fclose(lectura_);
    }
    return estado_;
  }

  // The most memory the host's own program held, in MiB, as terminar found it. Not the
  // children's figure of getrusage: that keeps the most of every host this process ever
  // waited for, and counts this process's memory that a host shared before it ran its own.
  double memoria_maxima() const { return memoria_maxima_; }

 private:
  // Reads one message into `eventos` or the replies waiting; false when the host has ended.
  bool guardar_siguiente() {
    auto mensaje = leer();
    if (mensaje.is_null()) return false;
    if (mensaje.contains("evento")) {
      eventos.push_back(std::move(mensaje));
    } else {
      const int id = mensaje.value("id", 0);
      respuestas_[id] = std::move(mensaje);
    }
    return true;
  }

  void escribir(const std::string& linea) {
    std::fputs((linea + "\n").c_str(), escritura_);
    std::fflush(escritura_);
  }

  std::map<int, nlohmann::json> respuestas_;
  pid_t pid_ = 0;
  FILE* escritura_ = nullptr;
  FILE* lectura_ = nullptr;
  int id_ = 0;
  int estado_ = 0;
  double memoria_maxima_ = 0;
};

// A file's bytes as they are on disk.
inline std::string leer_archivo(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::stringstream texto;
  texto << archivo.rdbuf();
  return texto.str();
}

// Writes `texto` as the whole of the file, as another program would.
inline void escribir(const std::filesystem::path& ruta, std::string_view texto) {
  std::ofstream(ruta, std::ios::binary | std::ios::trunc) << texto;
}

// The names in a folder.
inline std::set<std::string> nombres(const std::filesystem::path& carpeta) {
  std::set<std::string> encontrados;
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
    encontrados.insert(entrada.path().filename().string());
  return encontrados;
}

// Every file under the folder with its bytes, to see that nothing was written.
inline std::map<std::string, std::string> contenido(const std::filesystem::path& carpeta) {
  std::map<std::string, std::string> archivos;
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(carpeta)) {
    if (entrada.is_regular_file()) archivos[entrada.path().string()] = leer_archivo(entrada);
  }
  return archivos;
}

// What a file holds, as JSON; a discarded value when it is not JSON at all.
inline nlohmann::json proyecto_en(const std::filesystem::path& ruta) {
  return nlohmann::json::parse(leer_archivo(ruta), nullptr, false);
}

// Gives the reply, failing the test on an error.
inline nlohmann::json respuesta(const nlohmann::json& mensaje) {
  EXPECT_TRUE(mensaje.contains("respuesta")) << mensaje.dump();
  return mensaje.value("respuesta", nlohmann::json());
}

}  // namespace orvi::prueba
