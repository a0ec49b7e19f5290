#include <chrono>

#include "generador/colocacion.hpp"
#include "generador/conteo.hpp"
#include "generador/instantanea.hpp"

namespace orvi {
namespace {

// One level of the depth-first search: the lesson it places and its candidates, which lie in
// [inicio, fin) of the shared candidate stack.
struct Marco {
  Indice unidad;
  Indice leccion;
  std::size_t inicio, siguiente, fin;
};

// The search keeps its own stack instead of recursing: it goes as deep as there are lessons,
// which would overflow a thread's stack on a large school.
class Profundidad {
 public:
  Profundidad(EstadoBusqueda& estado, Seguimiento& seguimiento, Azar& azar)
      : estado_(estado),
        seguimiento_(seguimiento),
        azar_(azar),
        conteo_(estado.datos),
        pendientes_por_unidad_(estado.datos.unidades.size()),
        mejor_(estado.colocaciones),
        mejor_pendientes_(estado.pendientes) {
    const auto& datos = estado.datos;
    for (Indice l = 0; l < datos.lecciones.size(); ++l) {
      if (!estado.fijada(l)) pendientes_por_unidad_[datos.lecciones[l].unidad].push_back(l);
    }
    const std::chrono::duration<double> parte(0.3 * seguimiento.presupuesto);
    limite_ = seguimiento.comienzo + std::chrono::duration_cast<std::chrono::nanoseconds>(parte);
    conteo_.contar_todo(estado);
  }

  // Whether every free lesson was placed; the state then holds them all.
  bool buscar() {
    Salida salida = entrar();
    for (;;) {
      if (salida == Salida::exito) return true;
      if (salida == Salida::fallo) {
        if (pila_.empty()) return false;
        quitar(pila_.back().leccion);
        if (detener_) pila_.back().siguiente = pila_.back().fin;
      }
      Marco& marco = pila_.back();
      if (marco.siguiente < marco.fin) {
        poner(marco.leccion, candidatos_[marco.siguiente++]);
        salida = entrar();
        continue;
      }
      pendientes_por_unidad_[marco.unidad].push_back(marco.leccion);
      candidatos_.resize(marco.inicio);
      pila_.pop_back();
      salida = Salida::fallo;
    }
  }

  const std::vector<Colocacion>& mejor() const { return mejor_.guardadas(); }
  std::uint64_t nodos() const { return nodos_; }

 private:
  enum class Salida { exito, fallo, bajar };

  // The steps of one call, up to choosing its lesson: exito or fallo end the call at once,
  // bajar means a new level was pushed whose candidates are still to be tried.
  Salida entrar() {
    ++nodos_;
    if (estado_.pendientes < mejor_pendientes_) {
      mejor_pendientes_ = estado_.pendientes;
      mejor_.tomar(estado_.colocaciones);
    }
    if (estado_.pendientes == 0) return Salida::exito;
    if (nodos_ % 256 == 0) {
      informar_avance(seguimiento_, "Colocando clases", estado_);
      if (seguimiento_.reloj() >= limite_ || seguimiento_.detenido()) detener_ = true;
    }
    if (detener_) return Salida::fallo;

    // The most constrained unit: the fewest slots to spare over its pending lessons.
    Indice elegida = ninguno;
    std::int64_t menor = 0;
    for (Indice u = 0; u < pendientes_por_unidad_.size(); ++u) {
      const auto& lista = pendientes_por_unidad_[u];
      if (lista.empty()) continue;
      const std::int64_t margen = std::int64_t{conteo_.factibles(u)} - std::int64_t(lista.size());
      if (margen < 0) return Salida::fallo;
      if (elegida == ninguno || margen < menor) {
        elegida = u;
        menor = margen;
      }
    }
    if (elegida == ninguno) return Salida::exito;

    auto& lista = pendientes_por_unidad_[elegida];
    const Indice leccion = lista.back();
    lista.pop_back();
    candidatos(estado_, leccion, azar_, lista_);
    const std::size_t inicio = candidatos_.size();
    for (const Candidato& candidato : lista_) candidatos_.push_back(candidato.colocacion);
    pila_.push_back({elegida, leccion, inicio, inicio, candidatos_.size()});
    return Salida::bajar;
  }

  void poner(Indice leccion, Colocacion colocacion) {
    poner_leccion(estado_, leccion, colocacion);
    despues_de_cambiar(leccion, colocacion);
  }

  void quitar(Indice leccion) {
    const Colocacion colocacion = estado_.colocaciones[leccion];
    quitar_leccion(estado_, leccion);
    despues_de_cambiar(leccion, colocacion);
  }

  void despues_de_cambiar(Indice leccion, Colocacion colocacion) {
    mejor_.cambio(leccion);
    conteo_.recontar(estado_, leccion, colocacion);
    if (seguimiento_.medidas.comprobar) {
      comprobar_estado(seguimiento_, estado_, "depth-first placement");
      if (!conteo_.al_dia(estado_))
        anotar_diferencia(seguimiento_, "depth-first placement: slot counts differ");
    }
  }

  EstadoBusqueda& estado_;
  Seguimiento& seguimiento_;
  Azar& azar_;
  ConteoFactible conteo_;
  std::vector<std::vector<Indice>> pendientes_por_unidad_;
  Instantanea mejor_;
  std::size_t mejor_pendientes_;
  std::uint64_t nodos_ = 0;
  std::chrono::nanoseconds limite_{};
  bool detener_ = false;
  std::vector<Marco> pila_;
  std::vector<Colocacion> candidatos_;
  std::vector<Candidato> lista_;
};

}  // namespace

void colocar_en_profundidad(EstadoBusqueda& estado, Seguimiento& seguimiento, Azar& azar) {
  Profundidad busqueda(estado, seguimiento, azar);
  const bool completa = busqueda.buscar();
  seguimiento.medidas.nodos = busqueda.nodos();
  if (!completa) aplicar_solucion(estado, busqueda.mejor());
}

}  // namespace orvi
