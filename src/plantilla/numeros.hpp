#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvi {

// How the template carries numbers: a cell's number is read back as a text, and a text is
// written as a number only when that text is what would be read back. So every text returns
// as it was written, whichever program saved the workbook in between: 10 stays 10, while 007,
// 1.10, 1e3, NaN and INF, which would come back as 7, 1.1, 1000 or not at all, stay texts.

// Whole numbers in plain digits (10, -3), others in the shortest form that reads back as the
// same number (1.5).
std::string texto_de_numero(double numero);

// The number that `texto` is written as, when it has one that reads back as `texto` itself.
std::optional<double> numero_que_vuelve(std::string_view texto);

}  // namespace orvi
