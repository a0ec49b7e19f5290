/*
 * Reads JSON values at a cursor from two kinds of source: FuenteTexto walks raw text, and
 * FuenteValor looks into a tree that nlohmann::json already holds. In the text source posicion_ is
 * the state that moves: tipo() peeks at the next value, the caller picks the reader that fits, or
 * saltar() or descripcion() to use the value up, and terminar() checks that nothing is left over.
 * Its errors carry the line and column of posicion_, and a failed read is not rewound. The tree
 * source answers from actual_, which the container loops in the header move and put back.
 */
#include "modelo/json_fuentes.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "plataforma/unicode.hpp"

namespace orvi {
namespace {

bool es_cifra(char c) { return c >= '0' && c <= '9'; }

// Writes the shortest digits that read back as the same double, never in exponent form: 1e3 comes
// out as `1000.0`.
std::string formato_flotante(double valor) {
  if (std::isnan(valor)) return "NaN";
  if (std::isinf(valor)) return valor < 0 ? "-inf" : "inf";
  // Fixed notation runs long: the largest double has 309 digits and the smallest needs 324 places
  // after the point. Both fit in 400 bytes, so the error code of to_chars is not looked at.
  char cifras[400];
  const auto fin =
      std::to_chars(cifras, cifras + sizeof cifras, valor, std::chars_format::fixed).ptr;
  std::string texto(cifras, fin);
  // to_chars gives a whole value without a point (2.0 becomes `2`); the suffix keeps it apart from
  // an integer in messages.
  if (texto.find('.') == std::string::npos) texto += ".0";
  return texto;
}

}  // namespace

std::string describir_cadena(std::string_view texto) {
  std::string descripcion = "string \"";
  for (const char c : texto) {
    switch (c) {
      case '"':
        descripcion += "\\\"";
        break;
      case '\\':
        descripcion += "\\\\";
        break;
      case '\n':
        descripcion += "\\n";
        break;
      case '\r':
        descripcion += "\\r";
        break;
      case '\t':
        descripcion += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          descripcion += fmt::format("\\u{{{:x}}}", static_cast<unsigned>(c));
        } else {
          descripcion.push_back(c);
        }
    }
  }
  descripcion.push_back('"');
  return descripcion;
}

// entero decides which fields count: magnitud and negativo for an integer, valor for the rest.
std::string describir_numero(const Numero& numero) {
  if (!numero.entero) return fmt::format("floating point `{}`", formato_flotante(numero.valor));
  return fmt::format("integer `{}{}`", numero.negativo ? "-" : "", numero.magnitud);
}

// ---- FuenteTexto ----

void FuenteTexto::espacios() {
  while (posicion_ < texto_.size()) {
    const char c = texto_[posicion_];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
    ++posicion_;
  }
}

// Leaves the cursor alone when the next character is not `c` or the text has ended, so calls can
// be chained as alternatives.
bool FuenteTexto::tomar(char c) {
  if (posicion_ < texto_.size() && texto_[posicion_] == c) {
    ++posicion_;
    return true;
  }
  return false;
}

tl::unexpected<std::string> FuenteTexto::error_sintaxis(std::string_view que) const {
  std::size_t linea = 1;
  std::size_t columna = 1;
  for (std::size_t i = 0; i < posicion_ && i < texto_.size(); ++i) {
    if (texto_[i] == '\n') {
      ++linea;
      columna = 1;
    } else {
      ++columna;
    }
  }
  if (posicion_ >= texto_.size()) {
    return fallo("EOF while parsing, expected {} at line {} column {}", que, linea, columna);
  }
  return fallo("expected {} at line {} column {}", que, linea, columna);
}

// Consumes nothing but white space, so it may be called again before the value is read. One
// character decides the kind: `tru` passes as a boolean here and is refused by booleano().
Resultado<TipoJson> FuenteTexto::tipo() {
  espacios();
  if (posicion_ >= texto_.size()) return error_sintaxis("value");
  switch (texto_[posicion_]) {
    case '{':
      return TipoJson::objeto;
    case '[':
      return TipoJson::arreglo;
    case '"':
      return TipoJson::cadena;
    case 't':
    case 'f':
      return TipoJson::booleano;
    case 'n':
      return TipoJson::nulo;
    default:
      if (texto_[posicion_] == '-' || es_cifra(texto_[posicion_])) return TipoJson::numero;
      return error_sintaxis("value");
  }
}

// Copies ordinary bytes in runs. `desde` marks the start of the run not yet copied, which is
// flushed before an escape and at the closing quote.
Resultado<std::string> FuenteTexto::cadena() {
  espacios();
  if (!tomar('"')) return error_sintaxis("string");
  std::string resultado;
  std::size_t desde = posicion_;
  // Gives the value of four hexadecimal digits, `00e9` being 233, or -1 with the cursor unmoved.
  auto cuatro_cifras = [&]() -> int {
    if (texto_.size() - posicion_ < 4) return -1;
    int valor = 0;
    for (int i = 0; i < 4; ++i) {
      const int cifra = valor_hexadecimal(texto_[posicion_ + static_cast<std::size_t>(i)]);
      if (cifra < 0) return -1;
      valor = valor * 16 + cifra;
    }
    posicion_ += 4;
    return valor;
  };
  while (posicion_ < texto_.size()) {
    const auto c = static_cast<unsigned char>(texto_[posicion_]);
    if (c == '"') {
      resultado.append(texto_.substr(desde, posicion_ - desde));
      ++posicion_;
      return resultado;
    }
    if (c < 0x20) return error_sintaxis("escaped control character");
    if (c != '\\') {
      ++posicion_;
      continue;
    }
    resultado.append(texto_.substr(desde, posicion_ - desde));
    ++posicion_;
    if (posicion_ >= texto_.size()) break;
    const char escape = texto_[posicion_++];
    switch (escape) {
      case '"':
        resultado.push_back('"');
        break;
      case '\\':
        resultado.push_back('\\');
        break;
      case '/':
        resultado.push_back('/');
        break;
      case 'b':
        resultado.push_back('\b');
        break;
      case 'f':
        resultado.push_back('\f');
        break;
      case 'n':
        resultado.push_back('\n');
        break;
      case 'r':
        resultado.push_back('\r');
        break;
      case 't':
        resultado.push_back('\t');
        break;
      case 'u': {
        const int alto = cuatro_cifras();
        if (alto < 0) return error_sintaxis("four hexadecimal digits");
        char32_t caracter = static_cast<char32_t>(alto);
        // A character above U+FFFF takes two escapes, high half first, so a low half met here has
        // nothing to pair with.
        if (alto >= 0xdc00 && alto <= 0xdfff) return error_sintaxis("a leading surrogate");
        if (alto >= 0xd800 && alto <= 0xdbff) {
          if (!tomar('\\') || !tomar('u')) return error_sintaxis("a trailing surrogate");
          const int bajo = cuatro_cifras();
          if (bajo < 0xdc00 || bajo > 0xdfff) return error_sintaxis("a trailing surrogate");
          caracter = 0x10000 + ((static_cast<char32_t>(alto) - 0xd800) << 10) +
                     (static_cast<char32_t>(bajo) - 0xdc00);
        }
        escribir_caracter(caracter, resultado);
        break;
      }
      default:
        return error_sintaxis("a valid escape");
    }
    // The next run starts after the escape; otherwise the escape's own characters would be copied
    // as well.
    desde = posicion_;
  }
  return error_sintaxis("`\"`");
}

// Checks a string without building it. The cursor must be on the opening quote, which is stepped
// over untested because the callers have just seen it.
Resultado<> FuenteTexto::saltar_cadena() {
  ++posicion_;  // the opening quote
  while (posicion_ < texto_.size()) {
    const auto c = static_cast<unsigned char>(texto_[posicion_++]);
    if (c == '"') return {};
    if (c < 0x20) return error_sintaxis("escaped control character");
    if (c != '\\') continue;
    if (posicion_ >= texto_.size()) break;
    const char escape = texto_[posicion_++];
    if (escape == 'u') {
      // A passed-over text need only be well-formed: a lone surrogate is no fault here.
      for (int i = 0; i < 4; ++i) {
        if (posicion_ >= texto_.size() || valor_hexadecimal(texto_[posicion_++]) < 0) {
          return error_sintaxis("four hexadecimal digits");
        }
      }
    } else if (std::string_view("\"\\/bfnrt").find(escape) == std::string_view::npos) {
      return error_sintaxis("a valid escape");
    }
  }
  return error_sintaxis("`\"`");
}

Resultado<Numero> FuenteTexto::numero() {
  espacios();
  const std::size_t inicio = posicion_;
  Numero numero;
  numero.negativo = tomar('-');
  if (posicion_ >= texto_.size() || !es_cifra(texto_[posicion_])) return error_sintaxis("digit");
  bool desborda = false;
  // A leading zero stands alone: in `012` the number ends after the 0, and the 1 stays at the
  // cursor, where the caller finds no separator.
  if (texto_[posicion_] == '0') {
    ++posicion_;
  } else {
    while (posicion_ < texto_.size() && es_cifra(texto_[posicion_])) {
      const auto cifra = static_cast<std::uint64_t>(texto_[posicion_++] - '0');
      // Tested before multiplying, since unsigned arithmetic wraps silently. After
      // 1844674407370955161 a 5 still fits, giving the 64-bit maximum, and a 6 does not.
      if (numero.magnitud > (std::numeric_limits<std::uint64_t>::max() - cifra) / 10) {
        desborda = true;
      } else {
        numero.magnitud = numero.magnitud * 10 + cifra;
      }
    }
  }
  if (tomar('.')) {
    numero.entero = false;
    if (posicion_ >= texto_.size() || !es_cifra(texto_[posicion_])) return error_sintaxis("digit");
    while (posicion_ < texto_.size() && es_cifra(texto_[posicion_])) ++posicion_;
  }
  if (tomar('e') || tomar('E')) {
    numero.entero = false;
    if (!tomar('+')) tomar('-');
    if (posicion_ >= texto_.size() || !es_cifra(texto_[posicion_])) return error_sintaxis("digit");
    while (posicion_ < texto_.size() && es_cifra(texto_[posicion_])) ++posicion_;
  }
  // A whole number beyond 64 bits counts as one written with an exponent.
  constexpr auto mayor_negativo = std::uint64_t{1} << 63;
  // The negative side ends at -2^63, the lowest int64: -9223372036854775808 stays an integer and
  // the next one down becomes a double.
  if (numero.entero && (desborda || (numero.negativo && numero.magnitud > mayor_negativo))) {
    numero.entero = false;
  }
  if (numero.entero) {
    // `-0` becomes plain zero, or leer_entero() would refuse it as negative.
    if (numero.magnitud == 0) numero.negativo = false;
    return numero;
  }
  // The stretch is read again from its sign. The grammar was checked above, so from_chars meets
  // none of the other forms it knows, such as `inf`.
  const char* primero = texto_.data() + inicio;
  const auto [fin, error] = std::from_chars(primero, texto_.data() + posicion_, numero.valor);
  if (error == std::errc::result_out_of_range) {
    numero.valor = numero.negativo ? -HUGE_VAL : HUGE_VAL;
  }
  return numero;
}

Resultado<bool> FuenteTexto::booleano() {
  espacios();
  // substr cuts short at the end of the text, so a truncated word simply compares unequal.
  if (texto_.substr(posicion_, 4) == "true") {
    posicion_ += 4;
    return true;
  }
  if (texto_.substr(posicion_, 5) == "false") {
    posicion_ += 5;
    return false;
  }
  return error_sintaxis("value");
}

Resultado<> FuenteTexto::nulo() {
  espacios();
  if (texto_.substr(posicion_, 4) != "null") return error_sintaxis("value");
  posicion_ += 4;
  return {};
}

// The cursor must be on a character that saltar() has accepted: the end is not tested, and what is
// not listed here is read as a number.
Resultado<> FuenteTexto::saltar_escalar() {
  switch (texto_[posicion_]) {
    case '"':
      return saltar_cadena();
    case 't':
    case 'f':
      return booleano().map([](bool) {});
    case 'n':
      return nulo();
    default:
      return numero().map([](const Numero&) {});
  }
}

// Each turn of the outer loop takes one value, and `cerrado` tells whether it is complete. In
// `[1,{}]` the bracket is pushed, 1 ends and the comma starts a new turn, `{}` is complete at
// once, `]` pops, and the empty stack ends the work.
Resultado<> FuenteTexto::saltar() {
  std::vector<char> abiertos;  // '{' or '[' of each open container, innermost last
  for (;;) {
    // A value starts here.
    espacios();
    if (posicion_ >= texto_.size()) return error_sintaxis("value");
    const char c = texto_[posicion_];
    bool cerrado = true;
    if (c == '{' || c == '[') {
      ++posicion_;
      espacios();
      // An empty container is complete here. After a comma there is no such test, so `[1,]` is
      // refused for want of a value.
      if (!tomar(c == '{' ? '}' : ']')) {
        abiertos.push_back(c);
        cerrado = false;
      }
    } else if (c == '"' || c == 't' || c == 'f' || c == 'n' || c == '-' || es_cifra(c)) {
      if (auto escalar = saltar_escalar(); !escalar) return escalar;
    } else {
      return error_sintaxis("value");
    }
    // A value has ended: close what it ends, then find where the next value starts.
    while (cerrado) {
      if (abiertos.empty()) return {};
      espacios();
      if (tomar(',')) {
        cerrado = false;
      } else if (tomar(abiertos.back() == '{' ? '}' : ']')) {
        abiertos.pop_back();
      } else {
        return error_sintaxis("`,` or a closing bracket");
      }
    }
    if (!abiertos.empty() && abiertos.back() == '{') {
      espacios();
      if (posicion_ >= texto_.size() || texto_[posicion_] != '"') return error_sintaxis("key");
      if (auto clave = saltar_cadena(); !clave) return clave;
      espacios();
      if (!tomar(':')) return error_sintaxis("`:`");
    }
  }
}

// Uses the value up. A container is checked to its end, so a syntax error inside it is returned
// instead of the description.
Resultado<std::string> FuenteTexto::descripcion() {
  auto clase = tipo();
  if (!clase) return fallo(std::move(clase.error()));
  switch (*clase) {
    case TipoJson::nulo:
      return nulo().map([] { return std::string("null"); });
    case TipoJson::booleano:
      return booleano().map([](bool b) { return fmt::format("boolean `{}`", b); });
    case TipoJson::numero:
      return numero().map(describir_numero);
    case TipoJson::cadena:
      return cadena().map([](const std::string& t) { return describir_cadena(t); });
    case TipoJson::arreglo:
      return saltar().map([] { return std::string("sequence"); });
    case TipoJson::objeto:
      return saltar().map([] { return std::string("map"); });
  }
  return error_sintaxis("value");
}

Resultado<> FuenteTexto::terminar() {
  espacios();
  if (posicion_ != texto_.size()) return error_sintaxis("end of text");
  return {};
}

// ---- FuenteValor ----

Resultado<TipoJson> FuenteValor::tipo() const {
  switch (actual_->type()) {
    case nlohmann::json::value_t::null:
      return TipoJson::nulo;
    case nlohmann::json::value_t::boolean:
      return TipoJson::booleano;
    case nlohmann::json::value_t::string:
      return TipoJson::cadena;
    case nlohmann::json::value_t::array:
      return TipoJson::arreglo;
    case nlohmann::json::value_t::object:
      return TipoJson::objeto;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return TipoJson::numero;
    case nlohmann::json::value_t::discarded:
      return fallo("duplicate field `{}`", clave_);
    default:
      return fallo("invalid type: binary data");
  }
}

Resultado<Numero> FuenteValor::numero() const {
  Numero numero;
  // nlohmann counts unsigned values as integers too, so this test comes first; read as int64,
  // values from 2^63 up would turn negative.
  if (actual_->is_number_unsigned()) {
    numero.magnitud = actual_->get<std::uint64_t>();
  } else if (actual_->is_number_integer()) {
    const auto valor = actual_->get<std::int64_t>();
    numero.negativo = valor < 0;
    // Negating in unsigned arithmetic also works for the lowest int64, whose opposite does not fit
    // in int64: it gives 2^63, as -5 gives 5.
    numero.magnitud = numero.negativo ? std::uint64_t{0} - static_cast<std::uint64_t>(valor)
                                      : static_cast<std::uint64_t>(valor);
  } else {
    numero.entero = false;
    numero.valor = actual_->get<double>();
  }
  return numero;
}

Resultado<std::string> FuenteValor::descripcion() const {
  switch (actual_->type()) {
    case nlohmann::json::value_t::null:
      return std::string("null");
    case nlohmann::json::value_t::boolean:
      return fmt::format("boolean `{}`", actual_->get<bool>());
    case nlohmann::json::value_t::string:
      return describir_cadena(actual_->get_ref<const std::string&>());
    case nlohmann::json::value_t::array:
      return std::string("sequence");
    case nlohmann::json::value_t::object:
      return std::string("map");
    default:
      // Relies on an earlier successful tipo(), which turns discarded and binary values away, so
      // that what arrives here is a number.
      return numero().map(describir_numero);
  }
}

}  // namespace orvi
