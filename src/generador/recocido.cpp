#include "generador/recocido.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "generador/factible.hpp"
#include "generador/instantanea.hpp"

namespace orvi {
namespace {

// One move at a time on the state. Each move first draws what it will do, then asks whether it
// can succeed without touching the grids (evaluar_franja_sin), and only then changes the state,
// logging what it changed. A refused move leaves the state as it was and draws nothing more.
class Movimientos {
 public:
  Movimientos(EstadoBusqueda& estado, Seguimiento& seguimiento, Azar& azar)
      : estado_(estado), seguimiento_(seguimiento), azar_(azar) {}

  std::vector<Cambio> registro;

  // Forces a missing lesson into a random slot, evicting the free lessons in its way.
  bool insertar() {
    const auto& datos = estado_.datos;
    const auto& arbol = estado_.libres_colocadas();
    const Indice leccion = libre(arbol.libre(azar_.indice(arbol.tamano() - arbol.marcados())));
    const Unidad& unidad = datos.unidades[datos.unidad_de_leccion[leccion]];
    const auto& jornada = datos.jornadas[unidad.jornada];
    const Indice franjas = datos.franjas_de_jornada(unidad.jornada);
    if (franjas == 0) return false;
    const Indice s = jornada.primera_franja + static_cast<Indice>(azar_.indice(franjas));
    for (const Indice t : unidad.docentes) {
      if (datos.esta_bloqueado(t, s)) return false;
    }
    // The cells in the way, in order; the room of each overlapping slot is drawn here.
    celdas_.clear();
    for (const Indice g : unidad.grupos) celdas_.push_back(estado_.celda_grupo(g, s));
    for (const Indice o : datos.solapadas[s]) {
      for (const Indice t : unidad.docentes) celdas_.push_back(estado_.celda_docente(t, o));
      if (!unidad.aulas_especiales.empty()) {
        const auto& aulas = unidad.aulas_especiales;
        celdas_.push_back(estado_.celda_aula(aulas[azar_.indice(aulas.size())], o));
      } else if (unidad.aula_fija) {
        celdas_.push_back(estado_.celda_aula(*unidad.aula_fija, o));
      }
    }
    desalojadas_.clear();
    for (const Indice celda : celdas_) {
      if (celda == ninguno) continue;
      if (estado_.fijada(celda)) return false;
      if (std::find(desalojadas_.begin(), desalojadas_.end(), celda) == desalojadas_.end()) {
        desalojadas_.push_back(celda);
      }
    }
    const Colocacion colocacion = evaluar_franja_sin(estado_, leccion, s, desalojadas_);
    if (!colocacion.colocada()) {
      if (seguimiento_.medidas.comprobar && insertar_en_grillas(leccion, s, {})) {
        anotar_diferencia(seguimiento_, "annealing: an insertion was refused that could be made");
        deshacer_cambios(estado_, registro);
      }
      return false;
    }
    return insertar_en_grillas(leccion, s, colocacion);
  }

  // Moves a placed lesson to a random slot, swapping it with the lesson of its first group there.
  bool mover() {
    const auto& datos = estado_.datos;
    const auto& arbol = estado_.libres_colocadas();
    if (arbol.marcados() == 0) return false;
    const Indice leccion = libre(arbol.marcado(azar_.indice(arbol.marcados())));
    const Unidad& unidad = datos.unidades[datos.unidad_de_leccion[leccion]];
    const auto& jornada = datos.jornadas[unidad.jornada];
    const Indice franjas = datos.franjas_de_jornada(unidad.jornada);
    if (franjas == 0) return false;
    const Indice destino = jornada.primera_franja + static_cast<Indice>(azar_.indice(franjas));
    const Indice origen = estado_.colocaciones[leccion].franja;
    if (destino == origen) return false;
    const Indice otra = estado_.celda_grupo(unidad.grupos.front(), destino);
    if (otra != ninguno && estado_.fijada(otra)) return false;

    // A hopeless swap is refused here. Taking both lessons out is exact for the first test; the
    // second ignores the first lesson's new place, which can only make it more permissive.
    const Indice ambas[] = {leccion, otra};
    const std::span<const Indice> ausentes(ambas, otra == ninguno ? 1 : 2);
    const Colocacion nueva = evaluar_franja_sin(estado_, leccion, destino, ausentes);
    const bool posible =
        nueva.colocada() &&
        (otra == ninguno || evaluar_franja_sin(estado_, otra, origen, ausentes).colocada());
    if (!posible) {
      if (seguimiento_.medidas.comprobar && mover_en_grillas(leccion, destino, otra, {})) {
        anotar_diferencia(seguimiento_, "annealing: a move was refused that could be made");
        deshacer_cambios(estado_, registro);
      }
      return false;
    }
    return mover_en_grillas(leccion, destino, otra, nueva);
  }

 private:
  Indice libre(std::size_t posicion) const {
    return static_cast<Indice>(estado_.datos.num_fijadas + posicion);
  }

  Colocacion real(Colocacion prevista, Indice leccion, Indice s) {
    if (!prevista.colocada() || seguimiento_.medidas.comprobar) {
      const Colocacion colocacion = evaluar_franja(estado_, leccion, s);
      if (prevista.colocada() && colocacion != prevista) {
        anotar_diferencia(seguimiento_, "annealing: the quick test foresaw another placement");
      }
      return colocacion;
    }
    return prevista;
  }

  void sacar(Indice leccion) {
    registro.push_back({leccion, estado_.colocaciones[leccion]});
    quitar_leccion(estado_, leccion);
  }

  // `prevista`: the placement the quick test found for the state after the evictions, which
  // is exact; without it (and in checks) the lesson is tested again on the real state.
  bool insertar_en_grillas(Indice leccion, Indice s, Colocacion prevista) {
    for (const Indice desalojada : desalojadas_) sacar(desalojada);
    const Colocacion colocacion = real(prevista, leccion, s);
    if (!colocacion.colocada()) {
      deshacer_cambios(estado_, registro);
      return false;
    }
    poner_leccion(estado_, leccion, colocacion);
    registro.push_back({leccion, {}});
    return true;
  }

  bool mover_en_grillas(Indice leccion, Indice destino, Indice otra, Colocacion prevista) {
    const Indice origen = estado_.colocaciones[leccion].franja;
    sacar(leccion);
    if (otra != ninguno) sacar(otra);
    const Colocacion nueva = real(prevista, leccion, destino);
    if (!nueva.colocada()) {
      deshacer_cambios(estado_, registro);
      return false;
    }
    poner_leccion(estado_, leccion, nueva);
    if (otra == ninguno) return true;
    const Colocacion cambiada = evaluar_franja(estado_, otra, origen);
    if (!cambiada.colocada()) {
      deshacer_cambios(estado_, registro);
      return false;
    }
    poner_leccion(estado_, otra, cambiada);
    return true;
  }

  EstadoBusqueda& estado_;
  Seguimiento& seguimiento_;
  Azar& azar_;
  std::vector<Indice> celdas_;
  std::vector<Indice> desalojadas_;
};

std::uint64_t costo_de(const EstadoBusqueda& estado) {
  return std::uint64_t{estado.pendientes} * 1000 + estado.costo.total();
}

}  // namespace

void mejorar_horario(EstadoBusqueda& estado, Seguimiento& seguimiento, Azar& azar) {
  const auto inicio = seguimiento.reloj();
  Movimientos movimientos(estado, seguimiento, azar);
  std::uint64_t costo_actual = costo_de(estado);
  Instantanea mejor(estado.colocaciones);
  std::uint64_t mejor_costo = costo_actual;
  double temperatura = 8.0;
  std::uint64_t paso = 0;
  for (;;) {
    if (paso % 512 == 0) {
      informar_avance(seguimiento, "Mejorando el horario", estado);
      const double f = seguimiento.fraccion();
      if (f >= 1 || seguimiento.detenido() || mejor_costo == 0) break;
      temperatura = 8 * std::pow(0.00625, f);
    }
    ++paso;
    const bool hecho = estado.pendientes > 0 && azar.uniforme() < 0.5 ? movimientos.insertar()
                                                                      : movimientos.mover();
    if (!hecho) {
      comprobar_estado(seguimiento, estado, "annealing, refused move");
      continue;
    }
    const std::uint64_t nuevo = costo_de(estado);
    comprobar_estado(seguimiento, estado, "annealing, tried move");
    const double diferencia = static_cast<double>(nuevo) - static_cast<double>(costo_actual);
    if (diferencia <= 0 || azar.uniforme() < std::exp(-diferencia / temperatura)) {
      for (const Cambio& cambio : movimientos.registro) mejor.cambio(cambio.leccion);
      movimientos.registro.clear();
      if (nuevo < mejor_costo) {
        mejor.tomar(estado.colocaciones);
        mejor_costo = nuevo;
      }
      costo_actual = nuevo;
    } else {
      deshacer_cambios(estado, movimientos.registro);
    }
    comprobar_estado(seguimiento, estado, "annealing, after the step");
  }
  aplicar_solucion(estado, mejor.guardadas());
  seguimiento.medidas.pasos = paso;
  seguimiento.medidas.tiempo_mejora = seguimiento.reloj() - inicio;
}

}  // namespace orvi
