/*
 * Declares, as compile-time constants, the JSON names of three enumerations and the forms of the
 * program's records. The writer walks the fields of a form in order, so the order of the arguments
 * here is the key order of the output. Only an omitible field can be missing from written JSON;
 * the other kinds of presence matter when reading. A form settles which keys must be there, not
 * whether times and breaks agree: validar_configuracion and validar_jornada check that.
 */
#pragma once

#include <array>
#include <string_view>

#include "modelo/forma.hpp"
#include "modelo/registros.hpp"

namespace orvi {

using namespace std::string_view_literals;

// The writer indexes this array with the enumerator's number, so the names must follow the order
// of the enumerators in Dia. Swapping two names would still compile but would change the meaning
// of stored days.
template <>
inline constexpr auto variantes<Dia> = std::array{
    "lunes"sv, "martes"sv, "miercoles"sv, "jueves"sv, "viernes"sv, "sabado"sv, "domingo"sv};
// One name per enumerator, in enumerator order; the writer's indexing has no bounds check, so a
// new enumerator needs its name here too.
template <>
inline constexpr auto variantes<Preferencia> =
    std::array{"ninguna"sv, "temprano"sv, "tarde"sv, "no_primera"sv, "no_ultima"sv};
// The same index picks the alternative of Elemento that leer_datos parses: "grupo" stands at index
// 3, so its record is read as the alternative at index 3.
template <>
inline constexpr auto variantes<TipoElemento> = std::array{
    "sede"sv, "area"sv, "asignatura"sv, "grupo"sv, "docente"sv, "aula"sv, "asignacion"sv};

// tamsa_id may be absent on reading, yet the writer still puts out its key, because con_defecto
// fields are not omitted.
template <>
inline constexpr auto forma<Institucion> = registro("Institucion",
                                                    con_defecto("tamsa_id", &Institucion::tamsa_id),
                                                    obligatorio("nombre", &Institucion::nombre));

template <>
inline constexpr auto forma<AnioLectivo> = registro("AnioLectivo",
                                                    con_defecto("tamsa_id", &AnioLectivo::tamsa_id),
                                                    obligatorio("nombre", &AnioLectivo::nombre));

// Both times are plain text at this stage. A malformed one passes the form and is refused when
// validar_jornada parses it with leer_hora.
template <>
inline constexpr auto forma<Hora> = registro("Hora", obligatorio("inicio", &Hora::inicio),
                                             obligatorio("fin", &Hora::fin));

// despues_de counts periods from 1: the value 2 puts the break between horas[1] and horas[2].
template <>
inline constexpr auto forma<Recreo> = registro("Recreo",
                                               obligatorio("despues_de", &Recreo::despues_de),
                                               obligatorio("inicio", &Recreo::inicio),
                                               obligatorio("fin", &Recreo::fin));

// Unlike the principal jornada, these have no default name: the key must be present, and
// validar_configuracion also passes the name through exigir_texto.
template <>
inline constexpr auto forma<OtraJornada> = registro("OtraJornada",
                                                    obligatorio("id", &OtraJornada::id),
                                                    obligatorio("nombre", &OtraJornada::nombre),
                                                    obligatorio("horas", &OtraJornada::horas),
                                                    con_defecto("recreos", &OtraJornada::recreos));

// The default text applies when the key nombre_jornada is absent; a blank name that is present
// gets the same words in validar_configuracion, so the two literals must change together. An empty
// list of dias or horas satisfies obligatorio, which asks only for the key, and is refused by the
// validation.
template <>
inline constexpr auto forma<Configuracion> = registro(
    "Configuracion", obligatorio("dias", &Configuracion::dias),
    obligatorio("horas", &Configuracion::horas), con_defecto("recreos", &Configuracion::recreos),
    con_defecto("nombre_jornada", &Configuracion::nombre_jornada, "Jornada principal"),
    con_defecto("otras_jornadas", &Configuracion::otras_jornadas));

template <>
inline constexpr auto forma<Sede> = registro("Sede", obligatorio("id", &Sede::id),
                                             con_defecto("tamsa_id", &Sede::tamsa_id),
                                             obligatorio("nombre", &Sede::nombre));

template <>
inline constexpr auto forma<Area> = registro("Area", obligatorio("id", &Area::id),
                                             con_defecto("tamsa_id", &Area::tamsa_id),
                                             obligatorio("nombre", &Area::nombre));

// area_id is the one opcional field in these forms: an object may leave it out, an array may not.
// Its key is written even when it holds nothing.
template <>
inline constexpr auto forma<Asignatura> = registro(
    "Asignatura", obligatorio("id", &Asignatura::id),
    con_defecto("tamsa_id", &Asignatura::tamsa_id), opcional("area_id", &Asignatura::area_id),
    obligatorio("nombre", &Asignatura::nombre),
    obligatorio("abreviatura", &Asignatura::abreviatura), obligatorio("color", &Asignatura::color),
    con_defecto("aulas_especiales", &Asignatura::aulas_especiales),
    con_defecto("preferencia", &Asignatura::preferencia));

// A group without jornada_id follows the principal jornada; jornada_del_grupo gives the same
// answer for an id that matches no stored jornada.
template <>
inline constexpr auto forma<Grupo> = registro(
    "Grupo", obligatorio("id", &Grupo::id), con_defecto("tamsa_id", &Grupo::tamsa_id),
    obligatorio("sede_id", &Grupo::sede_id), obligatorio("grado", &Grupo::grado),
    con_defecto("grado_tamsa_id", &Grupo::grado_tamsa_id), obligatorio("nombre", &Grupo::nombre),
    con_defecto("aula_id", &Grupo::aula_id), con_defecto("jornada_id", &Grupo::jornada_id));

// jornada is the one omitible field: when it holds nothing, the slot is written with dia and hora
// alone.
template <>
inline constexpr auto forma<Franja> = registro("Franja", obligatorio("dia", &Franja::dia),
                                               obligatorio("hora", &Franja::hora),
                                               omitible("jornada", &Franja::jornada));

template <>
inline constexpr auto forma<Docente> = registro(
    "Docente", obligatorio("id", &Docente::id), con_defecto("tamsa_id", &Docente::tamsa_id),
    obligatorio("nombres", &Docente::nombres), obligatorio("apellidos", &Docente::apellidos),
    obligatorio("abreviatura", &Docente::abreviatura),
    con_defecto("no_disponible", &Docente::no_disponible), con_defecto("evitar", &Docente::evitar),
    con_defecto("max_horas_dia", &Docente::max_horas_dia));

template <>
inline constexpr auto forma<Aula> = registro("Aula", obligatorio("id", &Aula::id),
                                             con_defecto("tamsa_id", &Aula::tamsa_id),
                                             obligatorio("sede_id", &Aula::sede_id),
                                             obligatorio("nombre", &Aula::nombre),
                                             obligatorio("especial", &Aula::especial));

template <>
inline constexpr auto forma<Asignacion> =
    registro("Asignacion", obligatorio("id", &Asignacion::id),
             con_defecto("tamsa_id", &Asignacion::tamsa_id),
             obligatorio("asignatura_id", &Asignacion::asignatura_id),
             obligatorio("grupo_id", &Asignacion::grupo_id),
             obligatorio("docente_id", &Asignacion::docente_id),
             obligatorio("intensidad_horaria", &Asignacion::intensidad_horaria),
             obligatorio("max_horas_dia", &Asignacion::max_horas_dia),
             obligatorio("horas_dobles", &Asignacion::horas_dobles),
             con_defecto("grupos_extra", &Asignacion::grupos_extra),
             con_defecto("docentes_extra", &Asignacion::docentes_extra));

// A class without aula_id or fijada is accepted, and those members then take their
// value-initialised state.
template <>
inline constexpr auto forma<Clase> = registro("Clase", obligatorio("id", &Clase::id),
                                              obligatorio("asignacion_id", &Clase::asignacion_id),
                                              obligatorio("dia", &Clase::dia),
                                              obligatorio("hora", &Clase::hora),
                                              con_defecto("aula_id", &Clase::aula_id),
                                              con_defecto("fijada", &Clase::fijada));

// The lists may be absent, so a project holding only version, institucion, anio_lectivo and
// configuracion still reads, with every list empty.
template <>
inline constexpr auto forma<Proyecto> = registro(
    "Proyecto", obligatorio("version", &Proyecto::version),
    obligatorio("institucion", &Proyecto::institucion),
    obligatorio("anio_lectivo", &Proyecto::anio_lectivo),
    obligatorio("configuracion", &Proyecto::configuracion), con_defecto("sedes", &Proyecto::sedes),
    con_defecto("areas", &Proyecto::areas), con_defecto("asignaturas", &Proyecto::asignaturas),
    con_defecto("grupos", &Proyecto::grupos), con_defecto("docentes", &Proyecto::docentes),
    con_defecto("aulas", &Proyecto::aulas), con_defecto("asignaciones", &Proyecto::asignaciones),
    con_defecto("horario", &Proyecto::horario));

template <>
inline constexpr auto forma<PlanRecreo> = registro("PlanRecreo",
                                                   obligatorio("despues_de",
                                                               &PlanRecreo::despues_de),
                                                   obligatorio("duracion", &PlanRecreo::duracion));

// recreos is obligatorio here, unlike in Configuracion, so a plan without breaks must still carry
// the key.
template <>
inline constexpr auto forma<PlanJornada> =
    registro("PlanJornada", obligatorio("inicio", &PlanJornada::inicio),
             obligatorio("duracion_hora", &PlanJornada::duracion_hora),
             obligatorio("cantidad_horas", &PlanJornada::cantidad_horas),
             obligatorio("recreos", &PlanJornada::recreos));

}  // namespace orvi
