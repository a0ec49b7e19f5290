import type { Proyecto } from '../src/api/tipos';
import { llenarHorario } from './llenar';

/** A file exported from Tamsa for the small school: one new site, subject, group, teacher and assignment. */
export const TAMSA = {
  formato: 'tamsa-orvi',
  version: 1,
  institucion: { id: '1b4e28ba-2fa1-41d2-883f-0016d3cca427', nombre: 'Colegio de ejemplo (pequeno)' },
  anio_lectivo: { id: '2c5f39cb-3ab2-42e3-994a-1127e4ddb538', nombre: '2026' },
  sedes: [{ id: '3d6a4adc-4bc3-43f4-8a5b-2238f5eec649', nombre: 'Sede Norte' }],
  areas: [{ id: '4e7b5bed-5cd4-4405-9b6c-3349a6ffd75a', nombre: 'Tecnología' }],
  asignaturas: [
    {
      id: '5f8c6cfe-6de5-4516-8c7d-445ab700e86b',
      nombre: 'Robótica',
      abreviatura: 'ROB',
      area_id: '4e7b5bed-5cd4-4405-9b6c-3349a6ffd75a',
    },
  ],
  grados: [{ id: '6a9d7d0f-7ef6-4627-9d8e-556bc811f97c', nombre: '9º' }],
  grupos: [
    {
      id: '7bae8e10-8f07-4738-8e9f-667cd922a08d',
      sede_id: '3d6a4adc-4bc3-43f4-8a5b-2238f5eec649',
      grado_id: '6a9d7d0f-7ef6-4627-9d8e-556bc811f97c',
      grado: '9º',
      nombre: 'N',
    },
  ],
  docentes: [{ id: '8cbf9f21-9018-4849-9fa0-778dea33b19e', nombres: 'Irene', apellidos: 'Soto' }],
  asignaciones: [
    {
      id: '9dc0a032-a129-495a-8ab1-889efb44c2af',
      asignatura_id: '5f8c6cfe-6de5-4516-8c7d-445ab700e86b',
      grupo_id: '7bae8e10-8f07-4738-8e9f-667cd922a08d',
      docente_id: '8cbf9f21-9018-4849-9fa0-778dea33b19e',
      intensidad_horaria: 2,
    },
  ],
};

/** The small school with one group moved to an afternoon of seven periods, and a full week. */
export function conTardeLarga(proyecto: Proyecto): Proyecto {
  const tarde = {
    id: 'a0d1b143-b23a-4a6b-9c42-99a0fc55d3b0',
    nombre: 'Tarde',
    horas: Array.from({ length: 7 }, (_, indice) => ({
      inicio: `${13 + indice}:00`,
      fin: `${13 + indice}:50`,
    })),
    recreos: [],
  };
  const [primero, ...resto] = proyecto.grupos;
  return llenarHorario({
    ...proyecto,
    configuracion: { ...proyecto.configuracion, otras_jornadas: [tarde] },
    grupos: primero ? [{ ...primero, jornada_id: tarde.id }, ...resto] : resto,
  });
}
