#include "plataforma/numeros_c.hpp"

#include <cstdlib>

namespace orvi {
namespace {

locale_t locale_c() {
  // Made once and never freed: every thread may be using it.
  static const locale_t c = [] {
    const locale_t nuevo = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (nuevo == static_cast<locale_t>(nullptr)) std::abort();  // "C" always exists
    return nuevo;
  }();
  return c;
}

}  // namespace

NumerosC::NumerosC() : anterior_(::uselocale(locale_c())) {}

NumerosC::~NumerosC() { ::uselocale(anterior_); }

}  // namespace orvi
