#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "modelo/registros.hpp"
#include "plataforma/resultado.hpp"

namespace orvi {

// The one way every part of the program looks at jornadas, times and weekly slots.

// A read-only view of one jornada, borrowed from the Configuracion it describes.
struct VistaJornada {
  std::string_view nombre;
  std::span<const Hora> horas;
  std::span<const Recreo> recreos;
  std::optional<Uuid> id;  // nothing: the principal jornada
};

// The principal jornada first, then each OtraJornada in stored order. Never empty.
std::vector<VistaJornada> lista_jornadas(const Configuracion& configuracion);

// The principal jornada for no id; the first OtraJornada with that id; nothing otherwise.
std::optional<VistaJornada> buscar_jornada(const Configuracion& configuracion,
                                           const std::optional<Uuid>& id);

// The group's own jornada when it exists, else the principal one (also for an id that names no
// group). Never nothing. A group whose jornada was deleted follows the principal one wherever
// the program looks at it: every check of a group's jornada goes through here.
VistaJornada jornada_del_grupo(const Proyecto& proyecto, const Uuid& grupo_id);
// The same for a group record, stored or about to be, against `configuracion`.
VistaJornada jornada_del_grupo(const Configuracion& configuracion, const Grupo& grupo);

// Class days times the periods of the jornada; 0 for an id that names no jornada.
std::size_t franjas_por_semana(const Configuracion& configuracion,
                               const std::optional<Uuid>& jornada);

// Start and end, in minutes after midnight, of period `indice`; nothing when the index is out
// of range or a time does not read.
std::optional<std::pair<std::uint32_t, std::uint32_t>> minutos_de_hora(std::span<const Hora> horas,
                                                                       std::uint8_t indice);

// A time of day ("07:30", blanks around it allowed) in minutes after midnight.
Resultado<std::uint32_t> leer_hora(std::string_view texto);

// Checks one jornada and sorts its breaks; `sufijo` follows the word jornada or the period
// number in every message (empty for the principal jornada).
Resultado<> validar_jornada(std::span<const Hora> horas, std::vector<Recreo>& recreos,
                            std::string_view sufijo);

// Normalises (days sorted without repeats, names trimmed, breaks sorted) and checks a
// configuration before it is stored.
Resultado<> validar_configuracion(Configuracion& configuracion);

// Stable sort by despues_de.
void ordenar_recreos(std::vector<Recreo>& recreos);

}  // namespace orvi
