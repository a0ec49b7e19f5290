#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvi {

// A message from the page, parsed into a value strictly by RFC 8259 and without recursion (a
// million nested brackets cost a loop). A key given twice in one object keeps its first place
// but holds the discarded value, which the readers refuse as a duplicate field wherever they
// read it (modelo/json_fuentes.hpp); no value holds one otherwise.
//
// Memory. Parsing may run out of it: std::bad_alloc is then thrown, and what had been built is
// freed already. Freeing a value takes no memory, where the library's own destructor needs room
// in proportion to a container's size; so a message that used up the memory can still be
// answered, and the next one read.
class Mensaje {
 public:
  Mensaje() = default;
  Mensaje(const Mensaje&) = delete;
  Mensaje& operator=(const Mensaje&) = delete;
  ~Mensaje();

  // Parses `texto` in place of the value held; false, holding null, when it is not JSON.
  bool analizar(std::string_view texto);
  const nlohmann::json& valor() const { return valor_; }

 private:
  nlohmann::json valor_;
  std::vector<nlohmann::json*> camino_;  // room for a walk down the value's whole depth
};

}  // namespace orvi
