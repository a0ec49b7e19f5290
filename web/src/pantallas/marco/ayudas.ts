import type { IdPantalla } from '../../estado/pantallas';

/** The help dialog's paragraphs for each screen. */
export const AYUDAS: Record<IdPantalla, readonly string[]> = {
  inicio: [
    'Orvi arma el horario en 6 pasos. Ve en orden: primero las asignaturas, luego los grupos, los docentes, las aulas y por último las asignaciones.',
    'No hace falta guardar: cada cambio se guarda solo en el archivo del horario.',
    'Para llevar el horario a otro computador, copia el archivo .orvi (por ejemplo a una memoria USB). Lo encuentras en el menú con el nombre del colegio, arriba.',
  ],
  colegio: [
    'Aquí cambias el nombre del colegio, el año escolar, los días de clase y la jornada.',
    'Después de cambiar algo, toca «Guardar cambios».',
    'Si primaria y bachillerato (o dos sedes) tienen horas distintas, toca «Agregar otra jornada». Luego elige la jornada de cada grupo en «Grupos».',
    'Si el colegio tiene varias sedes, agrégalas abajo. Cada grupo y cada aula pertenece a una sede.',
  ],
  asignaturas: [
    'Primero crea las áreas (por ejemplo Ciencias Naturales) y dentro de cada una sus asignaturas.',
    'La abreviatura y el color son los que se verán en el horario.',
    'Si una asignatura siempre se da en un lugar especial (laboratorio, cancha), márcalo en la asignatura.',
    'También puedes decir a qué hora es mejor darla (por ejemplo, «Mejor temprano»). Orvi lo intenta cumplir al generar.',
  ],
  grupos: [
    'Crea cada curso con su letra: 6º A, 6º B…',
    'Con «Guardar y agregar otro» Orvi te propone la siguiente letra.',
    'La columna «Horas asignadas» muestra cuántas horas de la semana ya tienen asignatura.',
  ],
  docentes: [
    'Escribe el nombre del docente. La abreviatura se llena sola, pero puedes cambiarla.',
    'En la cuadrícula, elige «No puede» y toca las horas en que el docente NO puede dar clase. Quedan en rojo.',
    'Elige «Mejor no» para las horas que prefiere evitar. Quedan en amarillo: Orvi las evita si puede.',
    'Toca el nombre de un día para marcar o desmarcar el día completo.',
    'Si un docente no debe tener demasiadas clases seguidas en un día, marca «Limitar sus horas de clase por día».',
  ],
  aulas: [
    'Este paso es opcional.',
    'Las aulas normales son los salones de los grupos. Las especiales son lugares como el laboratorio, la sala de sistemas o la cancha.',
  ],
  exportar: [
    'Elige qué hojas quieres: el horario general (todos los grupos en una hoja), o una por grupo, por docente o por aula.',
    'El horario general es el que se suele pegar en la sala de profesores.',
    '«Guardar PDF» crea un archivo listo para imprimir, con una página por hoja.',
    '«Guardar Excel» crea un libro con una pestaña por hoja, para revisarlo o ajustarlo.',
    'Después toca «Mostrar en la carpeta» para encontrar el archivo.',
  ],
  tamsa: [
    'Primero, en Tamsa, exporta el archivo «para Orvi» y guárdalo en el computador o en una memoria USB.',
    'Aquí toca «Elegir archivo de Tamsa». Orvi agrega lo nuevo y actualiza lo que ya tenía, sin borrar nada.',
    'Después revisa las asignaciones y marca cuándo no pueden los docentes: eso no viene de Tamsa.',
    'Cuando el horario esté terminado, toca «Guardar horario para Tamsa» y súbelo en Tamsa.',
  ],
  excel: [
    'Sirve para llenar los datos en Excel en vez de escribirlos uno por uno en Orvi.',
    'Toca «Guardar la plantilla». Orvi crea un Excel con una pestaña para asignaturas, aulas, grupos, docentes y asignaciones.',
    'Llénalo, guárdalo y toca «Cargar la plantilla llena». Orvi agrega lo nuevo y actualiza lo que ya tenía, sin borrar nada.',
    'Si una fila tiene un error, Orvi te dice cuál fue. Arréglala en el Excel y cárgalo otra vez: no se duplica nada.',
  ],
  generar: [
    'Orvi arma el horario solo. Antes, revisa que estén todas las asignaciones y las horas en que los docentes no pueden.',
    'Elige cuánto tiempo darle: con más tiempo el horario suele quedar mejor.',
    'Las clases que fijaste (con el alfiler) no se mueven. Todo lo demás se rehace.',
    'Si el resultado no te gusta, toca «Generar otra versión» o deshazlo con Ctrl+Z.',
    'Si faltan clases, Orvi te dice por qué: por ejemplo, un docente con más horas de las que puede dar.',
  ],
  horario: [
    'Arriba eliges si ves el horario de un grupo, de un docente o de un aula.',
    'Para poner una clase: arrástrala desde «Por poner» hasta una casilla. También puedes tocarla y después tocar la casilla.',
    'Mientras eliges, las casillas verdes son buenas, las amarillas ya están ocupadas y las rojas son horas en que el docente no puede.',
    'Si sueltas una clase encima de otra, se intercambian. Para quitar una clase, arrástrala de vuelta a «Por poner».',
    'Las clases con borde rojo tienen un choque. La lista «Choques» explica cuál es; tócalo para ir allá.',
    'Si te equivocas, toca «Deshacer» o presiona Ctrl+Z.',
  ],
  asignaciones: [
    'Elige un grupo arriba y agrégale sus asignaturas, con el docente que las dicta y cuántas horas a la semana.',
    'La barra muestra si al grupo le faltan o le sobran horas.',
    '«Máximo por día» evita que una asignatura se repita demasiado el mismo día.',
  ],
};
