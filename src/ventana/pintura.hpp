#pragma once

namespace orvi {

// Chooses how the web view paints; call it before the first web view is made. The system's web
// view paints through OpenGL. On a machine without a graphics device OpenGL is emulated on the
// processor, which must first compile every shader a screen needs and then draws more slowly
// than the web view's own painting on the processor, so there the web view paints on the
// processor. A choice already made in the environment stands.
void elegir_pintura();

}  // namespace orvi
