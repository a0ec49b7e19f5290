#pragma once

#include <clocale>

#include <locale.h>

namespace orvi {

// While it lives, the calling thread formats and reads numbers as the "C" locale does (a point
// before the decimals), whatever the process's locale is or another thread sets it to. For C
// libraries that print numbers into file formats with printf.
class NumerosC {
 public:
  NumerosC();
  NumerosC(const NumerosC&) = delete;
  NumerosC& operator=(const NumerosC&) = delete;
  ~NumerosC();

 private:
  locale_t anterior_;
};

}  // namespace orvi
