#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace orvi::prueba {

// While it lives, this process and the processes it starts get a limit on the size of the files
// they write, and a write past it fails with the system's text instead of ending them: a disk
// that fills up at that size, for those processes alone.
class DiscoQueSeLlena {
 public:
  explicit DiscoQueSeLlena(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &antes_);
    const rlimit limite{bytes, antes_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    senal_ = ::signal(SIGXFSZ, SIG_IGN);
  }
  DiscoQueSeLlena(const DiscoQueSeLlena&) = delete;
  DiscoQueSeLlena& operator=(const DiscoQueSeLlena&) = delete;
  ~DiscoQueSeLlena() {
    ::setrlimit(RLIMIT_FSIZE, &antes_);
    ::signal(SIGXFSZ, senal_);
  }

 private:
  rlimit antes_{};
  void (*senal_)(int) = nullptr;
};

}  // namespace orvi::prueba
