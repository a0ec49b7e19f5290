#pragma once

#include <exception>
#include <mutex>

namespace orvi {

// A mutex around a value that is poisoned for good when an exception leaves a scope that
// holds it, so that no later user works on a value that a fault may have left half-changed.
template <class T>
class Cerrojo {
 public:
  class Guardia {
   public:
    explicit Guardia(Cerrojo& cerrojo)
        : cerrojo_(cerrojo), bloqueo_(cerrojo.mutex_), excepciones_(std::uncaught_exceptions()) {}
    Guardia(const Guardia&) = delete;
    Guardia& operator=(const Guardia&) = delete;
    ~Guardia() {
      if (std::uncaught_exceptions() > excepciones_) cerrojo_.envenenado_ = true;
    }

    bool envenenado() const { return cerrojo_.envenenado_; }
    T& operator*() { return cerrojo_.valor_; }
    T* operator->() { return &cerrojo_.valor_; }

   private:
    Cerrojo& cerrojo_;
    std::lock_guard<std::mutex> bloqueo_;
    int excepciones_;
  };

  explicit Cerrojo(T valor = T{}) : valor_(std::move(valor)) {}

  Guardia bloquear() { return Guardia(*this); }

 private:
  std::mutex mutex_;
  T valor_;
  bool envenenado_ = false;  // written and read only under mutex_
};

}  // namespace orvi
