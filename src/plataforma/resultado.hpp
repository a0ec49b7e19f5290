#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>
#include <tl/expected.hpp>

namespace orvi {

// The one error convention of the program: a value, or one text for the user.
template <class T = void>
using Resultado = tl::expected<T, std::string>;

inline tl::unexpected<std::string> fallo(std::string texto) {
  return tl::unexpected<std::string>(std::move(texto));
}

template <class A0, class... A>
tl::unexpected<std::string> fallo(fmt::format_string<A0, A...> forma, A0&& a0, A&&... a) {
  return tl::unexpected<std::string>(
      fmt::format(forma, std::forward<A0>(a0), std::forward<A>(a)...));
}

}  // namespace orvi
