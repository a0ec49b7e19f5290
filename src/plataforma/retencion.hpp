#pragma once

#include <filesystem>
#include <optional>

namespace orvi {

// An exclusive hold on one file on disk, which every process that asks for a hold on the same
// file sees, by whatever name or link it reaches it. The system keeps it on an open
// descriptor, so it goes when the hold is dropped or when the process ends, however it ends: a
// crash or a kill never leaves a file that no one can hold again. It binds only those who ask
// for it; any program may still read or replace the file.
class Retencion {
 public:
  // Holds nothing.
  Retencion() = default;
  Retencion(Retencion&& otra) noexcept;
  Retencion& operator=(Retencion&& otra) noexcept;
  Retencion(const Retencion&) = delete;
  Retencion& operator=(const Retencion&) = delete;
  ~Retencion();

  // Holds the regular file that `ruta` names now, following links. A file that `propia`
  // already holds is shared with it, so a process never stands in its own way. Nothing when
  // another hold has it. A hold that cannot be had at all (no such file, no regular file, a
  // file system without holds) is an empty one: reading the file will tell what is wrong.
  static std::optional<Retencion> tomar(const std::filesystem::path& ruta, const Retencion& propia);

  // Holds the file open at `descriptor`, which the caller keeps and may close: a file it has
  // just created, before it takes the place of another. Empty when it cannot be held.
  static Retencion del_descriptor(int descriptor);

  bool vacia() const { return archivo_ < 0; }

 private:
  explicit Retencion(int archivo) : archivo_(archivo) {}
  void soltar();

  int archivo_ = -1;
};

}  // namespace orvi
